/*
 * The text and its NUL are copied into movable global memory before the clipboard is opened, so
 * the clipboard is held only while it is emptied and the memory is handed over.
 */
#include "foundation/Clipboard.h"

#include <cstring>

namespace foundation {

namespace {

bool OpenClipboardSoon(HWND owner)
{
    // Up to ten tries, 10 ms apart, so roughly 100 ms before giving up.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(10);
    }
    return false;
}

}

bool PutTextOnClipboard(HWND owner, const std::string& text)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!memory)
        return false;
    void* bytes = GlobalLock(memory);
    if (!bytes) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    if (!OpenClipboardSoon(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // Once the clipboard has taken the memory it is the clipboard's to free.
    const bool placed = SetClipboardData(CF_TEXT, memory) != nullptr;
    CloseClipboard();
    if (!placed)
        GlobalFree(memory);
    return placed;
}

}
