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

// The press and release protocol of a picture button cut from a strip:
//   left press    pressed cell
//   left release  normal cell, shown at once; click sound; the action; then the end of the
//                 dialog when the button ends it
// Other mouse buttons do nothing.
void WireStripButton(ui::Image& button, const ui::Bitmap& strip, FrameContext& frame, FramedDialog& dialog,
                     std::function<void()> action, bool endsDialog);

// The keys of the form from the profile's key rules: a key down calls the driven button's
// mouse-down handler as a left press at (0, 0) with the key's shift state, a key up its
// mouse-up handler. Every key-down handler swallows Alt+F4 when the skin disables it. A profile
// without key handlers leaves the form alone; one whose dialog draws the press itself gets only
// the Alt+F4 rule here.
void WireProfileKeys(ui::Form& form, const FrameContext& frame);

}
