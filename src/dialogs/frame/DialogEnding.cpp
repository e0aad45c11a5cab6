/*
 * Makes a control tree's mouse-down, mouse-up, click and double-click events depend on one flag:
 * Guard wraps each assigned handler, recursing into nested containers, and while claimed_ is true
 * the wrapper drops the event. Handlers assigned after Guard stay ungated.
 */
#include "dialogs/frame/DialogEnding.h"

#include <utility>

#include "ui/Container.h"
#include "ui/Control.h"

namespace dialogs {

namespace {

template <class Event>
void Gate(Event& event, const bool& claimed)
{
    if (!event)
        return;
    // claimed_ is captured by reference, so this object must outlive the controls' handlers.
    event = [&claimed, handler = event](auto&&... args) {
        if (!claimed)
            handler(std::forward<decltype(args)>(args)...);
    };
}

}

void DialogEnding::Guard(ui::Container& root)
{
    for (const auto& child : root.Children()) {
        ui::Control& control = *child;
        Gate(control.OnMouseDown, claimed_);
        Gate(control.OnMouseUp, claimed_);
        Gate(control.OnClick, claimed_);
        Gate(control.OnDblClick, claimed_);
        if (auto* container = dynamic_cast<ui::Container*>(&control))
            Guard(*container);
    }
}

}
