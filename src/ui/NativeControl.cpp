/*
 * Creates system child windows for wrappers and connects them. Each window gets a unique child id
 * and is subclassed, so its mouse messages reach the wrapper's handlers before the normal handling
 * runs. The parent's colour notifications are answered with the wrapper's font colour and
 * background colour, using one cached brush.
 */
#include "ui/NativeControl.h"

#include <windowsx.h>

#include <atomic>

#include "ui/MouseRouter.h"
#include "ui/WindowClass.h"

namespace ui {

namespace {

// Maps a button message to its button and direction. Double clicks count as presses, and anything
// else returns false.
bool MouseButtonOf(UINT message, MouseButton& button, bool& down)
{
    switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: button = MouseButton::Left; down = true; return true;
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: button = MouseButton::Right; down = true; return true;
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: button = MouseButton::Middle; down = true; return true;
    case WM_LBUTTONUP: button = MouseButton::Left; down = false; return true;
    case WM_RBUTTONUP: button = MouseButton::Right; down = false; return true;
    case WM_MBUTTONUP: button = MouseButton::Middle; down = false; return true;
    }
    return false;
}

}

HWND NativeControl::CreateWindowHandle(HWND parent)
{
    // Taken by controls made on several threads at once.
    static std::atomic<UINT_PTR> nextId{100};
    HWND hwnd = CreateWindowExA(ExStyle(), className_, "", WS_CHILD | WS_CLIPSIBLINGS | Style(), Left(), Top(),
                                Width(), Height(), parent, reinterpret_cast<HMENU>(nextId++), WindowClass::Module(),
                                nullptr);
    if (hwnd)
        Subclass(hwnd);
    return hwnd;
}

bool NativeControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // The coordinates are in the control's own client space, because the messages come from its
    // window and not through the form's MouseRouter.
    int x = GET_X_LPARAM(lParam);
    int y = GET_Y_LPARAM(lParam);
    MouseButton button;
    bool down;
    if (message == WM_MOUSEMOVE) {
        if (auto handler = OnMouseMove)
            handler(*this, MouseRouter::ShiftFromKeys(wParam), x, y);
    } else if (MouseButtonOf(message, button, down)) {
        ShiftState shift = MouseRouter::ShiftFromKeys(wParam);
        bool doubleClick = message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
        if (doubleClick)
            shift = shift | ShiftState::Double;
        if (auto handler = down ? OnMouseDown : OnMouseUp)
            handler(*this, button, shift, x, y);
    }
    // The wrapper's handlers run first, and the message then still goes on, so the system control
    // keeps reacting to its input.
    return WinControl::HandleMessage(message, wParam, lParam, result);
}

bool NativeControl::HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORLISTBOX && message != WM_CTLCOLORSTATIC)
        return false;
    // The brush is recreated only when the colour has changed since the last notification. It is
    // kept as a member because the system paints with the returned handle after this function
    // returns.
    if (!brush_ || brushColor_ != Color()) {
        brush_.Reset(CreateSolidBrush(ColorToRgb(Color())));
        brushColor_ = Color();
    }
    HDC dc = HDC(wParam);
    SetTextColor(dc, ColorToRgb(Font().TextColor()));
    SetBkColor(dc, ColorToRgb(Color()));
    result = LRESULT(brush_.Get());
    return true;
}

}
