#include "ui/MessagePump.h"

#include <windows.h>

#include <optional>

namespace ui {

namespace {

thread_local std::optional<int> QuitCode;

// The input a dialog drops while it is being built: key messages up to WM_SYSDEADCHAR and mouse
// messages up to WM_MOUSEWHEEL's neighbour 0x20D, not the later additions to either range.
constexpr UINT FirstKeyMessage = 0x100, LastKeyMessage = 0x108;
constexpr UINT FirstMouseMessage = 0x200, LastMouseMessage = 0x20D;

}

bool ProcessMessages()
{
    MSG msg;
    bool taken = false;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        taken = true;
        if (msg.message == WM_QUIT) {
            QuitCode = int(msg.wParam);
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return taken;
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
    while (PeekMessageA(&message, window, FirstKeyMessage, LastKeyMessage, PM_REMOVE)) {
    }
    while (PeekMessageA(&message, window, FirstMouseMessage, LastMouseMessage, PM_REMOVE)) {
    }
}

}
