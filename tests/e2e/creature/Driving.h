#pragma once
// Small steps of driving a creature dialog from the test's second thread.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "DialogHarness.h"
#include "WindowDriver.h"

namespace e2e {

// Waits until the dialog has painted what the last messages asked for.
inline void Settle()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
}

// A key pressed and released.
inline void Key(HWND dialog, WPARAM key)
{
    PostKey(dialog, key, true);
    PostKey(dialog, key, false);
}

// The width of the run from the first to the last pixel of ink colour inside area; 0 for none.
inline int InkWidth(const Snapshot& shot, COLORREF ink, RECT area)
{
    int left = area.right, right = area.left - 1;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (shot.At(x, y) == ink) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right >= left ? right - left + 1 : 0;
}

// Moves the pointer over a point of the window.
inline void Hover(HWND dialog, POINT at)
{
    PostMessageA(dialog, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    Settle();
}

// The dialog of that caption on host once it exists (null after ten seconds, longer on a slow
// platform), settled.
inline HWND WaitForDialog(HWND host, const char* caption)
{
    HWND dialog = nullptr;
    WaitUntil([&] { return (dialog = FindWindowExA(host, nullptr, "VudoVez1.Form", caption)) != nullptr; },
              std::chrono::seconds(10));
    Settle();
    return dialog;
}

}
