#pragma once
#include <windows.h>

#include <cstdint>

namespace ui {
class Form;
}

namespace dialogs {

enum class LoopEnd { Done, Terminate, Quit, HostGone };

// Runs until a handler sets done, the host's terminate flag is set, a WM_QUIT arrives or the host
// window is destroyed. Each pass: focus (after a busy pass, and every tenth quiet one), every queued
// message, done, the flag; then it sleeps until input arrives or at most 10 ms, since the host may
// set its flag from another thread without sending a message. A handler's exception is raised again here.
LoopEnd RunDialogLoop(ui::Form& form, const volatile int32_t& done, HWND host);

// The longest sleep of one pass.
constexpr DWORD LoopWaitMilliseconds = 10;

}
