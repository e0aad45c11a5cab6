/*
 * Checks the pure layout of the commander overview: where a panel and its inner rectangles land,
 * how the window's size, buttons, hint and caption follow the number of panels shown, and how a
 * host count is clamped to one to three. Panels are chained, so each later call takes the previous
 * panel's Bottom() as its top and results are fed back in.
 */
#include "core/CommanderPanelGeometry.h"

#include <gtest/gtest.h>

namespace {

using core::PanelRect;

// The stored slot sizes (44 x 44 skills, 48 x 48 artefacts) give every panel 596 x 172.
TEST(CommanderPanelGeometry, PanelsStackUnderTheCaptionWithTheirRowsAndSlots)
{
    const core::CommanderPanelPlaces first = core::CommanderPanelLayout(20, 30, true, 44, 44, 48, 48);
    // With the caption the panel starts 3 below the given top of 30; the inner rectangles that
    // follow are relative to the panel.
    EXPECT_EQ(first.panel, (PanelRect{20, 33, 596, 172}));
    EXPECT_EQ(first.name, (PanelRect{5, 2, 586, 16}));
    EXPECT_EQ(first.level, (PanelRect{5, 19, 100, 16}));
    EXPECT_EQ(first.portrait, (PanelRect{5, 36, 100, 100}));
    EXPECT_EQ(first.control1, (PanelRect{5, 137, 100, 34}));
    EXPECT_EQ(first.classRow, (PanelRect{115, 19, 200, 16}));
    // Value rows are 16 high and 17 apart, leaving one pixel between neighbours.
    const int valueTops[8] = {36, 53, 70, 87, 104, 121, 138, 155};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(first.values[i], (PanelRect{115, valueTops[i], 200, 16})) << i;
    EXPECT_EQ(first.skills, (PanelRect{319, 19, 271, 16}));
    EXPECT_EQ(first.skillSlots[0], (PanelRect{380, 36, 44, 44}));
    EXPECT_EQ(first.skillSlots[1], (PanelRect{485, 36, 44, 44}));
    EXPECT_EQ(first.artifacts, (PanelRect{319, 81, 271, 20}));
    // The spacing comes to -2: neighbouring slots overlap.
    const int artifactLefts[6] = {317, 363, 409, 455, 501, 547};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(first.artifactSlots[i], (PanelRect{artifactLefts[i], 102, 48, 48})) << i;

    const core::CommanderPanelPlaces second = core::CommanderPanelLayout(20, first.panel.Bottom(), false, 44, 44, 48, 48);
    // Without the caption the gap is 5: the first panel ends at 33 + 172 = 205, so the second
    // starts at 210; it ends at 382, so the third starts at 387.
    EXPECT_EQ(second.panel, (PanelRect{20, 210, 596, 172}));
    const core::CommanderPanelPlaces third = core::CommanderPanelLayout(20, second.panel.Bottom(), false, 44, 44, 48, 48);
    EXPECT_EQ(third.panel, (PanelRect{20, 387, 596, 172}));
}

TEST(CommanderPanelGeometry, WindowGrowsWithThePanelsShown)
{
    const PanelRect caption{20, 14, 0, 16};
    const PanelRect panels[3] = {{20, 33, 596, 172}, {20, 210, 596, 172}, {20, 387, 596, 172}};
    const struct {
        int shown;
        int height;
        int button1Top;
    } cases[] = {{1, 247, 142}, {2, 424, 319}, {3, 601, 496}};
    for (const auto& c : cases) {
        const core::OverviewWindowPlaces w = core::OverviewWindowLayout(panels[0], panels[c.shown - 1], 64, 30, 17, caption);
        // 705 is the button's left 621 (panel right 616 + 5) + its width 64 + 20; the caption is
        // widened to 665 and the hint to 685.
        EXPECT_EQ(w.width, 705);
        EXPECT_EQ(w.height, c.height);
        EXPECT_EQ(w.button1, (PanelRect{621, c.button1Top, 64, 30}));
        EXPECT_EQ(w.button2, (PanelRect{621, c.button1Top + 35, 64, 30}));
        EXPECT_EQ(w.hint, (PanelRect{10, c.height - 25, 685, 17}));
        EXPECT_EQ(w.caption, (PanelRect{20, 14, 665, 16}));
    }
}

TEST(CommanderPanelGeometry, HostCountsOutsideOneToThreeAreClamped)
{
    // Both int32_t extremes clamp like any other count out of range.
    const int cases[][2] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {-5, 1}, {7, 3}, {INT32_MIN, 1}, {INT32_MAX, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(core::ShownCommanderPanels(c[0]), c[1]) << c[0];
}

}
