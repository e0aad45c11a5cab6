// The companion window opened as a host opens it: its size and pieces on the screen, the result
// and the write-back, the messages of a skin that lacks something, and the failure report.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "BadHostMemory.h"
#include "CompanionSkin.h"
#include "HostLibrary.h"
#include "WindowDriver.h"
#include "fixtures/AviWriter.h"

namespace {

using namespace e2e;
using namespace e2e::companion;

// Each test starts from an empty log, so ReadLog and LoggedLines see only that test's messages.
// host is the parent window and skin is the resource folder handed to each open.
class CompanionWindowTest : public testing::Test {
protected:
    void SetUp() override { ClearLog(); }

    HostWindow host;
    CompanionSkin skin;
};

// Reads the system beep setting through SPI_GETBEEP. The return value of the call is ignored, so a
// failed query reads as off. Tests compare this before and after a failed open to show the setting
// comes back unchanged.
bool BeepOn()
{
    BOOL on = FALSE;
    SystemParametersInfoA(SPI_GETBEEP, 0, &on, 0);
    return on != FALSE;
}

// Counts every occurrence, overlapping ones included, because each search restarts one character
// past the last hit. For example, Count("aaa", "aa") is 2. An empty part matches at each of the
// text.size() + 1 positions.
size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Smoke run: the driver waits 300 ms so the window is built and shown, then clicks the close
// button. It finds that button from the client height. Closing returns 1 because the first option
// starts chosen. The name buffer then holds "Brannoc", and every ArtOutput mark has been cleared
// to 0 by the write-back.
TEST_F(CompanionWindowTest, SmokeButton1ClosesAndWritesTheNameAndMarksBack)
{
    Companion c(skin);
    const int32_t result = Open(host.Handle(), &c.npc, skin, [](HWND dialog) {
        std::this_thread::sleep_for(300ms);
        const POINT button = CloseButton(ClientSize(dialog).cy);
        PostClick(dialog, button.x, button.y);
    });
    EXPECT_EQ(result, 1);  // the first option starts chosen
    EXPECT_STREQ(c.name.data(), "Brannoc");
    for (int8_t mark : c.npc.ArtOutput)
        EXPECT_EQ(mark, 0);
}

// With a null record, the call returns 0 instead of showing a window. The failure report starts
// with the DLG9 tag. After Playsnd it prints every DlgNPC field, from Flags to Request, as ERROR!,
// which is 118 entries in all. No window of the dialog's class and caption is left under the host.
TEST_F(CompanionWindowTest, SmokeANullRecordEndsInTheReportWithEveryValueUnreadable)
{
    int32_t result = -100;
    const std::string report = FailureReportOf(
        [&] { result = HOST_EXPORT(_InvokeDialogue09)(host.Handle(), nullptr, skin.Path(), 1); });
    EXPECT_EQ(result, 0);
    // rfind with position 0 only matches at the start, so comparing with 0 is a prefix test.
    EXPECT_EQ(report.rfind("<DLG9; InvokeDialogue09; line 1707>", 0), 0u) << report;
    EXPECT_NE(report.find("Playsnd: 1,\r\nDlgNPC:\r\n{Flags=ERROR!,\r\n DlgLeft=ERROR!"), std::string::npos);
    EXPECT_EQ(Count(report, "=ERROR!"), 118u);
    EXPECT_NE(report.find(" ArtOutput[5]=ERROR!,\r\n Request=ERROR!}\r\nSEND THIS MESSAGE"), std::string::npos);
    EXPECT_EQ(FindWindowExA(host.Handle(), nullptr, "VudoVez1.Form", Caption), nullptr);
}

TEST_F(CompanionWindowTest, PiecesFramesAndSlotsShowWhereTheLayoutPutsThem)
{
    Companion c(skin);
    c.npc.Bonus[0] = "NONE";
    c.npc.SpecBonus[0] = "NONE";
    c.npc.Next[1] = "NONE";
    c.npc.SpecIcon2 = "NONE";
    c.npc.ArtIcons[0] = "NONE";
    c.npc.Portrait = "NONE";  // a file not found: the frame shows round an empty box
    OpenAndClose(host.Handle(), &c.npc, skin, [](HWND dialog) {
        const Snapshot shot(dialog);
        EXPECT_EQ(shot.Width(), 634);
        EXPECT_EQ(shot.Height(), 600);
        RECT window{}, hostRect{};
        GetWindowRect(dialog, &window);
        GetClientRect(GetParent(dialog), &hostRect);
        // The window is centred in the host's client area. With the 1000 x 700 client these
        // expectations assume, left is (1000 - 634) / 2 = 183 and top is (700 - 600) / 2 = 50.
        EXPECT_EQ(window.left, (1000 - 634) / 2);
        EXPECT_EQ(window.top, (700 - 600) / 2);
        // Each entry names a pixel and its expected colour. CLR_INVALID marks places where a piece
        // must not reach.
        const struct {
            const char* what;
            int x, y;
            COLORREF colour;
        } pixels[] = {
            {"name plate", 168, 18, PlateColour},
            {"piece above the portrait, scaled to 104", 121, 46, PieceColour},
            {"value row 1", 324, 69, PieceColour},
            {"value row 8", 324, 68 + 7 * 21, PieceColour},
            {"first experience piece, last row", 525, 64, PieceColour},
            {"between the experience pieces", 525, 65, CLR_INVALID},
            {"squeezed piece: not on its label's first row", 525, 66, CLR_INVALID},
            {"squeezed piece, first row", 525, 67, PieceColour},
            {"squeezed piece, last row", 525, 85, PieceColour},
            {"below the squeezed piece", 525, 86, CLR_INVALID},
            {"portrait frame, outer line", 18, 100, Colour1},
            {"portrait frame, inner line", 19, 100, Colour0},
            {"portrait frame, right: outer line inside", 120, 100, Colour1},
            {"portrait frame, right: inner line outside", 121, 100, Colour0},
            {"bonus heading strip", 168, 239, PlateColour},
            {"empty bonus slot", 42, 262, BonusFrame},
            {"bonus slot 2", 170, 290, IconColour},
            {"empty rare slot", 58, 358, RareFrame},
            {"chosen first option", 60, 460, ActiveColour},
            {"empty option 2", 138, 435, BonusFrame},
            {"empty talent", 505, 112, TalentFrame},
            {"artefact frame under an empty slot", 330, 180, ArtefactFrame},
            {"artefact 2 over its frame", 328 + 48 + 24, 180 + 24, IconColour},
            {"close button", 290, 530, NormalCell},
            {"dismiss button", 25, 527, DismissNormal},
        };
        for (const auto& p : pixels) {
            // A CLR_INVALID entry only asserts the pixel is not PieceColour, because any
            // background may show there. Every other entry must match exactly. Rows 64 to 67 at x
            // 525 show the gap between the experience pieces and the squeezed piece starting one
            // row below its label's first row.
            if (p.colour == CLR_INVALID)
                EXPECT_NE(shot.At(p.x, p.y), PieceColour) << p.what;
            else
                EXPECT_EQ(shot.At(p.x, p.y), p.colour) << p.what;
        }
    });
}

// In these four cases, the 8 bit decides whether the dismiss button shows. The 1 bit, with 8 set,
// decides whether it is enabled: 8 draws the disabled cell and 9 the normal one.
TEST_F(CompanionWindowTest, DismissButtonShowsByFlags)
{
    const struct {
        int32_t flags;
        COLORREF at;  // CLR_INVALID: hidden
    } cases[] = {{0, CLR_INVALID}, {1, CLR_INVALID}, {8, DismissDisabled}, {9, DismissNormal}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        Companion record(skin);
        record.npc.Flags = c.flags;
        OpenAndClose(host.Handle(), &record.npc, skin, [&](HWND dialog) {
            const COLORREF at = Snapshot(dialog).At(25, 527);
            // Hidden means the sampled pixel carries neither dismiss colour.
            if (c.at == CLR_INVALID)
                EXPECT_TRUE(at != DismissNormal && at != DismissDisabled);
            else
                EXPECT_EQ(at, c.at);
        });
    }
}

// A Request of 1 gives a 600-high client with the first option preselected, so the answer is 1.
// Setting Next[0] to "NONE" leaves nothing to preselect, so the answer is 0. A Request of 0 or -5
// gives a 505-high client and answer 0.
TEST_F(CompanionWindowTest, RequestDecidesTheHeightAndThePreselection)
{
    const struct {
        int32_t request;
        const char* first;
        int height;
        int32_t result;
    } cases[] = {{1, nullptr, 600, 1}, {1, "NONE", 600, 0}, {0, nullptr, 505, 0}, {-5, nullptr, 505, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.request) + (c.first ? " NONE" : ""));
        Companion record(skin);
        record.npc.Request = c.request;
        if (c.first)
            record.npc.Next[0] = c.first;
        int height = 0;
        // OpenAndClose returns the dialog's result. The height is captured inside the drive
        // function while the window exists.
        EXPECT_EQ(OpenAndClose(host.Handle(), &record.npc, skin, [&](HWND dialog) { height = ClientSize(dialog).cy; }),
                  c.result);
        EXPECT_EQ(height, c.height);
    }
}

// With the terminate flag already set, the window ends after being built, yet the preselected
// answer 1 is still returned. The name and marks are still written back.
TEST_F(CompanionWindowTest, TerminateFlagSetBeforeTheCallStillWritesBack)
{
    Companion c(skin);
    volatile int32_t& flag = TerminateFlag();
    flag = 1;
    const int32_t result = HOST_EXPORT(_InvokeDialogue09)(host.Handle(), &c.npc, skin.Path(), 0);
    // The flag is set back to 0 so later opens in the process are not ended at once.
    flag = 0;
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(c.name.data(), "Brannoc");
    EXPECT_EQ(c.npc.ArtOutput[0], 0);
}

TEST_F(CompanionWindowTest, MissingTextLinesAreLoggedInTheirOrder)
{
    // These are the logged values for the text lines the window asks for: 23 of them, 12 up to 291
    // and 11 from 300.
    const std::vector<int> all{231, 237, 242, 247, 252, 257, 262, 267, 272, 281, 286, 291,
                               300, 305, 310, 315, 320, 325, 330, 335, 340, 345, 350};
    {
        SCOPED_TRACE("no text file, under a configured name");
        skin.SetIni("TxtResFile=Words.txt\r\n");
        ClearLog();
        Companion c(skin);
        OpenAndClose(host.Handle(), &c.npc, skin);
        std::vector<int> expected{223};
        expected.insert(expected.end(), all.begin(), all.end());
        const std::string log = ReadLog();
        EXPECT_EQ(LoggedLines(log), expected);
        // The missing file's path appears 24 times: once in the message about the file, logged as
        // 223, and once in each of the 23 line messages.
        EXPECT_EQ(Count(log, skin.File("Words.txt")), 24u);
    }
    {
        SCOPED_TRACE("61 lines");
        // An empty ini drops the configured name, so the default text file written next is read.
        skin.SetIni("");
        skin.WriteTexts(61);
        ClearLog();
        Companion c(skin);
        OpenAndClose(host.Handle(), &c.npc, skin);
        // With 61 lines present, only the lines beyond the file are logged. The first of these, at
        // 272, reports Line #62.
        EXPECT_EQ(LoggedLines(ReadLog()),
                  (std::vector<int>{272, 281, 286, 291, 300, 305, 310, 315, 320, 325, 330, 335, 340, 345}));
        EXPECT_NE(ReadLog().find("line 272>\tLine #62 in \""), std::string::npos);
    }
}

// Seven pieces are deleted from the skin, and each missing one is logged in the order the layout
// needs it. With Portrait null, the last message, 1608, reports the empty parameter.
TEST_F(CompanionWindowTest, ASkinWithoutPiecesLogsEachOneInTheLayoutsOrder)
{
    for (const char* file : {"Panel3-1.bmp", "Panel3-2.bmp", "Panel4.bmp", "Panel5.bmp", "Panel6.bmp", "Panel7.bmp",
                             "Btn12.bmp"})
        DeleteFileA(skin.File(file).c_str());
    Companion c(skin);
    c.npc.Portrait = nullptr;
    c.npc.Bonus[0] = "NONE";  // the placeholder stands in
    OpenAndClose(host.Handle(), &c.npc, skin);
    EXPECT_EQ(LoggedLines(ReadLog()),
              (std::vector<int>{519, 553, 817, 867, 896, 920, 938, 993, 1132, 1182, 1219, 1258, 1287, 1379, 1474, 1608}));
    EXPECT_NE(ReadLog().find("line 1608>\tParameter \"DlgNPC->Portrait\" is empty."), std::string::npos);
}

// Each portrait spec yields its own message from LoadImageA: "NONE" gives not found and an empty
// string gives is empty.
TEST_F(CompanionWindowTest, PortraitSpecsGiveTheLoadersTexts)
{
    const struct {
        const char* portrait;
        const char* logged;
    } cases[] = {
        {"NONE", "; LoadImageA; line 681>\tFile \"NONE\" not found."},
        {"", "; LoadImageA; line 685>\tFile \"\" is empty."},
    };
    for (const auto& p : cases) {
        SCOPED_TRACE(p.portrait);
        ClearLog();
        Companion c(skin);
        c.npc.Portrait = p.portrait;
        OpenAndClose(host.Handle(), &c.npc, skin);
        EXPECT_NE(ReadLog().find(p.logged), std::string::npos) << ReadLog();
    }
}

// The clip is named with mixed-case letters to show its extension is recognised in any case. It
// must play in the portrait box rather than go through the picture loader, so no LoadImageA
// message may appear.
TEST_F(CompanionWindowTest, AClipNamedInAnyCasePlaysInThePortraitBox)
{
    const fixtures::Bytes clip = fixtures::AviFile({60, 60, 10, {0x0078FA, 0xFA00C8}, 1, 0x000000});
    WriteWholeFile(skin.File("walk.AvI"), std::string(clip.begin(), clip.end()));
    Companion c(skin);
    c.Keep(c.npc.Portrait, skin.File("walk.AvI"));
    bool first = false, second = false;
    OpenAndClose(host.Handle(), &c.npc, skin, [&](HWND dialog) {
        // Centred in the 100 x 125 box at (20, 70), playing without end.
        for (int i = 0; i < 20 && !(first && second); ++i) {
            // The box is 100 x 125 at (20, 70), so its centre is (20 + 50, 70 + 62) = (70, 132).
            // The loop samples it up to 20 times, 50 ms apart, until both frame colours have
            // shown.
            const COLORREF centre = Snapshot(dialog).At(70, 132);
            first = first || centre == RGB(0, 120, 250);
            second = second || centre == RGB(250, 0, 200);
            std::this_thread::sleep_for(50ms);
        }
    });
    EXPECT_TRUE(first && second);
    EXPECT_EQ(ReadLog().find("LoadImageA"), std::string::npos);
}

// A clip path that cannot be opened ends the call in the failure report, with the path printed.
// The preselected answer 1 is still returned, the beep setting is restored, and the marks keep
// their starting 1.
TEST_F(CompanionWindowTest, AClipThatCannotBeOpenedEndsInTheReportWithThePreselection)
{
    Companion c(skin);
    c.Keep(c.npc.Portrait, skin.File("missing.AvI"));
    int32_t result = -100;
    const bool beep = BeepOn();
    const std::string report =
        FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue09)(host.Handle(), &c.npc, skin.Path(), 0); });
    EXPECT_EQ(result, 1);
    EXPECT_NE(report.find(" Portrait=\"" + skin.File("missing.AvI") + "\","), std::string::npos) << report;
    EXPECT_EQ(BeepOn(), beep);
    EXPECT_EQ(c.npc.ArtOutput[0], 1);  // nothing written back
}

// A portrait pointer into unreadable memory is the only value printed as ERROR!. Every other
// field, such as Type and Name, is printed normally. The window is gone and focus is back on the
// host. No mark is written back, so all stay 1.
TEST_F(CompanionWindowTest, AnUnreadablePortraitEndsInTheReportWithEveryOtherValue)
{
    BadHostMemory bad;
    Companion c(skin);
    c.npc.Portrait = bad.NoAccess();
    c.Keep(c.npc.Type, "Sellsword");
    int32_t result = -100;
    const bool beep = BeepOn();
    const std::string report =
        FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue09)(host.Handle(), &c.npc, skin.Path(), 0); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Count(report, "=ERROR!"), 1u) << report;
    EXPECT_NE(report.find(" Portrait=ERROR!,"), std::string::npos);
    EXPECT_NE(report.find(" Type=\"Sellsword\","), std::string::npos);
    EXPECT_NE(report.find(" Name=\"Brannoc\","), std::string::npos);
    EXPECT_EQ(BeepOn(), beep);
    EXPECT_EQ(FindWindowExA(host.Handle(), nullptr, "VudoVez1.Form", Caption), nullptr);
    EXPECT_EQ(GetFocus(), host.Handle());
    for (int8_t mark : c.npc.ArtOutput)
        EXPECT_EQ(mark, 1);
}

}
