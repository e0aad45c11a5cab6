#include "foundation/DisabledThreadWindows.h"

namespace foundation {

namespace {

struct Walk {
    HWND modal;
    std::vector<HWND>* disabled;
};

BOOL CALLBACK DisableWindow(HWND window, LPARAM data)
{
    const auto& walk = *reinterpret_cast<const Walk*>(data);
    if (window == walk.modal || !IsWindowVisible(window) || !IsWindowEnabled(window))
        return TRUE;
    // No exception may cross the system's callback: a window that cannot be remembered, and so
    // could not be enabled again, is left enabled.
    try {
        walk.disabled->push_back(window);
    } catch (...) {
        return TRUE;
    }
    EnableWindow(window, FALSE);
    return TRUE;
}

}

DisabledThreadWindows::DisabledThreadWindows(HWND modal) : modal_(modal)
{
    Walk walk{modal_, &disabled_};
    EnumThreadWindows(GetCurrentThreadId(), DisableWindow, reinterpret_cast<LPARAM>(&walk));
}

DisabledThreadWindows::~DisabledThreadWindows()
{
    for (HWND window : disabled_) {
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    }
}

}
