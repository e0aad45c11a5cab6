#pragma once
// The creature information window as a host meets it: a record whose arrays the test owns, host
// callbacks that note every call, and the places of the controls in the default layout.
#include <windows.h>

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "DialogHarness.h"
#include "VudoVez1.h"

namespace e2e {

constexpr char InfoCaption[] = "Vorn: Dialogue15";

// A record with eight icons, rows 1 to 7 and a header; every array the test's own.
struct InfoRecord {
    InfoRecord();
    // Points the record at the arrays again after a change to them.
    MonsterInfo& Info();

    std::array<const char*, 8> txtProperties{}, icoProperties{}, hintProperties{};
    std::array<const char*, 16> rowCaptions{}, rowCaptionHints{}, rows{}, rowHints{};
    MonsterInfo info{};
};

struct ControlClickCall {
    int32_t contorIndex, mouseButton, shiftState;
};

// What the host's callbacks saw and what they answer.
struct HostCalls {
    std::mutex lock;
    std::vector<ControlClickCall> clicks;
    int specPushes = 0;
    int32_t answer = 0;
    std::vector<ControlClickCall> Clicks();
};
HostCalls& Calls();
int32_t __cdecl NoteControlClick(int32_t contorIndex, int32_t mouseButton, int32_t shiftState);
int32_t __cdecl NoteSpecButtonPush();

// The width of a text in the value table's default fonts, as its labels measure it: the bold one
// of the row captions and header, or the plain one of the values.
int TableTextWidth(const std::string& text, bool bold = true);

// Children of the window: the confirmation panel (300 x 150), or null.
HWND ConfirmationPanel(HWND dialog);

}
