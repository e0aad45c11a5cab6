#pragma once
#include <windows.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ui {

// The screen object: numbered cursor slots, the cursor shown over every form, and the screen's size.
// Slot numbers follow the toolkit the dialogs were designed on: 0 default, -1 none, -2 arrow,
// -3 cross, -4 I-beam, -11 hourglass, ...
// The slots are the process's, shared by dialogs on several threads under one lock; the shown
// slot (Cursor) is each thread's own, since each thread's windows set their own cursor.
class Screen {
public:
    static Screen& Instance();

    // Held by a dialog for the length of its call. While any dialog of the process is open, an
    // owned cursor whose slot is set again may still show over one of its windows: it is kept
    // until the last of them has ended.
    class Use {
    public:
        Use();
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
    };

    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    // The slot's cursor, else its system default (the arrow for unknown slots); null for -1.
    HCURSOR CursorHandle(int slot) const;
    // An owned cursor is destroyed when its slot is set again. A null cursor empties the slot.
    void SetCursorSlot(int slot, HCURSOR cursor, bool owned);
    // The slot set to the cursor that load makes from source (a file named with what tells one
    // version of it from another), owned. A slot that holds the cursor of that very source keeps
    // it and load is not called: a dialog's cursor files are read once, not at every call. An
    // empty source names nothing, and its cursor is always loaded.
    void SetCursorSlotFrom(int slot, const std::string& source, const std::function<HCURSOR()>& load);

    // A slot shown over every control while it is not 0; set at once.
    int Cursor() const;
    void SetCursor(int slot);

    int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
    int Height() const { return GetSystemMetrics(SM_CYSCREEN); }
    int PixelsPerInch() const;

private:
    Screen() = default;

    struct Slot {
        HCURSOR cursor;
        bool owned;
        std::string source;  // where an owned cursor was loaded from, when known
    };
    void Install(int slot, HCURSOR cursor, bool owned, std::string source);
    mutable std::mutex lock_;
    std::map<int, Slot> slots_;
    std::vector<HCURSOR> retired_;
    int users_ = 0;
};

}
