/*
 * Stretches the cell's rectangle of the source bitmap onto dest as a plain copy; empty cells draw
 * nothing.
 */
#include "ui/BitmapCell.h"

#include "ui/Bitmap.h"

namespace ui {

void BitmapCell::Draw(HDC dc, const Rect& dest) const
{
    if (Empty())
        return;
    StretchBlt(dc, dest.left, dest.top, dest.Width(), dest.Height(), source_->Dc(), cell_.left, cell_.top,
               cell_.Width(), cell_.Height(), SRCCOPY);
}

}
