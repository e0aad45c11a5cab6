#pragma once
#include <windows.h>

#include <map>

namespace ui {

// The screen object: numbered cursor slots, the cursor shown over every form, and the screen's size.
// Slot numbers follow the toolkit the dialogs were designed on: 0 default, -1 none, -2 arrow,
// -3 cross, -4 I-beam, -11 hourglass, ...
class Screen {
public:
    static Screen& Instance();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    // The slot's cursor, else its system default (the arrow for unknown slots); null for -1.
    HCURSOR CursorHandle(int slot) const;
    // An owned cursor is destroyed when its slot is set again. A null cursor empties the slot.
    void SetCursorSlot(int slot, HCURSOR cursor, bool owned);

    // A slot shown over every control while it is not 0; set at once.
    int Cursor() const { return cursor_; }
    void SetCursor(int slot);

    int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
    int Height() const { return GetSystemMetrics(SM_CYSCREEN); }
    int PixelsPerInch() const;

private:
    Screen() = default;

    struct Slot {
        HCURSOR cursor;
        bool owned;
    };
    std::map<int, Slot> slots_;
    int cursor_ = 0;
};

}
