#include "foundation/DisabledThreadWindows.h"

namespace foundation {

namespace {

BOOL CALLBACK CollectWindow(HWND window, LPARAM list)
{
    auto& windows = *reinterpret_cast<std::vector<HWND>*>(list);
    // No exception may cross the system's callback; a full list ends the walk.
    if (windows.size() == windows.capacity())
        return FALSE;
    windows.push_back(window);
    return TRUE;
}

}

DisabledThreadWindows::DisabledThreadWindows(HWND modal) : modal_(modal)
{
    std::vector<HWND> found;
    found.reserve(64);
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&found));
    disabled_.reserve(found.size());
    for (HWND window : found) {
        if (window != modal_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            disabled_.push_back(window);
        }
    }
}

DisabledThreadWindows::~DisabledThreadWindows()
{
    for (HWND window : disabled_) {
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    }
}

}
