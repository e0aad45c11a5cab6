/*
 * Loads a slot frame into the bitmap from the skin; when that load fails, draws a cross-hatched
 * square with a dotted outline instead.
 */
#include "dialogs/companion/SlotFrame.h"

#include "dialogs/frame/FrameContext.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"

namespace dialogs {

void LoadSlotFrame(FrameContext& frame, ui::Bitmap& bitmap, const char* file, int size, ui::Color colour, int line)
{
    // A true result means the skin file was loaded, so nothing is drawn.
    if (frame.LoadSkinBitmap(bitmap, file, line))
        return;
    bitmap.SetSize(size, size);
    ui::Canvas& canvas = bitmap.Canvas();
    canvas.Brush().style = ui::BrushStyle::DiagCross;
    canvas.Pen().style = ui::PenStyle::Dot;
    canvas.Pen().color = colour;
    canvas.Rectangle(0, 0, size, size);
}

}
