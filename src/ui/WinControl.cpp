#include "ui/WinControl.h"

#include <windowsx.h>

#include "ui/Container.h"
#include "ui/Error.h"
#include "ui/Form.h"
#include "ui/HandlerGuard.h"
#include "ui/Screen.h"

namespace ui {

WinControl::~WinControl()
{
    DestroyHandle();
}

void WinControl::CreateHandle(HWND parent)
{
    HWND hwnd = CreateWindowHandle(parent);
    if (!hwnd) {
        // A form is made before it is named: say at least what kind of window failed, and why.
        const DWORD why = GetLastError();
        throw Error("Cannot create a window for " +
                    (Name().empty() ? "an unnamed " + std::string(WindowClassName()) : Name()) + " (system error " +
                    std::to_string(why) + ")");
    }
    hwnd_ = hwnd;
    // A system control is hooked to its wrapper once it is set up, on every path out: none of the
    // set-up's messages is one that the wrapper acts on (notifications to the parent find it
    // without the hook), so they go straight to the control.
    struct HookAtEnd {
        WinControl& control;
        ~HookAtEnd() { control.HookIfPending(); }
    } hookAtEnd{*this};
    appliedFont_ = Font();
    SendMessageA(hwnd_, WM_SETFONT, WPARAM(appliedFont_.Handle()), FALSE);
    if (!Enabled())
        EnableWindow(hwnd_, FALSE);
    if (GetWindowLongA(hwnd_, GWL_STYLE) & WS_CHILD) {
        // The system makes a child window beneath all its siblings: one that belongs there stays.
        if (HWND above = WindowAbove(); above != HWND_BOTTOM)
            SetWindowPos(hwnd_, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    HandleCreated();
    if (Visible() && !AsForm())
        ShowWindow(hwnd_, SW_SHOWNA);
}

// The hook is the window procedure itself, the wrapper in the window's user data (the system's
// controls leave that to their owner): a message through it costs no round trip to the window
// server, where a hook that keeps its data in a window property costs some each.
void WinControl::HookIfPending()
{
    if (!std::exchange(hookPending_, false) || !hwnd_)
        return;
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, LONG_PTR(this));
    originalProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, LONG_PTR(&HookedWindowProc)));
    subclassed_ = true;
}

void WinControl::HandleNeeded()
{
    Container* parent = Parent();
    if (hwnd_ || !parent || Retired())
        return;
    parent->HandleNeeded();
    // Making the parent's window may have made this one too.
    if (!hwnd_ && parent->HandleAllocated())
        CreateHandle(parent->Handle());
}

// Windows are made out of their siblings' order: a new one goes just beneath the nearest sibling
// above it in the parent's order that has a window, so the stacking is as if all had been made
// in that order; one with no window below it in the order belongs at the bottom.
HWND WinControl::WindowAbove() const
{
    const Container* parent = Parent();
    if (!parent)
        return HWND_TOP;
    bool above = false;
    bool windowBelow = false;
    for (const auto& sibling : parent->Children()) {
        if (sibling.get() == this) {
            if (!windowBelow)
                return HWND_BOTTOM;
            above = true;
        } else if (sibling->Windowed()) {
            if (HWND hwnd = static_cast<const WinControl&>(*sibling).hwnd_) {
                if (above)
                    return hwnd;
                windowBelow = true;
            }
        }
    }
    return HWND_TOP;
}

void WinControl::Subclass(HWND hwnd)
{
    hwnd_ = hwnd;
    hookPending_ = true;
}

void WinControl::WithoutSubclass(const std::function<void()>& work)
{
    struct Bypass {
        bool& bypassed;
        const bool before;
        ~Bypass() { bypassed = before; }
    } bypass{bypassed_, std::exchange(bypassed_, true)};
    work();
}

void WinControl::Detach()
{
    if (!hwnd_)
        return;
    if (subclassed_)
        SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, LONG_PTR(originalProc_));
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    subclassed_ = false;
    hookPending_ = false;
}

void WinControl::DestroyHandle()
{
    if (!hwnd_)
        return;
    // Unhooked first: the window's last messages must not reach a wrapper being torn down.
    Detach();
    DestroyWindow(std::exchange(hwnd_, nullptr));
}

LRESULT CALLBACK WinControl::OwnWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* control = static_cast<WinControl*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        control->hwnd_ = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, LONG_PTR(control));
    }
    // Our own windows find their wrapper in the window itself: a property lookup per message costs
    // far more (a list box tells its parent of every entry it deletes).
    if (auto* control = reinterpret_cast<WinControl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)))
        return control->Receive(message, wParam, lParam);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK WinControl::HookedWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only a hooked window runs this procedure, and only while its wrapper is set in it.
    auto* control = reinterpret_cast<WinControl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (control->bypassed_)
        return CallWindowProcA(control->originalProc_, hwnd, message, wParam, lParam);
    return control->Receive(message, wParam, lParam);
}

LRESULT WinControl::Receive(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY) {
        // The window's user data and procedure go with it: nothing to take back.
        HWND hwnd = std::exchange(hwnd_, nullptr);
        if (!std::exchange(subclassed_, false))
            return DefWindowProcA(hwnd, message, wParam, lParam);
        return CallWindowProcA(originalProc_, hwnd, message, wParam, lParam);
    }
    LRESULT result = 0;
    bool handled = true;
    // A failed handler counts as handled: the default handling must not act on a key or a
    // message that our code meant to stop.
    Guarded(OwnerForm(), [&] { handled = HandleMessage(message, wParam, lParam, result); });
    return handled ? result : DefaultHandling(message, wParam, lParam);
}

LRESULT WinControl::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (subclassed_)
        return CallWindowProcA(originalProc_, hwnd_, message, wParam, lParam);
    return DefWindowProcA(hwnd_, message, wParam, lParam);
}

bool WinControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (!HandleKey(message, wParam, lParam)) {
            result = 0;
            return true;
        }
        result = DefaultHandling(message, wParam, lParam);
        return true;
    case WM_CHAR:
        // The Tab that moved the focus leaves no character behind in the control it left.
        if (wParam == VK_TAB && tabStop_) {
            if (Form* form = OwnerForm(); form && form->TabNavigation()) {
                result = 0;
                return true;
            }
        }
        return false;
    case WM_SETFOCUS:
        if (Form* form = OwnerForm())
            form->FocusArrived(*this, HWND(wParam));
        return false;
    case WM_CONTEXTMENU:
        if (auto handler = OnContextPopup) {
            Point at = ScreenToClient({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            bool handledByControl = false;
            handler(*this, at, handledByControl);
            if (handledByControl) {
                result = 0;
                return true;
            }
        }
        return false;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && Screen::Instance().Cursor() != 0) {
            ::SetCursor(Screen::Instance().CursorHandle(Screen::Instance().Cursor()));
            result = TRUE;
            return true;
        }
        return false;
    }
    return false;
}

bool WinControl::HandleNotification(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}

bool WinControl::HandleKey(UINT message, WPARAM& wParam, LPARAM lParam)
{
    bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    if (Form* form = OwnerForm())
        return form->DispatchKey(*this, down, wParam, lParam);
    return true;
}

bool WinControl::Focused() const
{
    return hwnd_ && GetFocus() == hwnd_;
}

void WinControl::SetFocus()
{
    if (HWND hwnd = Handle())
        ::SetFocus(hwnd);
}

void WinControl::Invalidate()
{
    if (hwnd_ && !Retired())
        InvalidateRect(hwnd_, nullptr, TRUE);
}

void WinControl::Update()
{
    if (hwnd_)
        UpdateWindow(hwnd_);
}

void WinControl::BoundsChanged(const Rect&)
{
    if (hwnd_)
        MoveWindow(hwnd_, Left(), Top(), Width(), Height(), TRUE);
    // Moved, it may have come out from under a sibling, or left one uncovered.
    if (Container* parent = Parent(); parent && !Retired())
        parent->MakeDueWindows();
}

void WinControl::VisibleChanged()
{
    if (Retired())
        return;
    if (hwnd_) {
        // What shows with it is made before it shows, so that all paint in one pass.
        if (Visible())
            ShowingStarted();
        ShowWindow(hwnd_, Visible() ? SW_SHOWNA : SW_HIDE);
    }
    // Shown, it is made now if it has no window; hidden, a sibling beneath may come into view.
    if (Container* parent = Parent())
        parent->MakeDueWindows();
}

void WinControl::EnabledChanged()
{
    if (hwnd_)
        EnableWindow(hwnd_, Enabled());
}

void WinControl::FontChanged()
{
    if (!hwnd_)
        return;
    appliedFont_ = Font();
    SendMessageA(hwnd_, WM_SETFONT, WPARAM(appliedFont_.Handle()), TRUE);
}

void WinControl::Retiring()
{
    if (hwnd_)
        ShowWindow(hwnd_, SW_HIDE);
}

}
