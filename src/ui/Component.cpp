/*
 * Renames, calling NameChanged with the old name only when the name differs.
 */
#include "ui/Component.h"

#include <utility>

namespace ui {

void Component::SetName(std::string name)
{
    std::string old = std::exchange(name_, std::move(name));
    if (old != name_)
        NameChanged(old);
}

}
