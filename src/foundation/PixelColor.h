#pragma once
#include "ui/Bitmap.h"

namespace foundation {

// The colour of the bitmap's pixel (x, y), or of its nearest pixel when the point lies outside the
// bitmap; black for an empty bitmap. Used where a skin or spec names a pixel to take a transparent
// colour from, so that a point off the picture still gives a real colour.
ui::Color PixelColor(const ui::Bitmap& bitmap, int x, int y);

}
