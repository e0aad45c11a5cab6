/*
 * Checks two layout routines against worked numbers. SetupListGeometry turns a list place, its
 * item count and a context into a caption box and a panel box; the context holds the page width,
 * two counts and two stored boxes. LayOutSetupBar walks the bar's entries through three callbacks:
 * one reads an entry, one places a row at a left, and one looks at a row. The list cases run as
 * one parameterized test, each named after its case. The bar is checked both by the lefts it
 * places and by the exact order of its callback calls.
 */
#include "core/SetupGeometry.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace {

using core::SetupBox;
using core::SetupListPlace;

// The worked cases of the list places: the page width, the list, its count, what it looks at, and
// its caption and panel.
struct ListCase {
    const char* name;
    SetupListPlace place;
    int32_t count;
    core::SetupListContext context;
    SetupBox caption;
    SetupBox panel;
};

// Boxes read as left, top, width, height, so the bottom of Lt3 is 26+60=86, and the bottom of Rt5
// is 26+98=124.
const SetupBox Lt3{10, 26, 269, 60};   // three rows under a caption at 10
const SetupBox Lt2{10, 26, 269, 41};
const SetupBox Rt5{285, 26, 270, 98};

// In every case the caption is the panel moved right by 10 and narrowed by 20, with height 16, and
// its top is 16 above the panel's top. Panel height is 3 plus 19 per row: 1 row gives 22, 3 rows
// give 60 and 5 rows give 98. A zero or negative count gives 3, and the huge count gives 32759,
// which is 3+19*1724. A right-side panel ends 10 short of the page width, as in
// 285+270=555=565-10.
const ListCase ListCases[] = {
    {"LtBesideRt565", SetupListPlace::LT, 3, {565, 1, 0, {}, {}}, {20, 10, 249, 16}, {10, 26, 269, 60}},
    {"LtAlone565", SetupListPlace::LT, 3, {565, 0, 0, {}, {}}, {20, 10, 525, 16}, {10, 26, 545, 60}},
    {"LtBesideNegativeRt", SetupListPlace::LT, 1, {565, -1, 0, {}, {}}, {20, 10, 525, 16}, {10, 26, 545, 22}},
    {"Rt565", SetupListPlace::RT, 5, {565, 1, 0, {}, {}}, {295, 10, 250, 16}, {285, 26, 270, 98}},
    {"LbUnderLt", SetupListPlace::LB, 1, {565, 1, 1, Lt3, Rt5}, {20, 90, 249, 16}, {10, 106, 269, 22}},
    {"LbBelowTallerRtWhenRbEmpty", SetupListPlace::LB, 1, {565, 1, 0, Lt2, Rt5}, {20, 130, 525, 16}, {10, 146, 545, 22}},
    {"LbOverlapsTallerRtWhenRbNegative", SetupListPlace::LB, 1, {565, 1, -1, Lt2, Rt5}, {20, 71, 525, 16},
     {10, 87, 545, 22}},
    {"LbBesideRbUnderLt", SetupListPlace::LB, 1, {565, 1, 1, Lt2, Rt5}, {20, 71, 249, 16}, {10, 87, 269, 22}},
    {"RbUnderRt", SetupListPlace::RB, 2, {565, 1, 1, Lt2, Rt5}, {295, 128, 250, 16}, {285, 144, 270, 41}},
    {"LbUnderEmptyLt", SetupListPlace::LB, 0, {565, 0, 1, {10, 5, 545, 0}, {}}, {20, 9, 249, 16}, {10, 25, 269, 3}},
    {"LbUnderStoredLtOnAFirstPass", SetupListPlace::LB, 0, {565, 0, 0, {8, 72, 49, 57}, {}}, {20, 133, 525, 16},
     {10, 149, 545, 3}},
    {"RbUnderEmptyRtTakesLtsPlace", SetupListPlace::RB, 0, {565, 0, 1, Lt3, Lt3}, {295, 90, 250, 16}, {285, 106, 270, 3}},
    {"Width600", SetupListPlace::RT, 0, {600, 1, 1, {}, {}}, {313, 10, 268, 16}, {303, 26, 288, 3}},
    {"Width601", SetupListPlace::LT, 0, {601, 1, 1, {}, {}}, {20, 10, 267, 16}, {10, 26, 287, 3}},
    {"Width659", SetupListPlace::RT, 0, {659, 1, 1, {}, {}}, {342, 10, 297, 16}, {332, 26, 317, 3}},
    {"Width660", SetupListPlace::RT, 0, {660, 1, 1, {}, {}}, {343, 10, 298, 16}, {333, 26, 318, 3}},
    {"Width400", SetupListPlace::LT, 0, {400, 1, 1, {}, {}}, {20, 10, 167, 16}, {10, 26, 187, 3}},
    {"Width137", SetupListPlace::RT, 0, {137, 1, 1, {}, {}}, {81, 10, 36, 16}, {71, 26, 56, 3}},
    {"Width138", SetupListPlace::RT, 0, {138, 1, 1, {}, {}}, {82, 10, 37, 16}, {72, 26, 57, 3}},
    {"NegativeCountIsNoRow", SetupListPlace::LT, -5, {565, 0, 0, {}, {}}, {20, 10, 525, 16}, {10, 26, 545, 3}},
    {"HugeCountIsCapped", SetupListPlace::LT, 2000000000, {565, 0, 0, {}, {}}, {20, 10, 525, 16},
     {10, 26, 545, 32759}},
};

class SetupListGeometryTest : public testing::TestWithParam<ListCase> {};

TEST_P(SetupListGeometryTest, PlacesCaptionAndPanel)
{
    // An LB caption sits 4 below the box it is placed under. Lt3 ends at 86, so LbUnderLt puts its
    // caption at 90; the stored box {8,72,49,57} ends at 129, so the first-pass case puts it at
    // 133.
    const ListCase& c = GetParam();
    const core::SetupListFrame frame = core::SetupListGeometry(c.place, c.count, c.context);
    EXPECT_EQ(frame.caption, c.caption);
    EXPECT_EQ(frame.panel, c.panel);
}

INSTANTIATE_TEST_SUITE_P(Worked, SetupListGeometryTest, testing::ValuesIn(ListCases),
                         [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// The bar of a vector of entries: the buttons placed, in placing order, with their lefts.
std::vector<std::pair<int, int>> Bar(const std::array<int32_t, 10>& entries, std::vector<int>* reads = nullptr)
{
    std::vector<std::pair<int, int>> placed;
    // Each placed row is paired with SetupBar[row].button, so the expectations name buttons, not
    // rows. The look callback is ignored here, and reads, when given, collects each entry index
    // the routine asks for.
    core::LayOutSetupBar(800,
                         [&](int k) {
                             if (reads)
                                 reads->push_back(k);
                             return entries[size_t(k)];
                         },
                         [&](int row, int left) { placed.emplace_back(core::SetupBar[row].button, left); },
                         [](int) {});
    return placed;
}

TEST(SetupBar, LeftsOfTheWorkedEntryVectors)
{
    // Only -1 hides an entry's button, while 0, 2 and INT_MAX all keep a place. Button1 is placed
    // at 716 even when every entry is -1. Shown buttons pack leftwards with no gap for a hidden
    // group, so the second button sits at 647 whichever button it is.
    const struct {
        const char* name;
        std::array<int32_t, 10> entries;
        std::vector<std::pair<int, int>> placed;
    } cases[] = {
        {"all shown", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {{1, 716}, {2, 647}, {9, 583}, {3, 514}, {10, 450}, {6, 381}, {5, 317}, {4, 248}, {7, 184}, {8, 120}}},
        {"Button1 alone, disabled", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {{1, 716}}},
        {"an empty group leaves no gap", {1, -1, 1, -1, -1, -1, -1, -1, -1, -1}, {{1, 716}, {3, 647}}},
        {"entry 4 hides Button6, entry 5 shows Button5", {1, -1, -1, -1, -1, 1, -1, -1, -1, -1}, {{1, 716}, {5, 647}}},
        {"entry 7 alone shows Button8", {1, -1, -1, -1, -1, -1, -1, 1, -1, -1}, {{1, 716}, {8, 647}}},
        {"disabled buttons take their place", {0, 2, INT_MAX, -1, -1, -1, -1, -1, -1, -1},
         {{1, 716}, {2, 647}, {3, 578}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bar(c.entries), c.placed) << c.name;
}

TEST(SetupBar, GroupOnesGapIsTestedBeforeButton1sLookAndStopsAtTheFirstShownEntry)
{
    std::vector<std::string> steps;
    const std::array<int32_t, 10> entries{1, 1, -1, -1, -1, -1, -1, -1, -1, -1};
    core::LayOutSetupBar(800, [&](int k) { steps.push_back("read " + std::to_string(k)); return entries[size_t(k)]; },
                         [&](int row, int) { steps.push_back("place " + std::to_string(row)); },
                         [&](int row) { steps.push_back("look " + std::to_string(row)); });
    // The traced head: row 0 is placed, entry 1 is read for group one's gap, and row 0 is looked
    // at. Entry 1 is read again before row 1 is placed, row 1 is looked at, and then entry 8 is
    // read.
    const std::vector<std::string> head{"place 0", "read 1", "look 0", "read 1", "place 1", "look 1", "read 8"};
    ASSERT_GE(steps.size(), head.size());
    // Only the first head.size() steps are compared; the ASSERT above keeps that slice inside
    // steps.
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + long(head.size())), head);
}

}
