#include "dialogs/frame/StripButton.h"

#include <windows.h>

#include "dialogs/frame/DialogProfile.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/FramedDialog.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/MessagePump.h"

namespace dialogs {

namespace {

void PaintCell(ui::Image& button, const ui::Bitmap& strip, int cell)
{
    if (strip.Empty())
        return;
    const ui::Rect source{0, cell * StripCellHeight, StripCellWidth, (cell + 1) * StripCellHeight};
    button.Canvas().CopyRect({0, 0, StripCellWidth, StripCellHeight}, const_cast<ui::Bitmap&>(strip).Canvas(), source);
}

}

void WireStripButton(ui::Image& button, const ui::Bitmap& strip, FrameContext& frame, FramedDialog& dialog,
                     std::function<void()> action, bool endsDialog)
{
    button.OnMouseDown = [&button, &strip](ui::Control&, ui::MouseButton pressed, ui::ShiftState, int, int) {
        if (pressed == ui::MouseButton::Left)
            PaintCell(button, strip, 1);
    };
    button.OnMouseUp = [&button, &strip, &frame, &dialog, action = std::move(action), endsDialog](
                           ui::Control&, ui::MouseButton released, ui::ShiftState, int, int) {
        if (released != ui::MouseButton::Left)
            return;
        PaintCell(button, strip, 0);
        ui::ProcessMessages();
        frame.Click();
        if (action)
            action();
        if (endsDialog)
            dialog.Done = 1;
    };
}

void WireDefaultKeys(ui::Form& form, ui::Image& defaultButton, const FrameContext& frame)
{
    constexpr uint16_t Enter = VK_RETURN;
    form.OnKeyDown = [&defaultButton, &frame](ui::Control&, uint16_t& key, ui::ShiftState shift) {
        // Copied first: the handler may end the dialog and replace itself.
        if (const ui::MouseEvent press = defaultButton.OnMouseDown; key == Enter && press)
            press(defaultButton, ui::MouseButton::Left, shift, 0, 0);
        if (ui::Has(shift, ui::ShiftState::Alt) && key == VK_F4 && frame.AltF4Disabled)
            key = 0;
    };
    form.OnKeyUp = [&defaultButton](ui::Control&, uint16_t& key, ui::ShiftState shift) {
        if (const ui::MouseEvent release = defaultButton.OnMouseUp; key == Enter && release)
            release(defaultButton, ui::MouseButton::Left, shift, 0, 0);
    };
}

}
