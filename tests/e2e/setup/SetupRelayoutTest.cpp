// The layout pass run again by the Listener's answer 1: whatever the host changed shows, and a
// pass started inside another one, or from a row it retires, breaks nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "DialogHarness.h"
#include "ReportBox.h"
#include "SetupFixture.h"
#include "WindowDriver.h"

namespace {

using e2e::Snapshot;
using namespace setup_test;

class SetupRelayout : public SetupExport {
protected:
    void SetUp() override
    {
        SetupExport::SetUp();
        WriteLayoutSkin();
        tree.Root().Listener = &HostListener::Call;
        HostListener::Instance().Reset([this](const ListenerCall&) {
            if (change)
                change();
            change = nullptr;
            return 1;
        });
    }

    // Makes the host change its record inside its next Listener call, which answers 1, and waits
    // until the new layout has been painted.
    void Relayout(HWND dialog, std::function<void()> hostChange)
    {
        const size_t before = HostListener::Instance().Calls().size();
        change = std::move(hostChange);
        Click(dialog, ButtonAt(647).x, ButtonAt(647).y);
        ASSERT_TRUE(e2e::WaitUntil([&] { return HostListener::Instance().Calls().size() > before; }));
        Settle();
    }

    DlgSetupItemList& Lt() { return *tree.Record()->Pages[0]->ItemListLT; }
    int32_t LtStates(int j = 0) { return Lt().ItemState[j]; }

    std::function<void()> change;
};

struct GuiCounts {
    DWORD gdi, user;
    bool operator==(const GuiCounts&) const = default;
};

// Waits until the thread of window has used less than a tenth of half a second's processor time
// in half a second (at most `limit`); its loop still wakes now and then to look at the flag. Each
// pass that answer 1 starts takes the queued messages first, so a click posted while it runs is
// taken inside it and its pass nests in the one before: on a slow machine the thousand passes
// nest deep and are still being laid out, one after the other, once the clicks have stopped.
bool WaitUntilIdle(HWND window, std::chrono::seconds limit)
{
    const HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, GetWindowThreadProcessId(window, nullptr));
    if (!thread)
        return false;
    const auto used = [thread] {
        FILETIME created, ended, kernel, user;
        GetThreadTimes(thread, &created, &ended, &kernel, &user);
        return (uint64_t(kernel.dwHighDateTime) << 32 | kernel.dwLowDateTime) +
               (uint64_t(user.dwHighDateTime) << 32 | user.dwLowDateTime);
    };
    constexpr uint64_t HalfSecond = 5'000'000;  // in the 100 ns units of thread times
    const auto end = std::chrono::steady_clock::now() + limit;
    uint64_t before = used();
    bool idle = false;
    while (!idle && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const uint64_t now = used();
        idle = now - before < HalfSecond / 10;
        before = now;
    }
    CloseHandle(thread);
    return idle;
}

GuiCounts Counts()
{
    return {GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)};
}

TEST_F(SetupRelayout, TheHostsChangesShowAfterAnswerOne)
{
    Open([&](HWND dialog) {
        Settle();
        // Three rows, then five: the LT panel grows from 60 to 98 pixels (its border's last row moves).
        EXPECT_EQ(Snapshot(dialog).At(PageLeft + 100, PageTop + 26 + 58), ListBorder);
        Relayout(dialog, [&] { tree.AddList(1, 0, "Sound", 1, {{"A", 1}, {"B", 0}, {"C", 3}, {"D", 1}, {"E", 0}}); });
        Snapshot shot(dialog);
        EXPECT_EQ(shot.At(PageLeft + 100, PageTop + 26 + 96), ListBorder);
        const int32_t five[] = {1, 0, 3, 1, 0};
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(shot.At(LeftRow(j).x, LeftRow(j).y), StateCell(1, five[j])) << "row " << j;
        // A negative Type leaves caption and frame as they were, without rows.
        Relayout(dialog, [&] { Lt().Type = -1; });
        shot = Snapshot(dialog);
        EXPECT_EQ(shot.At(PageLeft + 100, PageTop + 26 + 96), ListBorder) << "the frame stays";
        EXPECT_NE(shot.At(LeftRow(0).x, LeftRow(0).y), StateCell(1, 1)) << "the rows are gone";
        // Page 2 disabled: its tab goes; page 3 nulled: logged, its tab goes too.
        Relayout(dialog, [&] {
            tree.Record()->Pages[1]->Enabled = 0;
            tree.Record()->Pages[2] = nullptr;
        });
        shot = Snapshot(dialog);
        EXPECT_NE(shot.At(100, Tab(2).y - 27), Outer) << "tab 2 hidden";
        EXPECT_EQ(shot.At(100, Tab(1).y - 27), Outer);
        // Flags 1 brings the intro back in front at every pass; Flags 2 lays out as 0 does.
        Relayout(dialog, [&] { tree.Root().Flags = 1; });
        shot = Snapshot(dialog);
        EXPECT_EQ(shot.At(PageLeft, PageTop + 30), Outer) << "the intro's closed frame, not page 1's opening";
        Relayout(dialog, [&] { tree.Root().Flags = 2; });
        shot = Snapshot(dialog);
        EXPECT_NE(shot.At(PageLeft, PageTop + 30), Outer) << "page 1 in front, open toward its tab";
        e2e::TerminateFlag() = 1;
    });
    EXPECT_NE(e2e::ReadLog().find("<Setup_Dlg; TSetupDialogue::DlgDesign; line 1983>\t Pages[2]=NULL"), std::string::npos);
}

TEST_F(SetupRelayout, AFailingPassIsReportedAndTheDialogStaysOpen)
{
    std::string report;
    Open([&](HWND dialog) {
        Settle();
        change = [&] { Lt().ItemState = nullptr; };
        Click(dialog, ButtonAt(647).x, ButtonAt(647).y);
        report = CloseReportBox();
        Settle();
        EXPECT_TRUE(IsWindowVisible(dialog));
        const HWND mainPanel = GetWindow(dialog, GW_CHILD);
        EXPECT_TRUE(e2e::WaitUntil([&] {
            PostMessageA(dialog, WM_NULL, 0, 0);
            return IsWindowEnabled(mainPanel) != FALSE;
        })) << "MainPanel enabled again";
        e2e::TerminateFlag() = 1;
    });
    EXPECT_EQ(report.rfind("<Setup_Dlg; TSetupDialogue::Button2MouseUp; line 7359>\tException: \"Access violation", 0), 0u)
        << report;
}

// Item and tab releases answered 1, a thousand times; every tenth Listener call lets a second
// click run inside it, so a nested release and its pass run while the outer release's row is
// still on the stack and about to be retired by the outer pass.
TEST_F(SetupRelayout, AThousandReleasesAnsweredOneWithNestedOnesBreakNothing)
{
    std::atomic<HWND> shown{nullptr};
    std::atomic<int> nested{0};
    int rowZeroCalls = 0;
    // The test's clicks and the Listener's nested ones are posted from two threads. Each is posted
    // whole: a press posted between another click's press and release is input that one mouse
    // cannot make, and the control that took the first press would take both releases.
    std::mutex posting;
    const auto click = [&posting](HWND dialog, POINT at) {
        const HWND window = WindowAt(dialog, at);
        std::lock_guard lock(posting);
        e2e::PostClick(window, at.x, at.y);
    };
    HostListener::Instance().Reset([&](const ListenerCall& call) {
        if (call.type == 1 && call.item == 0 && ++rowZeroCalls % 10 == 0) {
            ++nested;
            click(shown, LeftRow(1));
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
        }
        return 1;
    });
    const int32_t row0 = LtStates(), row1 = LtStates(1);
    constexpr int Releases = 1000;
    GuiCounts first{}, last{};
    Open([&](HWND dialog) {
        shown = dialog;
        Settle();
        first = Counts();
        for (int i = 0; i < Releases; ++i) {
            const size_t before = HostListener::Instance().Calls().size();
            click(dialog, i % 2 ? Tab(1) : LeftRow(0));
            ASSERT_TRUE(e2e::WaitUntil([&] { return HostListener::Instance().Calls().size() > before; })) << "release " << i;
        }
        EXPECT_TRUE(WaitUntilIdle(dialog, std::chrono::seconds(240))) << "the passes never end";
        click(dialog, {400, 300});  // one more loop pass frees what the last pass retired
        Settle();
        last = Counts();
        e2e::TerminateFlag() = 1;
    });
    EXPECT_GT(nested.load(), 0);
    EXPECT_EQ(HostListener::Instance().Calls().size(), size_t(Releases + nested.load()));
    EXPECT_EQ(LtStates(), Releases / 2 % 2 ? 1 - row0 : row0);
    EXPECT_EQ(LtStates(1), nested.load() % 2 ? 1 - row1 : row1);
    EXPECT_EQ(e2e::ReadLog().find("Exception"), std::string::npos) << "no report";
    EXPECT_EQ(last, first) << "GDI " << first.gdi << " -> " << last.gdi << ", USER " << first.user << " -> " << last.user;
}

}
