// The setup dialog's layout pass, seen through the export: the bar, lists, rows and tabs by their
// pixels, and the pass's log lines and failures.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>

#include "BadHostMemory.h"
#include "SetupFixture.h"

namespace {

using e2e::Snapshot;
using namespace setup_test;

// Fixture for the layout tests: each test opens the dialog with the layout skin, which is written
// after the base SetUp has run.
class SetupLayout : public SetupExport {
protected:
    void SetUp() override
    {
        SetupExport::SetUp();
        WriteLayoutSkin();
    }

    // Opens the dialog, takes its picture once it has settled and closes it.
    Snapshot Shot()
    {
        std::optional<Snapshot> shot;
        Open([&](HWND dialog) {
            Settle();
            // The picture is taken inside the open callback, while the dialog still exists;
            // setting the terminate flag then lets Open return.
            shot.emplace(dialog);
            e2e::TerminateFlag() = 1;
        });
        // If the callback never ran, the host window is pictured instead, so the pixel checks fail
        // rather than dereferencing an empty optional.
        return shot ? *shot : Snapshot(host.Handle());
    }

    // Tests compare the whole returned vector, so both the order and the count of the logged
    // DlgDesign line numbers are checked.
    static std::vector<int> DesignLines() { return LinesOf("TSetupDialogue::DlgDesign"); }
};

// Top row of the button bar in dialog pixels; buttons are sampled at this row and 15 rows below
// it.
constexpr int BarTop = 526;

// The ButtonsStates entry that governs a button: N - 1, but Button5 and Button6 are crossed.
int EntryOf(int button)
{
    // For example, Button3 reads entry 2, Button5 reads entry 5 and Button6 reads entry 4.
    return button == 5 ? 5 : button == 6 ? 4 : button - 1;
}

TEST_F(SetupLayout, BarOfSeveralEntryVectorsByItsPixels)
{
    const struct {
        const char* name;
        std::array<int32_t, 10> entries;
        // Listed from right to left by their expected left edge; a button that is not listed must
        // not appear anywhere in the bar.
        std::vector<std::pair<int, int>> shown;  // button, left
    } cases[] = {
        {"all shown", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {{1, 716}, {2, 647}, {9, 583}, {3, 514}, {10, 450}, {6, 381}, {5, 317}, {4, 248}, {7, 184}, {8, 120}}},
        {"entry 4 hides Button6, Button5 closes up", {1, -1, -1, -1, -1, 1, -1, -1, -1, -1}, {{1, 716}, {5, 647}}},
        {"disabled entries", {0, 2, -1, -1, -1, -1, 7, -1, -1, -1}, {{1, 716}, {2, 647}, {7, 578}}},
    };
    for (const auto& c : cases) {
        // Overwrites the ten ButtonsStates entries in the shared tree before each case's own
        // dialog is opened.
        std::copy(c.entries.begin(), c.entries.end(), tree.Buttons());
        const Snapshot shot = Shot();
        std::set<int> seen;
        for (const auto& [button, left] : c.shown) {
            const int entry = EntryOf(button);
            // Only an entry of exactly 1 selects cell 0. In "disabled entries", Button1 reads 0,
            // Button2 reads 2 and Button7 reads 7, so all three expect cell 2.
            const int cell = c.entries[size_t(entry)] == 1 ? 0 : 2;
            EXPECT_EQ(shot.At(left + 32, BarTop + 15), ButtonCell(button, cell)) << c.name << ", Button" << button;
            EXPECT_EQ(shot.At(left, BarTop), ButtonCell(button, cell)) << c.name << ", Button" << button;
            seen.insert(button);
        }
        // Button1 is shown in every case, so the scan starts at Button2. It looks for the enabled
        // cell every 8 pixels from x 100 to 772 along the bar's middle row.
        for (int button = 2; button <= 10; ++button) {
            if (seen.count(button))
                continue;
            for (int x = 100; x < 780; x += 8)
                ASSERT_NE(shot.At(x, BarTop + 15), ButtonCell(button, 0)) << c.name << ": hidden Button" << button;
        }
    }
}

// Page 1 at (215, 47): LT a check-box list in states 0..3, RT a radio list in states 0..3, LB cells
// that the strip has not (-1, 6) and RB a list of Type 3.
TEST_F(SetupLayout, ListsRowsCellsAndTabFramesByTheirPixels)
{
    e2e::SetupTree& t = tree;
    // Adds a fourth page so that a second, inactive tab exists at 47 + 60 × 3 = 227.
    t.AddPage(4, "Fourth");
    // Slots 0, 2, 1 and 3 fill LT, RT, LB and RB, and the fourth argument is the list Type.
    t.AddList(1, 0, "Checks", 1, {{"Off", 0}, {"On", 1}, {"Off, fixed", 2}, {"On, fixed", 3}});
    t.AddList(1, 2, "Radios", 2, {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}});
    t.AddList(1, 1, "Outside", 1, {{"Low", -1}, {"High", 6}});
    t.AddList(1, 3, "Other type", 3, {{"Three", 1}});
    const Snapshot shot = Shot();
    // LT panel (10, 26) 269 x 79 on the page; its border on columns 0 and 267, rows 0 and 77.
    const int ltLeft = 215 + 10, ltTop = 47 + 26;
    EXPECT_EQ(shot.At(ltLeft, ltTop + 40), ListBorder);
    EXPECT_EQ(shot.At(ltLeft + 267, ltTop + 40), ListBorder);
    // The border ends at column 267 of the 269-wide panel, so column 268 must already be something
    // else; the same holds for row 78.
    EXPECT_NE(shot.At(ltLeft + 268, ltTop + 40), ListBorder);
    EXPECT_EQ(shot.At(ltLeft + 100, ltTop), ListBorder);
    EXPECT_EQ(shot.At(ltLeft + 100, ltTop + 77), ListBorder);
    EXPECT_NE(shot.At(ltLeft + 100, ltTop + 78), ListBorder);
    const int rtLeft = 215 + 285;
    for (int s = 0; s < 4; ++s) {
        // Row s starts 19 × s pixels down plus a 3-pixel inset, and +8 hits the middle of its
        // state picture. For example, s = 2 gives y = 73 + 38 + 11 = 122.
        EXPECT_EQ(shot.At(ltLeft + 3 + 8, ltTop + 19 * s + 3 + 8), StateCell(1, s)) << "check box, state " << s;
        EXPECT_EQ(shot.At(rtLeft + 3 + 8, ltTop + 19 * s + 3 + 8), StateCell(2, s)) << "radio, state " << s;
    }
    // Only the rows in states 2 and 3 are written in the disabled font.
    const auto inked = [&](int left, int top) {
        for (int y = top; y < top + 16; ++y)
            for (int x = left; x < left + 100; ++x)
                if (shot.At(x, y) == DisabledInk)
                    return true;
        return false;
    };
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(inked(ltLeft + 24, ltTop + 19 * s + 3), s >= 2) << "label of state " << s;
    // LB under LT: caption at 26 + 79 + 4, panel 16 lower; its pictures show the background.
    const int lbTop = 47 + 26 + 79 + 4 + 16;
    EXPECT_EQ(shot.At(ltLeft + 100, lbTop), ListBorder);
    for (int j = 0; j < 2; ++j)
        EXPECT_EQ(shot.At(ltLeft + 3 + 8, lbTop + 19 * j + 3 + 8), Tile) << "no cell for state " << (j ? 6 : -1);
    // RB sits on the same row as LB, so its top matches lbTop (172).
    const int rbTop = 47 + 26 + 79 + 4 + 16;
    EXPECT_EQ(shot.At(rtLeft + 3 + 8, rbTop + 3 + 8), Tile) << "no strip for Type 3";
    // Tab 1 (active) and tab 4 at (20, 47 + 60 (N - 1)), 195 x 55: outer and inner frame in
    // BorderColor1, the middle line in BorderColor2 for the active tab and BorderColor0 for another.
    for (const auto& [top, middle] : {std::pair{47, Middle}, std::pair{227, Other}}) {
        EXPECT_EQ(shot.At(100, top), Outer);
        EXPECT_EQ(shot.At(100, top + 1), middle);
        EXPECT_EQ(shot.At(100, top + 2), Outer);
        EXPECT_EQ(shot.At(20, top + 20), Outer);
        EXPECT_EQ(shot.At(21, top + 20), middle);
        EXPECT_EQ(shot.At(22, top + 20), Outer);
        EXPECT_EQ(shot.At(100, top + 55), Outer);
        EXPECT_EQ(shot.At(100, top + 54), middle);
        EXPECT_EQ(shot.At(100, top + 53), Outer);
    }
}

TEST_F(SetupLayout, UnreadableItemNamesLogEveryListInBuildOrder)
{
    // Every ItemName points at memory that faults when read, so every list's read fails.
    e2e::BadHostMemory bad;
    e2e::SetupTree all;
    // Eight pages with four lists each give 32 failing lists, which matches the 32 line numbers
    // expected. Page 5's LB line, 2788, is the third of page 5's four lines.
    for (int n = 1; n <= 8; ++n) {
        all.AddPage(n, "Page");
        for (int slot = 0; slot < 4; ++slot)
            all.AddList(n, slot, "List", 1, {{"Row", 0}}).ItemName = reinterpret_cast<const char* const*>(bad.NoAccess());
    }
    e2e::DriveDialog(host.Handle(), Caption, [&] {
        HOST_EXPORT(_InvokeSetupDialogue)(host.Handle(), all.Record(), skin.Path(), 0);
    }, [](HWND) { e2e::TerminateFlag() = 1; });
    const std::vector<int> expected{676,  781,  891,  994,  1148, 1253, 1363, 1466, 1621, 1727, 1838,
                                    1941, 2096, 2202, 2313, 2416, 2571, 2677, 2788, 2891, 3046, 3152,
                                    3263, 3366, 3521, 3627, 3738, 3841, 3995, 4099, 4208, 4309};
    EXPECT_EQ(DesignLines(), expected);
    const std::string log = e2e::ReadLog();
    EXPECT_NE(log.find("line 2788>\t Page5->ItemListLB->ItemName[0] - incorrect index. Exception: \"EAccessViolation; "
                       "Access violation at address "),
              std::string::npos);
}

TEST_F(SetupLayout, AllPagesNullLogEachPageAndTheFailedActivation)
{
    e2e::SetupTree empty;
    for (const bool logged : {true, false}) {
        // The log is cleared on each pass, so the check with WriteErrLog=0 cannot match lines left
        // by the logged run.
        e2e::ClearLog();
        WriteIni(logged ? "" : "WriteErrLog=0\r\n");
        e2e::DriveDialog(host.Handle(), Caption, [&] {
            HOST_EXPORT(_InvokeSetupDialogue)(host.Handle(), empty.Record(), skin.Path(), 0);
        }, [](HWND) { e2e::TerminateFlag() = 1; });
        if (!logged) {
            EXPECT_EQ(e2e::ReadLog().find("Setup_Dlg"), std::string::npos);
            continue;
        }
        // One line for each of the eight null pages. The activation that follows fails on page 0
        // and also logs Pages[-1] as ERROR.
        EXPECT_EQ(DesignLines(), (std::vector<int>{1036, 1508, 1983, 2458, 2933, 3408, 3883, 4350}));
        const std::string log = e2e::ReadLog();
        EXPECT_NE(log.find("line 1036>\t Pages[0]=NULL"), std::string::npos);
        EXPECT_NE(log.find("line 4350>\t Pages[7]=NULL"), std::string::npos);
        EXPECT_NE(log.find("<Setup_Dlg; TSetupDialogue::PageLabelClick; line 138>\t Incorrect active page (Page=0; "
                           "Pages[-1]->Enabled=ERROR!; Pages[0]->Enabled=NULL."),
                  std::string::npos);
    }
}

TEST_F(SetupLayout, SmokeNullListItemStateOrButtonsStatesEndInTheReport)
{
    // Each pass builds a fresh tree and damages one thing: the RB list pointer, the LT list's
    // ItemState, or ButtonsStates.
    for (int damage = 0; damage < 3; ++damage) {
        e2e::ClearLog();
        e2e::SetupTree broken;
        DlgSetupPage& page = broken.AddPage(1, "Page");
        broken.AddList(1, 0, "List", 1, {{"Row", 0}});
        if (damage == 0)
            page.ItemListRB = nullptr;
        if (damage == 1)
            page.ItemListLT->ItemState = nullptr;
        if (damage == 2)
            broken.Root().ButtonsStates = nullptr;
        const std::string report = e2e::FailureReportOf([&] {
            HOST_EXPORT(_InvokeSetupDialogue)(host.Handle(), broken.Record(), skin.Path(), 0);
        });
        // rfind with position 0 succeeds only when the report starts with the InvokeSetupDialogue
        // line.
        EXPECT_EQ(report.rfind("<Setup_Dlg; InvokeSetupDialogue; line 6549>", 0), 0u) << damage << report;
        EXPECT_NE(report.find("Exception: \"Access violation at address "), std::string::npos) << damage;
        // The failure must reach the report without being logged as a per-entry ButtonsStates
        // index error.
        EXPECT_EQ(e2e::ReadLog().find("ButtonsStates[0] - incorrect index"), std::string::npos) << damage;
        // No window with the dialog's caption may be left under the host after the failure.
        EXPECT_EQ(FindWindowExA(host.Handle(), nullptr, nullptr, Caption), nullptr);
    }
}

// Entry 0 lies on a page that cannot be read, the other nine right after it.
TEST_F(SetupLayout, UnreadableFirstEntryLogsItsLineAndTheRestOfTheBarStands)
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const size_t page = system.dwPageSize;
    auto* base = static_cast<char*>(VirtualAlloc(nullptr, 2 * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    DWORD old = 0;
    VirtualProtect(base, page, PAGE_NOACCESS, &old);
    // Entry 0 sits 4 bytes before the end of the no-access page, and entries 1 to 9 lie in the
    // readable page after it. With 4096-byte pages, entries[0] is at base + 4092 and entries[1] at
    // base + 4096.
    auto* entries = reinterpret_cast<int32_t*>(base + page - 4);
    for (int k = 1; k < 10; ++k)
        entries[k] = 1;
    tree.Root().ButtonsStates = entries;
    const Snapshot shot = Shot();
    // Pages 4 to 8 of the sample are missing.
    EXPECT_EQ(DesignLines(), (std::vector<int>{203, 2458, 2933, 3408, 3883, 4350}));
    EXPECT_NE(e2e::ReadLog().find("line 203>\t ButtonsStates[0] - incorrect index. Exception: \"EAccessViolation; "),
              std::string::npos);
    // The unreadable entry 0 shows Button1 in its disabled cell, while Button2 and Button8 keep
    // the places they have when all buttons are shown.
    EXPECT_EQ(shot.At(716 + 32, BarTop + 15), ButtonCell(1, 2)) << "Button1 disabled";
    EXPECT_EQ(shot.At(647 + 32, BarTop + 15), ButtonCell(2, 0));
    EXPECT_EQ(shot.At(120 + 32, BarTop + 15), ButtonCell(8, 0));
    VirtualFree(base, 0, MEM_RELEASE);
}

}
