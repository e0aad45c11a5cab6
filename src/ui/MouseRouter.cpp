/*
 * Turns one form's mouse messages into control events, keeping track of capture, hovering and
 * pending clicks. Route sorts each message into Press, Release or Move. The first press captures
 * the window and fixes a target, and the capture ends once held_ has no buttons left. Handlers may
 * retire their control, so after each handler that comes before another one, the code checks
 * Retired before going on. Forget clears every pointer into a retired control. CaptureLost resets
 * the state when the system takes the capture away. It skips this reset while EndCapture is
 * releasing the capture itself.
 */
#include "ui/MouseRouter.h"

#include <utility>

#include "ui/Form.h"

namespace ui {

namespace {

unsigned ButtonBit(MouseButton button)
{
    // Each button gets its own bit in held_, so several buttons can be held at the same time.
    return 1u << unsigned(button);
}

}

ShiftState MouseRouter::ShiftFromKeys(WPARAM keys)
{
    ShiftState shift = ShiftState::None;
    if (keys & MK_SHIFT)
        shift = shift | ShiftState::Shift;
    if (keys & MK_CONTROL)
        shift = shift | ShiftState::Ctrl;
    // Mouse key flags have no bit for Alt, so the keyboard state is read directly.
    if (GetKeyState(VK_MENU) < 0)
        shift = shift | ShiftState::Alt;
    if (keys & MK_LBUTTON)
        shift = shift | ShiftState::Left;
    if (keys & MK_RBUTTON)
        shift = shift | ShiftState::Right;
    if (keys & MK_MBUTTON)
        shift = shift | ShiftState::Middle;
    return shift;
}

namespace {

Point Local(const Control& control, Point p)
{
    // Form coordinates become the control's own by subtracting its origin within the form.
    Point origin = control.OriginInForm();
    return {p.x - origin.x, p.y - origin.y};
}

}

void MouseRouter::Route(UINT message, WPARAM keys, Point p)
{
    switch (message) {
    case WM_MOUSEMOVE: Move(keys, p); break;
    case WM_LBUTTONDOWN: Press(MouseButton::Left, false, keys, p); break;
    case WM_LBUTTONDBLCLK: Press(MouseButton::Left, true, keys, p); break;
    case WM_RBUTTONDOWN: Press(MouseButton::Right, false, keys, p); break;
    case WM_RBUTTONDBLCLK: Press(MouseButton::Right, true, keys, p); break;
    case WM_MBUTTONDOWN: Press(MouseButton::Middle, false, keys, p); break;
    case WM_MBUTTONDBLCLK: Press(MouseButton::Middle, true, keys, p); break;
    case WM_LBUTTONUP: Release(MouseButton::Left, keys, p); break;
    case WM_RBUTTONUP: Release(MouseButton::Right, keys, p); break;
    case WM_MBUTTONUP: Release(MouseButton::Middle, keys, p); break;
    }
}

Control* MouseRouter::ControlAt(Point p) const
{
    return form_.ControlAt(p);
}

void MouseRouter::Press(MouseButton button, bool doubleClick, WPARAM keys, Point p)
{
    // While captured, every press goes to the captured control, even one made outside it.
    Control* target = captured_ ? captured_ : ControlAt(p);
    if (!target)
        return;
    if (!captured_) {
        captured_ = target;
        SetCapture(form_.Handle());
    }
    held_ |= ButtonBit(button);
    if (button == MouseButton::Left)
        clicked_ = doubleClick ? nullptr : target;
    ShiftState shift = ShiftFromKeys(keys);
    Point at = Local(*target, p);
    if (doubleClick) {
        shift = shift | ShiftState::Double;
        if (auto handler = target->OnDblClick)
            handler(*target);
        // Stops if the double-click handler retired the control, so OnMouseDown never reaches it.
        if (target->Retired())
            return;
    }
    if (auto handler = target->OnMouseDown)
        handler(*target, button, shift, at.x, at.y);
}

void MouseRouter::Release(MouseButton button, WPARAM keys, Point p)
{
    Control* target = captured_ ? captured_ : ControlAt(p);
    // The button's bit is cleared before the target is checked, so a release over empty space
    // still counts toward ending the capture.
    held_ &= ~ButtonBit(button);
    if (captured_ && held_ == 0)
        EndCapture();
    if (!target)
        return;
    Point at = Local(*target, p);
    if (button == MouseButton::Left) {
        // A click needs the left press on this same target and a release inside its client
        // rectangle; pressing on a button and releasing off it gives only OnMouseUp.
        bool click = clicked_ == target && target->ClientRect().Contains(at);
        clicked_ = nullptr;
        if (click) {
            if (auto handler = target->OnClick)
                handler(*target);
            if (target->Retired())
                return;
        }
    }
    if (auto handler = target->OnMouseUp)
        handler(*target, button, ShiftFromKeys(keys), at.x, at.y);
}

void MouseRouter::Move(WPARAM keys, Point p)
{
    // Hover is updated first, so Enter and Leave come before the move reaches its target.
    Hover(ControlAt(p));
    Control* target = captured_ ? captured_ : hovered_;
    if (!target)
        return;
    Point at = Local(*target, p);
    if (auto handler = target->OnMouseMove)
        handler(*target, ShiftFromKeys(keys), at.x, at.y);
}

void MouseRouter::Hover(Control* control)
{
    if (control == hovered_)
        return;
    Control* old = hovered_;
    hovered_ = control;
    if (old) {
        if (auto handler = old->OnMouseLeave)
            handler(*old);
    }
    // Enter fires only if the Leave handler did not change hovered_ in the meantime.
    if (control && hovered_ == control) {
        if (auto handler = control->OnMouseEnter)
            handler(*control);
    }
}

void MouseRouter::PointerLeft()
{
    POINT pt;
    GetCursorPos(&pt);
    HWND under = WindowFromPoint(pt);
    // Moving onto a child window of the form is no leaving: its own messages take over.
    if (under && (under == form_.Handle() || IsChild(form_.Handle(), under)))
        return;
    Hover(nullptr);
}

void MouseRouter::CaptureLost()
{
    // ReleaseCapture from EndCapture sends WM_CAPTURECHANGED; this flag keeps that message from
    // being handled as a lost capture.
    if (releasing_)
        return;
    // All state is cleared before the handler runs, so events from inside the handler find no
    // capture.
    Control* lost = std::exchange(captured_, nullptr);
    clicked_ = nullptr;
    held_ = 0;
    // Copied first: the handler may retire its control.
    if (lost)
        if (const NotifyEvent handler = lost->OnCaptureLost)
            handler(*lost);
}

void MouseRouter::EndCapture()
{
    captured_ = nullptr;
    releasing_ = true;
    // The capture is released only if this form still holds it, so capture that another window
    // took is left alone.
    if (GetCapture() == form_.Handle())
        ReleaseCapture();
    releasing_ = false;
}

void MouseRouter::Forget(const Control& control)
{
    // IsInside also covers controls nested in the retired one, so retiring a container drops
    // capture, hover and click for its children too.
    if (captured_ && captured_->IsInside(control)) {
        held_ = 0;
        EndCapture();
    }
    if (hovered_ && hovered_->IsInside(control))
        hovered_ = nullptr;
    if (clicked_ && clicked_->IsInside(control))
        clicked_ = nullptr;
}

}
