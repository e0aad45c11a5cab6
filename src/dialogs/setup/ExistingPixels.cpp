/*
 * Copies the part of an area that lies on a bitmap onto a canvas at the matching offset.
 */
#include "dialogs/setup/ExistingPixels.h"

#include <algorithm>

#include "ui/Bitmap.h"
#include "ui/Canvas.h"

namespace dialogs {

void CopyExistingPixels(ui::Canvas& target, ui::Point dest, ui::Bitmap& source, const ui::Rect& area)
{
    const ui::Rect inside{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, source.Width()),
                          std::min(area.bottom, source.Height())};
    if (inside.right <= inside.left || inside.bottom <= inside.top)
        return;
    // The destination shifts by whatever was clipped. For example, area {-5,0,20,10} on a 16-wide
    // source clips to {0,0,16,10}, so the copy starts at dest.x + 5.
    const int x = dest.x + inside.left - area.left;
    const int y = dest.y + inside.top - area.top;
    target.CopyRect({x, y, x + inside.Width(), y + inside.Height()}, source.Canvas(), inside);
}

}
