#pragma once
#include <memory>
#include <string>

#include "ui/Graphic.h"

namespace ui {

// Icon (.ico) and metafile (.wmf, .emf) pictures, decoded by the system itself. Each throws
// ui::Error for a file the system cannot read as that kind.
std::unique_ptr<Graphic> ReadIconFile(const std::string& path);
std::unique_ptr<Graphic> ReadMetafileFile(const std::string& path);

}
