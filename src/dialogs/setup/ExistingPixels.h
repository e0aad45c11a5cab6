#pragma once
#include "ui/Geometry.h"

namespace ui {
class Bitmap;
class Canvas;
}

namespace dialogs {

// Copies the part of source's area that lies inside source, 1:1, onto target at the same offset
// from dest's corner; the rest of dest keeps what it had. A missing or short strip, or an area
// running past a picture, therefore paints only what exists.
void CopyExistingPixels(ui::Canvas& target, ui::Point dest, ui::Bitmap& source, const ui::Rect& area);

}
