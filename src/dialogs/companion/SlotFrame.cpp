#include "dialogs/companion/SlotFrame.h"

#include "dialogs/frame/FrameContext.h"
#include "foundation/FileExists.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"

namespace dialogs {

void LoadSlotFrame(FrameContext& frame, ui::Bitmap& bitmap, const char* file, int size, ui::Color colour, int line)
{
    const std::string path = frame.SkinPath(file);
    if (foundation::FileExists(path)) {
        bitmap.LoadFromFile(path);
        return;
    }
    bitmap.SetSize(size, size);
    ui::Canvas& canvas = bitmap.Canvas();
    canvas.Brush().style = ui::BrushStyle::DiagCross;
    canvas.Pen().style = ui::PenStyle::Dot;
    canvas.Pen().color = colour;
    canvas.Rectangle(0, 0, size, size);
    frame.Log().Write(line, "\tFile \"" + path + "\" not found.");
}

}
