#pragma once
#include <windows.h>

#include "ui/Events.h"
#include "ui/Geometry.h"

namespace ui {

class Control;
class Form;

// Capture and hover of one form. A press captures the mouse for the pressed control, so every
// mouse event goes to it until the last button is released:
//   press              -> capture; MouseDown (a double click: DblClick, then MouseDown with Double)
//   move               -> MouseMove to the captured control, else to the control under the pointer
//   release            -> Click (left button, pressed here, released inside), then MouseUp
//   capture lost       -> the capture ends without a release; CaptureLost to the captured control
// Enter and leave follow the control under the pointer.
class MouseRouter {
public:
    explicit MouseRouter(Form& form) : form_(form) {}

    // A mouse message of one of the form's container windows, at p in form client coordinates.
    void Route(UINT message, WPARAM keys, Point p);
    // The pointer left a container window (WM_MOUSELEAVE).
    void PointerLeft();
    // Someone else took the capture, or the form was disabled (WM_CAPTURECHANGED, WM_CANCELMODE).
    void CaptureLost();
    // A retired control, and everything in it, gets no further mouse event.
    void Forget(const Control& control);

    // The shift state of a mouse message's key flags.
    static ShiftState ShiftFromKeys(WPARAM keys);

    Control* Captured() const { return captured_; }
    Control* Hovered() const { return hovered_; }

private:
    void Press(MouseButton button, bool doubleClick, WPARAM keys, Point p);
    void Release(MouseButton button, WPARAM keys, Point p);
    void Move(WPARAM keys, Point p);
    void Hover(Control* control);
    void EndCapture();
    Control* ControlAt(Point p) const;

    Form& form_;
    Control* captured_ = nullptr;
    Control* hovered_ = nullptr;
    Control* clicked_ = nullptr;
    unsigned held_ = 0;
    bool releasing_ = false;
};

}
