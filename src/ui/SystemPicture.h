#pragma once
#include <memory>
#include <string>

#include "ui/Graphic.h"

namespace ui {

// Icons and metafiles, decoded by the system itself: an icon at its own size, drawn through its own
// mask; a metafile (".wmf" or ".emf") at the size its header gives. ext is the upper-case
// extension with its dot. Throws ui::Error for a file the system cannot decode.
std::unique_ptr<Graphic> ReadSystemPicture(const std::string& path, const std::string& ext);

// Whether ReadSystemPicture takes files of that upper-case extension.
bool IsSystemPictureExtension(const std::string& ext);

}
