/*
 * Works out the setup dialog's layout as plain numbers: row counts and panel heights from host
 * item counts, the caption and panel box of each list place, and the button bar's left edges.
 * SetupListGeometry takes the panels already placed from its context, so LT and RT must be placed
 * before LB, and RT before RB, for those to sit below them. LayOutSetupBar builds no controls: it
 * walks the SetupBar table from Button1 leftwards, group by group, and reports each shown button
 * through its callbacks.
 */
#include "core/SetupGeometry.h"

#include <algorithm>

namespace core {

// Rows are in placing order: Button1 (group 0) first, then groups 1 to 4, each group's rows next
// to each other. The group scan in LayOutSetupBar relies on that order.
const SetupBarRow SetupBar[10] = {
    {1, 0, 0, 203},  {2, 1, 1, 241}, {9, 8, 1, 280},  {3, 2, 2, 322}, {10, 9, 2, 361},
    {6, 4, 3, 402},  {5, 5, 3, 440}, {4, 3, 4, 483},  {7, 6, 4, 521}, {8, 7, 4, 559},
};

int32_t SetupRowCount(int32_t itemCount)
{
    // For example, -5 gives 0 and 5000 gives 1724.
    return std::clamp(itemCount, int32_t(0), SetupMaxRows);
}

int SetupPanelHeight(int32_t itemCount)
{
    // Each row takes 19 pixels, plus 3: 0 rows give 3, and the cap of 1724 rows gives 32759, which
    // is still below 32767.
    return 19 * SetupRowCount(itemCount) + 3;
}

SetupListFrame SetupListGeometry(SetupListPlace place, int32_t itemCount, const SetupListContext& c)
{
    const int w = c.pageWidth;
    // Integer halving: a width of 601 gives 300, the same as 600.
    const int half = w / 2;
    constexpr int CaptionHeight = 16;
    SetupListFrame frame;
    int captionTop = 10;
    switch (place) {
    case SetupListPlace::LT:
    case SetupListPlace::LB: {
        // LT pairs with RT, and LB pairs with RB: a right-hand neighbour of Type 1 or more halves
        // the width. With w = 600, a two-column LT gets caption {20, 10, 267, 16} and panel {10,
        // 26, 287, h}.
        const bool twoColumns = (place == SetupListPlace::LT ? c.rtType : c.rbType) > 0;
        if (place == SetupListPlace::LB) {
            // LB goes 4 pixels below LT's panel: an LT panel at top 26 with 3 items (height 60)
            // ends at 86, so LB's caption top is 90.
            captionTop = c.ltPanel.Bottom() + 4;
            // Only an empty RB lets LB move below a taller RT; a negative RB leaves them overlapping.
            if (c.rbType == 0 && c.rtType > 0 && c.rtPanel.height > c.ltPanel.height)
                captionTop = c.rtPanel.Bottom() + 6;
        }
        frame.caption = {20, captionTop, twoColumns ? half - 33 : w - 40, CaptionHeight};
        // The panel starts right under its 16-pixel caption, and its height comes from the clamped
        // count.
        frame.panel = {10, captionTop + CaptionHeight, twoColumns ? half - 13 : w - 20, SetupPanelHeight(itemCount)};
        break;
    }
    case SetupListPlace::RT:
    case SetupListPlace::RB:
        if (place == SetupListPlace::RB)
            captionTop = c.rtPanel.Bottom() + 4;
        frame.caption = {half + 13, captionTop, half - 32, CaptionHeight};
        frame.panel = {half + 3, captionTop + CaptionHeight, half - 12, SetupPanelHeight(itemCount)};
        break;
    }
    return frame;
}

void LayOutSetupBar(int clientWidth, const std::function<int32_t(int entry)>& entry,
                    const std::function<void(int row, int left)>& place, const std::function<void(int row)>& look)
{
    // This is Button1's left edge: with a client width of 800 it is placed at 716, and each later
    // button goes 64 pixels further left, plus any group gaps.
    int edge = clientWidth - SetupButtonWidth - 20;
    int row = 0;
    place(row, edge);
    // The gap of group 1 is settled before Button1's look.
    bool lookPending = true;
    for (int group = 1; group <= 4; ++group) {
        const int first = row + 1;
        int end = first;
        // Collects the group's rows [first, end), scanning on from the row after the previous
        // group's last row.
        while (end < 10 && SetupBar[end].group == group)
            ++end;
        // A group with at least one shown button leaves a 5-pixel gap before it. The test stops at
        // the first shown entry, so entries are read in table order only until one is shown.
        for (int r = first; r < end; ++r) {
            if (entry(SetupBar[r].entry) >= 0) {
                edge -= 5;
                break;
            }
        }
        // look(0) is called only once, after group 1's gap test, so Button1's look follows both
        // its place and that test.
        if (lookPending) {
            look(0);
            lookPending = false;
        }
        for (row = first; row < end; ++row) {
            if (entry(SetupBar[row].entry) < 0)
                continue;
            // Shown buttons are placed right to left: with both group-1 buttons shown and a start
            // of 716, the gap gives 711, then the buttons go at 647 and 583.
            edge -= SetupButtonWidth;
            place(row, edge);
            look(row);
        }
        // Leaves row at the group's last row, so the next group starts scanning at end; an empty
        // group leaves row where it was.
        row = end - 1;
    }
}

}
