#pragma once
// The companion window as a host meets it: a skin whose pieces have known sizes and colours, a
// record whose texts the record owns, and the places on the window where the pieces must show.
#include <windows.h>

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "DialogHarness.h"
#include "VudoVez1.h"

namespace e2e::companion {

constexpr char Caption[] = "Vorn: Dialogue09";

constexpr COLORREF PlateColour = RGB(180, 120, 40);    // "Panel3-1.bmp", 300 x 20
constexpr COLORREF PieceColour = RGB(60, 140, 90);     // "Panel3-2.bmp", 200 x 20
constexpr COLORREF BonusFrame = RGB(90, 60, 160);      // "Panel4.bmp", 70 x 70
constexpr COLORREF RareFrame = RGB(160, 60, 120);      // "Panel5.bmp", 51 x 51
constexpr COLORREF TalentFrame = RGB(20, 160, 160);    // "Panel6.bmp", 44 x 44
constexpr COLORREF ArtefactFrame = RGB(230, 200, 20);  // "Panel7.bmp", 48 x 48
constexpr COLORREF MarkColour = RGB(250, 250, 250);    // "2arrico.bmp", 20 x 20, black bottom-left
constexpr COLORREF IconColour = RGB(10, 200, 10);      // "icon.bmp", 60 x 60
constexpr COLORREF ActiveColour = RGB(250, 100, 10);   // "active.bmp", 60 x 60
// "Btn12.bmp": normal, pressed and disabled cells of 52 x 36.
constexpr COLORREF DismissNormal = RGB(210, 210, 40);
constexpr COLORREF DismissPressed = RGB(40, 210, 210);
constexpr COLORREF DismissDisabled = RGB(90, 90, 90);
constexpr COLORREF Colour0 = RGB(255, 0, 255);  // BorderColor0 of the skin
constexpr COLORREF Colour1 = RGB(0, 255, 0);    // BorderColor1

// The test skin with every piece of the window, "TxtRes.txt" of 85 lines "line 0" .. "line 84"
// and the border colours above in "Dialogue09".
class CompanionSkin : public TestSkin {
public:
    CompanionSkin();
    // Replaces the text file by one of count lines.
    void WriteTexts(int count, const std::string& name = "TxtRes.txt") const;
    // Keys of "Common" and further keys of "Dialogue09", each line ending in CR LF.
    void SetIni(const std::string& common, const std::string& own = "") const;
    std::string Icon() const { return File("icon.bmp"); }
    std::string Active() const { return File("active.bmp"); }
};

// A full record: every slot filled with the icon, "NONE" where the test asks, Request 1.
class Companion {
public:
    explicit Companion(const CompanionSkin& skin);
    Companion(const Companion&) = delete;
    Companion& operator=(const Companion&) = delete;
    DlgNPC npc{};
    std::array<char, 64> name{};

    void Keep(const char*& field, std::string text);

private:
    std::deque<std::string> texts_;
    std::string icon_;
    std::string active_;
};

// Opens the window on the record and hands it to drive; returns the export's result.
int32_t Open(HWND host, DlgNPC* npc, const CompanionSkin& skin, const std::function<void(HWND)>& drive);
// Opens the window, waits for its first paint and closes it with the terminate flag.
int32_t OpenAndClose(HWND host, DlgNPC* npc, const CompanionSkin& skin,
                     const std::function<void(HWND)>& look = nullptr);

// Button1's middle with the window's client height.
POINT CloseButton(int clientHeight);

// The log lines whose head is "<DLG9; InvokeDialogue09; line N>", as their N, in log order.
std::vector<int> LoggedLines(const std::string& log);

}
