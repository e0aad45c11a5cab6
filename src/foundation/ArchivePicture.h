#pragma once
#include <string>

#include "foundation/ArchiveReader.h"
#include "ui/Image.h"

namespace foundation {

// Load a picture from one of the host game's archives onto the image. spec is the part after the
// prefix: archive;entry;x;y for a PCX picture, archive;entry;frame;x;y for a DEF frame. The result
// is empty on success, else an error text; on failure the image shows the error picture.
// Throws only when the registry value is unreadable, or when the image cannot be drawn on even to
// show the error.
std::string ExtractPCX(ArchiveReader& reader, const std::string& spec, ui::Image& image, bool fit);
std::string ExtractDEF(ArchiveReader& reader, const std::string& spec, ui::Image& image, bool fit);

}
