/*
 * Computes fixed pixel layouts for the commander overview. CommanderPanelLayout stacks one panel's
 * pieces top down, each one pixel below or beside the piece it follows. OverviewWindowLayout sizes
 * the window from the first and last panels, and ShownCommanderPanels limits how many panels are
 * laid out. Each panel needs the bottom of the panel above before the window can be placed.
 */
#include "core/CommanderPanelGeometry.h"

#include <algorithm>

namespace core {

CommanderPanelPlaces CommanderPanelLayout(int captionLeft, int aboveBottom, bool first, int skillSlotWidth,
                                          int skillSlotHeight, int artifactSlotWidth, int artifactSlotHeight)
{
    CommanderPanelPlaces p;
    p.panel.left = captionLeft;
    // The first panel sits 3 pixels below the caption, and each later panel 5 pixels below the one
    // above it.
    p.panel.top = aboveBottom + (first ? 3 : 5);
    // The name's width waits until the panel width is known, and the portrait's top waits for the
    // level row. Example: name ends at 18 and level spans 19 to 35, so the portrait starts at 36.
    p.name = {5, 2, 0, 16};
    p.portrait = {5, 0, 100, 100};
    p.level = {5, p.name.Bottom() + 1, p.portrait.width, 16};
    p.portrait.top = p.level.Bottom() + 1;
    p.classRow = {p.portrait.Right() + 10, p.level.top, 200, 16};
    int above = p.classRow.Bottom();
    for (PanelRect& row : p.values) {
        row = {p.classRow.left, above + 1, 200, 16};
        above = row.Bottom();
    }
    p.skills = {p.classRow.Right() + 4, p.classRow.top, 271, 16};
    // Integer division toward zero, as the layout always had it.
    const int s = (p.skills.width - 2 * skillSlotWidth) / 3;
    // Example: a skill slot width of 44 gives s = (271 - 88) / 3 = 61, so the two slots start 61
    // and 166 pixels right of skills.left.
    p.skillSlots[0] = {p.skills.left + s, p.skills.Bottom() + 1, skillSlotWidth, skillSlotHeight};
    p.skillSlots[1] = {p.skillSlots[0].Right() + s, p.skillSlots[0].top, skillSlotWidth, skillSlotHeight};
    p.artifacts = {p.skills.left, p.skillSlots[0].Bottom() + 1, 271, 20};
    // Example: an artifact slot width of 40 gives a = (271 - 240) / 7 = 4, cut toward zero.
    const int a = (p.artifacts.width - 6 * artifactSlotWidth) / 7;
    int left = p.artifacts.left + a;
    for (PanelRect& slot : p.artifactSlots) {
        slot = {left, p.artifacts.Bottom() + 1, artifactSlotWidth, artifactSlotHeight};
        left = slot.Right() + a;
    }
    const PanelRect& shots = p.values.back();
    p.panel.height = shots.Bottom() + 1;
    p.panel.width = p.artifacts.Right() + 6;
    // control1 fills the space from under the portrait to the bottom of the Shots row. With the
    // fixed sizes the portrait ends at 136 and Shots at 171, so it is 34 high; it goes negative if
    // the portrait reaches lower.
    p.control1 = {p.portrait.left, p.portrait.Bottom() + 1, p.portrait.width, 0};
    p.control1.height = shots.Bottom() - p.control1.top;
    p.name.width = p.panel.width - 10;
    return p;
}

OverviewWindowPlaces OverviewWindowLayout(const PanelRect& firstPanel, const PanelRect& lastPanel, int buttonWidth,
                                          int buttonHeight, int hintHeight, const PanelRect& caption)
{
    OverviewWindowPlaces w;
    w.width = firstPanel.width + buttonWidth + 45;
    w.height = lastPanel.Bottom() + 42;
    // The two buttons stack to the right of the panels, 5 pixels apart, and the lower one ends 40
    // pixels above the window's bottom edge.
    w.button1 = {firstPanel.Right() + 5, w.height - buttonHeight - buttonHeight - 45, buttonWidth, buttonHeight};
    w.button2 = {w.button1.left, w.button1.Bottom() + 5, buttonWidth, buttonHeight};
    w.hint = {10, w.height - hintHeight - 8, w.width - 20, hintHeight};
    w.caption = {caption.left, caption.top, w.width - 40, caption.height};
    return w;
}

int32_t ShownCommanderPanels(int32_t panelCount)
{
    // A count of zero or less still shows one panel, and more than three shows three.
    return std::clamp<int32_t>(panelCount, 1, 3);
}

}
