#pragma once
// Small steps of driving a creature dialog from the test's second thread.
#include <windows.h>

#include <chrono>
#include <thread>

#include "DialogHarness.h"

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

// The dialog of that caption on host once it exists (null after ten seconds), settled.
inline HWND WaitForDialog(HWND host, const char* caption)
{
    HWND dialog = nullptr;
    for (int i = 0; i < 500 && !dialog; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        dialog = FindWindowExA(host, nullptr, "VudoVez1.Form", caption);
    }
    Settle();
    return dialog;
}

}
