/*
 * Saves the context's state, moves the origin and clips to the bounds for one windowless control,
 * and restores the saved level on destruction.
 */
#include "ui/Painter.h"

namespace ui {

Painter::Painter(HDC dc, const Rect& bounds) : dc_(dc), saved_(SaveDC(dc))
{
    OffsetViewportOrgEx(dc_, bounds.left, bounds.top, nullptr);
    IntersectClipRect(dc_, 0, 0, bounds.Width(), bounds.Height());
}

Painter::~Painter()
{
    RestoreDC(dc_, saved_);
}

}
