/*
 * Clamps the point into the bitmap, so on a 10 by 10 bitmap (-5, 20) reads pixel (0, 9).
 */
#include "foundation/PixelColor.h"

#include <algorithm>

namespace foundation {

ui::Color PixelColor(const ui::Bitmap& bitmap, int x, int y)
{
    if (bitmap.Empty())
        return ui::Colors::Black;
    return bitmap.Pixel(std::clamp(x, 0, bitmap.Width() - 1), std::clamp(y, 0, bitmap.Height() - 1));
}

}
