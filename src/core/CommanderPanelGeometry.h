#pragma once
#include <array>
#include <cstdint>

namespace core {

struct PanelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool operator==(const PanelRect&) const = default;
};

// Where the controls of one commander panel go, in the panel's own coordinates (the panel itself
// in the window's). The slot sizes come from the stored slot pictures; the rest is fixed.
struct CommanderPanelPlaces {
    PanelRect panel;
    PanelRect name;      // the name and both "alive" headings share it
    PanelRect level;     // and its value
    PanelRect portrait;
    PanelRect control1;  // the text under the portrait
    PanelRect classRow;  // and its value
    std::array<PanelRect, 8> values;  // Attack, Defense, HP, Speed, Damage, MagPow, MagRes, Shots
    PanelRect skills;
    std::array<PanelRect, 2> skillSlots;
    PanelRect artifacts;
    std::array<PanelRect, 6> artifactSlots;
};

// One panel below the caption line (the first) or below the panel before it.
CommanderPanelPlaces CommanderPanelLayout(int captionLeft, int aboveBottom, bool first, int skillSlotWidth,
                                          int skillSlotHeight, int artifactSlotWidth, int artifactSlotHeight);

struct OverviewWindowPlaces {
    int width = 0;
    int height = 0;
    PanelRect button1;
    PanelRect button2;
    PanelRect hint;
    PanelRect caption;
};

// The window around the shown panels: beside them the two buttons, under them the hint line;
// lastPanel is the lowest panel shown.
OverviewWindowPlaces OverviewWindowLayout(const PanelRect& firstPanel, const PanelRect& lastPanel, int buttonWidth,
                                          int buttonHeight, int hintHeight, const PanelRect& caption);

// The number of panels a host's count asks for, kept within the three the window holds.
int32_t ShownCommanderPanels(int32_t panelCount);

}
