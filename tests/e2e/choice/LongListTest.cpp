// Lists longer than any window they may have: a host count of a million readable entries shows
// the window at once and ends by the terminate flag, and the rows below the window's bottom edge
// keep the part their states play, though no row is made for them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ChoiceSkin.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "ObjectCounts.h"
#include "ReportBox.h"
#include "WindowDriver.h"

namespace {

using namespace e2e;
using Clock = std::chrono::steady_clock;

constexpr int32_t Million = 1000000;
constexpr auto FlagAfter = 300ms;
constexpr double SecondsAfterFlag = 2;
constexpr char Entry[] = "An entry";

double SecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Notes the first time a dialog window of that caption is shown on this thread, however briefly:
// a dialog whose build outlasts the flag shows only for the moment before its loop ends.
class ShowingSeen {
public:
    ShowingSeen() : hook_(SetWindowsHookExA(WH_CALLWNDPROC, &Hook, nullptr, GetCurrentThreadId()))
    {
        watching_ = this;
    }
    ~ShowingSeen()
    {
        UnhookWindowsHookEx(hook_);
        watching_ = nullptr;
    }
    ShowingSeen(const ShowingSeen&) = delete;
    ShowingSeen& operator=(const ShowingSeen&) = delete;

    void Watch(const char* caption)
    {
        caption_ = caption;
        at_.reset();
    }
    std::optional<Clock::time_point> At() const { return at_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && watching_ && !watching_->at_ && sent->message == WM_SHOWWINDOW && sent->wParam &&
            WindowText(sent->hwnd) == watching_->caption_)
            watching_->at_ = Clock::now();
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline ShowingSeen* watching_ = nullptr;
    HHOOK hook_;
    std::string caption_;
    std::optional<Clock::time_point> at_;
};

class LongList : public testing::Test {
protected:
    void SetUp() override
    {
        AddChoiceFiles(skin);
        WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nDisabled_SPI_SETBEEP=0\r\n");
        ClearLog();
    }

    // Calls open with the terminate flag set FlagAfter after the call began, and expects the
    // window shown, the call back soon after the flag and no report box, which it closes.
    void CallFlagged(const char* caption, const std::function<void()>& open)
    {
        std::vector<std::string> reports;
        volatile int32_t& flag = TerminateFlag();
        flag = 0;
        showing.Watch(caption);
        std::atomic<bool> returned{false};
        const Clock::time_point start = Clock::now();
        Clock::time_point flagged = start;
        std::thread watcher([&] {
            std::this_thread::sleep_until(start + FlagAfter);
            flagged = Clock::now();
            flag = 1;
            while (!returned) {
                const HWND box = FindWindowA(ReportBoxClass, "VudoVez1.dll: Error!");
                if (box && IsWindowVisible(box)) {
                    reports.push_back(WindowText(FindWindowExA(box, nullptr, "Edit", nullptr)));
                    PressKey(box, VK_RETURN);
                    WaitUntilGone(box);
                }
                std::this_thread::sleep_for(5ms);
            }
        });
        open();
        const Clock::time_point end = Clock::now();
        returned = true;
        watcher.join();
        flag = 0;
        std::printf("shown after %.3f s, returned %.3f s after the flag\n",
                    showing.At() ? SecondsBetween(start, *showing.At()) : -1.0, SecondsBetween(flagged, end));
        EXPECT_TRUE(showing.At().has_value()) << "the window never showed";
        EXPECT_LT(SecondsBetween(flagged, end), SecondsAfterFlag);
        EXPECT_FALSE(DialogLeft(host.Handle()));
        for (const std::string& report : reports)
            ADD_FAILURE() << report.substr(0, 2000);
    }

    HostWindow host;
    TestSkin skin;
    ShowingSeen showing;
};

TEST_F(LongList, AMillionReadableEntriesShowAtOnceEndByTheFlagAndGiveEveryObjectBack)
{
    const std::vector<const char*> texts(size_t(Million), Entry);
    std::vector<int32_t> states(size_t(Million), 0);
    std::vector<IconListItem> items(size_t(Million), IconListItem{Entry, "NONE", 0});
    CheckBoxes checkBoxes{"A million", Million, texts.data(), states.data(), 0};
    CheckBoxes radios{"A million", Million, texts.data(), states.data(), 1};
    PopUpRadioButtons popUp{"A million", Million, texts.data(), 7, 0, 0};
    IconList icons{"A million", items.data(), Million, 0, 1, 0, 0};
    const HWND parent = host.Handle();
    const std::string noIcon = "<DLG12; InvokeDialogue12; line 147>\tFile \"NONE\" not found.";
    const struct {
        const char* name;
        const char* caption;
        std::function<void()> open;
        // The height clamp's line, which still tells the host's count.
        std::string heightLine;
        // Icons made: nine rows of twelve start above the tallest window's bottom edge.
        size_t iconsLogged;
    } cases[] = {
        {"check boxes", "Vorn: Dialogue08",
         [&] { HOST_EXPORT(_InvokeDialogue08)(parent, &checkBoxes, skin.Path(), 0); },
         "<DLG8; InvokeDialogue08; line 230>\tWindow height = 25000119, maximum value = 600.", 0},
        {"radio buttons", "Vorn: Dialogue08",
         [&] { HOST_EXPORT(_InvokeDialogue08)(parent, &radios, skin.Path(), 0); },
         "<DLG8; InvokeDialogue08; line 230>\tWindow height = 25000119, maximum value = 600.", 0},
        {"pop-up list", "Vorn: Dialogue10",
         [&] { EXPECT_EQ(HOST_EXPORT(_InvokeDialogue10)(parent, &popUp, skin.Path(), 0), -1); },
         "<DLG10; InvokeDialogue10; line 118>\tWindow height = 25000086, maximum value = 600.", 0},
        {"icon list", "Vorn: Dialogue12",
         [&] { EXPECT_EQ(HOST_EXPORT(_InvokeDialogue12)(parent, &icons, skin.Path(), 0), 0); },
         "<DLG12; InvokeDialogue12; line 170>\tWindow height = 5583501, maximum value = 600.", 108},
    };
    // The table twice: the objects counted after the first round are all there after the second.
    ExpectEveryObjectGivenBack(
        [&] {
            for (const auto& c : cases) {
                SCOPED_TRACE(c.name);
                ClearLog();
                CallFlagged(c.caption, c.open);
                const std::string log = ReadLog();
                EXPECT_NE(log.find(c.heightLine), std::string::npos) << log.substr(0, 2000);
                size_t logged = 0;
                for (size_t at = log.find(noIcon); at != std::string::npos; at = log.find(noIcon, at + 1))
                    ++logged;
                EXPECT_EQ(logged, c.iconsLogged);
            }
        },
        1);
    EXPECT_EQ(states, std::vector<int32_t>(size_t(Million), 0));
    EXPECT_EQ(popUp.SelIndex, -1);
}

// Thirty items: the rows from 22 on start below the tallest window, and so does OK.
TEST_F(LongList, RadioItemsWithoutARowStillEnableOkAndLetGoWhenAnotherIsChosen)
{
    constexpr int Count = 30;
    const struct {
        const char* name;
        std::vector<std::pair<int, int32_t>> start;  // states other than 0
        bool clickFirst;
        bool okEnabled;
        std::vector<std::pair<int, int32_t>> end;
    } cases[] = {
        {"a chosen item without a row", {{29, 1}}, true, true, {{0, 1}}},
        {"a locked chosen item without a row", {{29, 3}}, false, true, {{29, 3}}},
        {"none chosen", {}, false, false, {}},
    };
    const std::vector<const char*> texts(size_t(Count), Entry);
    const auto statesOf = [](const std::vector<std::pair<int, int32_t>>& set) {
        std::vector<int32_t> states(size_t(Count), 0);
        for (const auto& [i, state] : set)
            states[size_t(i)] = state;
        return states;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> states = statesOf(c.start);
        CheckBoxes record{"Thirty", Count, texts.data(), states.data(), 1};
        DriveDialog(
            host.Handle(), "Vorn: Dialogue08",
            [&] { HOST_EXPORT(_InvokeDialogue08)(host.Handle(), &record, skin.Path(), 0); },
            [&](HWND dialog) {
                Settle();
                if (c.clickFirst) {
                    PostClick(dialog, 30, 77);
                    Settle();
                }
                // OK lies below the window; Enter presses it while it is enabled.
                PostKey(dialog, VK_RETURN, true);
                PostKey(dialog, VK_RETURN, false);
                Settle();
                EXPECT_EQ(IsWindowVisible(dialog) == FALSE, c.okEnabled);
                TerminateFlag() = 1;
            });
        EXPECT_EQ(states, statesOf(c.end));
    }
}

// 120 icons: the tenth grid row starts below the tallest window.
TEST_F(LongList, IconsWithoutARowStillEnableOkAndAreWrittenBack)
{
    constexpr int Count = 120;
    const struct {
        const char* name;
        int32_t onlyOne;
        bool clickFirst;
        std::vector<int> end;  // the items written back as 1
    } cases[] = {
        {"a mark without an icon", 0, false, {119}},
        {"a mark without an icon, another chosen alone", 1, true, {0}},
        {"a mark without an icon beside another", 0, true, {0, 119}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<IconListItem> items(size_t(Count), IconListItem{Entry, "NONE", 0});
        items[119].Checked = 5;
        IconList record{"Many", items.data(), Count, c.onlyOne, 1, 0, 0};
        int32_t result = 77;
        DriveDialog(
            host.Handle(), "Vorn: Dialogue12",
            [&] { result = HOST_EXPORT(_InvokeDialogue12)(host.Handle(), &record, skin.Path(), 0); },
            [&](HWND dialog) {
                Settle();
                EXPECT_EQ(ClientSize(dialog).cy, 600);
                if (c.clickFirst) {
                    PostClick(dialog, 19 + 22, 37 + 22);
                    Settle();
                }
                // OK is usable: a mark counts whether its icon shows or not.
                PostKey(dialog, VK_RETURN, true);
                PostKey(dialog, VK_RETURN, false);
            });
        EXPECT_EQ(result, 1);
        std::vector<int32_t> expected(size_t(Count), 0);
        for (const int i : c.end)
            expected[size_t(i)] = 1;
        std::vector<int32_t> checked;
        for (const IconListItem& item : items)
            checked.push_back(item.Checked);
        EXPECT_EQ(checked, expected);
    }
}

}
