#pragma once
#include <windows.h>

namespace ui {

// Dispatches every message queued for this thread and returns as soon as none is left; it never
// waits. A WM_QUIT ends the pass and is kept for the dialog loop. Says whether any message was taken.
bool ProcessMessages();
// A WM_QUIT was taken from the queue and not yet handed back.
bool QuitReceived();
// Posts the kept WM_QUIT again, for the host's own loop.
void RepostQuit();
// Drops the keyboard messages (0x100 to 0x108), then the mouse messages (0x200 to 0x20D) queued for
// window: the clicks and keys that arrived while a dialog was being built.
void DropQueuedInput(HWND window);

}
