#pragma once
// A skin for the recruit dialog whose every picture and strip cell has a colour of its own, so that
// a pixel tells which one shows.
#include <windows.h>

#include <string>

#include "DialogHarness.h"
#include "VudoVez1.h"

namespace e2e {

constexpr char RecruitCaption[] = "Vorn: Dialogue03";

// The colours of the strips' cells: normal, pressed, disabled.
struct StripColours {
    COLORREF normal, pressed, disabled;
};
constexpr StripColours OkCells{RGB(10, 200, 10), RGB(10, 120, 10), RGB(10, 60, 10)};
constexpr StripColours MaxCells{RGB(200, 200, 10), RGB(120, 120, 10), RGB(60, 60, 10)};
constexpr StripColours MinusCells{RGB(10, 200, 200), RGB(10, 120, 120), RGB(10, 60, 60)};
constexpr StripColours PlusCells{RGB(200, 10, 200), RGB(120, 10, 120), RGB(60, 10, 60)};
constexpr COLORREF RecruitBackground = RGB(90, 60, 30);
// Each resource picture: a two-pixel rim of this colour around a fill of its own.
constexpr COLORREF ResourceRim = RGB(250, 250, 0);
COLORREF ResourceFill(int resource);

// The places of the controls on the stored form.
constexpr POINT OkAt{254, 424}, CancelAt{389, 424}, MaxAt{462, 262}, MinusAt{419, 261}, PlusAt{505, 261};
constexpr int PanelLeft[7] = {23, 452, 538, 195, 367, 281, 109};
constexpr int PanelTop = 316;

// Every file the dialog reads: INI, background, creature 7, the seven plates, the five strips and a
// text file of 43 lines "line 0" .. "line 42".
class RecruitSkin {
public:
    RecruitSkin();
    const char* Path() const { return skin_.Path(); }
    std::string File(const std::string& name) const { return skin_.File(name); }
    void Ini(const std::string& common) const;

private:
    TestSkin skin_;
};

// The host's record with plain values and no costs.
CreatureRecruitRecord PlainRecord(int32_t available);

}
