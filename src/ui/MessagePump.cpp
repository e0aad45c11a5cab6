#include "ui/MessagePump.h"

#include <windows.h>

#include <optional>

namespace ui {

namespace {

thread_local std::optional<int> QuitCode;

}

void ProcessMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            QuitCode = int(msg.wParam);
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool QuitReceived()
{
    return QuitCode.has_value();
}

void RepostQuit()
{
    if (QuitCode)
        PostQuitMessage(*QuitCode);
    QuitCode.reset();
}

void DropQueuedInput(HWND window)
{
    MSG message;
    while (PeekMessageA(&message, window, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    while (PeekMessageA(&message, window, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
}

}
