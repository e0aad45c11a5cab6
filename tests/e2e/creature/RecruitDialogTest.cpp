// The creature recruit dialog, called through its export and driven by window messages.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "BadHostMemory.h"
#include "DialogHarness.h"
#include "Driving.h"
#include "HostLibrary.h"
#include "RecruitSkin.h"
#include "SoundCount.h"
#include "TestFiles.h"

namespace {

using namespace std::chrono_literals;
using e2e::Key;
using e2e::Settle;
using e2e::Snapshot;

// Posts a press and release of the left button at the given client point, so one call stands for
// one whole mouse click on the dialog.
void Click(HWND dialog, POINT at)
{
    e2e::PostClick(dialog, at.x, at.y);
}

// Each test gets a fresh host window as the dialog's parent and a fresh skin folder, so files and
// ini settings written by one test never reach another.
class Recruit : public ::testing::Test {
protected:
    // The log is emptied before each test, so ReadLog and the log checks see only what this test's
    // calls wrote.
    void SetUp() override { e2e::ClearLog(); }

    // Opens the dialog on record, runs drive and returns the export's result.
    int32_t Open(CreatureRecruitRecord& record, const std::function<void(HWND)>& drive, uint8_t playsnd = 0,
                 const char* skinPath = nullptr)
    {
        // The starting value is one no case expects (they expect 1, 0, -1 or -1000). If the export
        // never assigns it, the check fails visibly instead of passing by chance.
        int32_t result = 12345;
        // The export call goes in as a lambda, and drive receives the window that carries the
        // recruit caption. The test's key presses, clicks and snapshots act on the live dialog
        // while the export is running.
        e2e::DriveDialog(host.Handle(), e2e::RecruitCaption, [&] {
            // A null skinPath falls back to the fixture's skin folder. playsnd passes straight
            // through and defaults to 0, so only tests that pass 1 hear button sounds.
            result = HOST_EXPORT(_InvokeDialogue03)(host.Handle(), &record, skinPath ? skinPath : skin.Path(), playsnd);
        }, drive);
        return result;
    }

    e2e::HostWindow host;
    e2e::RecruitSkin skin;
};

// The cases that also run against the 32-bit product.
using SmokeRecruit = Recruit;

TEST_F(SmokeRecruit, MaximumThenOkRecruitsWhatTheStockAllows)
{
    // Five creatures are on offer. Resource 0 costs 3 each and 7 are owned, so the stock allows 7
    // / 3 = 2, fewer than the 5 offered.
    CreatureRecruitRecord record = e2e::PlainRecord(5);
    record.Cost[0] = 3;
    record.Owned[0] = 7;
    // Maximum sets the count to the allowed 2, and Enter accepts it. The export then returns 1 and
    // writes 2 into RecruitCount.
    const int32_t result = Open(record, [](HWND dialog) {
        Settle();
        Click(dialog, e2e::MaxAt);
        Key(dialog, VK_RETURN);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.RecruitCount, 2);
}

TEST_F(SmokeRecruit, UnreadableRecordEndsInTheShortReport)
{
    // The record pointer is the small address 16, so reading the record faults. The export catches
    // the fault and returns -1000 instead of crashing the test process.
    int32_t result = 0;
    const std::string report = e2e::FailureReportOf([&] {
        result = HOST_EXPORT(_InvokeDialogue03)(host.Handle(), reinterpret_cast<CreatureRecruitRecord*>(16),
                                                skin.Path(), 0);
    });
    EXPECT_EQ(result, -1000);
    // rfind with position 0 only matches at the start, so this checks that the report begins with
    // the dialog's exception prefix.
    EXPECT_EQ(report.rfind("<DLG3; InvokeDialogue03; line 387>\tException: \"Access violation at address ", 0), 0u)
        << report;
    EXPECT_NE(report.find(". Read of address "), std::string::npos) << report;
    // The report ends by naming the log file path the harness uses.
    EXPECT_NE(report.find(" (0)\"\tSEND THIS MESSAGE OR FILE \"" + e2e::LogPath()), std::string::npos) << report;
}

TEST_F(Recruit, MaximumFollowsTheCheapestLimitAndEnterOrEscEnds)
{
    // Each case sets the offer and some costs and stocks, then presses Maximum and a key. The
    // expected count is the smallest of the offer and every Owned / Cost with a positive cost. For
    // example, "the least of two limits" gives min(5, 7 / 3 = 2, 100 / 10 = 10) = 2. For "2500 of
    // 1000 each", 2500 / 1000 = 2, which is below the 12 offered.
    const struct {
        const char* what;
        std::function<void(CreatureRecruitRecord&)> set;
        int32_t available;
        WPARAM key;
        int32_t result, count;
    } cases[] = {
        {"no costs: the offer", [](auto&) {}, 12, VK_RETURN, 1, 12},
        {"2500 of 1000 each", [](auto& r) { r.Cost[6] = 1000, r.Owned[6] = 2500; }, 12, VK_RETURN, 1, 2},
        {"the least of two limits", [](auto& r) { r.Cost[0] = 3, r.Owned[0] = 7, r.Cost[1] = 10, r.Owned[1] = 100; },
         5, VK_RETURN, 1, 2},
        {"a negative cost limits nothing", [](auto& r) { r.Cost[2] = -4, r.Owned[2] = 1; }, 4, VK_RETURN, 1, 4},
        {"Esc after maximum gives nothing", [](auto&) {}, 12, VK_ESCAPE, -1, 0},
        {"a stock short of one: Enter does nothing", [](auto& r) { r.Cost[3] = 5, r.Owned[3] = 4; }, 3, VK_RETURN, 0, 0},
        {"nothing on offer", [](auto&) {}, 0, VK_RETURN, 0, 0},
        {"a negative stock", [](auto& r) { r.Cost[0] = 2, r.Owned[0] = -5; }, 12, VK_RETURN, 0, 0},
        {"a stock short of one: Esc cancels", [](auto& r) { r.Cost[3] = 5, r.Owned[3] = 4; }, 3, VK_ESCAPE, -1, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh plain record holding only the offer, and set adds that
        // case's costs and stocks.
        CreatureRecruitRecord record = e2e::PlainRecord(c.available);
        c.set(record);
        const int32_t result = Open(record, [&](HWND dialog) {
            Settle();
            Click(dialog, e2e::MaxAt);
            Key(dialog, c.key);
            Settle();
            // When the maximum is 0 (4 owned at 5 each, nothing offered, or a negative stock),
            // Maximum, OK and plus stay disabled and Enter leaves the dialog open. The terminate
            // flag is then the only way out, and it makes the export return 0 with a count of 0.
            if (c.result == 0) {
                const Snapshot shot(dialog);
                EXPECT_EQ(shot.At(e2e::MaxAt.x, e2e::MaxAt.y), e2e::MaxCells.disabled) << c.what;
                EXPECT_EQ(shot.At(e2e::OkAt.x, e2e::OkAt.y), e2e::OkCells.disabled) << c.what;
                EXPECT_EQ(shot.At(e2e::PlusAt.x, e2e::PlusAt.y), e2e::PlusCells.disabled) << c.what;
                e2e::TerminateFlag() = 1;
            }
        });
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(record.RecruitCount, c.count) << c.what;
    }
}

TEST_F(Recruit, PlusMinusAndTheFlagMoveTheCountWithinItsLimits)
{
    // The offer is 3 and there are no costs, so the count can move only between 0 and 3.
    const struct {
        const char* what;
        std::function<void(HWND)> drive;
        int32_t result, count;
    } cases[] = {
        {"plus past the maximum stops there",
         [](HWND d) {
             // Five plus clicks against a maximum of 3 leave the count at 3.
             for (int i = 0; i < 5; ++i)
                 Click(d, e2e::PlusAt);
             Key(d, VK_RETURN);
         },
         1, 3},
        {"plus, plus, minus", [](HWND d) { Click(d, e2e::PlusAt), Click(d, e2e::PlusAt), Click(d, e2e::MinusAt),
                                           Key(d, VK_RETURN); }, 1, 1},
        {"a right click counts nothing",
         [](HWND d) {
             // These two posts with the trailing true are a press and release of the other button,
             // and the count stays unchanged. Only the left click that follows adds one.
             e2e::PostMouse(d, e2e::PlusAt.x, e2e::PlusAt.y, true, true);
             e2e::PostMouse(d, e2e::PlusAt.x, e2e::PlusAt.y, false, true);
             Click(d, e2e::PlusAt);
             Key(d, VK_RETURN);
         },
         1, 1},
        {"a press on plus released elsewhere counts",
         [](HWND d) {
             // The press lands on plus but the release lands on the background at (20, 20), and
             // the count still rises to 1.
             e2e::PostMouse(d, e2e::PlusAt.x, e2e::PlusAt.y, true);
             e2e::PostMouse(d, 20, 20, false);
             Key(d, VK_RETURN);
         },
         1, 1},
        {"Cancel after raising", [](HWND d) { Click(d, e2e::PlusAt), Click(d, e2e::PlusAt), Click(d, e2e::CancelAt); },
         -1, 0},
        {"OK by the mouse", [](HWND d) { Click(d, e2e::PlusAt), Click(d, e2e::OkAt); }, 1, 1},
        {"the flag after three plus",
         [](HWND d) {
             // The flag ends the dialog after three plus clicks. The export returns 0 but leaves
             // the count at 3, unlike the flag set before the call, which gives 0.
             Click(d, e2e::PlusAt), Click(d, e2e::PlusAt), Click(d, e2e::PlusAt);
             Settle();
             e2e::TerminateFlag() = 1;
         },
         0, 3},
        {"Alt+F4 is swallowed",
         [](HWND d) {
             // lParam sets the repeat count to 1 and bit 29, the Alt-held context bit. The key-up
             // also sets bits 30 and 31, previous state and transition, as Windows does for a real
             // Alt+F4.
             PostMessageA(d, WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));
             PostMessageA(d, WM_SYSKEYUP, VK_F4, 1 | (1 << 29) | (3u << 30));
             Settle();
             // The dialog ignores the system close, stays shown and still takes the plus click and
             // Enter that follow.
             EXPECT_TRUE(IsWindowVisible(d));
             Click(d, e2e::PlusAt);
             Key(d, VK_RETURN);
         },
         1, 1},
    };
    for (const auto& c : cases) {
        CreatureRecruitRecord record = e2e::PlainRecord(3);
        const int32_t result = Open(record, [&](HWND dialog) {
            Settle();
            c.drive(dialog);
        });
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(record.RecruitCount, c.count) << c.what;
    }
}

// OK and Cancel let queued messages run before they decide: whichever wins, the host never gets
// OK with nothing recruited, nor Cancel with a count.
TEST_F(Recruit, EndingsQueuedBehindOkNeverDisagreeWithTheCount)
{
    // Each sequence is posted right after a plus click, so the ending keys and the extra click sit
    // together in the message queue.
    const std::function<void(HWND)> queued[] = {
        [](HWND d) { Key(d, VK_RETURN), Key(d, VK_ESCAPE); },
        [](HWND d) { Key(d, VK_RETURN), Click(d, e2e::MinusAt), Key(d, VK_ESCAPE); },
        [](HWND d) { Key(d, VK_ESCAPE), Key(d, VK_RETURN), Click(d, e2e::PlusAt); },
    };
    // Three rounds repeat each sequence because the winner depends on timing. The check accepts
    // either ending as long as it matches the count.
    for (int round = 0; round < 3; ++round)
        for (const auto& post : queued) {
            CreatureRecruitRecord record = e2e::PlainRecord(3);
            const int32_t result = Open(record, [&](HWND dialog) {
                Settle();
                Click(dialog, e2e::PlusAt);
                post(dialog);
            });
            EXPECT_TRUE((result == 1 && record.RecruitCount >= 1) || (result == -1 && record.RecruitCount == 0))
                << result << " with " << record.RecruitCount;
        }
}

// Enter and Esc queued together: the button released first ends the dialog alone, with one click,
// its own result and its own count.
TEST_F(Recruit, OfOkAndCancelQueuedTogetherOnlyTheFirstActs)
{
    // The file holds only a "RIFF" header, but it gives the skin a button sound file, so
    // SoundCount can see each click sound while playsnd is 1.
    e2e::WriteWholeFile(skin.File("snd1.wav"), "RIFF");
    const struct {
        WPARAM first, second;
        int32_t result, count;
    } cases[] = {
        {VK_RETURN, VK_ESCAPE, 1, 1},
        {VK_ESCAPE, VK_RETURN, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first == VK_RETURN ? "Enter, then Esc" : "Esc, then Enter");
        // The sound counter is made per case, so Played starts empty for each ordering.
        const e2e::SoundCount sounds;
        size_t before = 0;
        CreatureRecruitRecord record = e2e::PlainRecord(3);
        const int32_t result = Open(record, [&](HWND dialog) {
            Settle();
            Click(dialog, e2e::PlusAt);
            Settle();
            // The count is taken after the plus click has settled, so before holds just that one
            // sound.
            before = sounds.Played().size();
            Key(dialog, c.first);
            Key(dialog, c.second);
        }, 1);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(record.RecruitCount, c.count);
        EXPECT_EQ(before, 1u) << "the plus button's click";
        // Exactly one more sound after both keys shows that only the first ending button was
        // clicked. The second key found the dialog already closing.
        EXPECT_EQ(sounds.Played().size(), before + 1);
    }
}

TEST_F(Recruit, FlagSetBeforeTheCallGivesZeroAndACountOfZero)
{
    CreatureRecruitRecord record = e2e::PlainRecord(3);
    // The flag is global and is raised before the call, so the dialog ends on its first check. The
    // flag is cleared right after so the following tests start with it down.
    e2e::TerminateFlag() = 1;
    const int32_t result = HOST_EXPORT(_InvokeDialogue03)(host.Handle(), &record, skin.Path(), 0);
    e2e::TerminateFlag() = 0;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(record.RecruitCount, 0);
}

TEST_F(Recruit, CellsShowTheButtonsStatesAndTheFreeResourcesAreHatched)
{
    // Resources 1 and 4 have costs, with 100 / 2 = 50 and 100 / 1 = 100, so the offer of 4 is the
    // maximum. The other five resources cost nothing.
    CreatureRecruitRecord record = e2e::PlainRecord(4);
    record.Cost[1] = 2, record.Owned[1] = 100;
    record.Cost[4] = 1, record.Owned[4] = 100;
    Open(record, [](HWND dialog) {
        Settle();
        Snapshot start(dialog);
        // The count starts at 0, so OK and minus show their disabled cells while plus and Maximum
        // are live.
        EXPECT_EQ(start.At(e2e::OkAt.x, e2e::OkAt.y), e2e::OkCells.disabled);
        EXPECT_EQ(start.At(e2e::MinusAt.x, e2e::MinusAt.y), e2e::MinusCells.disabled);
        EXPECT_EQ(start.At(e2e::PlusAt.x, e2e::PlusAt.y), e2e::PlusCells.normal);
        EXPECT_EQ(start.At(e2e::MaxAt.x, e2e::MaxAt.y), e2e::MaxCells.normal);
        EXPECT_EQ(start.At(e2e::CancelAt.x, e2e::CancelAt.y), e2e::SecondNormalCell);
        EXPECT_EQ(start.At(5, 5), e2e::RecruitBackground);
        for (int i = 0; i < 7; ++i) {
            const int left = e2e::PanelLeft[i];
            // The plate is the picture's: its rim at the corner, its fill inside.
            EXPECT_EQ(start.At(left, e2e::PanelTop), e2e::ResourceRim) << "resource " << i;
            EXPECT_EQ(start.At(left + 3, e2e::PanelTop + 78), e2e::ResourceFill(i)) << "resource " << i;
            // Pixels in the rim's colour are counted inside the plate, 6 to 57 down and 6 to 76
            // across, away from the rim itself. A free resource's hatching gives more than 100
            // such pixels, and a needed one gives none.
            int rimInside = 0;
            for (int y = 6; y < 58; ++y)
                for (int x = 6; x < 77; ++x)
                    rimInside += start.At(left + x, e2e::PanelTop + y) == e2e::ResourceRim;
            if (i == 1 || i == 4)
                EXPECT_EQ(rimInside, 0) << "resource " << i << " is needed: no hatching";
            else
                EXPECT_GT(rimInside, 100) << "resource " << i << " is free: hatched in the rim's colour";
        }
        // Only the press is posted here, so the snapshot catches plus in its pressed cell.
        e2e::PostMouse(dialog, e2e::PlusAt.x, e2e::PlusAt.y, true);
        Settle();
        EXPECT_EQ(Snapshot(dialog).At(e2e::PlusAt.x, e2e::PlusAt.y), e2e::PlusCells.pressed) << "while held";
        e2e::PostMouse(dialog, e2e::PlusAt.x, e2e::PlusAt.y, false);
        Settle();
        Snapshot raised(dialog);
        EXPECT_EQ(raised.At(e2e::PlusAt.x, e2e::PlusAt.y), e2e::PlusCells.normal);
        // After the release the count is 1, which enables OK and minus.
        EXPECT_EQ(raised.At(e2e::OkAt.x, e2e::OkAt.y), e2e::OkCells.normal);
        EXPECT_EQ(raised.At(e2e::MinusAt.x, e2e::MinusAt.y), e2e::MinusCells.normal);
        Click(dialog, e2e::MaxAt);
        Settle();
        // Maximum raises the count to 4, the offer, so plus becomes disabled.
        EXPECT_EQ(Snapshot(dialog).At(e2e::PlusAt.x, e2e::PlusAt.y), e2e::PlusCells.disabled) << "at the maximum";
        e2e::PostMouse(dialog, e2e::OkAt.x, e2e::OkAt.y, true);
        Settle();
        EXPECT_EQ(Snapshot(dialog).At(e2e::OkAt.x, e2e::OkAt.y), e2e::OkCells.pressed);
        // Releasing on OK accepts the dialog, so the record ends with the maximum of 4.
        e2e::PostMouse(dialog, e2e::OkAt.x, e2e::OkAt.y, false);
    });
    EXPECT_EQ(record.RecruitCount, 4);
}

TEST_F(Recruit, HintLineShowsTheLineOfWhatThePointerIsOverAndKeepsItWhereTheFileLacksOne)
{
    // Twenty lines, line i of i + 1 letters, so the hint's width tells the line.
    std::string lines;
    for (int i = 0; i < 20; ++i)
        lines += std::string(size_t(i) + 1, 'W') + "\r\n";
    e2e::WriteWholeFile(skin.File("TxtRes.txt"), lines);
    CreatureRecruitRecord record = e2e::PlainRecord(3);
    // The hint is measured as the width of pixels in this ink colour inside this strip near the
    // dialog's bottom.
    const COLORREF ink = RGB(0xDA, 0xC5, 0x4E);
    const RECT hint{10, 491, 630, 504};
    Open(record, [&](HWND dialog) {
        Settle();
        const int line0 = e2e::InkWidth(Snapshot(dialog), ink, hint);
        EXPECT_GT(line0, 0) << "line 0 at the start";
        e2e::Hover(dialog, e2e::MaxAt);
        const int line18 = e2e::InkWidth(Snapshot(dialog), ink, hint);
        EXPECT_GT(line18, 10 * line0) << "the maximum button's line 18";
        e2e::Hover(dialog, {e2e::PanelLeft[0] + 40, e2e::PanelTop + 30});
        EXPECT_EQ(e2e::InkWidth(Snapshot(dialog), ink, hint), line18) << "line 42 is missing: the hint stays";
        e2e::Hover(dialog, {60, 60});
        EXPECT_EQ(e2e::InkWidth(Snapshot(dialog), ink, hint), line0) << "over the background: line 0";
        e2e::Hover(dialog, e2e::MinusAt);
        EXPECT_EQ(e2e::InkWidth(Snapshot(dialog), ink, hint), line0) << "a disabled minus lets the background have it";
        e2e::Hover(dialog, e2e::PlusAt);
        EXPECT_GT(e2e::InkWidth(Snapshot(dialog), ink, hint), line18) << "the plus button's line 19";
        e2e::TerminateFlag() = 1;
    });
    EXPECT_EQ(e2e::ReadLog().find("line 42"), std::string::npos) << "a missing hint line is not logged";
}

TEST_F(Recruit, EmptySkinLogsTwoMessagesAtOnceAndTheRestAfterTheLoopInOrder)
{
    // An empty folder as the skin makes every file the dialog loads missing.
    e2e::TempFolder empty;
    CreatureRecruitRecord record = e2e::PlainRecord(3);
    // The creature number picks the picture's name, here Creature9.bmp.
    record.CreatureNumber = 9;
    Open(record, [](HWND) {
        Settle();
        const std::string log = e2e::ReadLog();
        EXPECT_NE(log.find("\t<DLG3; InvokeDialogue03; line 60>\tFile \""), std::string::npos) << log;
        EXPECT_NE(log.find("\t<DLG3; InvokeDialogue03; line 104> File \""), std::string::npos) << log;
        // Only two messages reach the log while the dialog runs. The rest are held until its loop
        // ends.
        EXPECT_EQ(log.find("line 114>"), std::string::npos) << "held back while the dialog is open";
        e2e::TerminateFlag() = 1;
    }, 1, empty.Path().c_str());
    const std::string log = e2e::ReadLog();
    // The separator line divides the two early messages from those written after the loop.
    const size_t separator = log.find("\r\n   ===\r\n");
    ASSERT_NE(separator, std::string::npos) << log;
    EXPECT_LT(log.find("line 104>"), separator);
    const std::string dir = empty.Path();
    const std::string entries[] = {
        "line 114>\tFile \"" + dir + "\\TxtRes.txt\" not found.",
        "line 117>\tFile \"" + dir + "\\Dialogue03BG.bmp\" not found.",
        "line 121>\tFile \"" + dir + "\\Creature9.bmp\" not found.",
        "line 124>\tFile \"" + dir + "\\Res_Panel1.bmp\" not found.",
        "line 127>", "line 130>", "line 133>", "line 136>", "line 139>",
        "line 142>\tFile \"" + dir + "\\Res_Panel7.bmp\" not found.",
        "line 145>\tFile \"" + dir + "\\Btn5.bmp\" not found.",
        "line 148>\tFile \"" + dir + "\\Btn4R.bmp\" not found.",
        "line 151>\tFile \"" + dir + "\\Btn2.bmp\" not found.",
        "line 157>\tFile \"" + dir + "\\Btn3.bmp\" not found.",
        "line 160>\tFile \"" + dir + "\\Btn4L.bmp\" not found.",
        "line 163>\tLine #15 in \"" + dir + "\\TXTRes.txt\" not found.",
        "line 165>\tLine #12 in ", "line 167>\tLine #16 in ", "line 169>\tLine #17 in ",
        "line 248>\tLine #0 in \"" + dir + "\\TXTRes.txt\" not found.",
    };
    // Each search starts where the last entry was found, so the entries must appear in exactly
    // this order after the separator.
    size_t at = separator;
    for (const std::string& entry : entries) {
        const size_t found = log.find("] <DLG3; InvokeDialogue03; " + entry, at);
        ASSERT_NE(found, std::string::npos) << entry << "\n" << log;
        // Each entry is a line of its own: "[" date and time ", " version "] " and the message.
        const size_t lineStart = log.rfind("\r\n", found) + 2;
        EXPECT_EQ(log[lineStart], '[') << entry;
        EXPECT_NE(log.substr(lineStart, found - lineStart).find(", "), std::string::npos) << entry;
        at = found;
    }
    EXPECT_EQ(log.find(":::>>>", separator), std::string::npos) << "the entries have no log-line frame";
}

TEST_F(Recruit, ConfiguredTextFileIsNamedByItsMessageAndTheLineMessagesNameTheFixedOne)
{
    // Naming another text file changes which file the "not found" message at 114 names. The line
    // messages still name TXTRes.txt.
    skin.Ini("TxtResFile=Other.txt\r\n");
    CreatureRecruitRecord record = e2e::PlainRecord(3);
    Open(record, [](HWND) { e2e::TerminateFlag() = 1; });
    const std::string log = e2e::ReadLog();
    EXPECT_NE(log.find("line 114>\tFile \"" + std::string(skin.Path()) + "\\Other.txt\" not found."),
              std::string::npos) << log;
    EXPECT_NE(log.find("line 163>\tLine #15 in \"" + std::string(skin.Path()) + "\\TXTRes.txt\" not found."),
              std::string::npos) << log;
}

TEST_F(Recruit, WriteErrLogZeroWritesNoEntryAndALimitCutsTheLog)
{
    // With WriteErrLog=0 the missing Other.txt is not logged, and no log file is created at all.
    skin.Ini("WriteErrLog=0\r\nTxtResFile=Other.txt\r\n");
    CreatureRecruitRecord record = e2e::PlainRecord(3);
    Open(record, [](HWND) { e2e::TerminateFlag() = 1; });
    EXPECT_FALSE(e2e::FileExists(e2e::LogPath())) << e2e::ReadLog();

    std::string old;
    for (int i = 0; i < 20; ++i)
        old += "old line " + std::to_string(i) + "\r\n";
    // Twenty old lines are written into the log so the limit of 10 has something to cut.
    e2e::WriteWholeFile(e2e::LogPath(), old);
    skin.Ini("TxtResFile=Other.txt\r\nErrLogMaxLinesCount=10\r\n");
    Open(record, [](HWND) { e2e::TerminateFlag() = 1; });
    const std::string log = e2e::ReadLog();
    // After trimming, the log starts with a header that states the limit.
    EXPECT_EQ(log.rfind("   === Deleted (ErrLogMaxLinesCount = 10) ===\r\n", 0), 0u) << log;
    size_t lines = 0;
    for (char c : log)
        lines += c == '\n';
    // Counting '\n' characters counts the lines, so the log ends up at exactly the limit of 10.
    EXPECT_EQ(lines, 10u) << log;
}

TEST_F(Recruit, UnwritableCountIsReportedAndTheResultAlreadyTakenReturned)
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    // The record gets a whole page of its own, so protecting that page affects only the record.
    auto* page = static_cast<CreatureRecruitRecord*>(
        VirtualAlloc(nullptr, system.dwPageSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    *page = e2e::PlainRecord(3);
    DWORD old = 0;
    // The record stays readable, but writing RecruitCount back faults.
    VirtualProtect(page, system.dwPageSize, PAGE_READONLY, &old);
    skin.Ini("WriteErrLog=0\r\n");
    int32_t result = 0;
    const std::string report = e2e::FailureReportOf([&] {
        // The export blocks while the dialog is open, so a second thread waits for the dialog and
        // presses Esc.
        std::thread esc([&] { Key(e2e::WaitForDialog(host.Handle(), e2e::RecruitCaption), VK_ESCAPE); });
        result = HOST_EXPORT(_InvokeDialogue03)(host.Handle(), page, skin.Path(), 0);
        esc.join();
    });
    // The fault happens only at the write-back, so the -1 already chosen by Esc is what the export
    // returns.
    EXPECT_EQ(result, -1);
    EXPECT_NE(report.find("Write of address"), std::string::npos) << report;
    // The exception entry is logged even though WriteErrLog=0 turns other entries off.
    EXPECT_NE(e2e::ReadLog().find("<DLG3; InvokeDialogue03; line 387>\tException: "), std::string::npos)
        << "logged with WriteErrLog 0";
    VirtualFree(page, 0, MEM_RELEASE);
}

}
