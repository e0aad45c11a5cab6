#pragma once
#include <cstdint>

#include "ui/Bitmap.h"
#include "ui/Image.h"

namespace foundation {

// Puts an archive picture on the image by its picture spec's transparency rule: x >= 0 takes the colour of
// the pixel (x, y), else y >= 0 is the colour itself; the picture is then centred on a field of that
// colour. Both negative: the picture is copied in opaque. fit gives the control the picture's size.
void PlacePicture(ui::Image& image, const ui::Bitmap& picture, int32_t x, int32_t y, bool fit);

// A red area the size of the image's picture, outlined and cross-hatched in black.
void PaintErrorPicture(ui::Image& image);

}
