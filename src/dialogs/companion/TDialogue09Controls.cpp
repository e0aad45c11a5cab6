/*
 * Holds the companion window's control table: one row per control with its name, class, parent
 * name, bounds and stored properties, handed out whole by CompanionControls. Rows are in creation
 * order, which is their z-order, and each parent row (MainPanel, Panel1, Panel2) comes before the
 * rows that name it. Text builds the shared label properties, and Value and Slot are the two
 * presets most rows reuse.
 */
#include "dialogs/companion/TDialogue09Controls.h"

#include "dialogs/companion/TDialogue09.h"

namespace dialogs {

namespace {

using ui::Alignment;
using ui::ControlClass;
using ui::StoredProps;
// Short names so the rows read as Panel, Image or Label; the single Animate and Edit rows spell
// out their class in full.
constexpr ControlClass Panel = ControlClass::Panel;
constexpr ControlClass Image = ControlClass::Image;
constexpr ControlClass Label = ControlClass::Label;

// Every label: fixed size, transparent, its text centred vertically.
constexpr StoredProps Text(Alignment alignment = Alignment::Left, bool visible = true, bool wordWrap = false,
                           std::string_view caption = {})
{
    // Designated initialisers must follow StoredProps' member order. Members not named here keep
    // StoredProps' defaults. TextLayout::Center gives the vertical centring, and autoSize false
    // keeps the stored size.
    return {.caption = caption, .visible = visible, .alignment = alignment, .layout = ui::TextLayout::Center,
            .autoSize = false, .wordWrap = wordWrap, .transparent = true};
}
// Right-aligned, visible and unwrapped, with "?" as the caption until something sets it; Label11
// to Label17 and Label20 use it.
constexpr StoredProps Value = Text(Alignment::Right, true, false, "?");
// Picture slots start hidden with their content centred.
constexpr StoredProps Slot{.visible = false, .center = true};

using C = ui::StoredControl<TDialogue09>;

// An empty parent puts the control on the form itself. Image15 has no row: Img(15 + k) for k = 1
// .. 6 are Image16 .. Image21, the next-level options, and ArtSlot(k) = Image21 + k are Image22 ..
// Image27, laid out in two rows of three. Image27..25 and Ico6..4 are listed in reverse, which
// changes only their z-order. For example, ArtSlot(4) is Image25 at x 320 in the second row.
// Panel1 and Panel2 start hidden, and ShowPanel reveals them. Button5 and Button6 share Button3
// and Button4's positions in their panels. Edit1 takes at most 31 characters.
const C Controls[] = {
    {"MainPanel", Panel, "", {8, 16, 665, 513}, {.parentColor = true}},
    {"BG", Image, "MainPanel", {0, 0, 641, 465}},
    {"Label1", Label, "MainPanel", {112, 8, 32, 13}, Text(Alignment::Center)},
    {"Button1", Image, "MainPanel", {376, 344, 65, 33}},
    {"Button2", Image, "MainPanel", {376, 304, 65, 33}},
    {"BMP", Image, "MainPanel", {16, 48, 100, 125}, Slot},
    {"Label2", Label, "MainPanel", {112, 24, 32, 13}, Text()},
    {"Label3", Label, "MainPanel", {112, 40, 32, 13}, Text()},
    {"Label4", Label, "MainPanel", {112, 56, 32, 13}, Text()},
    {"Label5", Label, "MainPanel", {112, 72, 32, 13}, Text()},
    {"Label6", Label, "MainPanel", {112, 88, 32, 13}, Text()},
    {"Label7", Label, "MainPanel", {112, 104, 32, 13}, Text()},
    {"Label8", Label, "MainPanel", {112, 120, 32, 13}, Text()},
    {"Label9", Label, "MainPanel", {112, 136, 32, 13}, Text()},
    {"Label10", Label, "MainPanel", {8, 176, 32, 17}, Text(Alignment::Center, true, true)},
    {"Label11", Label, "MainPanel", {152, 40, 32, 13}, Value},
    {"Label12", Label, "MainPanel", {152, 56, 32, 13}, Value},
    {"Label13", Label, "MainPanel", {152, 72, 32, 13}, Value},
    {"Label14", Label, "MainPanel", {152, 88, 32, 13}, Value},
    {"Label15", Label, "MainPanel", {152, 104, 32, 13}, Value},
    {"Label16", Label, "MainPanel", {152, 120, 32, 13}, Value},
    {"Label17", Label, "MainPanel", {152, 136, 32, 13}, Value},
    {"Image1", Image, "MainPanel", {24, 200, 44, 44}, Slot},
    {"Image2", Image, "MainPanel", {72, 200, 44, 44}, Slot},
    {"Image3", Image, "MainPanel", {120, 200, 44, 44}, Slot},
    {"Image4", Image, "MainPanel", {168, 200, 44, 44}, Slot},
    {"Image5", Image, "MainPanel", {216, 200, 44, 44}, Slot},
    {"Image6", Image, "MainPanel", {264, 200, 44, 44}, Slot},
    {"Image7", Image, "MainPanel", {24, 272, 44, 44}, Slot},
    {"Image8", Image, "MainPanel", {72, 272, 44, 44}, Slot},
    {"Image9", Image, "MainPanel", {120, 272, 44, 44}, Slot},
    {"Image10", Image, "MainPanel", {168, 272, 44, 44}, Slot},
    {"Image11", Image, "MainPanel", {216, 272, 44, 44}, Slot},
    {"Image12", Image, "MainPanel", {264, 272, 44, 44}, Slot},
    {"Hint", Label, "MainPanel", {8, 408, 32, 13}, Text(Alignment::Center)},
    {"Label21", Label, "MainPanel", {120, 152, 32, 13}, Text()},
    {"Label20", Label, "MainPanel", {152, 152, 32, 13}, Value},
    {"Label23", Label, "MainPanel", {160, 8, 32, 13}, Text(Alignment::Left, false)},
    {"Label24", Label, "MainPanel", {200, 8, 32, 13}, Text(Alignment::Right, false)},
    {"Label25", Label, "MainPanel", {144, 24, 32, 13}, Text(Alignment::Right)},
    {"Label26", Label, "MainPanel", {224, 16, 32, 13}, Text(Alignment::Right)},
    {"Label27", Label, "MainPanel", {192, 24, 32, 13}, Text()},
    {"Image13", Image, "MainPanel", {280, 104, 41, 41}, Slot},
    {"Image14", Image, "MainPanel", {328, 104, 41, 41}, Slot},
    {"Label30", Label, "MainPanel", {24, 184, 32, 13}, Text(Alignment::Center)},
    {"Label31", Label, "MainPanel", {24, 256, 32, 13}, Text(Alignment::Center)},
    {"Label33", Label, "MainPanel", {24, 320, 32, 13}, Text()},
    {"Label34", Label, "MainPanel", {64, 320, 32, 13}, Text(Alignment::Right)},
    {"Label35", Label, "MainPanel", {24, 336, 32, 13}, Text()},
    {"Label36", Label, "MainPanel", {64, 336, 32, 13}, Text(Alignment::Right)},
    {"Label37", Label, "MainPanel", {128, 344, 89, 25}, Text(Alignment::Center, false, true)},
    {"Image16", Image, "MainPanel", {24, 360, 44, 44}, Slot},
    {"Image17", Image, "MainPanel", {72, 360, 44, 44}, Slot},
    {"Image18", Image, "MainPanel", {120, 360, 44, 44}, Slot},
    {"Image19", Image, "MainPanel", {168, 360, 44, 44}, Slot},
    {"Image20", Image, "MainPanel", {216, 360, 44, 44}, Slot},
    {"Image21", Image, "MainPanel", {264, 360, 44, 44}, Slot},
    {"Label38", Label, "MainPanel", {168, 336, 32, 13}, Text(Alignment::Center)},
    {"Image22", Image, "MainPanel", {320, 160, 44, 44}, Slot},
    {"Image23", Image, "MainPanel", {368, 160, 44, 44}, Slot},
    {"Image24", Image, "MainPanel", {416, 160, 44, 44}, Slot},
    {"Image27", Image, "MainPanel", {416, 208, 44, 44}, Slot},
    {"Image26", Image, "MainPanel", {368, 208, 44, 44}, Slot},
    {"Image25", Image, "MainPanel", {320, 208, 44, 44}, Slot},
    {"Label39", Label, "MainPanel", {280, 88, 32, 13}, Text(Alignment::Center)},
    {"Label40", Label, "MainPanel", {376, 144, 32, 13}, Text(Alignment::Center)},
    {"Ico1", Image, "MainPanel", {320, 256, 20, 20}, {.visible = false, .transparent = true}},
    {"Ico2", Image, "MainPanel", {344, 256, 20, 20}, {.visible = false, .transparent = true}},
    {"Ico3", Image, "MainPanel", {368, 256, 20, 20}, {.visible = false, .transparent = true}},
    {"Ico6", Image, "MainPanel", {440, 256, 20, 20}, {.visible = false, .transparent = true}},
    {"Ico5", Image, "MainPanel", {416, 256, 20, 20}, {.visible = false, .transparent = true}},
    {"Ico4", Image, "MainPanel", {392, 256, 20, 20}, {.visible = false, .transparent = true}},
    {"AVI", ControlClass::Animate, "MainPanel", {24, 56, 100, 125}, {.visible = false, .transparent = false, .center = true}},
    {"Panel1", Panel, "", {528, 8, 177, 137}, {.visible = false}},
    {"BG1", Image, "Panel1", {0, 0, 153, 105}},
    {"Label19", Label, "Panel1", {16, 16, 113, 57}, Text(Alignment::Center, true, true)},
    {"Button3", Image, "Panel1", {0, 104, 65, 33}},
    {"Button4", Image, "Panel1", {88, 104, 65, 33}},
    {"Panel2", Panel, "", {528, 152, 177, 137}, {.visible = false}},
    {"BG2", Image, "Panel2", {0, 0, 153, 105}},
    {"Button6", Image, "Panel2", {88, 104, 65, 33}},
    {"Button5", Image, "Panel2", {0, 104, 65, 33}},
    {"Label22", Label, "Panel2", {8, 8, 153, 25}, Text(Alignment::Center, true, true)},
    {"Edit1", ControlClass::Edit, "Panel2", {8, 56, 121, 19},
     {.parentColor = true, .maxLength = 31, .border = false, .autoSelect = false}},
};

}

// The span views a namespace-scope array that lives for the whole program, so callers may keep it.
std::span<const ui::StoredControl<TDialogue09>> CompanionControls()
{
    // The array converts to a span whose size is the row count.
    return Controls;
}

}
