// The check-box and radio list driven as a host drives it: the host's State array read while the
// dialog is open and after, the cells by their pixels, OK by mode, the layout, the log and the
// report of a State array the library may not write.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

#include "ChoiceSkin.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "WindowDriver.h"

namespace {

using namespace e2e;

// The pixel the OK point is expected to show while OK cannot be pressed; the cases compare it with
// NormalCell and PressedCell from the skin.
constexpr char Caption[] = "Vorn: Dialogue08";
constexpr COLORREF DisabledCell = RGB(30, 30, 200);

// A point inside item i's cell: rows are 25 pixels apart from y 77, so item 2 is at (30, 127).
POINT Item(int i)
{
    return {30, 77 + 25 * i};
}

// A point inside OK, 15 pixels below its top, which sits at 70 + 25 per item (see the layout
// test); a negative count counts as 0, so 4 items give (219, 185) and none gives (219, 85).
POINT Ok(int count)
{
    return {187 + 32, 70 + 25 * std::max(count, 0) + 15};
}

class CheckBoxListTest : public testing::Test {
protected:
    // Each test starts from an empty log and a skin folder holding the choice files, so log checks
    // see only this test's lines.
    void SetUp() override
    {
        ClearLog();
        AddChoiceFiles(skin);
    }

    // DriveDialog runs the export and hands the open dialog to drive; a given folder replaces the
    // test skin. The record points at the caller's texts and states, so both must outlive the
    // call.
    void Run(CheckBoxes& record, const std::function<void(HWND)>& drive, const char* folder = nullptr)
    {
        DriveDialog(host.Handle(), Caption,
                    [&] { HOST_EXPORT(_InvokeDialogue08)(host.Handle(), &record, folder ? folder : skin.Path(), 0); },
                    drive);
    }

    HostWindow host;
    TestSkin skin;
};

TEST_F(CheckBoxListTest, ClicksWriteTheHostStatesByMode)
{
    // Per case: the host's start states, whether OK starts enabled, the clicks in order and the
    // states expected afterwards. In the click loop, states 2 and 3 count as locked and are not
    // expected to show a pressed cell.
    const struct {
        const char* name;
        bool radio;
        std::vector<int32_t> start;
        bool okAtStart;
        std::vector<int> clicks;  // a negative number: a right click on item -n - 1
        std::vector<int32_t> end;
    } cases[] = {
        {"check boxes toggle, locked ones stay", false, {0, 1, 2, 3}, true, {0, 1, 2, 3}, {1, 0, 2, 3}},
        {"a check box outside the cells turns off", false, {7, 0}, true, {0, 1}, {0, 1}},
        {"radio: the released item is the one chosen", true, {0, 0, 0}, false, {1, 2, 2}, {0, 0, 1}},
        {"radio: a locked chosen item stays beside the new one", true, {0, 3, 0}, true, {0, 1}, {1, 3, 0}},
        {"the right button does nothing", false, {0, 1}, true, {-1, -2}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The item count comes from the start states, so every array below has the same length n.
        const int n = int(c.start.size());
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i)
            names.push_back("Item " + std::to_string(i));
        // The record keeps only pointers, so texts must live until the dialog has closed.
        const TextArray texts(names);
        // The dialog writes through record.State into this vector's data, so the checks can read
        // it both while the dialog is open and after.
        std::vector<int32_t> states = c.start;
        CheckBoxes record{"Choose", n, texts.Get(), states.data(), uint8_t(c.radio)};
        Run(record, [&](HWND d) {
            Settle();
            {
                const Snapshot shot(d);
                // Only start states 0 to 5 have a cell in the strip; the 7 of the second case is
                // skipped here.
                EXPECT_EQ(shot.At(Ok(n).x, Ok(n).y), c.okAtStart ? NormalCell : DisabledCell);
                for (int i = 0; i < n; ++i)
                    if (c.start[i] >= 0 && c.start[i] < 6)
                        EXPECT_EQ(shot.At(Item(i).x, Item(i).y), CellColour(c.start[i], c.radio)) << i;
            }
            // With OK disabled, Enter must leave the dialog open; ASSERT ends the drive at once if
            // it closed.
            if (!c.okAtStart) {
                PostKey(d, VK_RETURN, true);
                PostKey(d, VK_RETURN, false);
                Settle();
                ASSERT_TRUE(IsWindowVisible(d)) << "Enter while OK is disabled";
            }
            // A click is a press and a release, each followed by Settle, so the pressed cell can
            // be read between them. A right click on item 1 is written as -2.
            for (const int click : c.clicks) {
                const bool right = click < 0;
                const int i = right ? -click - 1 : click;
                const int32_t before = states[size_t(i)];
                const bool locked = before == 2 || before == 3;
                PostMouse(d, Item(i).x, Item(i).y, true, right);
                Settle();
                // States change only on release; the press alone must leave the host's value
                // untouched.
                EXPECT_EQ(states[size_t(i)], before) << "a press changes no state";
                if (!right && !locked)
                    EXPECT_EQ(Snapshot(d).At(Item(i).x, Item(i).y), CellColour(before == 0 ? 4 : 5, c.radio));
                PostMouse(d, Item(i).x, Item(i).y, false, right);
                Settle();
            }
            EXPECT_EQ(states, c.end) << "while the dialog is open";
            const Snapshot shot(d);
            // End values of 6 or more have no cell to compare.
            for (int i = 0; i < n; ++i)
                if (c.end[i] < 6)
                    EXPECT_EQ(shot.At(Item(i).x, Item(i).y), CellColour(c.end[i], c.radio)) << i;
            // After the clicks OK is enabled in every case, including the radio case that started
            // with nothing chosen.
            EXPECT_EQ(shot.At(Ok(n).x, Ok(n).y), NormalCell);
            // The key-down alone must show OK as pressed; the key-up is sent only after the
            // snapshot.
            PostKey(d, VK_RETURN, true);
            Settle();
            EXPECT_EQ(Snapshot(d).At(Ok(n).x, Ok(n).y), PressedCell);
            PostKey(d, VK_RETURN, false);
        });
        // Once the call has returned, the host's array still holds the states written while it was
        // open.
        EXPECT_EQ(states, c.end);
    }
}

TEST_F(CheckBoxListTest, WindowGrowsWithTheItemsAndKeepsOkAboveTheLimit)
{
    WriteWholeFile(skin.File("VudoVez1.Ini"),
                   "[Common]\r\n[Dialogue08]\r\nBorderColor0=255\r\nBorderColor1=65280\r\n");  // red, green
    const struct {
        int32_t number;
        int height;
        int okTop;
        bool logged;
    } cases[] = {{3, 194, 145, false}, {20, 600, 570, true}, {0, 128, 70, false}, {-5, 128, 70, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ClearLog();
        // A negative number still gets empty arrays, since both sizes use max(number, 0).
        const TextArray texts(std::vector<std::string>(size_t(std::max(c.number, 0)), "An item"));
        std::vector<int32_t> states(size_t(std::max(c.number, 0)), 0);
        CheckBoxes record{"Layout", c.number, texts.Get(), states.data(), 0};
        Run(record, [&](HWND d) {
            Settle();
            const Snapshot shot(d);
            EXPECT_EQ(shot.Width(), 438);
            EXPECT_EQ(shot.Height(), c.height);
            // Find gives the rectangle of NormalCell pixels, which is OK; its left edge is 187
            // whatever the count.
            const RECT ok = shot.Find(NormalCell);
            EXPECT_EQ(ok.left, 187);
            EXPECT_EQ(ok.top, c.okTop);
            // Each row's frames are checked at x 200: BorderColor0 at 88 + 25i and BorderColor1 at
            // 66 + 25i.
            if (c.number == 3)
                for (int i = 0; i < 3; ++i) {
                    EXPECT_EQ(shot.At(200, 88 + 25 * i), RGB(255, 0, 0)) << "BorderColor0's bottom, row " << i;
                    EXPECT_EQ(shot.At(200, 66 + 25 * i), RGB(0, 255, 0)) << "BorderColor1's top, row " << i;
                }
            PostKey(d, VK_RETURN, true);
            PostKey(d, VK_RETURN, false);
        });
        const bool logged = ReadLog().find("<DLG8; InvokeDialogue08; line 230>\tWindow height = 619, maximum value = "
                                           "600.") != std::string::npos;
        EXPECT_EQ(logged, c.logged);
    }
}

TEST_F(CheckBoxListTest, BareSkinInRadioModeLogsOnlyTheRadioCells)
{
    // A skin folder whose INI has only [Common] and no pictures or text file, so each file the
    // dialog looks for is logged.
    const TempFolder bare;
    WriteWholeFile(bare.File("VudoVez1.Ini"), "[Common]\r\n");
    const TextArray texts(std::vector<std::string>(21, "An item"));
    std::vector<int32_t> states(21, 0);
    CheckBoxes record{"Radio", 21, texts.Get(), states.data(), 1};
    Run(
        record, [](HWND) {
            Settle();
            // Setting the flag ends the dialog without any input.
            TerminateFlag() = 1;
        },
        bare.Path().c_str());
    // The first five DLG8 entries in log order; the trailing 0 is a log line without a DLG8 head.
    std::vector<int> lines = LoggedLines(ReadLog(), "DLG8");
    ASSERT_GE(lines.size(), 5u) << ReadLog();
    lines.resize(5);
    EXPECT_EQ(lines, (std::vector<int>{158, 174, 183, 230, 0}));
    // In radio mode the check-box strip is never looked for.
    EXPECT_EQ(ReadLog().find("CheckBoxes.bmp"), std::string::npos);
}

TEST_F(CheckBoxListTest, ReadOnlyStatesEndInTheReportAtTheClick)
{
    const TextArray texts({"Locked away"});
    // A whole page of its own, so read-only protection covers the states array and nothing else.
    const size_t page = 4096;
    auto* states = static_cast<int32_t*>(VirtualAlloc(nullptr, page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(states, nullptr);
    states[0] = 0;
    DWORD old = 0;
    // From here, the dialog's write of a click into State[0] faults instead of changing the value.
    VirtualProtect(states, page, PAGE_READONLY, &old);
    CheckBoxes record{"Read only", 1, texts.Get(), states, 0};
    const bool beep = BeepOn();
    std::string report;
    // The export blocks this thread until it fails, so the click comes from a second thread that
    // polls for the visible dialog, up to 400 times 25 ms.
    std::thread clicker([&] {
        const HWND dialog = [&] {
            for (int tries = 0; tries < 400; ++tries) {
                if (const HWND found = FindWindowExA(host.Handle(), nullptr, "VudoVez1.Form", Caption))
                    if (IsWindowVisible(found))
                        return found;
                Sleep(25);
            }
            return HWND(nullptr);
        }();
        if (dialog)
            PostClick(dialog, Item(0).x, Item(0).y);
    });
    report = FailureReportOf([&] { HOST_EXPORT(_InvokeDialogue08)(host.Handle(), &record, skin.Path(), 0); });
    clicker.join();
    EXPECT_NE(report.find("Write of address"), std::string::npos) << report;
    // The report shows State[0] still 0, as the failed write left it.
    EXPECT_NE(report.find(",\r\n Text[0]=\"Locked away\",\r\n State[0]=0}"), std::string::npos) << report;
    EXPECT_FALSE(DialogLeft(host.Handle()));
    // The failed call must leave the system beep setting as it found it.
    EXPECT_EQ(BeepOn(), beep);
    // Freed only after join, so the clicker thread is done with the dialog.
    VirtualFree(states, 0, MEM_RELEASE);
}

}
