// The commander overview as a host opens it: one to three panels, the window sized to them, the
// two answer buttons, the panel pictures and frames on the tile, the messages in the order the
// window is built, and the report of a record that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "BadHostMemory.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "WindowDriver.h"

namespace {

using namespace e2e;

// Caption is the window text that DriveDialog and FindWindowExA look for.
constexpr char Caption[] = "Vorn: Dialogue14";
// DisabledCell is the colour the skin's disabled button cell is expected to draw.
constexpr COLORREF DisabledCell = RGB(30, 30, 200);
// Border is written into the ini in SetUp, so panel frames and dividers can be checked against it.
constexpr COLORREF Border = RGB(0, 200, 100);
constexpr COLORREF Tile = RGB(40, 44, 52);

// A host's record with one commander and the pictures the panel shows.
struct OverviewRecord {
    // Writes three solid bitmaps into the skin folder and points the commander's portrait, skill
    // slot 2 and artefact 1 at them. Skill slot 1 is "NONE" and hint 2 is null. The record has one
    // panel with both buttons enabled.
    explicit OverviewRecord(const TestSkin& skin)
        : skill(skin.File("skill.bmp")), artefact(skin.File("art.bmp")), portrait(skin.File("portrait.bmp"))
    {
        WriteBmpFile(skill, 44, 44, [](int, int) { return RGB(250, 250, 0); });
        WriteBmpFile(artefact, 48, 48, [](int, int) { return RGB(0, 250, 250); });
        WriteBmpFile(portrait, 100, 100, [](int, int) { return RGB(250, 120, 0); });
        info.Name = "Ashur";
        info.Portrait = portrait.c_str();
        info.Level = 7;
        info.pAT = 12, info.hAT = 15, info.pDML = 2, info.pDMH = 4, info.pMR = 20;
        info.SkillIcon1 = "NONE";
        info.SkillHint1 = "First skill";
        info.SkillIcon2 = skill.c_str();
        info.SkillHint2 = nullptr;
        info.Type = "Warlord";
        icons[0] = artefact.c_str();
        info.ArtIcons = icons;
        panels.Caption = "Commanders";
        panels.Button1Enabled = 1;
        panels.Button2Enabled = 1;
        panels.PanelCount = 1;
        panels.Commander1 = &info;
    }

    // The path strings are declared first, so they are built before the constructor body takes
    // their c_str pointers. Those pointers stay valid only while the record lives.
    std::string skill, artefact, portrait;
    // ArtIcons points into this one-entry array, so the array must outlive every call that reads
    // the record.
    const char* icons[1] = {};
    CommanderInfo info{};
    CommanderPanels panels{};
};

class OverviewTest : public testing::Test {
protected:
    // The border colour goes into the ini as the decimal value of the COLORREF.
    void SetUp() override
    {
        ClearLog();
        WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nDisabled_SPI_SETBEEP=0\r\n[Dialogue14]\r\nBorderColor=" +
                                                      std::to_string(Border) + "\r\n");
    }

    // Opens the overview; drive runs on another thread once it shows. Returns the answer.
    int32_t Open(const std::function<void(HWND)>& drive, uint8_t playsnd = 0)
    {
        // -5 is kept if the call never stores an answer, for example when DriveDialog fails to run
        // it.
        int32_t answer = -5;
        DriveDialog(host.Handle(), Caption,
                    [&] { answer = HOST_EXPORT(_InvokeDialogue14)(host.Handle(), &record.panels, skin.Path(), playsnd); },
                    drive);
        return answer;
    }

    HostWindow host;
    TestSkin skin;
    OverviewRecord record{skin};
};

void Click(HWND dialog, const RECT& at)
{
    // Clicks the centre of the rectangle, using integer division.
    PostClick(dialog, (at.left + at.right) / 2, (at.top + at.bottom) / 2);
}

// Each extra panel adds 177 pixels. One panel gives 247, two give 424, and three would give 601,
// which is cut to 600 and logs the limit message. The button tops follow the same step: 142, 319
// and 496. A count of 0 shows one panel and 7 shows three.
TEST_F(OverviewTest, WindowFitsTheShownPanelsAndACountOutsideOneToThreeIsTheNearest)
{
    const struct {
        int32_t count;
        int height;
        int buttonsTop;
        bool cut;
    } cases[] = {{1, 247, 142, false}, {2, 424, 319, false}, {3, 600, 496, true}, {0, 247, 142, false},
                 {7, 600, 496, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ClearLog();
        record.panels.PanelCount = c.count;
        const int32_t answer = Open([&](HWND dialog) {
            std::this_thread::sleep_for(200ms);
            const Snapshot shot(dialog);
            EXPECT_EQ(shot.Width(), 705);
            EXPECT_EQ(shot.Height(), c.height);
            const RECT button1 = shot.Find(NormalCell);
            EXPECT_EQ(button1.left, 621);
            EXPECT_EQ(button1.top, c.buttonsTop);
            EXPECT_EQ(shot.Find(SecondNormalCell).top, c.buttonsTop + 35);
            // A panel's frame runs 2 pixels outside it in the border colour.
            const int shown = c.count < 1 ? 1 : c.count > 3 ? 3 : c.count;
            for (int panel = 0; panel < 3; ++panel) {
                const int top = 33 + 177 * panel;
                if (top - 2 < shot.Height()) {
                    EXPECT_EQ(shot.At(300, top - 2) == Border, panel < shown) << "panel " << panel + 1;
                }
            }
            Click(dialog, button1);
        });
        EXPECT_EQ(answer, 1);
        const std::string log = ReadLog();
        // The cut message must appear only in the cases whose height was capped.
        EXPECT_EQ(log.find("line 1100>\tWindow height = 601, maximum value = 600.") != std::string::npos, c.cut) << log;
    }
}

// Each button answers on its release: Button1 gives 1 and Button2 gives 0.
TEST_F(OverviewTest, ButtonsAnswerOnTheirReleaseAndNothingElseAnswers)
{
    EXPECT_EQ(Open([](HWND dialog) { Click(dialog, Snapshot(dialog).Find(NormalCell)); }), 1);
    EXPECT_EQ(Open([](HWND dialog) { Click(dialog, Snapshot(dialog).Find(SecondNormalCell)); }), 0);
    // Pressed on Button1, released far away: still Button1's release.
    EXPECT_EQ(Open([](HWND dialog) {
                  const RECT button = Snapshot(dialog).Find(NormalCell);
                  PostMouse(dialog, button.left + 5, button.top + 5, true);
                  PostMouse(dialog, 300, 100, false);
              }),
              1);
    // Right clicks and keys do nothing: the flag ends the window, answering 0.
    EXPECT_EQ(Open([](HWND dialog) {
                  const RECT button = Snapshot(dialog).Find(NormalCell);
                  // The extra true makes these two posts the right-button press and release
                  // mentioned above.
                  PostMouse(dialog, button.left + 5, button.top + 5, true, true);
                  PostMouse(dialog, button.left + 5, button.top + 5, false, true);
                  for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
                      PostKey(dialog, key, true);
                      PostKey(dialog, key, false);
                  }
                  std::this_thread::sleep_for(300ms);
                  EXPECT_TRUE(IsWindowVisible(dialog));
                  // Setting the flag ends the still-open window, so the answer is 0.
                  TerminateFlag() = 1;
              }),
              0);
}

TEST_F(OverviewTest, DisabledButtonsShowTheirDisabledCellsAndOnlyTheFlagCloses)
{
    // With both buttons disabled, their two disabled cells form one 65-high area found as a single
    // rectangle.
    record.panels.Button1Enabled = 0;
    record.panels.Button2Enabled = 0;
    EXPECT_EQ(Open([](HWND dialog) {
                  std::this_thread::sleep_for(200ms);
                  const Snapshot shot(dialog);
                  const RECT disabled = shot.Find(DisabledCell);
                  EXPECT_EQ(disabled.left, 621);
                  EXPECT_EQ(disabled.bottom - disabled.top, 65);  // both buttons
                  Click(dialog, disabled);
                  std::this_thread::sleep_for(300ms);
                  EXPECT_TRUE(IsWindowVisible(dialog));
                  TerminateFlag() = 1;
              }),
              0);
    // With the flag already set, a direct call also ends at once with 0. The flag is reset
    // afterwards.
    TerminateFlag() = 1;
    EXPECT_EQ(HOST_EXPORT(_InvokeDialogue14)(host.Handle(), &record.panels, skin.Path(), 0), 0);
    TerminateFlag() = 0;
}

TEST_F(OverviewTest, PanelOneShowsTheTileItsFramesDividerSlotsAndPortrait)
{
    Open([](HWND dialog) {
        std::this_thread::sleep_for(200ms);
        const Snapshot shot(dialog);
        // Panel one sits at (20, 33). A black frame lies 1 pixel outside it and the border-colour
        // frame 2 pixels outside. The divider is at x + 109. Each picture is sampled at its
        // centre: the portrait at offset (5, 36), the 44-pixel skill slot 2 at (485, 36), and the
        // 48-pixel artefact 1 at (317, 102).
        const int left = 20, top = 33;
        EXPECT_EQ(shot.At(left - 1, top + 50), RGB(0, 0, 0));   // black frame
        EXPECT_EQ(shot.At(left - 2, top + 50), Border);          // border-colour frame
        EXPECT_EQ(shot.At(left + 300, top + 10), Tile);          // the tile copied into the panel
        EXPECT_EQ(shot.At(left + 109, top + 60), Border);        // divider
        EXPECT_EQ(shot.At(left + 110, top + 60), RGB(0, 0, 0));
        EXPECT_EQ(shot.At(left + 5 + 50, top + 36 + 50), RGB(250, 120, 0));  // portrait
        EXPECT_EQ(shot.At(left + 485 + 22, top + 36 + 22), RGB(250, 250, 0)); // loaded skill slot 2
        EXPECT_EQ(shot.At(left + 317 + 24, top + 102 + 24), RGB(0, 250, 250)); // artefact slot 1
        // Skill slot 1 is "NONE": its frame substitute, a dotted border-colour outline.
        bool outline = false;
        // The substitute outline is dotted, so the scan accepts any border pixel along the slot's
        // 44-pixel top edge.
        for (int x = 0; x < 44 && !outline; ++x)
            outline = shot.At(left + 380 + x, top + 36) == Border;
        EXPECT_TRUE(outline);
        Click(dialog, shot.Find(NormalCell));
    });
}

// The messages come in the order the window is built: strips and frame pictures before the size
// limit, then the text file and every panel's captions, then the tiling's.
TEST_F(OverviewTest, MessagesFollowTheBuildOrder)
{
    // Removing the button strips and BG1 adds their messages to the log, and three panels add each
    // panel's caption messages.
    DeleteFileA(skin.File("Btn1.bmp").c_str());
    DeleteFileA(skin.File("Btn2.bmp").c_str());
    DeleteFileA(skin.File("BG1.bmp").c_str());
    record.panels.PanelCount = 3;
    Open([](HWND) { TerminateFlag() = 1; });
    const std::string log = ReadLog();
    std::vector<int> lines;
    const std::string head = "<DLG14; InvokeDialogue14; line ";
    // Each message's number is read with stoi from the text that follows the DLG14 head.
    for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1))
        lines.push_back(std::stoi(log.substr(at + head.size())));
    // First come eight build messages, then 14 caption messages per panel, with panels two and
    // three offset by 117 and 235. That makes 8 + 3 x 14 = 50 values.
    std::vector<int> expected{459, 471, 613, 629, 1100, 1121, 1128, 1135};
    for (int offset : {0, 117, 235})
        for (int line : {1147, 1155, 1163, 1171, 1179, 1187, 1195, 1203, 1211, 1219, 1227, 1235, 1243, 1251})
            expected.push_back(line + offset);
    EXPECT_EQ(lines, expected) << log;
    // The tiling's message must come after the last panel's, logged as 1486.
    EXPECT_LT(log.find("line 1486>"), log.find("<Utils; BGTiling;")) << log;
    // The default TxtRes.txt is absent, so the first caption asks for Line #65 and logs it as not
    // found.
    EXPECT_NE(log.find("line 1147>\tLine #65 in \"" + skin.File("TxtRes.txt") + "\" not found."), std::string::npos);

    // Sound on without "snd1.wav" is logged even with the log switched off, being read before the switch.
    ClearLog();
    // The new ini turns the log off, and the open passes playsnd 1.
    WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    Open([](HWND) { TerminateFlag() = 1; }, 1);
    const std::string quiet = ReadLog();
    EXPECT_NE(quiet.find("line 184>"), std::string::npos) << quiet;
    EXPECT_EQ(quiet.find("line 459>"), std::string::npos) << quiet;
}

// A record the window cannot read ends in a report of exactly seven lines, counted as newlines
// plus one. The report has no braces because no record fields are printed. No window is left and
// focus returns to the host.
TEST_F(OverviewTest, RecordThatCannotBeReadEndsInASevenLineReport)
{
    BadHostMemory bad;
    const struct {
        const char* what;
        const CommanderPanels* panels;
        const char* resDir;
        uint8_t playsnd;
        std::string tail;
    } cases[] = {
        {"null record", nullptr, skin.Path(), 0, ",\r\nPlaysnd: 0}\r\n"},
        {"unreadable ResDir", nullptr, bad.NoAccess(), 255, "ResDir: ERROR!,\r\nPlaysnd: -1}\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t answer = -5;
        const std::string report =
            FailureReportOf([&] { answer = HOST_EXPORT(_InvokeDialogue14)(host.Handle(), c.panels, c.resDir, c.playsnd); });
        EXPECT_EQ(answer, 0);
        EXPECT_EQ(report.rfind("<DLG14; InvokeDialogue14; line 1882>\r\nCurrent status of the memory: ", 0), 0u) << report;
        EXPECT_NE(report.find(c.tail), std::string::npos) << report;
        EXPECT_EQ(report.find('{'), std::string::npos);
        int lines = 1;
        for (char ch : report)
            lines += ch == '\n';
        EXPECT_EQ(lines, 7) << report;
        EXPECT_EQ(FindWindowExA(host.Handle(), nullptr, nullptr, Caption), nullptr);
        EXPECT_EQ(GetFocus(), host.Handle());
    }
    // A readable panels record whose commander pointer is null fails later, and the report names
    // an access violation.
    record.panels.Commander1 = nullptr;
    int32_t answer = -5;
    const std::string report = FailureReportOf(
        [&] { answer = HOST_EXPORT(_InvokeDialogue14)(host.Handle(), &record.panels, skin.Path(), 0); });
    EXPECT_EQ(answer, 0);
    EXPECT_NE(report.find("Access violation"), std::string::npos) << report;
}

// The product's own entry: opened and answered, and a record it cannot read reported.
TEST(Smoke, CommanderOverviewAnswersAndABadRecordIsReported)
{
    // Smoke run: a click on Button1 answers 1. Then a record pointer of 16, which cannot be read,
    // gives answer 0 and a report ending in the Playsnd value.
    HostWindow host;
    TestSkin skin;
    OverviewRecord record(skin);
    int32_t answer = -5;
    DriveDialog(host.Handle(), Caption,
                [&] { answer = HOST_EXPORT(_InvokeDialogue14)(host.Handle(), &record.panels, skin.Path(), 0); },
                [](HWND dialog) { Click(dialog, Snapshot(dialog).Find(NormalCell)); });
    EXPECT_EQ(answer, 1);
    const std::string report = FailureReportOf([&] {
        answer = HOST_EXPORT(_InvokeDialogue14)(host.Handle(), reinterpret_cast<const CommanderPanels*>(16),
                                                skin.Path(), 0);
    });
    EXPECT_EQ(answer, 0);
    EXPECT_NE(report.find("Playsnd: 0}"), std::string::npos) << report;
}

}
