// The town chooser driven as a host drives it: choices by mouse and keys, the mark, OK's cells,
// the hint line, the log of a bare skin, and the report of a failed call.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/DefBuilder.h"
#include "fixtures/DefEncoder.h"
#include "fixtures/LodBuilder.h"

#include "ChoiceSkin.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "WindowDriver.h"

namespace {

using namespace e2e;

// The caption by which DriveDialog finds the town chooser among the host's windows.
constexpr char Caption[] = "Vorn: Dialogue02";
// The colour of OK's cell while it is disabled; the cases compare the pixel at OK's centre against
// it.
constexpr COLORREF DisabledCell = RGB(30, 30, 200);

// The centre of the picture with that tag, of OK and of Cancel.
POINT Town(int tag)
{
    // Left edges of the nine town pictures, one per tag from 0 to 8; adding 27 reaches the middle
    // of a 55-pixel-wide picture, so Town(2) is {205, 92}, and 92 is the picture top 61 plus half
    // its height 62.
    constexpr int Lefts[] = {32, 105, 178, 252, 326, 400, 474, 549, 623};
    return {Lefts[tag] + 27, 92};
}
constexpr POINT Ok{261, 162};
constexpr POINT Cancel{445, 162};

// Only posts: the click is handled later, so a check of its effect needs a Settle first.
void Click(HWND dialog, POINT at)
{
    PostClick(dialog, at.x, at.y);
}

// Both halves are posted because the cases show the press drawn on key-down and the answer given
// only on key-up.
void Key(HWND dialog, WPARAM key)
{
    PostKey(dialog, key, true);
    PostKey(dialog, key, false);
}

// Settling first lets the posted input be handled before the flag ends the dialog's loop; the call
// then answers the last town chosen, or 0 with none.
void EndByFlag()
{
    Settle();
    TerminateFlag() = 1;
}

class TownChooserTest : public testing::Test {
protected:
    // The log is cleared so that the tests which read it see only their own run.
    void SetUp() override
    {
        ClearLog();
        AddChoiceFiles(skin);
    }

    int32_t Run(const std::function<void(HWND)>& drive)
    {
        // Starts at 99, a value no case expects, so a call that never stored its answer shows up
        // in the comparison.
        int32_t result = 99;
        DriveDialog(host.Handle(), Caption, [&] { result = HOST_EXPORT(_InvokeDialogue02)(host.Handle(), skin.Path(), 0); },
                    drive);
        return result;
    }

    HostWindow host;
    TestSkin skin;
};

TEST_F(TownChooserTest, AnswersTheLastTownOnOkAndMinusOneOnCancel)
{
    const struct {
        const char* name;
        std::function<void(HWND)> drive;
        int32_t result;
    } cases[] = {
        {"Image3, Image7, OK",
         [](HWND d) {
             // Two towns clicked: the answer is the last one, tag 6, and the mark moves to that
             // picture's corner, x 474 = Lefts[6] and y 61, the picture top.
             Click(d, Town(2));
             Click(d, Town(6));
             Settle();
             const RECT mark = Snapshot(d).Find(MarkColour);
             EXPECT_EQ(mark.left, 474);
             EXPECT_EQ(mark.top, 61);
             Click(d, Ok);
         },
         6},
        {"a town, then Cancel", [](HWND d) { Click(d, Town(1)); Click(d, Cancel); }, -1},
        {"a town, then Esc",
         [](HWND d) {
             Click(d, Town(1));
             PostKey(d, VK_ESCAPE, true);
             Settle();
             // Esc's key-down only draws Cancel pressed; the dialog answers -1 on the key-up that
             // follows.
             EXPECT_EQ(Snapshot(d).At(Cancel.x, Cancel.y), PressedCell);
             PostKey(d, VK_ESCAPE, false);
         },
         -1},
        {"Enter before a town does nothing; after one it answers",
         [](HWND d) {
             PostKey(d, VK_RETURN, true);
             Settle();
             // With no town chosen OK stays disabled, so Enter's key-down presses nothing.
             EXPECT_EQ(Snapshot(d).At(Ok.x, Ok.y), DisabledCell);
             PostKey(d, VK_RETURN, false);
             Settle();
             // ASSERT so that the clicks that follow are not sent to a window that has already
             // closed.
             ASSERT_TRUE(IsWindowVisible(d));
             Click(d, Town(8));
             Settle();
             EXPECT_EQ(Snapshot(d).At(Ok.x, Ok.y), NormalCell);
             Key(d, VK_RETURN);
         },
         8},
        {"the flag with no town", [](HWND) { EndByFlag(); }, 0},
        {"the flag after Image5", [](HWND d) { Click(d, Town(4)); EndByFlag(); }, 4},
        {"the right button on OK and Cancel",
         [](HWND d) {
             // Right-button presses and releases on OK and Cancel must leave both in their normal
             // cells and keep the dialog open; the flag then answers the chosen town 3.
             Click(d, Town(3));
             for (const POINT at : {Ok, Cancel}) {
                 PostMouse(d, at.x, at.y, true, true);
                 PostMouse(d, at.x, at.y, false, true);
             }
             Settle();
             const Snapshot shot(d);
             EXPECT_EQ(shot.At(Ok.x, Ok.y), NormalCell);
             EXPECT_EQ(shot.At(Cancel.x, Cancel.y), SecondNormalCell);
             EndByFlag();
         },
         3},
        {"a click on the mark is no click on a town",
         [](HWND d) {
             Click(d, Town(5));
             Settle();
             Click(d, {Town(5).x - 27 + 8, 61 + 8});  // the mark covers the town's corner
             EndByFlag();
         },
         5},
    };
    // A fresh dialog per case, each checked against its own answer.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.drive), c.result);
    }
}

// A sprite archive of the game with one town only: its frames in colours of their own.
TEST_F(TownChooserTest, TownMissingFromTheArchiveShowsTheErrorPictureAndCanBeChosen)
{
    const GameFolder game;
    // Palette indexes 16 to 27 get a colour each, and frame f is a 20 x 30 block filled with index
    // 16 + f, so every frame can be found on screen by its colour.
    fixtures::Bytes palette(768, 0);
    std::vector<fixtures::DefFrameSpec> frames;
    for (int f = 0; f < 12; ++f) {
        palette[size_t(16 + f) * 3] = uint8_t(20 * f);
        palette[size_t(16 + f) * 3 + 1] = 90;
        palette[size_t(16 + f) * 3 + 2] = uint8_t(250 - 20 * f);
        const fixtures::PixelBlock block{20, 30, fixtures::Bytes(600, uint8_t(16 + f))};
        frames.push_back({1, 20, 30, 0, 0, fixtures::DefEncoder::Format1(block)});
    }
    // The archive holds this one sprite only, so every other town's picture has to come from
    // elsewhere.
    game.WriteArchive("k7sprite.lod",
                      fixtures::LodBuilder()
                          .Add("HALLTOWR.def", fixtures::DefBuilder(0x42, 20, 30).Palette(palette).Group(frames).Build())
                          .Build());
    // Frame 8 counts from 1: the eighth frame, whose index in the palette is 16 + 7.
    const COLORREF eighth = RGB(20 * 7, 90, 250 - 20 * 7);
    EXPECT_EQ(Run([&](HWND d) {
                  Settle();
                  const RECT shown = Snapshot(d).Find(eighth);
                  // The frame is centred in the 55 x 62 picture with tag 2: x = 178 + 17 = 195 and
                  // y = 61 + 16 = 77.
                  EXPECT_EQ(shown.left, 178 + (55 - 20) / 2);
                  EXPECT_EQ(shown.top, 61 + (62 - 30) / 2);
                  // Town 0 can still be chosen and answered although the archive has no sprite for
                  // it.
                  Click(d, Town(0));
                  Click(d, Ok);
              }),
              0);
    const std::string log = ReadLog();
    size_t errors = 0;
    // Counts the log entries of the LoadImageA site; eight are expected, and the town whose sprite
    // loaded from the archive logs nothing.
    for (size_t at = log.find("; LoadImageA; "); at != std::string::npos; at = log.find("; LoadImageA; ", at + 1))
        ++errors;
    EXPECT_EQ(errors, 8u) << log;
    EXPECT_EQ(log.find("HALLTOWR"), std::string::npos) << log;
}

// Label2's pixels differ from the background only where it shows a text.
bool HintShows(HWND dialog, const Snapshot& before)
{
    // Compares rows 200 to 212 across x 12 to 698 with the snapshot taken before; the first pixel
    // that differs means a text is shown.
    const Snapshot now(dialog);
    for (int y = 200; y < 213; ++y)
        for (int x = 12; x < 699; ++x)
            if (now.At(x, y) != before.At(x, y))
                return true;
    return false;
}

TEST_F(TownChooserTest, OkShowsItsHintOnlyOnceEnabled)
{
    // Writes an empty first line and then 21 more, all empty but the one written when n is 10.
    std::string lines = "\r\n";
    for (int n = 1; n <= 21; ++n)
        lines += n == 10 ? "OK SEALS THE CHOICE\r\n" : "\r\n";
    WriteWholeFile(skin.File("TxtRes.txt"), lines);
    Run([](HWND d) {
        Settle();
        // The strip as it looks with no hint, the reference for both checks.
        const Snapshot empty(d);
        PostMessageA(d, WM_MOUSEMOVE, 0, MAKELPARAM(Ok.x, Ok.y));
        Settle();
        // OK is still disabled here, so hovering over it must leave the hint strip unchanged.
        EXPECT_FALSE(HintShows(d, empty));
        Click(d, Town(0));
        // The move onto the town first makes the next move onto OK come from elsewhere.
        PostMessageA(d, WM_MOUSEMOVE, 0, MAKELPARAM(Town(0).x, Town(0).y));
        PostMessageA(d, WM_MOUSEMOVE, 0, MAKELPARAM(Ok.x, Ok.y));
        Settle();
        EXPECT_TRUE(HintShows(d, empty));
        EndByFlag();
    });
}

TEST_F(TownChooserTest, BareSkinLogsEachMissingPieceInBuildOrder)
{
    const GameFolder game;  // with no archives
    TempFolder bare;
    WriteWholeFile(bare.File("VudoVez1.Ini"), "[Common]\r\n");
    DriveDialog(host.Handle(), Caption, [&] { HOST_EXPORT(_InvokeDialogue02)(host.Handle(), bare.Path().c_str(), 0); },
                [](HWND) { EndByFlag(); });
    // Holds one number per DLG2 entry, 0 for the entries whose texts carry heads of their own.
    const std::vector<int> lines = LoggedLines(ReadLog(), "DLG2");
    // The tiling's and the pictures' texts carry heads of their own (0 here).
    std::vector<int> own;
    size_t picturesBefore206 = 0;
    // Keeps the non-zero numbers in order and counts the zero entries that come right after 133
    // and before the next numbered one.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i])
            own.push_back(lines[i]);
        else if (!own.empty() && own.back() == 133)
            ++picturesBefore206;
    }
    EXPECT_EQ(own, (std::vector<int>{104, 114, 133, 206, 219, 226, 233}));
    // Nine entries between 133 and 206, one for each town picture.
    EXPECT_EQ(picturesBefore206, 9u);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], 0) << "the tiling logs between the text file and the frames";
    const std::string log = ReadLog();
    EXPECT_NE(log.find(">\tLine #21 in \"" + bare.Path() + "\\TXTRes.txt\" not found."), std::string::npos) << log;
}

TEST_F(TownChooserTest, FailureAfterAChoiceAnswersMinusOneAndLeavesNoWindow)
{
    // A successful call first, so that the failing call follows a choice.
    EXPECT_EQ(Run([](HWND d) { Click(d, Town(6)); Click(d, Ok); }), 6);
    // The beep setting before the failing call, which must be the same after it.
    const bool beep = BeepOn();
    // A damaged bitmap in the skin makes the next call fail.
    WriteWholeFile(skin.File("Chk1.bmp"), "BM damaged");
    int32_t result = 99;
    const std::string report =
        FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue02)(host.Handle(), skin.Path(), 5); });
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(DialogLeft(host.Handle()));
    EXPECT_EQ(BeepOn(), beep);
    char parent[16];
    // The parent handle as eight upper-case hex digits, the form the report uses.
    std::snprintf(parent, sizeof parent, "%08X", unsigned(uintptr_t(host.Handle())));
    const std::string expected = "<DLG2; InvokeDialogue02; line 319>\r\nCurrent status of the memory: "
                                 "TotalAddrSpace = #, TotalUncommitted = #, TotalCommitted = #, TotalAllocated = #, "
                                 "TotalFree = #, FreeSmall = #, FreeBig = #, Unused = #, Overhead = #, "
                                 "HeapErrorCode = #\r\nException: \"";
    // The expected text has # wherever the report has figures, so both are compared in that form.
    const std::string text = WithoutFigures(report);
    // rfind at position 0 returning 0 means the text begins with the expected head.
    EXPECT_EQ(text.rfind(expected, 0), 0u) << text;
    const std::string tail = "\", ExceptAddr: #, ErrorAddr: #,\r\nParentWindow: " + std::string(parent) +
                             ",\r\nResDir: \"" + skin.Path() + "\",\r\nPlaysnd: 5\r\nSEND THIS MESSAGE OR FILE \"" +
                             LogPath() + "\" (ZIPPED) TO ";
    EXPECT_NE(text.find(tail), std::string::npos) << text;
}

}
