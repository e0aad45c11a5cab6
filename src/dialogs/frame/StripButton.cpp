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

constexpr uint16_t F4Key = VK_F4;

void SwallowAltF4(uint16_t& key, ui::ShiftState shift, const FrameContext& frame)
{
    if (ui::Has(shift, ui::ShiftState::Alt) && key == F4Key && frame.AltF4Disabled)
        key = 0;
}

bool Holds(const ui::Form& form, const ui::Control& button, const KeyCondition& condition)
{
    const ui::Control& control = condition.control ? form.Find<ui::Control>(condition.control) : button;
    return condition.test == KeyTest::Enabled ? control.Enabled() : control.Visible();
}

// Runs the rules of one key; pressed picks the mouse-down handlers, else the mouse-up ones.
void DriveButtons(const ui::Form& form, const std::vector<KeyRule>& rules, uint16_t key, ui::ShiftState shift,
                  bool pressed)
{
    bool acted = false;
    for (const KeyRule& rule : rules) {
        if (rule.key != key)
            continue;
        if (!rule.orElse)
            acted = false;
        else if (acted)
            continue;
        ui::Control& button = form.Find<ui::Control>(rule.button);
        bool holds = true;
        for (const KeyCondition& condition : rule.when)
            holds = holds && Holds(form, button, condition);
        if (!holds)
            continue;
        acted = true;
        // Copied first: the handler may end the dialog and replace itself.
        if (const ui::MouseEvent handler = pressed ? button.OnMouseDown : button.OnMouseUp)
            handler(button, ui::MouseButton::Left, shift, 0, 0);
    }
}

}

void PaintStripCell(ui::Image& button, const ui::Bitmap& strip, StripCell cell)
{
    if (strip.Empty())
        return;
    const int width = button.Width();
    const int height = button.Height();
    const int row = int(cell) * height;
    button.Canvas().CopyRect({0, 0, width, height}, const_cast<ui::Bitmap&>(strip).Canvas(),
                             {0, row, width, row + height});
}

void WireStripButton(ui::Image& button, const ui::Bitmap& strip, FrameContext& frame, FramedDialog& dialog,
                     std::function<void()> action, bool endsDialog)
{
    button.OnMouseDown = [&button, &strip](ui::Control&, ui::MouseButton pressed, ui::ShiftState, int, int) {
        if (pressed == ui::MouseButton::Left)
            PaintStripCell(button, strip, StripCell::Pressed);
    };
    button.OnMouseUp = [&button, &strip, &frame, &dialog, action = std::move(action), endsDialog](
                           ui::Control&, ui::MouseButton released, ui::ShiftState, int, int) {
        if (released != ui::MouseButton::Left)
            return;
        PaintStripCell(button, strip, StripCell::Normal);
        ui::ProcessMessages();
        frame.Click();
        if (action)
            action();
        if (endsDialog)
            dialog.Done = 1;
    };
}

void WireProfileKeys(ui::Form& form, const FrameContext& frame)
{
    const KeyProfile& keys = frame.Profile().keys;
    if (keys.handling == KeyHandling::None)
        return;
    const bool delegating = keys.handling == KeyHandling::Delegating;
    form.OnKeyDown = [&form, &frame, &keys, delegating](ui::Control&, uint16_t& key, ui::ShiftState shift) {
        if (delegating)
            DriveButtons(form, keys.rules, key, shift, true);
        SwallowAltF4(key, shift, frame);
    };
    if (delegating)
        form.OnKeyUp = [&form, &keys](ui::Control&, uint16_t& key, ui::ShiftState shift) {
            DriveButtons(form, keys.rules, key, shift, false);
        };
}

}
