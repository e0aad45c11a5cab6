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

// The press and release protocol of a picture button cut from a strip:
//   left press    pressed cell
//   left release  normal cell, shown at once; click sound; the action; then the end of the
//                 dialog when the button ends it
// Other mouse buttons do nothing.
void WireStripButton(ui::Image& button, const ui::Bitmap& strip, FrameContext& frame, FramedDialog& dialog,
                     std::function<void()> action, bool endsDialog);

// The keys of the form: Enter presses and releases the default button as a left click at (0, 0);
// Alt+F4 is swallowed when the skin disables it.
void WireDefaultKeys(ui::Form& form, ui::Image& defaultButton, const FrameContext& frame);

}
