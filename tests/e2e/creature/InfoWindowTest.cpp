// The creature information window, called through its export and driven by window messages.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

#include "BadHostMemory.h"
#include "CreatureInfo.h"
#include "DialogHarness.h"
#include "Driving.h"
#include "FaultWitness.h"
#include "HostLibrary.h"
#include "ReportBox.h"
#include "TestFiles.h"
#include "WindowDriver.h"

namespace {

using namespace std::chrono_literals;
using e2e::InfoRecord;
using e2e::Key;
using e2e::Settle;

// A press and release of a button at a point, with the key flags a mouse message carries.
void Press(HWND dialog, POINT at, UINT down, UINT up, WPARAM keys)
{
    const LPARAM where = MAKELPARAM(at.x, at.y);
    // The move comes first, so the window sees the pointer over the point before the press, as a
    // real mouse would report it.
    PostMessageA(dialog, WM_MOUSEMOVE, 0, where);
    PostMessageA(dialog, down, keys, where);
    // The release keeps the press's key flags but drops every button flag, since the button is up
    // by then; MK_CONTROL survives, so a Ctrl press carries Ctrl on both messages.
    PostMessageA(dialog, up, keys & ~WPARAM(MK_LBUTTON | MK_RBUTTON | MK_MBUTTON), where);
}

// These only post, so they return at once; the dialog handles the three messages in order on the
// thread that called the export.
void LeftClick(HWND dialog, POINT at) { Press(dialog, at, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON); }
void RightClick(HWND dialog, POINT at) { Press(dialog, at, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON); }

// Each test gets a fresh skin folder holding a minimal ini and two solid bitmaps, an empty log and
// cleared host-call records; tests needing other settings overwrite the same ini before opening.
class InfoWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared first, so the log checks of a test see only its own lines.
        e2e::ClearLog();
        e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteVersion=0\r\nDisabled_SPI_SETBEEP=0\r\n");
        // Distinct solid colours let a snapshot tell the picture from the icon.
        e2e::WriteBmpFile(skin.File("face.bmp"), 50, 60, [](int, int) { return RGB(200, 120, 60); });
        e2e::WriteBmpFile(skin.File("icon.bmp"), 40, 40, [](int, int) { return RGB(60, 120, 200); });
        face = skin.File("face.bmp");
        icon = skin.File("icon.bmp");
        // Calls() is also written by the host callbacks on the dialog's thread, so it is reset
        // under its lock; answer is what OnControlClick hands back, and the closing test shows
        // that only 1 closes the window.
        std::lock_guard<std::mutex> guard(e2e::Calls().lock);
        e2e::Calls().clicks.clear();
        e2e::Calls().specPushes = 0;
        e2e::Calls().answer = 0;
    }

    // The export returns only once the window closes, so every drive in this file ends by closing
    // it, with Enter, a result of one or the terminate flag.
    void Open(InfoRecord& record, const std::function<void(HWND)>& drive)
    {
        e2e::DriveDialog(host.Handle(), e2e::InfoCaption, [&] {
            HOST_EXPORT(_InvokeDialogue15)(host.Handle(), &record.Info(), skin.Path(), 0);
        }, drive);
    }

    // The report of a call that fails while drive works the window from another thread.
    std::string ReportWhile(InfoRecord& record, const std::function<void(HWND)>& drive)
    {
        // Unlike Open, the driver thread is made here and joined only after the export returns, so
        // drive may wait for the window to go or for the report box to be closed.
        return e2e::FailureReportOf([&] {
            std::thread driver([&] { drive(e2e::WaitForDialog(host.Handle(), e2e::InfoCaption)); });
            HOST_EXPORT(_InvokeDialogue15)(host.Handle(), &record.Info(), skin.Path(), 0);
            driver.join();
        });
    }

    // The default layout's window width: the header's right edge and a margin of 16.
    static int DefaultWidth() { return 167 + e2e::TableTextWidth("  Base  Now") + 16; }

    // The record's picture fields point into face and icon, so those strings must outlast every
    // open of the test.
    e2e::HostWindow host;
    e2e::TestSkin skin;
    std::string face, icon;
};

// The cases that also run against the 32-bit product.
using SmokeInfoWindow = InfoWindow;

TEST_F(SmokeInfoWindow, OpensLaidOutAndEnterClosesIt)
{
    InfoRecord record;
    Open(record, [](HWND dialog) {
        Settle();
        // The default record lays out eight icons, which gives the 458 height.
        EXPECT_EQ(e2e::ClientSize(dialog).cx, DefaultWidth());
        EXPECT_EQ(e2e::ClientSize(dialog).cy, 458);
        Key(dialog, VK_RETURN);
    });
    // Enter closes without touching the artefact output and without any host click call.
    EXPECT_EQ(record.info.ArtOutput, 0);
    EXPECT_TRUE(e2e::Calls().Clicks().empty());
}

TEST_F(SmokeInfoWindow, NullRecordReportsEveryFieldAsUnreadable)
{
    // The last argument, 255, shows in the report as Playsnd -1, so it is printed as a signed
    // byte.
    const std::string report = e2e::FailureReportOf(
        [&] { HOST_EXPORT(_InvokeDialogue15)(host.Handle(), nullptr, skin.Path(), 255); });
    // The report must begin with the export's place, and every field, down to the callback, reads
    // ERROR! because nothing behind a null record can be read.
    EXPECT_EQ(report.rfind("<DLG15; InvokeDialogue15; line 1412>\r\nCurrent status of the memory: ", 0), 0u) << report;
    for (const char* row : {",\r\nPlaysnd: -1,\r\nMonsterInfo:\r\n{Caption=ERROR!,\r\n Info=ERROR!,",
                            ",\r\n TxtProperties[7]=ERROR!,\r\n IcoProperties[0]=ERROR!,",
                            ",\r\n Rows[15]=ERROR!,\r\n RowHints[0]=ERROR!,",
                            ",\r\n OnControlClick(...)=ERROR!}\r\nSEND THIS MESSAGE OR FILE \""})
        EXPECT_NE(report.find(row), std::string::npos) << row << "\n" << report;
    EXPECT_NE(e2e::ReadLog().find("<DLG15; InvokeDialogue15; line 1412>"), std::string::npos)
        << "logged in the host program's folder";
}

// Only the height changes across the icon and row cases: eight icons give 458, three give 352,
// none give 248, and a shown row 9 adds 20, giving 478.
TEST_F(InfoWindow, SizeFollowsTheHeaderTheLowestRowAndTheIconCount)
{
    const int w = DefaultWidth();
    const struct {
        const char* what;
        std::function<void(InfoRecord&)> set;
        int width, height;
    } cases[] = {
        {"eight icons beside rows 1 to 7", [](InfoRecord&) {}, w, 458},
        {"no icons", [](InfoRecord& r) { r.info.IcoPropertiesCount = 0; }, w, 248},
        {"three icons: two rows of the grid", [](InfoRecord& r) { r.info.IcoPropertiesCount = 3; }, w, 352},
        {"a count of -1 lays out as none", [](InfoRecord& r) { r.info.IcoPropertiesCount = -1; }, w, 248},
        {"a count of 9 lays out as eight", [](InfoRecord& r) { r.info.IcoPropertiesCount = 9; }, w, 458},
        {"row 9 shown pushes the grid to its bottom", [](InfoRecord& r) { r.rows[8] = "9"; }, w, 478},
        {"a null row 9 shows its stored text and pushes too", [](InfoRecord& r) { r.rows[8] = nullptr; }, w, 478},
        {"rows 1 to 7 alone never push", [](InfoRecord& r) { r.rows[6] = "x", r.rowCaptions[3] = nullptr; }, w, 458},
        // An empty label measures as one blank, so the header keeps a blank's width.
        {"a column number beyond any window", [](InfoRecord& r) { r.info.CurPropColRight = INT32_MAX; }, w, 458},
        {"an empty header still opens", [](InfoRecord& r) { r.info.ColCaptions = ""; },
         167 + e2e::TableTextWidth(" ") + 16, 458},
    };
    // Each case starts from a fresh default record, so no change leaks into the next case.
    for (const auto& c : cases) {
        InfoRecord record;
        c.set(record);
        Open(record, [&](HWND dialog) {
            Settle();
            EXPECT_EQ(e2e::ClientSize(dialog).cx, c.width) << c.what;
            EXPECT_EQ(e2e::ClientSize(dialog).cy, c.height) << c.what;
            // Centred over the host's 1000 x 700 client area.
            RECT place{};
            GetWindowRect(dialog, &place);
            // A RECT is two POINTs in a row, so this turns both screen corners into host client
            // coordinates.
            MapWindowPoints(nullptr, host.Handle(), reinterpret_cast<POINT*>(&place), 2);
            EXPECT_EQ(place.left, 500 - c.width / 2) << c.what;
            // Integer halves: for the default height 458, the top is 350 - 229 = 121.
            EXPECT_EQ(place.top, 350 - c.height / 2) << c.what;
            // The flag closes the window without a key, so Open returns and the next case can run.
            e2e::TerminateFlag() = 1;
        });
    }
}

TEST_F(InfoWindow, PictureFramesSlotAndColumnFrameAreDrawnWhereTheLayoutPutsThem)
{
    // As COLORREF values 255, 65280 and 16711680 are red, green and blue; the checks find the
    // inner picture frame red, the outer green and the column frame blue.
    e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteVersion=0\r\nDisabled_SPI_SETBEEP=0\r\n"
                                                   "[Dialogue15]\r\nBorderColor0=255\r\nBorderColor1=65280\r\n"
                                                   "BorderColor2=16711680\r\n");
    // A 48-pixel slot bitmap: drawn from (22, 120), it ends at (69, 167), so (70, 168) lies just
    // outside it.
    e2e::WriteBmpFile(skin.File("Panel7.bmp"), 48, 48, [](int, int) { return RGB(250, 0, 250); });
    InfoRecord record;
    // No icons, so nothing below row 7 can be taken for the column frame.
    record.info.IcoPropertiesCount = 0;
    const std::string header = "  Base  Now";
    // The header has 11 characters, so half is the header's width over 22, about half an average
    // character.
    const int half = e2e::TableTextWidth(header, false) / (2 * int(header.size()));
    // The frame's left edge stands half a character before the text after the two leading blanks.
    const int left = 167 + e2e::TableTextWidth(std::string(2, ' '), false) - half;
    // The right edge sits one pixel inside the width of six blanks, the length of "  Base".
    const int right = 167 + e2e::TableTextWidth(std::string(6, ' '), false) - 1;
    Open(record, [&](HWND dialog) {
        Settle();
        const e2e::Snapshot shot(dialog);
        // The picture's place (17, 35) to (75, 99): the inner frame, and the outer one a pixel up and left.
        EXPECT_EQ(shot.At(16, 60), RGB(255, 0, 0));
        EXPECT_EQ(shot.At(76, 60), RGB(255, 0, 0));
        EXPECT_EQ(shot.At(15, 60), RGB(0, 255, 0));
        // The picture's top is at 35, so 34 is the inner frame's row and 33 the outer one's.
        EXPECT_EQ(shot.At(40, 33), RGB(0, 255, 0));
        EXPECT_EQ(shot.At(40, 100), RGB(255, 0, 0));
        // The artefact slot under the empty artefact at (22, 120).
        EXPECT_EQ(shot.At(22, 120), RGB(250, 0, 250));
        EXPECT_EQ(shot.At(69, 167), RGB(250, 0, 250));
        EXPECT_NE(shot.At(70, 168), RGB(250, 0, 250));
        // The dotted column frame from the header's top (35) to the bottom of row 7 (161).
        int leftDots = 0, rightDots = 0, below = 0;
        for (int y = 35; y < 161; ++y) {
            leftDots += shot.At(left, y) == RGB(0, 0, 255);
            rightDots += shot.At(right - 1, y) == RGB(0, 0, 255);
        }
        // Between the bottom of row 7 and 240 the frame must not go on.
        for (int y = 162; y < 240; ++y)
            below += shot.At(left, y) == RGB(0, 0, 255);
        EXPECT_GT(leftDots, 30) << left;
        EXPECT_GT(rightDots, 30) << right;
        EXPECT_EQ(below, 0);
        int topDots = 0;
        for (int x = left; x < right; ++x)
            topDots += shot.At(x, 35) == RGB(0, 0, 255);
        // The top edge is dotted too, so a third of its span is enough.
        EXPECT_GT(topDots, (right - left) / 3) << "its top edge";
        e2e::TerminateFlag() = 1;
    });
}

TEST_F(InfoWindow, HintLineFollowsThePointerAndTheMarkAddsItsLine)
{
    std::string lines;
    for (int i = 0; i < 81; ++i)
        lines += "marked\r\n";
    e2e::WriteWholeFile(skin.File("TxtRes.txt"), lines);
    InfoRecord record;
    // Sixteen W's against the picture's two, so the value's hint must draw wider than the
    // picture's.
    record.rowHints[0] = "WWWWWWWWWWWWWWWW";
    record.info.Picture = face.c_str();
    record.info.PictureHint = "WW";
    record.info.ArtIcon = icon.c_str();
    record.info.ArtHint = "WW";
    // An output of 1 shows the mark over the artefact, whose hint then gains the suffix.
    record.info.ArtOutput = 1;
    // The hint line's text colour; its inked run is measured inside the hint band.
    const COLORREF ink = RGB(0xDA, 0xC5, 0x4E);
    Open(record, [&](HWND dialog) {
        Settle();
        const SIZE size = e2e::ClientSize(dialog);
        // The hint band: from 23 to 10 pixels above the bottom, 10 in from the left and 6 short of
        // the right.
        const RECT hint{10, size.cy - 23, size.cx - 6, size.cy - 10};
        EXPECT_EQ(e2e::InkWidth(e2e::Snapshot(dialog), ink, hint), 0) << "empty at the start";
        // Row 1's value, the same point the click test reports as index 1.
        e2e::Hover(dialog, {172, 55});
        const int value = e2e::InkWidth(e2e::Snapshot(dialog), ink, hint);
        EXPECT_GT(value, 0) << "the value's own hint";
        e2e::Hover(dialog, {30, 22});
        EXPECT_EQ(e2e::InkWidth(e2e::Snapshot(dialog), ink, hint), 0) << "the caption clears it";
        e2e::Hover(dialog, {40, 60});
        const int picture = e2e::InkWidth(e2e::Snapshot(dialog), ink, hint);
        EXPECT_GT(picture, 0);
        EXPECT_LT(picture, value) << "the picture's hint";
        e2e::Hover(dialog, {60, 150});
        // The artefact's "WW" plus " (marked)" must come out wider than two of the picture's "WW".
        EXPECT_GT(e2e::InkWidth(e2e::Snapshot(dialog), ink, hint), 2 * picture) << "with \" (marked)\"";
        e2e::TerminateFlag() = 1;
    });
}

TEST_F(InfoWindow, HeaderWiderThanTheLimitIsCutTo800AndLogged)
{
    InfoRecord record;
    std::string header;
    // Grows the header until it is wider than 640, so the uncut width, 167 + over 640 + 16, passes
    // 823 and exceeds the 800 limit.
    while (e2e::TableTextWidth(header) <= 640)
        header += "Column ";
    record.info.ColCaptions = header.c_str();
    Open(record, [](HWND dialog) {
        Settle();
        EXPECT_EQ(e2e::ClientSize(dialog).cx, 800);
        e2e::TerminateFlag() = 1;
    });
    // The log gives the uncut width the layout asked for, not the 800 it was cut to.
    const std::string expected = "<DLG15; InvokeDialogue15; line 887>\tWindow width = " +
                                 std::to_string(167 + e2e::TableTextWidth(header) + 16) + ", maximum value = 800.";
    EXPECT_NE(e2e::ReadLog().find(expected), std::string::npos) << e2e::ReadLog();
}

TEST_F(InfoWindow, EachPartOfTheContentTellsTheHostItsIndexButtonAndKeys)
{
    InfoRecord record;
    record.info.Picture = face.c_str();
    record.info.ArtIcon = icon.c_str();
    // A copy count of 2 and the shown mark make the artefact's parts clickable, as the mark case
    // needs.
    record.info.ArtCopy = 2;
    record.info.ArtOutput = 1;
    // Every icon gets a bitmap, so all eight are drawn and can be clicked.
    for (auto& spec : record.icoProperties)
        spec = icon.c_str();
    const int w = DefaultWidth();
    const struct {
        const char* what;
        POINT at;
        bool right;
        int32_t index;
    } cases[] = {
        {"the picture", {40, 60}, false, 0},
        {"a row caption", {90, 55}, false, 1},
        {"a value", {172, 55}, false, 1},
        {"the header", {172, 40}, false, 1},
        {"the caption", {30, 22}, false, 9},
        {"the first icon", {40, 195}, false, 2},
        {"the first icon's caption", {80, 195}, false, 2},
        {"the seventh icon", {40, 350}, false, 12},
        {"the eighth icon's caption", {(w - 32) / 2 + 60, 350}, false, 13},
        {"the info text", {25, 400}, false, 8},
        {"the special button, right", {w - 16 - 64 - 30, 400}, true, 10},
        {"the artefact, right", {60, 150}, true, 11},
        {"the mark, right", {28, 126}, true, 11},
    };
    Open(record, [&](HWND dialog) {
        Settle();
        // The presses are all posted before any is handled, so the host calls arrive in the order
        // of the table.
        for (const auto& c : cases) {
            if (c.right)
                RightClick(dialog, c.at);
            else
                LeftClick(dialog, c.at);
        }
        // Left presses on the special button and the artefact are no content clicks.
        LeftClick(dialog, {w - 16 - 64 - 30, 400});
        LeftClick(dialog, {60, 150});
        Settle();
        // If the artefact press opened the confirmation panel, Esc refuses it so the Enter after
        // it closes the window.
        if (e2e::ConfirmationPanel(dialog))
            Key(dialog, VK_ESCAPE);
        Key(dialog, VK_RETURN);
    });
    const auto clicks = e2e::Calls().Clicks();
    // One call for each case, in order: the two extra left presses add none.
    ASSERT_EQ(clicks.size(), std::size(cases));
    for (size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_EQ(clicks[i].contorIndex, cases[i].index) << cases[i].what;
        // In this table every left press reports button 0 with shift 8 and every right press
        // button 1 with shift 16.
        EXPECT_EQ(clicks[i].mouseButton, cases[i].right ? 1 : 0) << cases[i].what;
        EXPECT_EQ(clicks[i].shiftState, cases[i].right ? 16 : 8) << cases[i].what;
    }
}

TEST_F(InfoWindow, CtrlRightClickDoubleClickAndTheCopyCountGiveOneCallPerPress)
{
    InfoRecord record;
    for (auto& spec : record.icoProperties)
        spec = icon.c_str();
    record.info.ArtIcon = icon.c_str();
    record.info.ArtCopy = 2;
    Open(record, [](HWND dialog) {
        Settle();
        // A Ctrl right press on the seventh icon: index 12, button 1, and shift 20, four above a
        // plain right press's 16.
        Press(dialog, {40, 350}, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON | MK_CONTROL);
        const LPARAM info = MAKELPARAM(25, 400);
        PostMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, info);
        PostMessageA(dialog, WM_LBUTTONUP, 0, info);
        // In a real double click Windows sends the double-click message in place of the second
        // press, so this pair stands for the second click.
        PostMessageA(dialog, WM_LBUTTONDBLCLK, MK_LBUTTON, info);
        PostMessageA(dialog, WM_LBUTTONUP, 0, info);
        // The copy count sits inside the slot's bottom left corner.
        RightClick(dialog, {28, 160});
        Settle();
        Key(dialog, VK_RETURN);
    });
    const auto clicks = e2e::Calls().Clicks();
    // One call for each of the four presses: the Ctrl press, both clicks of the double click and
    // the copy count.
    ASSERT_EQ(clicks.size(), 4u);
    EXPECT_EQ((std::array{clicks[0].contorIndex, clicks[0].mouseButton, clicks[0].shiftState}), (std::array{12, 1, 20}));
    EXPECT_EQ((std::array{clicks[1].contorIndex, clicks[1].shiftState}), (std::array{8, 8}));
    // The double click reports shift 72 where the single click before it reports 8.
    EXPECT_EQ((std::array{clicks[2].contorIndex, clicks[2].shiftState}), (std::array{8, 72})) << "the double click";
    EXPECT_EQ((std::array{clicks[3].contorIndex, clicks[3].mouseButton}), (std::array{11, 1})) << "the copy count";
}

TEST_F(InfoWindow, OnlyAResultOfOneClosesAndClicksQueuedBehindItCallNoMore)
{
    // Only 1 closes; 0, 2 and -1 leave the window open.
    for (const int32_t answer : {0, 2, -1, 1}) {
        e2e::Calls().answer = answer;
        e2e::Calls().clicks.clear();
        InfoRecord record;
        Open(record, [&](HWND dialog) {
            Settle();
            // Three presses queued at once, so the second and third wait behind the first call's
            // answer.
            for (int i = 0; i < 3; ++i)
                LeftClick(dialog, {90, 55});
            Settle();
            EXPECT_EQ(IsWindowVisible(dialog) == FALSE, answer == 1) << answer;
            if (answer != 1)
                Key(dialog, VK_RETURN);
        });
        // With answer 1 the first call closes the window, and the two queued presses call nothing
        // more.
        EXPECT_EQ(e2e::Calls().Clicks().size(), answer == 1 ? 1u : 3u) << answer;
    }
}

TEST_F(InfoWindow, CallbacksAreTheOnesCopiedAtEntry)
{
    InfoRecord record;
    Open(record, [&](HWND dialog) {
        Settle();
        // The record is changed after the window opened; the window must still call the callbacks
        // it had at entry.
        record.info.OnControlClick = nullptr;
        record.info.SpecButtonPush = nullptr;
        LeftClick(dialog, {90, 55});
        LeftClick(dialog, {DefaultWidth() - 16 - 64 - 30, 400});
        Settle();
        Key(dialog, VK_RETURN);
    });
    EXPECT_EQ(e2e::Calls().Clicks().size(), 1u);
    EXPECT_EQ(e2e::Calls().specPushes, 1);
}

// Set on the dialog's thread by the callback and read by the driver thread, hence atomic.
std::atomic<bool> InsideCallback{false};

// A host that lets its own messages run for a while, as hosts do, while the user keeps clicking.
int32_t __cdecl PumpingControlClick(int32_t index, int32_t button, int32_t shift)
{
    // Noted first, so the call counts even though it runs for a while.
    e2e::NoteControlClick(index, button, shift);
    InsideCallback = true;
    // For 600 ms the callback dispatches whatever arrives, so presses posted meanwhile reach the
    // dialog's handlers while the call is still running.
    const auto end = std::chrono::steady_clock::now() + 600ms;
    while (std::chrono::steady_clock::now() < end) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        std::this_thread::sleep_for(5ms);
    }
    InsideCallback = false;
    return 0;
}

TEST_F(InfoWindow, HostCallThatPumpsMessagesGetsNoNestedCall)
{
    InfoRecord record;
    record.info.OnControlClick = PumpingControlClick;
    Open(record, [](HWND dialog) {
        Settle();
        LeftClick(dialog, {90, 55});
        // Waits up to 500 ms, 100 steps of 5, for the callback to start, so the next presses land
        // inside it.
        for (int i = 0; i < 100 && !InsideCallback; ++i)
            std::this_thread::sleep_for(5ms);
        LeftClick(dialog, {172, 55});
        RightClick(dialog, {40, 60});
        // Enter is sent only once the callback has returned, so the close is not dispatched inside
        // it.
        while (InsideCallback)
            std::this_thread::sleep_for(5ms);
        Settle();
        Key(dialog, VK_RETURN);
    });
    // Presses handled during the running call give no second call.
    EXPECT_EQ(e2e::Calls().Clicks().size(), 1u);
}

int32_t __cdecl FaultingControlClick(int32_t, int32_t, int32_t)
{
    // A read at address 0, which the witness below expects as a read fault at 0.
    return *static_cast<volatile int32_t*>(nullptr);
}

int32_t __cdecl RaisingSpecButtonPush()
{
    // Raises a software exception with this code; the report gives it back as an external
    // exception.
    RaiseException(0x0EEDFADE, 0, 0, nullptr);
    return 0;
}

TEST_F(InfoWindow, FailingCallbacksAreReportedAlwaysAndCloseOrKeepTheWindowAsTheyShould)
{
    // Logging is off in the ini, yet both failures must still reach the log, as the last checks
    // show.
    e2e::WriteWholeFile(skin.File("VudoVez1.Ini"),
                        "[Common]\r\nWriteVersion=0\r\nDisabled_SPI_SETBEEP=0\r\nWriteErrLog=0\r\n");
    InfoRecord record;
    record.info.OnControlClick = FaultingControlClick;
    std::atomic<bool> closed{false};
    const std::string click = ReportWhile(record, [&](HWND dialog) {
        // A right press on row 1's value: the report must show index 1, button 1 and shift 16.
        RightClick(dialog, {172, 55});
        closed = e2e::WaitUntilGone(dialog, 20s);
    });
    EXPECT_TRUE(closed) << "a failed OnControlClick closes the window";
    EXPECT_TRUE(faultwitness::Witness(faultwitness::Fault::Read, 0)
                    .Opens(click, "<DLG15; TDialogue15::CaptionLabelMouseDown; line 1824>\tException: \""))
        << click;
    EXPECT_NE(click.find("\r\nMonsterInfo.OnControlClick(ContorIndex,MouseButton,ShiftState)="), std::string::npos);
    EXPECT_NE(click.find(",\r\n ContorIndex=1,\r\n MouseButton=1,\r\n ShiftState=16\r\nSEND THIS MESSAGE OR FILE \""),
              std::string::npos)
        << click;

    // A fresh record, so the faulting OnControlClick does not carry over into the second call.
    record = InfoRecord();
    record.info.SpecButtonPush = RaisingSpecButtonPush;
    bool stayedOpen = false;
    const std::string push = ReportWhile(record, [&](HWND dialog) {
        LeftClick(dialog, {DefaultWidth() - 16 - 64 - 30, 400});
        // The report box is modal: the window is tested once it has been closed.
        const HWND box = e2e::WaitForWindow(e2e::ReportBoxClass, "VudoVez1.dll: Error!");
        e2e::WaitUntilGone(box, 20s);
        Settle();
        stayedOpen = IsWindowVisible(dialog) != FALSE;
        // After the report the window must take presses again: this one is the only click the
        // default callback records.
        LeftClick(dialog, {90, 55});
        Settle();
        Key(dialog, VK_RETURN);
    });
    EXPECT_TRUE(stayedOpen) << "a failed SpecButtonPush leaves the window open";
    // The raised code comes back as the exception's text, and the report starts with the push
    // handler's place.
    EXPECT_EQ(push.rfind("<DLG15; TDialogue15::Button2MouseUp; line 1699>\tException: \"External exception 0EEDFADE\"", 0),
              0u)
        << push;
    EXPECT_NE(push.find("\r\nSpecButtonPush()="), std::string::npos) << push;
    EXPECT_EQ(e2e::Calls().Clicks().size(), 1u) << "the window took clicks again after the report";
    const std::string log = e2e::ReadLog();
    EXPECT_NE(log.find("line 1824>"), std::string::npos) << "logged with WriteErrLog 0";
    EXPECT_NE(log.find("line 1699>"), std::string::npos) << "logged with WriteErrLog 0";
}

TEST_F(InfoWindow, NullCallbacksDoNothingButAMissingPushIsLogged)
{
    InfoRecord record;
    record.info.OnControlClick = nullptr;
    record.info.SpecButtonPush = nullptr;
    Open(record, [](HWND dialog) {
        Settle();
        // Cleared once the window is up, so only what the two presses log can make the file
        // appear.
        e2e::ClearLog();
        LeftClick(dialog, {90, 55});
        // A right press on the special button is a content click, so with a null OnControlClick it
        // must do nothing.
        RightClick(dialog, {DefaultWidth() - 16 - 64 - 30, 400});
        Settle();
        EXPECT_FALSE(e2e::FileExists(e2e::LogPath())) << "a null OnControlClick logs nothing";
        // A left press on the special button with a null SpecButtonPush logs that it is null and
        // leaves the window open.
        LeftClick(dialog, {DefaultWidth() - 16 - 64 - 30, 400});
        Settle();
        EXPECT_TRUE(IsWindowVisible(dialog));
        Key(dialog, VK_RETURN);
    });
    EXPECT_NE(e2e::ReadLog().find("<DLG15; TDialogue15::Button2MouseUp; line 1712>\t SpecButtonPush=NULL"),
              std::string::npos)
        << e2e::ReadLog();
}

// The confirmation panel's yes button, in the window's coordinates.
POINT YesButton(HWND dialog)
{
    const SIZE size = e2e::ClientSize(dialog);
    // The panel is 300 by 150, centred in the client area, with yes 92 across and 115 down it; for
    // a 320 by 458 client that is (102, 269).
    return {(size.cx - 300) / 2 + 92, (size.cy - 150) / 2 + 115};
}

bool PanelShows(HWND dialog)
{
    const HWND panel = e2e::ConfirmationPanel(dialog);
    // False both when there is no panel at all and when it exists but is hidden.
    return panel && IsWindowVisible(panel);
}

TEST_F(InfoWindow, ConfirmingTheToggleWritesTheRecordAtOnce)
{
    InfoRecord record;
    record.info.ArtIcon = icon.c_str();
    // Bit 0 of Flags allows the toggle; a refusal case below sets only bit 1 and gets no panel.
    record.info.Flags = 1;
    Open(record, [&](HWND dialog) {
        Settle();
        // A left press on the artefact asks before toggling.
        LeftClick(dialog, {60, 150});
        Settle();
        ASSERT_TRUE(PanelShows(dialog));
        Key(dialog, VK_RETURN);
        Settle();
        EXPECT_FALSE(PanelShows(dialog));
        // The record is written while the window is still open, not on close.
        EXPECT_EQ(record.info.ArtOutput, 1) << "written while the window is open";
        LeftClick(dialog, {60, 150});
        Settle();
        LeftClick(dialog, YesButton(dialog));
        Settle();
        EXPECT_EQ(record.info.ArtOutput, 0) << "the second yes";
        // A yes with an Enter queued behind it flips once.
        LeftClick(dialog, {60, 150});
        Settle();
        LeftClick(dialog, YesButton(dialog));
        // The Enter queued behind the yes finds neither a panel to answer nor a window to close.
        Key(dialog, VK_RETURN);
        Settle();
        // Only one flip, from 0 back to 1.
        EXPECT_EQ(record.info.ArtOutput, 1);
        EXPECT_TRUE(IsWindowVisible(dialog)) << "the queued Enter met no panel and no window to close";
        e2e::TerminateFlag() = 1;
    });
}

TEST_F(InfoWindow, RefusalsAndRecordsThatForbidTheToggleLeaveTheOutput)
{
    const struct {
        const char* what;
        const char* artIcon;
        int32_t flags;
        bool opens;
        std::function<void(HWND)> answer;
    } cases[] = {
        {"no", "icon", 1, true, [](HWND d) { LeftClick(d, {YesButton(d).x + 116, YesButton(d).y}); }},
        {"Esc", "icon", 1, true, [](HWND d) { Key(d, VK_ESCAPE); }},
        {"the flag while the panel shows", "icon", 1, true, [](HWND) { e2e::TerminateFlag() = 1; }},
        {"bit 0 clear", "icon", 2, false, {}},
        {"no artefact", "NONE", 1, false, {}},
        {"\"none\" is a picture spec", "none", 1, true, [](HWND d) { Key(d, VK_ESCAPE); }},
    };
    for (const auto& c : cases) {
        InfoRecord record;
        // "icon" stands for the test's bitmap; "NONE" and "none" go to the window as written.
        record.info.ArtIcon = std::string(c.artIcon) == "icon" ? icon.c_str() : c.artIcon;
        record.info.Flags = c.flags;
        // 5 is neither state of the toggle, so any write by the window would show.
        record.info.ArtOutput = 5;
        Open(record, [&](HWND dialog) {
            Settle();
            LeftClick(dialog, {60, 150});
            Settle();
            EXPECT_EQ(PanelShows(dialog), c.opens) << c.what;
            if (c.answer)
                c.answer(dialog);
            Settle();
            // When the answer left the window open, the panel must be gone before Enter closes it.
            if (IsWindowVisible(dialog)) {
                EXPECT_FALSE(PanelShows(dialog)) << c.what;
                Key(dialog, VK_RETURN);
            }
        });
        // Every case leaves the output at 5: no refusal and no forbidden toggle writes it.
        EXPECT_EQ(record.info.ArtOutput, 5) << c.what;
    }
}

TEST_F(InfoWindow, PanelWhoseCentreLiesOffTheDesktopIsNotOffered)
{
    // A host window far above and left of every monitor: the window is centred over it.
    const HWND away = CreateWindowExA(0, "STATIC", "away", WS_POPUP | WS_VISIBLE, -5000, -5000, 1000, 700, nullptr,
                                      nullptr, nullptr, nullptr);
    InfoRecord record;
    record.info.ArtIcon = icon.c_str();
    record.info.Flags = 1;
    // The away window is the host, so the dialog is centred over a place off the desktop.
    e2e::DriveDialog(away, e2e::InfoCaption, [&] {
        HOST_EXPORT(_InvokeDialogue15)(away, &record.Info(), skin.Path(), 0);
    }, [](HWND dialog) {
        Settle();
        LeftClick(dialog, {60, 150});
        Settle();
        // The panel's centre lies off the desktop, so pressing the artefact asks nothing.
        EXPECT_FALSE(PanelShows(dialog));
        LeftClick(dialog, {90, 55});
        Settle();
        EXPECT_EQ(e2e::Calls().Clicks().size(), 1u) << "the content still takes clicks";
        Key(dialog, VK_RETURN);
    });
    DestroyWindow(away);
    // No toggle happened, so the output keeps the default record's 0.
    EXPECT_EQ(record.info.ArtOutput, 0);
}

TEST_F(InfoWindow, MissingQuestionAndMarkLinesAreLoggedOncePerEvent)
{
    // The skin has no TxtRes.txt, so every text line the window asks for is missing.
    InfoRecord record;
    record.info.ArtIcon = icon.c_str();
    record.info.Flags = 1;
    record.info.ArtOutput = 0;
    Open(record, [](HWND dialog) {
        Settle();
        LeftClick(dialog, {60, 150});
        Settle();
        // Enter says yes: the toggle goes through, and the missing question line is logged by the
        // press's handler.
        Key(dialog, VK_RETURN);
        Settle();
        // The mark now shows: its suffix line is missing at every move, logged once.
        for (int i = 0; i < 6; ++i)
            PostMessageA(dialog, WM_MOUSEMOVE, 0, MAKELPARAM(50 + i, 150));
        Settle();
        Key(dialog, VK_RETURN);
    });
    const std::string log = e2e::ReadLog();
    EXPECT_NE(log.find("<DLG15; TDialogue15::ArtImageMouseUp; line 1733>\tLine #102 in \"" + std::string(skin.Path()) +
                       "\\TxtRes.txt\" not found."),
              std::string::npos)
        << log;
    const std::string mark = "<DLG15; TDialogue15::ArtImageMouseMove; line 1900>\tLine #80 in ";
    const size_t first = log.find(mark);
    EXPECT_NE(first, std::string::npos) << log;
    // The second search starts past the first entry, so any later copy would be found.
    EXPECT_EQ(log.find(mark, first + 1), std::string::npos) << "logged once";
}

TEST_F(InfoWindow, ReportDumpsTheRecordWithItsArraysElementByElement)
{
    // The caption points into memory the report cannot read, so the report shows ERROR! for it.
    e2e::BadHostMemory bad;
    InfoRecord record;
    record.info.Caption = bad.RunawayText();
    // A null Info shows as "" in the report, not as NULL.
    record.info.Info = nullptr;
    record.info.IcoPropertiesCount = 2;
    // A null element within a readable array is shown as NULL.
    record.hintProperties[3] = nullptr;
    record.info.ArtCopy = -3;
    // Info() is called here, before RowHints is nulled, and the call below passes info itself, so
    // the export reads the null RowHints.
    record.Info();
    record.info.RowHints = nullptr;
    const std::string report = e2e::FailureReportOf(
        [&] { HOST_EXPORT(_InvokeDialogue15)(host.Handle(), &record.info, skin.Path(), 1); });
    std::string rowHints;
    // With the array pointer null, all 16 elements read ERROR!, unlike the single NULL element of
    // HintProperties.
    for (int i = 0; i < 16; ++i)
        rowHints += ",\r\n RowHints[" + std::to_string(i) + "]=ERROR!";
    for (const std::string& row :
         {std::string(",\r\nPlaysnd: 1,\r\nMonsterInfo:\r\n{Caption=ERROR!,\r\n Info=\"\",\r\n Picture=\"\","),
          std::string(",\r\n TxtProperties[0]=\"Fly\",\r\n TxtProperties[1]=\"Strike\",\r\n TxtProperties[2]=\"Brave\","),
          std::string(",\r\n HintProperties[2]=\"Brave\",\r\n HintProperties[3]=NULL,\r\n HintProperties[4]=\"Sun\","),
          std::string(",\r\n RowCaptions[6]=\"Growth\",\r\n RowCaptions[7]=NULL,"),
          std::string(",\r\n Rows[15]=\"\"") + rowHints + ",\r\n IcoPropertiesCount=2,\r\n ShowSpecButton=1,",
          std::string(",\r\n ArtCopy=-3,\r\n SpecButtonPush()=")})
        EXPECT_NE(report.find(row), std::string::npos) << row << "\n" << report;
}

}
