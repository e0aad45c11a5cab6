#pragma once
#include <windows.h>

namespace preview {

// The host program's main window, as the dialogs see it: a top-level window with a plain dark
// client area of 900 x 660, large enough for the largest dialog, at the top-left of the screen.
class HostWindow {
public:
    HostWindow();
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    HWND Handle() const { return window_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND window_ = nullptr;
};

}
