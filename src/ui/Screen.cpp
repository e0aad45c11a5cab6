#include "ui/Screen.h"

namespace ui {

namespace {

LPCSTR SystemCursor(int slot)
{
    switch (slot) {
    case -3: return IDC_CROSS;
    case -4: return IDC_IBEAM;
    case -6: return IDC_SIZENESW;
    case -7: return IDC_SIZENS;
    case -8: return IDC_SIZENWSE;
    case -9: return IDC_SIZEWE;
    case -10: return IDC_UPARROW;
    case -11: return IDC_WAIT;
    case -18: return IDC_NO;
    case -19: return IDC_APPSTARTING;
    case -20: return IDC_HELP;
    case -21: return IDC_HAND;
    case -22: return IDC_SIZEALL;
    default: return IDC_ARROW;
    }
}

}

Screen& Screen::Instance()
{
    static Screen screen;
    return screen;
}

Screen::~Screen()
{
    for (auto& [slot, entry] : slots_) {
        if (entry.owned)
            DestroyCursor(entry.cursor);
    }
}

HCURSOR Screen::CursorHandle(int slot) const
{
    if (auto it = slots_.find(slot); it != slots_.end())
        return it->second.cursor;
    if (slot == -1)
        return nullptr;
    return LoadCursorA(nullptr, SystemCursor(slot));
}

void Screen::SetCursorSlot(int slot, HCURSOR cursor, bool owned)
{
    if (auto it = slots_.find(slot); it != slots_.end()) {
        if (it->second.owned && it->second.cursor != cursor)
            DestroyCursor(it->second.cursor);
        slots_.erase(it);
    }
    if (cursor)
        slots_[slot] = {cursor, owned};
    if (cursor_ == slot && slot != 0)
        ::SetCursor(CursorHandle(slot));
}

void Screen::SetCursor(int slot)
{
    cursor_ = slot;
    if (slot != 0)
        ::SetCursor(CursorHandle(slot));
}

int Screen::PixelsPerInch() const
{
    HDC dc = GetDC(nullptr);
    int ppi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return ppi;
}

}
