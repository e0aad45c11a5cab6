/*
 * Wires picture buttons cut from a strip bitmap, and the form's keys from the dialog profile.
 * WireStripButton installs the mouse handlers and also hands the same steps to the frame through
 * KeepStripButton, so that inline keys can replay them through FrameContext::StripButton.
 * WireProfileKeys installs key handlers that pick buttons by the profile's key rules and either
 * replay those kept steps or call the buttons' mouse handlers. A key's press and its release each
 * go through DriveButtons separately, so the rules' conditions are checked again at the release.
 */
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
    // Zeroing the key, which is passed by reference, is how the handler swallows it.
    if (ui::Has(shift, ui::ShiftState::Alt) && key == F4Key && frame.AltF4Disabled)
        key = 0;
}

bool Holds(const ui::Form& form, const ui::Control& button, const KeyCondition& condition)
{
    // A condition without a control tests the driven button itself.
    const ui::Control& control = condition.control ? form.Find<ui::Control>(condition.control) : button;
    return condition.test == KeyTest::Enabled ? control.Enabled() : control.Visible();
}

// The inline form of a key: the press and release drawn here from the button's strip steps.
void PressInline(const FrameContext& frame, ui::Control& button)
{
    // A button not wired through WireStripButton has no kept steps, so its key does nothing
    // inline.
    if (const StripButtonSteps* steps = frame.StripButton(button)) {
        PaintStripCell(*steps->button, *steps->strip, StripCell::Pressed);
        // Processing the queue lets the pressed cell show before the click sound.
        ui::ProcessMessages();
        frame.Click();
    }
}

void ReleaseInline(const FrameContext& frame, ui::Control& button)
{
    const StripButtonSteps* found = frame.StripButton(button);
    if (!found)
        return;
    // Copied first: the action may end the dialog.
    const StripButtonSteps steps = *found;
    PaintStripCell(*steps.button, *steps.strip, StripCell::Normal);
    if (steps.afterNormalCell)
        steps.afterNormalCell();
    ui::ProcessMessages();
    if (steps.action)
        steps.action();
    if (steps.endsDialog)
        steps.dialog->Done = 1;
}

// Runs the rules of one key on the buttons whose conditions hold.
void DriveButtons(const ui::Form& form, const std::vector<KeyRule>& rules, uint16_t key,
                  const std::function<void(ui::Control&)>& drive)
{
    // A rule without orElse starts a new group; an orElse rule runs only when no earlier rule of
    // its group acted. With rule A and then rule B (orElse) for one key, B is skipped when A's
    // conditions hold and tried when they fail.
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
        drive(button);
    }
}

// Calls a button's mouse handler as a left press or release at (0, 0).
void Delegate(ui::Control& button, bool pressed, ui::ShiftState shift)
{
    // Copied first: the handler may end the dialog and replace itself.
    if (const ui::MouseEvent handler = pressed ? button.OnMouseDown : button.OnMouseUp)
        handler(button, ui::MouseButton::Left, shift, 0, 0);
}

}

void PaintStripCell(ui::Image& button, const ui::Bitmap& strip, StripCell cell)
{
    // Returns before the canvas is touched.
    if (strip.Empty())
        return;
    const int width = button.Width();
    const int height = button.Height();
    // Cells are stacked downward at the button's height: on a 30-pixel button, cell index 2 starts
    // at row 60.
    const int row = int(cell) * height;
    button.Canvas().CopyRect({0, 0, width, height}, const_cast<ui::Bitmap&>(strip).Canvas(),
                             {0, row, width, row + height});
}

void EnableStripButton(ui::Image& button, const ui::Bitmap& strip)
{
    // An enabled button is not repainted, so a button that shows its pressed cell keeps it.
    if (button.Enabled())
        return;
    PaintStripCell(button, strip, StripCell::Normal);
    button.SetEnabled(true);
}

void WireStripButton(ui::Image& button, const ui::Bitmap& strip, FrameContext& frame, FramedDialog& dialog,
                     std::function<void()> action, bool endsDialog, std::function<void()> afterNormalCell)
{
    // The kept steps hold raw pointers to the button, strip and dialog, and copies of action and
    // afterNormalCell made before the mouse-up handler takes them by move, so both paths keep
    // their own.
    frame.KeepStripButton(button, {&button, &strip, action, endsDialog, afterNormalCell, &dialog});
    // The handlers hold the button, strip, frame and dialog by reference, so these must outlive
    // the handlers.
    button.OnMouseDown = [&button, &strip](ui::Control&, ui::MouseButton pressed, ui::ShiftState, int, int) {
        if (pressed == ui::MouseButton::Left)
            PaintStripCell(button, strip, StripCell::Pressed);
    };
    button.OnMouseUp = [&button, &strip, &frame, &dialog, action = std::move(action), endsDialog,
                        afterNormalCell = std::move(afterNormalCell)](ui::Control&, ui::MouseButton released,
                                                                      ui::ShiftState, int, int) {
        if (released != ui::MouseButton::Left)
            return;
        PaintStripCell(button, strip, StripCell::Normal);
        if (afterNormalCell)
            afterNormalCell();
        ui::ProcessMessages();
        // The mouse path clicks on release; the inline key path clicks on key down instead, so
        // each press clicks once.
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
    // With no key handling, any handlers the form already has stay in place.
    if (keys.handling == KeyHandling::None)
        return;
    const bool inlineKeys = keys.handling == KeyHandling::Inline;
    // The handlers hold the form, frame and the profile's key rules by reference, so these must
    // outlive the form's key events.
    form.OnKeyDown = [&form, &frame, &keys, inlineKeys](ui::Control&, uint16_t& key, ui::ShiftState shift) {
        DriveButtons(form, keys.rules, key, [&](ui::Control& button) {
            if (inlineKeys)
                PressInline(frame, button);
            else
                Delegate(button, true, shift);
        });
        // Runs after DriveButtons, so an Alt+F4 rule still drives its buttons before the key is
        // swallowed.
        SwallowAltF4(key, shift, frame);
    };
    form.OnKeyUp = [&form, &frame, &keys, inlineKeys](ui::Control&, uint16_t& key, ui::ShiftState shift) {
        DriveButtons(form, keys.rules, key, [&](ui::Control& button) {
            if (inlineKeys)
                ReleaseInline(frame, button);
            else
                Delegate(button, false, shift);
        });
    };
}

}
