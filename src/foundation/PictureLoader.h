#pragma once
#include <string>

#include "foundation/ArchiveReader.h"
#include "ui/Image.h"

namespace foundation {

// Loads the picture a picture spec names onto the image: an archive picture through the reader, or
// a ".bmp", ".gif", ".jpg" or ".jpeg" file (other extensions are quietly not loaded). The result is
// empty on success, else an error text. A picture file that cannot be decoded throws.
std::string LoadImageA(const std::string& spec, ui::Image& image, ArchiveReader& reader, bool fit);

}
