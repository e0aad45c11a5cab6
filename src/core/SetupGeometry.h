#pragma once
#include <cstdint>
#include <functional>

namespace core {

// Where the setup dialog's lists and button bar go. Pure figures, so that every worked case can be
// checked without a window.

// A list never has more rows than this: the panel of 19n + 3 pixels then still fits a window's
// 16-bit coordinates, and a damaged count cannot build controls until memory runs out.
constexpr int32_t SetupMaxRows = 1724;

// A host count as the layout uses it: negative counts 0, a huge one the most rows a panel holds.
int32_t SetupRowCount(int32_t itemCount);

// The height of a list panel of that many rows (host count, clamped).
int SetupPanelHeight(int32_t itemCount);

struct SetupBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Bottom() const { return top + height; }
    bool operator==(const SetupBox&) const = default;
};

// The four list places, in build order.
enum class SetupListPlace { LT, RT, LB, RB };

// What placing a list needs besides its own count: the page panel's width, the two other types it
// looks at (LT and LB look at their right-hand neighbour, LB also at RT) and the panels placed before it.
struct SetupListContext {
    int pageWidth = 0;
    int32_t rtType = 0;
    int32_t rbType = 0;
    SetupBox ltPanel;
    SetupBox rtPanel;
};

struct SetupListFrame {
    SetupBox caption;
    SetupBox panel;
};

// The caption and panel of a shown list (Type 1 or more).
SetupListFrame SetupListGeometry(SetupListPlace place, int32_t itemCount, const SetupListContext& context);

// The button bar, built from the bottom-right corner leftwards. A row of the bar: the button's
// number, the ButtonsStates entry that governs it, its group (0 for Button1) and the line of its
// logged fault.
struct SetupBarRow {
    int button;
    int entry;
    int group;
    int faultLine;
};
extern const SetupBarRow SetupBar[10];

constexpr int SetupButtonWidth = 64;
constexpr int SetupButtonHeight = 30;

// Lays out the bar: for each row in placing order, place(row, left) for a shown button, in the
// order the bar's steps take them, with entry(k) read as the bar reads it (the gap tests read
// the entries of a group in table order until one is shown). Button1 is always placed. A button
// whose entry is negative is not placed; look(row) follows place(row) for every placed button.
void LayOutSetupBar(int clientWidth, const std::function<int32_t(int entry)>& entry,
                    const std::function<void(int row, int left)>& place, const std::function<void(int row)>& look);

}
