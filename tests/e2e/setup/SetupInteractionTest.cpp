// The player at the setup dialog: item rows, buttons, keys, tabs and pop-ups, and the host's
// Listener answering them.
#include <gtest/gtest.h>

#include <atomic>

#include "DialogHarness.h"
#include "FaultWitness.h"
#include "ReportBox.h"
#include "SetupFixture.h"
#include "WindowDriver.h"

namespace {

using e2e::Snapshot;
using namespace setup_test;

// Every test here paints with the layout skin's distinct colours and sends each host call to
// HostListener, which is emptied first because it outlives each test.
class SetupInteraction : public SetupExport {
protected:
    void SetUp() override
    {
        SetupExport::SetUp();
        WriteLayoutSkin();
        HostListener::Instance().Reset();
        tree.Root().Listener = &HostListener::Call;
    }

    // These point into the record's live state arrays, so after a click they show what the dialog
    // wrote.
    int32_t* LtStates() { return tree.Record()->Pages[0]->ItemListLT->ItemState; }
    int32_t* RtStates() { return tree.Record()->Pages[0]->ItemListRT->ItemState; }

    // One overload returns a copy of what has been heard so far; the other waits until at least
    // count calls have arrived.
    static std::vector<ListenerCall> Heard() { return HostListener::Instance().Calls(); }
    // Waits until the Listener has heard that many calls.
    static bool Heard(size_t count)
    {
        return e2e::WaitUntil([count] { return HostListener::Instance().Calls().size() >= count; });
    }
};

HWND MainPanelOf(HWND dialog)
{
    // The main panel is taken as the dialog's first child window.
    return GetWindow(dialog, GW_CHILD);
}

// Only a move is posted, at the deepest window's own coordinates, so only that window's move
// handler runs.
void Hover(HWND dialog, POINT at)
{
    POINT p = at;
    const HWND window = WindowAt(dialog, p);
    PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
}

void MiddleClick(HWND dialog, POINT at)
{
    POINT p = at;
    const HWND window = WindowAt(dialog, p);
    PostMessageA(window, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(p.x, p.y));
    PostMessageA(window, WM_MBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

void DoubleClick(HWND dialog, POINT at)
{
    POINT p = at;
    const HWND window = WindowAt(dialog, p);
    const LPARAM where = MAKELPARAM(p.x, p.y);
    // The four messages follow the order the system posts for a double click. Only the two
    // releases carry no button flag.
    for (const UINT message : {UINT(WM_LBUTTONDOWN), UINT(WM_LBUTTONUP), UINT(WM_LBUTTONDBLCLK), UINT(WM_LBUTTONUP)})
        PostMessageA(window, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, where);
}

// The sample's page 1: LT check boxes Music 1, Effects 0, Speech 2; RT radio buttons replaced by
// four rows in states 1, 0, 3, 0.
TEST_F(SetupInteraction, ItemClicksWriteStatesPaintCellsAndCallTheListener)
{
    // Slot 2 replaces the sample's right-top list with four radio rows in states 1, 0, 3, 0.
    tree.AddList(1, 2, "Radio", 2, {{"A", 1}, {"B", 0}, {"C", 3}, {"D", 0}});
    tree.Record()->Pages[0]->ItemListLT->ItemPopUp = nullptr;
    Open([&](HWND dialog) {
        Settle();
        // Check box 0 -> 1, the pressed cell showing while held.
        Mouse(dialog, LeftRow(1).x, LeftRow(1).y, true);
        Settle();
        // While the press on the unchecked row is held, cell 4 of the check-box strip is expected.
        EXPECT_EQ(Snapshot(dialog).At(LeftRow(1).x, LeftRow(1).y), StateCell(1, 4)) << "pressed off";
        Mouse(dialog, LeftRow(1).x, LeftRow(1).y, false);
        ASSERT_TRUE(Heard(1));
        EXPECT_EQ(LtStates()[1], 1);
        // 1 -> 0 through the label.
        Click(dialog, LeftLabel(0).x, LeftLabel(0).y);
        ASSERT_TRUE(Heard(2));
        EXPECT_EQ(LtStates()[0], 0);
        // A disabled row, the right and the middle button: no change, no call.
        Click(dialog, LeftLabel(2).x, LeftLabel(2).y);
        Click(dialog, LeftRow(1).x, LeftRow(1).y, true);
        MiddleClick(dialog, LeftRow(1));
        // Radio 1, 0, 3, 0 and a click on row 3; then on the selected row.
        Click(dialog, RightRow(3).x, RightRow(3).y);
        ASSERT_TRUE(Heard(3));
        // A click on the already selected row still calls the Listener, again with item 3.
        Click(dialog, RightRow(3).x, RightRow(3).y);
        ASSERT_TRUE(Heard(4));
        // A double click is two clicks.
        DoubleClick(dialog, LeftRow(1));
        ASSERT_TRUE(Heard(6));
        Settle();
        const Snapshot shot(dialog);
        const int32_t* rt = RtStates();
        EXPECT_EQ(std::vector<int32_t>(rt, rt + 4), (std::vector<int32_t>{0, 0, 3, 1}));
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(shot.At(RightRow(j).x, RightRow(j).y), StateCell(2, rt[j])) << "radio row " << j;
        EXPECT_EQ(shot.At(LeftRow(1).x, LeftRow(1).y), StateCell(1, 1));
        EXPECT_EQ(shot.At(LeftRow(0).x, LeftRow(0).y), StateCell(1, 0));
        e2e::TerminateFlag() = 1;
    });
    // Each item call is {1, page 1, list slot, row}: slot 0 for the left-top list, slot 2 for the
    // right-top list.
    const std::vector<ListenerCall> expected{{1, 1, 0, 1}, {1, 1, 0, 0}, {1, 1, 2, 3},
                                             {1, 1, 2, 3}, {1, 1, 0, 1}, {1, 1, 0, 1}};
    EXPECT_EQ(Heard(), expected);
    EXPECT_EQ(LtStates()[1], 1) << "toggled twice by the double click";
    EXPECT_EQ(LtStates()[2], 2);
}

TEST_F(SetupInteraction, ReadOnlyListsTakeNoClickButADisabledRowStillShowsItsPopUp)
{
    // Flags 2 makes the lists refuse clicks. Row 0's state stays 1 and no call is made, yet the
    // right press on row 1's label still opens its pop-up.
    tree.Root().Flags = 2;
    tree.AddList(1, 0, "Sound", 1, {{"Music", 1}, {"Speech", 2, "", "speech pop-up"}});
    Open([&](HWND dialog) {
        Settle();
        Click(dialog, LeftRow(0).x, LeftRow(0).y);
        Click(dialog, LeftLabel(1).x, LeftLabel(1).y, true);
        HWND popUp = nullptr;
        // Visible, not merely made: the pop-up flushes the input queued before it shows.
        EXPECT_TRUE(e2e::WaitUntil([&] {
            popUp = FindWindowExA(host.Handle(), nullptr, nullptr, "Vorn: Dialogue01");
            return popUp && IsWindowVisible(popUp);
        }));
        // The dialog stays disabled while the pop-up is up. Enter's press and release close the
        // pop-up, and the dialog is enabled again after that.
        EXPECT_FALSE(IsWindowEnabled(dialog)) << "the dialog is disabled under its pop-up";
        e2e::PostKey(popUp, VK_RETURN, true);
        e2e::PostKey(popUp, VK_RETURN, false);
        EXPECT_TRUE(e2e::WaitUntil([&] { return IsWindowEnabled(dialog) != FALSE; }));
        e2e::TerminateFlag() = 1;
    });
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(LtStates()[0], 1);
}

TEST_F(SetupInteraction, ButtonsReportTheirItemWithMainPanelDisabledOnlyMeanwhile)
{
    // The Listener runs on the dialog's thread, so the handle is passed to it through an atomic.
    // The vector is read only after Open returns.
    std::atomic<HWND> shown{nullptr};
    std::vector<bool> panelEnabled;
    HostListener::Instance().Reset([&](const ListenerCall&) {
        // Each call records whether the main panel was enabled at that moment.
        panelEnabled.push_back(IsWindowEnabled(MainPanelOf(shown)) != FALSE);
        return 0;
    });
    Open([&](HWND dialog) {
        shown = dialog;
        Settle();
        // One at a time: a button's release handles the input queued behind it before its call.
        Click(dialog, ButtonAt(317).x, ButtonAt(317).y);  // Button5
        ASSERT_TRUE(Heard(1));
        Click(dialog, ButtonAt(381).x, ButtonAt(381).y);  // Button6
        ASSERT_TRUE(Heard(2));
        // Pressed on Button1, released far away: still its click.
        Mouse(dialog, ButtonAt(716).x, ButtonAt(716).y, true);
        Mouse(dialog, 400, 300, false);
        ASSERT_TRUE(Heard(3));
        Click(dialog, LeftRow(1).x, LeftRow(1).y);
        ASSERT_TRUE(Heard(4));
        // Enter, held Enter: one call for each release.
        e2e::PostKey(dialog, VK_RETURN, true);
        e2e::PostKey(dialog, VK_RETURN, false);
        ASSERT_TRUE(Heard(5));
        // Three key-downs without a release, as with a held key, followed by one release, give a
        // single call.
        for (int i = 0; i < 3; ++i)
            e2e::PostKey(dialog, VK_RETURN, true);
        e2e::PostKey(dialog, VK_RETURN, false);
        ASSERT_TRUE(Heard(6));
        Settle();
        EXPECT_TRUE(IsWindowEnabled(MainPanelOf(dialog)));
        e2e::TerminateFlag() = 1;
    });
    EXPECT_EQ(Heard(), (std::vector<ListenerCall>{{0, 0, 0, 4}, {0, 0, 0, 5}, {0, 0, 0, 0}, {1, 1, 0, 1},
                                                  {0, 0, 0, 0}, {0, 0, 0, 0}}));
    // The panel is disabled during each button's call. The item click, the fourth call, leaves it
    // enabled.
    EXPECT_EQ(panelEnabled, (std::vector<bool>{false, false, false, true, false, false}));
}

TEST_F(SetupInteraction, EnterDrivesADisabledButton1)
{
    // Button1 is marked disabled in the record. The mouse click on it makes no call, while Enter
    // still calls with item 0.
    tree.Buttons()[0] = 0;
    Open([&](HWND dialog) {
        Settle();
        Click(dialog, ButtonAt(716).x, ButtonAt(716).y);
        e2e::PostKey(dialog, VK_RETURN, true);
        e2e::PostKey(dialog, VK_RETURN, false);
        ASSERT_TRUE(Heard(1));
        Settle();
        e2e::TerminateFlag() = 1;
    });
    EXPECT_EQ(Heard(), (std::vector<ListenerCall>{{0, 0, 0, 0}})) << "the mouse cannot reach it, the key can";
}

TEST_F(SetupInteraction, AltF4IsSwallowedWhileTheSwitchIsSet)
{
    Open([&](HWND dialog) {
        Settle();
        for (const bool ctrl : {false, true}) {
            if (ctrl)
                PostMessageA(dialog, WM_KEYDOWN, VK_CONTROL, 1);
            // Bit 29 of lParam marks Alt as held. Bits 30 and 31 on the release mark the key as
            // previously down and going up. The sequence is sent once plainly and once with Ctrl
            // held.
            PostMessageA(dialog, WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));
            PostMessageA(dialog, WM_SYSKEYUP, VK_F4, 1 | (1 << 29) | (3u << 30));
            if (ctrl)
                PostMessageA(dialog, WM_KEYUP, VK_CONTROL, 1 | (3u << 30));
        }
        Settle();
        // The dialog is still shown, the host still exists, and no Listener call was made.
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_TRUE(IsWindow(host.Handle()));
        e2e::TerminateFlag() = 1;
    });
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SetupInteraction, TabsSwitchPagesAndAnswerOneKeepsTheChosenPage)
{
    Open([&](HWND dialog) {
        Settle();
        // The tab click calls with {2, 2, 0, 0}. The active tab's top line is drawn in Middle and
        // an inactive tab's in Other.
        Click(dialog, Tab(2).x, Tab(2).y);
        ASSERT_TRUE(Heard(1));
        Settle();
        Snapshot shot(dialog);
        EXPECT_EQ(shot.At(100, Tab(2).y - 27 + 1), Middle) << "tab 2 active";
        EXPECT_EQ(shot.At(100, Tab(1).y - 27 + 1), Other);
        // The host disables page 2 and answers 1: page 1 shows, page 2 stays the remembered page.
        HostListener::Instance().Reset([&](const ListenerCall& call) {
            // A tab call (type 2) disables page 2 and a button call (type 0) enables it again;
            // both answer 1.
            tree.Record()->Pages[1]->Enabled = call.type == 0 ? 1 : 0;
            return 1;
        });
        // Only the first release lands on a visible tab. That call disables page 2, so page 1
        // shows while page 2 stays the remembered choice.
        DoubleClick(dialog, Tab(2));
        ASSERT_TRUE(Heard(2));
        Settle();
        shot = Snapshot(dialog);
        EXPECT_EQ(shot.At(100, Tab(1).y - 27 + 1), Middle) << "fallen back on page 1";
        // Button2's call enables page 2 again, and with answer 1 the dialog returns to the
        // remembered page 2.
        Click(dialog, ButtonAt(647).x, ButtonAt(647).y);  // re-enables page 2
        ASSERT_TRUE(Heard(3));
        Settle();
        shot = Snapshot(dialog);
        EXPECT_EQ(shot.At(100, Tab(2).y - 27 + 1), Middle) << "the remembered page is back";
        e2e::TerminateFlag() = 1;
    });
    const std::vector<ListenerCall> heard = Heard();
    ASSERT_EQ(heard.size(), 3u) << "a double click on a tab is two releases, the second on a hidden tab is none";
    EXPECT_EQ(heard[0], (ListenerCall{2, 2, 0, 0}));
}

TEST_F(SetupInteraction, AnswersZeroThreeAndMinusOneChangeNothingAndTwoCloses)
{
    // Each call clears row 0's state behind the dialog's back. The screen must keep cell 1 unless
    // the answer is 1.
    std::atomic<int> answer{0};
    HostListener::Instance().Reset([&](const ListenerCall&) {
        // The host writes a state of its own; only answer 1 would show it.
        LtStates()[0] = 0;
        return answer.load();
    });
    Open([&](HWND dialog) {
        Settle();
        int calls = 0;
        for (const int given : {0, 3, -1}) {
            answer = given;
            Click(dialog, LeftRow(1).x, LeftRow(1).y);
            ASSERT_TRUE(Heard(size_t(++calls)));
            Settle();
            EXPECT_EQ(Snapshot(dialog).At(LeftRow(0).x, LeftRow(0).y), StateCell(1, 1)) << "answer " << given;
            // The state is put back to 1 so that each answer starts from the same record.
            LtStates()[0] = 1;
        }
        answer = 1;
        Click(dialog, LeftRow(1).x, LeftRow(1).y);
        ASSERT_TRUE(Heard(4));
        Settle();
        EXPECT_EQ(Snapshot(dialog).At(LeftRow(0).x, LeftRow(0).y), StateCell(1, 0)) << "answer 1 shows the host's state";
        // Answer 2 closes the dialog by itself, so the terminate flag is not set here.
        answer = 2;
        Click(dialog, LeftRow(1).x, LeftRow(1).y);
    });
    EXPECT_EQ(Heard().size(), 5u);
    // Row 1 starts at 0, and five toggles give 1, 0, 1, 0, 1.
    EXPECT_EQ(LtStates()[1], 1) << "five toggles of row 1, the last stored before the answer 2";
}

TEST_F(SetupInteraction, NullListenerIsLoggedAtEachKindsLine)
{
    tree.Root().Listener = nullptr;
    Open([&](HWND dialog) {
        Settle();
        Click(dialog, LeftRow(1).x, LeftRow(1).y);
        Click(dialog, Tab(1).x, Tab(1).y);
        Click(dialog, ButtonAt(716).x, ButtonAt(716).y);
        // The handlers run on the dialog's thread after their input arrives, so the test waits for
        // the last one's log line before closing.
        e2e::WaitUntil([] { return e2e::ReadLog().find("Button1MouseUp") != std::string::npos; });
        e2e::TerminateFlag() = 1;
    });
    EXPECT_EQ(LtStates()[1], 1) << "the state is written all the same";
    const std::string log = e2e::ReadLog();
    for (const char* line : {"<Setup_Dlg; TSetupDialogue::ItemListLT_OnMouseUp; line 4962>\t Listener=NULL",
                             "<Setup_Dlg; TSetupDialogue::Page1LabelMouseUp; line 6896>\t Listener=NULL",
                             "<Setup_Dlg; TSetupDialogue::Button1MouseUp; line 6805>\t Listener=NULL"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

// Every call writes through a null pointer, so it always faults.
int32_t __cdecl FaultingListener(int32_t, int32_t, int32_t, int32_t)
{
    *static_cast<volatile int32_t*>(nullptr) = 1;
    return 0;
}

TEST_F(SetupInteraction, FaultingListenersAreReportedAndTheDialogStaysOpen)
{
    WriteLayoutSkin();
    WriteIni("WriteErrLog=0\r\n");
    std::vector<std::string> reports;
    Open([&](HWND dialog) {
        Settle();
        // The first Listener faults inside its code. The second is the address 0x10, which cannot
        // be called at all.
        for (const auto faulty : {reinterpret_cast<::Listener>(&FaultingListener), reinterpret_cast<::Listener>(0x10)}) {
            tree.Root().Listener = faulty;
            Click(dialog, ButtonAt(716).x, ButtonAt(716).y);
            reports.push_back(CloseReportBox());
        }
        // An item's report carries its own arguments.
        tree.Root().Listener = &FaultingListener;
        Click(dialog, LeftRow(1).x, LeftRow(1).y);
        reports.push_back(CloseReportBox());
        // After the faults, calls go back to HostListener. Nothing reached it earlier in this
        // test, so Heard(1) counts only the next click.
        tree.Root().Listener = &HostListener::Call;
        Settle();
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_TRUE(IsWindowEnabled(MainPanelOf(dialog)));
        Click(dialog, ButtonAt(716).x, ButtonAt(716).y);
        EXPECT_TRUE(Heard(1)) << "the next click reaches the host";
        e2e::TerminateFlag() = 1;
    });
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_TRUE(faultwitness::Witness(faultwitness::Fault::Write, 0)
                    .Opens(reports[0], "<Setup_Dlg; TSetupDialogue::Button1MouseUp; line 6791>\tException: \""))
        << reports[0];
    // The second report shows the bad Listener address as 00000010 and the button call's
    // arguments, all 0.
    EXPECT_NE(reports[1].find("\r\nDlgSetup.Listener(Type,Page,ItemList,Item)=00000010,\r\n Type=0,\r\n Page=0,\r\n "
                              "ItemList=0,\r\n Item=0\r\nSEND THIS MESSAGE"),
              std::string::npos)
        << reports[1];
    EXPECT_NE(reports[2].find("<Setup_Dlg; TSetupDialogue::ItemListLT_OnMouseUp; line 4942>\tException: "),
              std::string::npos);
    EXPECT_NE(reports[2].find(",\r\n Type=1,\r\n Page=1,\r\n ItemList=0,\r\n Item=1\r\n"), std::string::npos);
    const std::string log = e2e::ReadLog();
    for (const std::string& report : reports)
        EXPECT_NE(log.find(report), std::string::npos) << "logged with WriteErrLog=0";
    EXPECT_EQ(LtStates()[1], 1) << "the item's new state stays written";
}

// Heard like every call, then faults on Button2's.
int32_t __cdecl FaultingOnButton2(int32_t type, int32_t page, int32_t list, int32_t item)
{
    // The call is recorded first; only Button2's call, type 0 with item 1, then faults.
    HostListener::Call(type, page, list, item);
    if (type == 0 && item == 1)
        *static_cast<volatile int32_t*>(nullptr) = 1;
    return 0;
}

// The player closes the report of a failed click with Enter. The box closes on the press; the
// release then reaches the dialog, where it must not be Button1's release: a click the player
// never made, and with a Listener that keeps failing, a new report at every Enter.
TEST_F(SetupInteraction, TheReleaseOfTheEnterThatClosedAReportDrivesNoButton)
{
    tree.Root().Listener = &FaultingOnButton2;
    int reports = 0;
    Open([&](HWND dialog) {
        e2e::Keyboard keyboard;
        Settle();
        Click(dialog, ButtonAt(647).x, ButtonAt(647).y);  // Button2
        const HWND box = e2e::WaitForWindow(e2e::ReportBoxClass, "VudoVez1.dll: Error!", 10s);
        ASSERT_NE(box, nullptr);
        ++reports;
        // Enter is pressed only once the report has the focus. It is released only once the dialog
        // has the focus back, so the release lands on the dialog.
        ASSERT_TRUE(e2e::WaitForFocus(box));
        keyboard.Down(VK_RETURN);
        ASSERT_TRUE(e2e::WaitUntilGone(box)) << "Enter's press closes the report";
        ASSERT_TRUE(e2e::WaitForFocus(dialog));
        keyboard.Up(VK_RETURN);
        // A second report within a second would mean the release drove a button; the final check
        // expects exactly one report.
        if (e2e::WaitForWindow(e2e::ReportBoxClass, "VudoVez1.dll: Error!", 1s)) {
            ++reports;
            CloseReportBox();
        }
        // The dialog's own Enter is Button1's.
        keyboard.Down(VK_RETURN);
        keyboard.Up(VK_RETURN);
        // The dialog's own Enter gives Button1's call {0, 0, 0, 0}, the second one heard.
        EXPECT_TRUE(Heard(2));
        e2e::TerminateFlag() = 1;
    });
    EXPECT_EQ(Heard(), (std::vector<ListenerCall>{{0, 0, 0, 1}, {0, 0, 0, 0}}));
    EXPECT_EQ(reports, 1);
}

TEST_F(SetupInteraction, AFailingLayoutAfterAnswerOneIsReportedUnderTheHandler)
{
    std::string report;
    HostListener::Instance().Reset([&](const ListenerCall&) {
        // The host removes the left-bottom list and answers 1. The layout that follows the answer
        // faults, and the report comes from the tab handler with the tab call's Type=2, Page=1.
        tree.Record()->Pages[0]->ItemListLB = nullptr;
        return 1;
    });
    Open([&](HWND dialog) {
        Settle();
        Click(dialog, Tab(1).x, Tab(1).y);
        report = CloseReportBox();
        Settle();
        EXPECT_TRUE(IsWindowVisible(dialog));
        e2e::TerminateFlag() = 1;
    });
    EXPECT_EQ(report.rfind("<Setup_Dlg; TSetupDialogue::Page1LabelMouseUp; line 6883>\tException: \"Access violation", 0),
              0u)
        << report;
    EXPECT_NE(report.find(",\r\n Type=2,\r\n Page=1,\r\n ItemList=0,\r\n Item=0"), std::string::npos);
}

TEST_F(SetupInteraction, BadHostMemoryIsLoggedAndNeverCrashes)
{
    tree.AddList(1, 1, "Below", 1, {{"Low", 0}});
    DlgSetupItemList& lt = *tree.Record()->Pages[0]->ItemListLT;
    DlgSetupItemList& lb = *tree.Record()->Pages[0]->ItemListLB;
    lt.ItemHint = nullptr;
    lb.ItemHint = nullptr;
    // Row 0's state can be read but not written.
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    // The page is written while still writable (rows 0, 0, 2) and then made read-only. Row 0's
    // state can be read but a click cannot store its new value.
    auto* readOnly = static_cast<int32_t*>(VirtualAlloc(nullptr, system.dwPageSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    readOnly[0] = 0;
    readOnly[1] = 0;
    readOnly[2] = 2;
    DWORD old = 0;
    VirtualProtect(readOnly, system.dwPageSize, PAGE_READONLY, &old);
    lt.ItemState = readOnly;
    Open([&](HWND dialog) {
        Settle();
        // Each step waits for its line: the handlers read the record when their message arrives.
        const auto logged = [](const char* text) {
            EXPECT_TRUE(e2e::WaitUntil([text] { return e2e::ReadLog().find(text) != std::string::npos; })) << text;
        };
        // A click moves over the row first: its hover faults on the null hints, its release on the
        // read-only state.
        Click(dialog, LeftRow(0).x, LeftRow(0).y);
        logged("line 4970>\t [0]");
        // This point lies over the left-bottom list's row, whose hint array is null.
        Hover(dialog, {LeftRow(0).x, PageTop + 26 + 60 + 4 + 16 + 3 + 8});
        logged("ItemListLB_OnMouseMove");
        // The host shrinks the list: row 1 no longer exists.
        lt.ItemCount = 1;
        Click(dialog, LeftRow(1).x, LeftRow(1).y);
        logged("line 4970>\t [1]");
        // The host takes page 1 away: its caption's hover and its tab fall back without a crash.
        tree.Record()->Pages[0] = nullptr;
        Hover(dialog, {PageLeft + 100, PageTop + 18});
        logged("line 7224");
        Click(dialog, Tab(1).x, Tab(1).y);
        e2e::WaitUntil([] { return e2e::ReadLog().find("Page1LabelMouseUp") != std::string::npos; });
        Settle();
        EXPECT_TRUE(IsWindowVisible(dialog));
        e2e::TerminateFlag() = 1;
    });
    const std::string log = e2e::ReadLog();
    for (const char* text :
         {"<Setup_Dlg; TSetupDialogue::ItemListLT_OnMouseMove; line 4436>\tPage1->ItemListLT->ItemHint[0] - incorrect "
          "index. Exception: \"Access violation at address ",
          "<Setup_Dlg; TSetupDialogue::ItemListLB_OnMouseMove; line 4417>\tOL->Objects[0] - incorrect index. Exception: "
          "\"Access violation at address ",
          "<Setup_Dlg; TSetupDialogue::ItemListLT_OnMouseUp; line 4970>\t [0] - incorrect index. Exception: \"Access "
          "violation at address ",
          "<Setup_Dlg; TSetupDialogue::ItemListLT_OnMouseUp; line 4970>\t [1] - incorrect index. Exception: \"List "
          "index out of bounds (1)\".",
          "<Setup_Dlg; TSetupDialogue::List11CaptionMouseMove; line 7224>\t Pages[0] - incorrect index. Exception: "
          "\"EAccessViolation; ",
          "<Setup_Dlg; TSetupDialogue::PageLabelClick; line 138>\t Incorrect active page (Page=1; "
          "Pages[0]->Enabled=NULL; Pages[0]->Enabled=NULL."})
        EXPECT_NE(log.find(text), std::string::npos) << text;
    EXPECT_NE(log.find("Write of address"), std::string::npos);
    // The failed write left the read-only state at 0. The tab's {2, 1, 0, 0} is the only call the
    // host heard.
    EXPECT_EQ(readOnly[0], 0);
    const std::vector<ListenerCall> heard = Heard();
    EXPECT_EQ(heard, (std::vector<ListenerCall>{{2, 1, 0, 0}})) << "only the tab reached the host";
    // The page is released only after the dialog has closed and the last state check has read it.
    VirtualFree(readOnly, 0, MEM_RELEASE);
}

TEST_F(SetupInteraction, SmokeCaptionPopUpDisablesTheDialogAndTheTerminateFlagClosesBoth)
{
    tree.Root().PopUp = tree.Text("What this dialog is for.");
    BOOL beepBefore = FALSE;
    SystemParametersInfoA(SPI_GETBEEP, 0, &beepBefore, 0);
    // With Disabled_SPI_SETBEEP=1 in the INI, the system beep setting must still read the same
    // after the dialog closes.
    WriteIni("Disabled_SPI_SETBEEP=1\r\n");
    Open([&](HWND dialog) {
        Settle();
        // A right press at (400, 28), in the caption area, opens the record's own pop-up and
        // disables the dialog.
        Click(dialog, 400, 28, true);
        HWND popUp = nullptr;
        EXPECT_TRUE(e2e::WaitUntil([&] { return (popUp = FindWindowExA(host.Handle(), nullptr, nullptr, "Vorn: Dialogue01")) != nullptr; }));
        EXPECT_FALSE(IsWindowEnabled(dialog));
        // The terminate flag set while the pop-up is open closes the pop-up as well as the dialog.
        e2e::TerminateFlag() = 1;
        EXPECT_TRUE(e2e::WaitUntilGone(popUp));
    });
    BOOL beepAfter = !beepBefore;
    SystemParametersInfoA(SPI_GETBEEP, 0, &beepAfter, 0);
    EXPECT_EQ(beepAfter, beepBefore);
}

}
