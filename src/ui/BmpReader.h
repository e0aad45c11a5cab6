#pragma once
#include <cstdint>
#include <span>

#include "ui/Bitmap.h"

namespace ui {

// Decodes a Windows BMP file: core and info headers, 1, 4, 8, 16, 24 and 32 bits per pixel,
// bit-field masks, RLE8 and RLE4, bottom-up or top-down rows. Every read is bounded by the file;
// a file whose headers do not describe the pixels it holds throws ui::Error.
Bitmap DecodeBmp(std::span<const std::uint8_t> file);

}
