#pragma once
#include <functional>

namespace ui {
class Bitmap;
class Form;
class Image;
}

namespace dialogs {

class FrameContext;
class FramedDialog;
enum class StripCell;

// Paints one cell of a strip onto the whole button; the cells are the button's size. An empty
// strip paints nothing.
void PaintStripCell(ui::Image& button, const ui::Bitmap& strip, StripCell cell);

// A disabled strip button shows its normal cell and is enabled; an enabled one is left alone.
void EnableStripButton(ui::Image& button, const ui::Bitmap& strip);

// What a strip button does, kept by the frame so that inline keys drive the same steps.
struct StripButtonSteps {
    ui::Image* button;
    const ui::Bitmap* strip;
    std::function<void()> action;
    bool endsDialog;
    std::function<void()> afterNormalCell;
    FramedDialog* dialog;
};

// The press and release protocol of a picture button cut from a strip:
//   left press    pressed cell
//   left release  normal cell; the dialog's own step (afterNormalCell), if any; every queued
//                 message, so the normal cell shows; click sound; the action; then the end of
//                 the dialog when the button ends it
// Other mouse buttons do nothing.
void WireStripButton(ui::Image& button, const ui::Bitmap& strip, FrameContext& frame, FramedDialog& dialog,
                     std::function<void()> action, bool endsDialog, std::function<void()> afterNormalCell = {});

// The keys of the form from the profile's key rules. Delegating: a key down calls the driven
// button's mouse-down handler as a left press at (0, 0) with the key's shift state, a key up its
// mouse-up handler. Inline: a key down paints the strip button's pressed cell, processes the queue
// and clicks; a key up paints its normal cell, runs its own step, processes the queue, runs its
// action and ends the dialog when the button does, without a second click. Every key-down handler
// swallows Alt+F4 when the skin disables it. A profile without key handlers leaves the form alone.
void WireProfileKeys(ui::Form& form, const FrameContext& frame);

}
