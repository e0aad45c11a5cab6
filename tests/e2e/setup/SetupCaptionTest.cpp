// A list caption's right press over a record that the host changed behind it: a page or list taken
// away, or a pop-up text that cannot be read, shows nothing and leaves the dialog open.
#include <gtest/gtest.h>

#include <ostream>

#include "BadHostMemory.h"
#include "DialogHarness.h"
#include "ReportBox.h"
#include "SetupFixture.h"
#include "WindowDriver.h"

namespace {

using namespace setup_test;

enum class Fault { PageTakenAway, ListTakenAway, UnreadablePopUp };

struct CaptionCase {
    const char* name;
    Fault fault;
    int k;  // the caption's place: 1 LT, 2 LB, 3 RT, 4 RB
};

void PrintTo(const CaptionCase& c, std::ostream* out)
{
    *out << c.name;
}

// Only the left-top captions log their fault (the hover's text).
constexpr CaptionCase Cases[] = {
    {"PageTakenAwayLeftTop", Fault::PageTakenAway, 1},      {"PageTakenAwayRightBottom", Fault::PageTakenAway, 4},
    {"ListTakenAwayLeftTop", Fault::ListTakenAway, 1},      {"ListTakenAwayLeftBottom", Fault::ListTakenAway, 2},
    {"UnreadablePopUpLeftTop", Fault::UnreadablePopUp, 1},  {"UnreadablePopUpRightTop", Fault::UnreadablePopUp, 3},
};

// Page 1's caption k, with one row in every list: LT 3 rows, LB 1, RT 2, RB 1.
POINT CaptionOf(int k)
{
    constexpr int LeftCaption = PageLeft + 20 + 100, RightCaption = PageLeft + 295 + 100;
    constexpr POINT at[5] = {{}, {LeftCaption, PageTop + 10 + 8}, {LeftCaption, PageTop + 90 + 8},
                             {RightCaption, PageTop + 10 + 8}, {RightCaption, PageTop + 71 + 8}};
    return at[k];
}

DlgSetupItemList*& ListOf(DlgSetupPage& page, int k)
{
    DlgSetupItemList** lists[5] = {nullptr, &page.ItemListLT, &page.ItemListLB, &page.ItemListRT, &page.ItemListRB};
    return *lists[k];
}

// A right press with no move before it, so that only the press's own handler runs.
void RightPress(HWND dialog, POINT at)
{
    const HWND window = WindowAt(dialog, at);
    PostMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageA(window, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

class SetupCaption : public SetupExport, public ::testing::WithParamInterface<CaptionCase> {
protected:
    void SetUp() override
    {
        SetupExport::SetUp();
        tree.AddList(1, 1, "Below", 1, {{"Low", 0}});
        tree.AddList(1, 3, "Aside", 1, {{"Side", 0}});
        for (int k = 1; k <= 4; ++k)
            ListOf(*tree.Record()->Pages[0], k)->PopUp = tree.Text("list pop-up");
        tree.Root().Listener = &HostListener::Call;
    }

    e2e::BadHostMemory bad;
};

// The host breaks the record in one Listener call and mends it in the next, both answered 0, so the
// caption stays shown; the press between them shows nothing, the press after them its text.
TEST_P(SetupCaption, RightPressShowsNothingAndTheDialogStaysOpen)
{
    const CaptionCase& c = GetParam();
    DlgSetupPage* const page = tree.Record()->Pages[0];
    DlgSetupItemList* const list = ListOf(*page, c.k);
    const char* const popUp = list->PopUp;
    HostListener::Instance().Reset([&](const ListenerCall&) {
        const bool breaking = HostListener::Instance().Calls().size() == 1;
        switch (c.fault) {
        case Fault::PageTakenAway: tree.Record()->Pages[0] = breaking ? nullptr : page; break;
        case Fault::ListTakenAway: ListOf(*page, c.k) = breaking ? nullptr : list; break;
        case Fault::UnreadablePopUp: list->PopUp = breaking ? bad.RunawayText() : popUp; break;
        }
        return 0;
    });
    const auto listenerHeard = [](size_t count) {
        return e2e::WaitUntil([count] { return HostListener::Instance().Calls().size() >= count; });
    };
    const POINT button = ButtonAt(647);
    Open([&](HWND dialog) {
        Settle();
        // Each Listener call is awaited: a button's release lets queued input run before it calls.
        Click(dialog, button.x, button.y);
        ASSERT_TRUE(listenerHeard(1));
        RightPress(dialog, CaptionOf(c.k));
        Click(dialog, button.x, button.y);
        EXPECT_TRUE(listenerHeard(2)) << "the dialog took the click after the press";
        if (e2e::WaitForWindow(e2e::ReportBoxClass, "VudoVez1.dll: Error!", 0ms)) {
            ADD_FAILURE() << "reported: " << CloseReportBox();
            return;
        }
        RightPress(dialog, CaptionOf(c.k));
        // Keys reach the pop-up once it is shown: it flushes the input queued while it was built.
        HWND shown = nullptr;
        EXPECT_TRUE(e2e::WaitUntil([&] {
            shown = FindWindowExA(host.Handle(), nullptr, nullptr, "Vorn: Dialogue01");
            return shown && IsWindowVisible(shown);
        })) << "the mended caption shows its text";
        if (shown) {
            e2e::PostKey(shown, VK_RETURN, true);
            e2e::PostKey(shown, VK_RETURN, false);
            EXPECT_TRUE(e2e::WaitUntilGone(shown));
        }
        // The form is enabled again once the pop-up's call has returned.
        EXPECT_TRUE(e2e::WaitUntil([&] { return IsWindowEnabled(dialog) != FALSE; }));
        EXPECT_TRUE(IsWindowVisible(dialog));
        e2e::TerminateFlag() = 1;
    });
    const std::vector<int> logged = LinesOf("TSetupDialogue::List11CaptionMouseMove");
    EXPECT_EQ(logged, c.k == 1 ? std::vector<int>{7224} : std::vector<int>{});
    if (c.k == 1) {
        const std::string head =
            "<Setup_Dlg; TSetupDialogue::List11CaptionMouseMove; line 7224>\t Pages[0] - incorrect index. Exception: \"";
        EXPECT_NE(e2e::ReadLog().find(head + "EAccessViolation; Access violation at address "), std::string::npos)
            << e2e::ReadLog();
    }
    EXPECT_EQ(HostListener::Instance().Calls().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Places, SetupCaption, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

}
