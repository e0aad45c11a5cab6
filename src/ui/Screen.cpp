/*
 * Keeps a process-wide table from numbered cursor slots to cursor handles, guarded by a mutex. The
 * slot shown is kept per thread. Slots missing from the table fall back to system cursors, and
 * slot -1 means no cursor. When an owned cursor is replaced while any Use object exists, it is put
 * aside and destroyed only when the last Use ends. Otherwise it is destroyed at once.
 */
#include "ui/Screen.h"

#include <mutex>

#include "ui/GdiHandle.h"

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

// The slot shown over the calling thread's windows.
thread_local int ShownSlot = 0;

}

Screen& Screen::Instance()
{
    static Screen screen;
    return screen;
}

Screen::Use::Use()
{
    Screen& screen = Instance();
    const std::lock_guard<std::mutex> guard(screen.lock_);
    ++screen.users_;
}

Screen::Use::~Use()
{
    Screen& screen = Instance();
    std::vector<HCURSOR> unused;
    {
        const std::lock_guard<std::mutex> guard(screen.lock_);
        // The parked cursors are moved out under the lock and destroyed after it is released.
        if (--screen.users_ == 0)
            unused.swap(screen.retired_);
    }
    for (HCURSOR cursor : unused)
        DestroyCursor(cursor);
}

Screen::~Screen()
{
    for (auto& [slot, entry] : slots_) {
        if (entry.owned)
            DestroyCursor(entry.cursor);
    }
    for (HCURSOR cursor : retired_)
        DestroyCursor(cursor);
}

HCURSOR Screen::CursorHandle(int slot) const
{
    {
        const std::lock_guard<std::mutex> guard(lock_);
        if (auto it = slots_.find(slot); it != slots_.end())
            return it->second.cursor;
    }
    // Slot -1 is the cursor-less slot; other unknown slots get the arrow cursor.
    if (slot == -1)
        return nullptr;
    return LoadCursorA(nullptr, SystemCursor(slot));
}

void Screen::SetCursorSlot(int slot, HCURSOR cursor, bool owned)
{
    Install(slot, cursor, owned, {});
}

void Screen::SetCursorSlotFrom(int slot, const std::string& source, const std::function<HCURSOR()>& load)
{
    bool kept = false;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        const auto it = slots_.find(slot);
        // A reload is skipped when the slot already owns a cursor loaded from the same non-empty
        // source.
        kept = !source.empty() && it != slots_.end() && it->second.owned && it->second.source == source;
    }
    // Loaded outside the lock: another thread's dialog may set cursors meanwhile, and the later
    // setting wins as with any two settings of a slot.
    if (!kept)
        Install(slot, load(), true, source);
    else if (ShownSlot == slot && slot != 0)
        ::SetCursor(CursorHandle(slot));
}

void Screen::Install(int slot, HCURSOR cursor, bool owned, std::string source)
{
    HCURSOR unused = nullptr;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        if (auto it = slots_.find(slot); it != slots_.end()) {
            // The old handle is released only when it is owned and differs from the new one, so
            // installing the same handle twice does not destroy it.
            if (it->second.owned && it->second.cursor != cursor) {
                if (users_ > 0)
                    retired_.push_back(it->second.cursor);
                else
                    unused = it->second.cursor;
            }
            slots_.erase(it);
        }
        // A null cursor just empties the slot, so it goes back to the system cursor.
        if (cursor)
            slots_[slot] = {cursor, owned, std::move(source)};
    }
    if (unused)
        DestroyCursor(unused);
    // Slot 0 never calls SetCursor, so the cursor last set stays in place.
    if (ShownSlot == slot && slot != 0)
        ::SetCursor(CursorHandle(slot));
}

int Screen::Cursor() const
{
    return ShownSlot;
}

void Screen::SetCursor(int slot)
{
    ShownSlot = slot;
    if (slot != 0)
        ::SetCursor(CursorHandle(slot));
}

int Screen::PixelsPerInch() const
{
    // A memory context of the screen's kind answers as the screen's own, without a round trip to
    // the window system.
    const MemoryDc dc;
    // Reads the vertical resolution.
    return GetDeviceCaps(dc.Get(), LOGPIXELSY);
}

}
