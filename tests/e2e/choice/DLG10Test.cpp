// The pop-up radio list driven as a host drives it: its place and size, the rows' cells and
// frames on the screen, the choice by a left press and release, the keys that do nothing, the log
// and the failure report.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "BadHostMemory.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "TestFiles.h"
#include "WindowDriver.h"

namespace {

using namespace e2e;

constexpr char Caption[] = "Vorn: Dialogue10";
// The cells of "RadioButtons.bmp", 16x16 each, stacked.
constexpr COLORREF Cells[] = {RGB(10, 10, 100), RGB(10, 100, 10), RGB(60, 60, 60),
                              RGB(70, 70, 70),  RGB(100, 100, 10), RGB(100, 10, 100)};
// BorderColor0 and BorderColor1 as the skin sets them (0x00BBGGRR in the INI).
constexpr COLORREF Frame0 = RGB(255, 0, 0);
constexpr COLORREF Frame1 = RGB(0, 255, 0);
constexpr COLORREF RowInk = RGB(255, 255, 255);

// The dialog's top-left corner in the host's client coordinates, the frame the record's DlgLeft
// and DlgTop are checked against.
POINT OriginInHost(HWND dialog, HWND host)
{
    RECT window{};
    GetWindowRect(dialog, &window);
    POINT origin{window.left, window.top};
    ScreenToClient(host, &origin);
    return origin;
}

// The centre of row i's picture.
POINT Row(int i)
{
    // Row pictures start at (22, 69), 25 pixels apart; adding 8 reaches the middle of a 16-pixel
    // cell, so row 1's centre is (30, 102).
    return {22 + 8, 69 + 25 * i + 8};
}

class PopUpList : public testing::Test {
protected:
    void SetUp() override
    {
        // Frames red and green and white row text, so frames and ink can be told apart from the
        // cells.
        WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteVersion=0\r\nDisabled_SPI_SETBEEP=0\r\n"
                                                  "[Dialogue10]\r\nBorderColor0=255\r\nBorderColor1=65280\r\n"
                                                  "Text_FontColor=16777215\r\n");
        // Each 16-row band of the strip is one cell of Cells.
        WriteBmpFile(skin.File("RadioButtons.bmp"), 16, 96, [](int, int y) { return Cells[y / 16]; });
        ClearLog();
    }

    // Opens the list on the record; the result is the export's.
    int32_t Open(PopUpRadioButtons& record, const std::function<void(HWND)>& drive)
    {
        // A value the export never answers, so a call that did not write result shows.
        int32_t result = 12345;
        DriveDialog(host.Handle(), Caption,
                    [&] { result = HOST_EXPORT(_InvokeDialogue10)(host.Handle(), &record, skin.Path(), 0); }, drive);
        return result;
    }

    // Shadows e2e::Settle with the same 300 ms wait.
    static void Settle() { std::this_thread::sleep_for(300ms); }

    HostWindow host;
    TestSkin skin;
    const char* texts[3] = {"North", "South", "West"};
};

TEST_F(PopUpList, RowsShowTheirCellsAndFramesAtTheRecordsPlace)
{
    // SelIndex starts at 77 so the test can see it overwritten; the list is placed at (30, 40) in
    // the host.
    PopUpRadioButtons record{"Where to?", 3, texts, 77, 30, 40};
    const int32_t result = Open(record, [&](HWND dialog) {
        Settle();
        const POINT origin = OriginInHost(dialog, host.Handle());
        EXPECT_EQ(origin.x, 30);
        EXPECT_EQ(origin.y, 40);
        const Snapshot shot(dialog);
        EXPECT_EQ(shot.Width(), 438);
        // The height is 86 + 25 per row: 3 rows give 161.
        EXPECT_EQ(shot.Height(), 161);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // Row i's outer frame line, 25 pixels below the previous row's.
            const int top = 67 + 25 * i;
            EXPECT_EQ(shot.At(Row(i).x, Row(i).y), Cells[0]);
            // The second frame lies one pixel up and left of the first and is drawn over it.
            EXPECT_EQ(shot.At(419, top + 8), Frame0);
            EXPECT_EQ(shot.At(200, top + 21), Frame0);
            EXPECT_EQ(shot.At(200, top), Frame0);
            EXPECT_EQ(shot.At(19, top + 8), Frame1);
            EXPECT_EQ(shot.At(418, top + 8), Frame1);
            EXPECT_EQ(shot.At(200, top - 1), Frame1);
            EXPECT_EQ(shot.At(200, top + 20), Frame1);
            // The row's text from (45, 71 + 25i), one line, inside its frames.
            RECT ink{438, 161, -1, -1};
            for (int y = top + 1; y < top + 20; ++y)
                for (int x = 21; x < 418; ++x)
                    if (shot.At(x, y) == RowInk) {
                        ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x),
                               std::max<LONG>(ink.bottom, y)};
                    }
            EXPECT_GE(ink.left, 45);
            EXPECT_LE(ink.left, 47);
            EXPECT_GE(ink.top, top + 4);
            EXPECT_LE(ink.bottom, top + 4 + 11);
            EXPECT_GT(ink.right, 60);
        }
        // Ending by the flag answers -1 and also writes -1 over the 77 in SelIndex.
        TerminateFlag() = 1;
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(record.SelIndex, -1);
}

TEST_F(PopUpList, ALeftPressShowsItsCellAndTheReleaseChoosesThePressedRowWherever)
{
    // The release point does not matter: on the row, at the far corner or off every row, the
    // pressed row is chosen.
    const struct {
        int row;
        POINT release;
    } cases[] = {
        {1, Row(1)},
        {2, {430, 150}},
        {0, {5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        PopUpRadioButtons record{"Where to?", 3, texts, 77, 0, 0};
        const int32_t result = Open(record, [&](HWND dialog) {
            Settle();
            PostMouse(dialog, Row(c.row).x, Row(c.row).y, true);
            Settle();
            // While held, the pressed row shows cell 5 and the list stays open.
            EXPECT_EQ(Snapshot(dialog).At(Row(c.row).x, Row(c.row).y), Cells[5]);
            EXPECT_TRUE(IsWindow(dialog));
            PostMouse(dialog, c.release.x, c.release.y, false);
        });
        EXPECT_EQ(result, c.row);
        EXPECT_EQ(record.SelIndex, c.row);
    }
}

TEST_F(PopUpList, NoKeyAndNoOtherButtonActsAndTheFlagAnswersMinusOne)
{
    PopUpRadioButtons record{"Where to?", 3, texts, 77, 0, 0};
    const int32_t result = Open(record, [&](HWND dialog) {
        Settle();
        // A right press and release, then Enter, Escape, Space and Alt+F4, must leave the list
        // open and row 0 unpressed.
        PostMouse(dialog, Row(0).x, Row(0).y, true, true);
        PostMouse(dialog, Row(0).x, Row(0).y, false, true);
        for (const WPARAM key : {VK_RETURN, VK_ESCAPE, VK_SPACE}) {
            PostKey(dialog, key, true);
            PostKey(dialog, key, false);
        }
        PressKey(dialog, VK_F4, true);
        Settle();
        EXPECT_TRUE(IsWindow(dialog) && IsWindowVisible(dialog));
        EXPECT_EQ(Snapshot(dialog).At(Row(0).x, Row(0).y), Cells[0]);
        TerminateFlag() = 1;
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(record.SelIndex, -1);
}

TEST_F(PopUpList, HeightFollowsTheRowsWithinTheLimits)
{
    std::vector<const char*> many(21, "Row");
    const struct {
        int32_t number;
        int height;
        bool logged;
    } cases[] = {{20, 586, false}, {21, 600, true}, {0, 128, false}, {1, 128, false}, {-4, 128, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ClearLog();
        // Only the first c.number entries of many are read, so 21 entries cover every case.
        PopUpRadioButtons record{"Many", c.number, many.data(), 0, 0, 0};
        Open(record, [&](HWND dialog) {
            const SIZE size = ClientSize(dialog);
            EXPECT_EQ(size.cx, 438);
            EXPECT_EQ(size.cy, c.height);
            TerminateFlag() = 1;
        });
        const std::string log = ReadLog();
        EXPECT_EQ(log.find("<DLG10; InvokeDialogue10; line 118>\tWindow height = 611, maximum value = 600.") !=
                      std::string::npos,
                  c.logged)
            << log;
        // Width is fixed at 438, so no width is ever logged.
        EXPECT_EQ(log.find("Window width"), std::string::npos) << log;
    }
}

TEST_F(PopUpList, MinusThousandCentresThatAxisByTheScreen)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // -1000 on an axis centres the 438 × 161 window on the screen along it; any other value,
    // negative ones included, is used as given.
    const struct {
        int32_t left, top;
        POINT origin;
    } cases[] = {
        {-1000, 5, {(screenWidth - 438) / 2, 5}},
        {7, -1000, {7, (screenHeight - 161) / 2}},
        {0, 0, {0, 0}},
        {-20, 650, {-20, 650}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
        PopUpRadioButtons record{"Where to?", 3, texts, 0, c.left, c.top};
        Open(record, [&](HWND dialog) {
            const POINT origin = OriginInHost(dialog, host.Handle());
            EXPECT_EQ(origin.x, c.origin.x);
            EXPECT_EQ(origin.y, c.origin.y);
            TerminateFlag() = 1;
        });
    }
    // Placed by the record alone: the host's client rectangle is never asked for.
    EXPECT_EQ(ReadLog().find("GetClientRect"), std::string::npos);
}

TEST_F(PopUpList, MessagesComeInTheOrderOfTheSteps)
{
    TempFolder bare;
    // No TxtRes, no RadioButtons.bmp and no [Dialogue10] section, so each step logs its own line.
    WriteWholeFile(bare.File("VudoVez1.Ini"), "[Common]\r\nDisabled_SPI_SETBEEP=0\r\n");
    std::vector<const char*> many(21, "Row");
    PopUpRadioButtons record{"Many", 21, many.data(), 0, 0, 0};
    DriveDialog(host.Handle(), Caption,
                [&] { HOST_EXPORT(_InvokeDialogue10)(host.Handle(), &record, bare.Path().c_str(), 0); },
                [](HWND) { TerminateFlag() = 1; });
    const std::string log = ReadLog();
    const std::vector<std::string> lines{
        "<DLG10; InvokeDialogue10; line 81>\tFile \"" + bare.File("TxtRes.txt") + "\" not found.",
        "<DLG10; InvokeDialogue10; line 96>\tFile \"" + bare.File("RadioButtons.bmp") + "\" not found.",
        "<DLG10; InvokeDialogue10; line 118>\tWindow height = 611, maximum value = 600.",
        "<Utils; BGTiling; line",
    };
    // The lines must appear in this order, each after the one before, however many other lines lie
    // between.
    ExpectInOrder(log, lines);
}

TEST_F(PopUpList, FailureReportDumpsTheHostsRecordAndKeepsItsSelIndex)
{
    BadHostMemory bad;
    const auto* unreadable = reinterpret_cast<const char* const*>(bad.NoAccess());
    // Both Text entries point at memory that cannot be read, so the failure happens while building
    // the list.
    PopUpRadioButtons record{"Pick", 2, unreadable, 7, 30, 40};
    int32_t result = 0;
    const std::string report =
        FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue10)(host.Handle(), &record, skin.Path(), 0); });
    EXPECT_EQ(report.rfind("<DLG10; InvokeDialogue10; line 233>\r\n", 0), 0u) << report;
    EXPECT_EQ(ReportAfterPlaysnd(report),
              ",\r\nPlaysnd: 0,\r\nPopUpRadioButtons:\r\n{Caption=\"Pick\",\r\n Number=2,\r\n Text[0]=ERROR!,\r\n"
              " Text[1]=ERROR!,\r\n SelIndex=7,\r\n DlgLeft=30,\r\n DlgTop=40}\r\nSEND THIS MESSAGE OR FILE \"" +
                  LogPath() + "\" (ZIPPED) TO vudovez1-bugs@users.noreply.invalid");
    // The failed call answers -1000 and leaves SelIndex at the host's 7.
    EXPECT_EQ(result, -1000);
    EXPECT_EQ(record.SelIndex, 7);
    // No window with the caption is left behind in the host.
    EXPECT_EQ(FindWindowExA(host.Handle(), nullptr, nullptr, Caption), nullptr);
}

TEST_F(PopUpList, AFailedCallAfterAChoiceAnswersMinusThousand)
{
    PopUpRadioButtons record{"Where to?", 3, texts, 0, 0, 0};
    // A click on row 2 answers 2 before the failing call with a null record.
    EXPECT_EQ(Open(record, [](HWND dialog) { PostClick(dialog, Row(2).x, Row(2).y); }), 2);
    int32_t result = 0;
    const std::string report =
        FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue10)(host.Handle(), nullptr, skin.Path(), 0); });
    // A choice made in an earlier call does not change the failure's answer of -1000.
    EXPECT_EQ(result, -1000);
    EXPECT_NE(report.find(",\r\nPopUpRadioButtons:\r\n{Caption=ERROR!,\r\n Number=ERROR!Text[0][]: ERROR!,\r\n"
                          " SelIndex=ERROR!,\r\n DlgLeft=ERROR!,\r\n DlgTop=ERROR!}\r\nSEND"),
              std::string::npos)
        << report;
}

// The cases that also run against the 32-bit product where it is only emulated.
class SmokePopUpList : public PopUpList {};

TEST_F(SmokePopUpList, OpenAndChooseARow)
{
    PopUpRadioButtons record{"Where to?", 3, texts, 0, 0, 0};
    // The click also writes the row into the record's SelIndex.
    EXPECT_EQ(Open(record, [](HWND dialog) { PostClick(dialog, Row(1).x, Row(1).y); }), 1);
    EXPECT_EQ(record.SelIndex, 1);
}

TEST_F(SmokePopUpList, BadRecordEndsInItsReport)
{
    int32_t result = 0;
    const std::string report =
        FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue10)(host.Handle(), nullptr, skin.Path(), 0); });
    // A null record ends in the same report head as unreadable texts.
    EXPECT_EQ(report.rfind("<DLG10; InvokeDialogue10; line 233>\r\n", 0), 0u) << report;
    EXPECT_NE(report.find("PopUpRadioButtons:\r\n{Caption=ERROR!"), std::string::npos) << report;
    EXPECT_EQ(result, -1000);
}

}
