/*
 * Builds a window of three commander panels from stored control rows, then takes it through read,
 * caption, layout, draw and fill steps split by a part number. The constructor creates every
 * control and the three panels through BuildPanel, resolves their pointers into panels_ and wires
 * the two strip buttons to set Result. ReadOwnSection reads the border colour, then the panel
 * count into shown_, which bounds every later per-panel loop; BuildContent lays the shown panels
 * out one under another and sizes the window from the first and last. Draw frames and divides the
 * panels on the background, FillCommanderPanel1 fills only the first panel from the host record,
 * and TakeResult copies Result out.
 */
#include "dialogs/companion/TDialogue14.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "core/CommanderPanelGeometry.h"
#include "dialogs/companion/SlotFrame.h"
#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/HostAddress.h"
#include "foundation/PictureLoader.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Canvas.h"
#include "ui/Font.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/IniFile.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/StoredControl.h"

namespace dialogs {

namespace {

using ui::ControlClass;
using Row = ui::StoredControl<TDialogue14>;

// The stored client size; the content step sizes the window to its panels.
constexpr int StoredWidth = 1028;
constexpr int StoredHeight = 722;

// Fixed controls: the background clears the hint line on mouse move and each button shows its own
// hint there.
const Row FormControls[] = {
    {"BG", ControlClass::Image, "", {0, 0, StoredWidth, StoredHeight}, {}, {.mouseMove = &TDialogue14::BGMouseMove}},
    {"CaptionLabel", ControlClass::Label, "", {20, 14, 985, 16},
     {.alignment = ui::Alignment::Center, .layout = ui::TextLayout::Center, .autoSize = false, .transparent = true}},
    {"HintLabel", ControlClass::Label, "", {10, 697, 1008, 17},
     {.alignment = ui::Alignment::Center, .layout = ui::TextLayout::Center, .autoSize = false, .transparent = true}},
    {"Button1", ControlClass::Image, "", {621, 600, 64, 30}, {}, {.mouseMove = &TDialogue14::Button1MouseMove}},
    {"Button2", ControlClass::Image, "", {621, 635, 64, 30}, {}, {.mouseMove = &TDialogue14::Button2MouseMove}},
};

// Name suffixes and order of the eight value rows: panel 2's first pair is Label_Commander2Attack
// and Label_Commander2AttackValue, and the order matches headings, values and the caption entries.
const char* const ValueRows[8] = {"Attack", "Defense", "HP", "Speed", "Damage", "MagPow", "MagRes", "Shots"};

// Fixed-size transparent label, centred vertically; a heading and its value share one box, told
// apart by left and right alignment.
ui::StoredProps LabelProps(ui::Alignment alignment, bool wordWrap = false)
{
    return {.alignment = alignment, .layout = ui::TextLayout::Center, .autoSize = false, .wordWrap = wordWrap,
            .transparent = true};
}

// The text lines of a panel's headings, their labels and the message line of panel 1; panels 2
// and 3 log theirs at the offsets that follow.
struct PanelCaption {
    size_t line;
    int messageLine;
};
constexpr PanelCaption Captions[] = {{65, 1147}, {66, 1155}, {64, 1163}, {53, 1171}, {54, 1179},
                                     {55, 1187}, {56, 1195}, {57, 1203}, {58, 1211}, {59, 1219},
                                     {60, 1227}, {76, 1235}, {77, 1243}, {98, 1251}};
constexpr int CaptionLineOffsets[3] = {0, 117, 235};

// Every commander font group shares this style, face and colour; only the key prefix differs.
const FontGroup CommanderGroup(const char* prefix)
{
    return {prefix, "Bold", "MS Sans Serif", 0xDFF0FF};
}

}

TDialogue14::TDialogue14(HWND parent, FrameContext& frame, const CommanderPanels* record, int32_t& result)
    : form_(MakeDialogForm(parent, "Dialogue14", "Vorn: Dialogue14")), record_(record), result_(result)
{
    // Controls are built at the stored size before any Find, which needs them to exist.
    form_->SetClientSize(StoredWidth, StoredHeight);
    ui::BuildStoredControls(*form_, std::span<const Row>(FormControls), *this);
    // All three panels are always built; the ones past the shown count are hidden in BuildContent.
    for (int number = 1; number <= 3; ++number)
        BuildPanel(number);
    BG = &form_->Find<ui::Image>("BG");
    CaptionLabel = &form_->Find<ui::Label>("CaptionLabel");
    HintLabel = &form_->Find<ui::Label>("HintLabel");
    Button1 = &form_->Find<ui::Image>("Button1");
    Button2 = &form_->Find<ui::Image>("Button2");
    LOD1 = &AddArchiveReader(*form_);
    // Button1 sets Result to 1 and Button2 to 0, through strips 0 and 1.
    WireStripButton(*Button1, frame.Strip(0), frame, *this, [this] { Result = 1; }, true);
    WireStripButton(*Button2, frame.Strip(1), frame, *this, [this] { Result = 0; }, true);
}

TDialogue14::~TDialogue14() = default;

void TDialogue14::BuildPanel(int number)
{
    const std::string n = std::to_string(number);
    // The rows hold string_views into names; a deque keeps each added string in place as more are
    // appended, so the views stay valid until BuildStoredControls has read them.
    std::deque<std::string> names;
    const auto name = [&](const std::string& text) -> std::string_view { return names.emplace_back(text); };
    const std::string_view panel = name("Commander" + n + "Panel");
    const std::string label = "Label_Commander" + n;
    // The stored top is 33 + 177 per earlier panel, 210 for panel 2 and 387 for panel 3;
    // LayOutPanel replaces it for shown panels.
    std::vector<Row> rows{
        {panel, ControlClass::Panel, "", {20, 33 + 177 * (number - 1), 596, 172}, {}},
        {name("Commander" + n + "PanelImage"), ControlClass::Image, panel, {0, 0, 596, 172}, {},
         {.mouseMove = &TDialogue14::BGMouseMove}},
        {name(label + "Name"), ControlClass::Label, panel, {5, 2, 586, 16}, LabelProps(ui::Alignment::Center)},
        {name(label + "Alive1"), ControlClass::Label, panel, {5, 2, 586, 16}, LabelProps(ui::Alignment::Left)},
        {name(label + "Alive2"), ControlClass::Label, panel, {5, 2, 586, 16}, LabelProps(ui::Alignment::Right)},
        {name(label + "Level"), ControlClass::Label, panel, {5, 19, 100, 16}, LabelProps(ui::Alignment::Left)},
        {name(label + "LevelValue"), ControlClass::Label, panel, {5, 19, 100, 16}, LabelProps(ui::Alignment::Right)},
        {name("Commander" + n + "Portrait"), ControlClass::Image, panel, {5, 36, 100, 100}, {.center = true}},
        {name(label + "Control1"), ControlClass::Label, panel, {5, 137, 100, 34}, LabelProps(ui::Alignment::Center, true)},
        {name(label + "Class"), ControlClass::Label, panel, {115, 19, 200, 16}, LabelProps(ui::Alignment::Left, true)},
        {name(label + "ClassValue"), ControlClass::Label, panel, {115, 19, 200, 16},
         LabelProps(ui::Alignment::Right, true)},
    };
    for (const char* row : ValueRows) {
        rows.push_back({name(label + row), ControlClass::Label, panel, {115, 36, 200, 16}, LabelProps(ui::Alignment::Left)});
        rows.push_back({name(label + row + "Value"), ControlClass::Label, panel, {115, 36, 200, 16},
                        LabelProps(ui::Alignment::Right)});
    }
    rows.push_back({name(label + "Skills"), ControlClass::Label, panel, {319, 19, 271, 16}, LabelProps(ui::Alignment::Center)});
    for (int i = 1; i <= 2; ++i)
        rows.push_back({name("Commander" + n + "SkillImage" + std::to_string(i)), ControlClass::Image, panel,
                        {319, 36, 44, 44}, {.center = true}, {.mouseMove = &TDialogue14::Commander1SkillImage1MouseMove}});
    rows.push_back(
        {name(label + "Artifacts"), ControlClass::Label, panel, {319, 81, 271, 20}, LabelProps(ui::Alignment::Center)});
    // The six artefact slots start hidden.
    for (int i = 1; i <= 6; ++i)
        rows.push_back({name("Commander" + n + "ArtifactImage" + std::to_string(i)), ControlClass::Image, panel,
                        {319, 102, 48, 48}, {.visible = false, .center = true},
                        {.mouseMove = &TDialogue14::Commander1SkillImage1MouseMove}});
    ui::BuildStoredControls(*form_, std::span<const Row>(rows), *this);

    // Pointers are resolved by the same names just built, so panels_[number - 1] matches this
    // panel's controls.
    CommanderPanel& p = panels_[number - 1];
    const auto labelOf = [&](const std::string& suffix) { return &form_->Find<ui::Label>(label + suffix); };
    p.panel = &form_->Find<ui::Panel>(std::string(panel));
    p.picture = &form_->Find<ui::Image>("Commander" + n + "PanelImage");
    p.name = labelOf("Name");
    p.alive1 = labelOf("Alive1");
    p.alive2 = labelOf("Alive2");
    p.level = labelOf("Level");
    p.levelValue = labelOf("LevelValue");
    p.portrait = &form_->Find<ui::Image>("Commander" + n + "Portrait");
    p.control1 = labelOf("Control1");
    p.classHeading = labelOf("Class");
    p.classValue = labelOf("ClassValue");
    for (size_t i = 0; i < 8; ++i) {
        p.headings[i] = labelOf(ValueRows[i]);
        p.values[i] = labelOf(std::string(ValueRows[i]) + "Value");
    }
    p.skills = labelOf("Skills");
    p.artifacts = labelOf("Artifacts");
    for (size_t i = 0; i < 2; ++i)
        p.skillSlots[i] = &form_->Find<ui::Image>("Commander" + n + "SkillImage" + std::to_string(i + 1));
    for (size_t i = 0; i < 6; ++i)
        p.artifactSlots[i] = &form_->Find<ui::Image>("Commander" + n + "ArtifactImage" + std::to_string(i + 1));
}

void TDialogue14::ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame)
{
    if (part == 0) {
        // Part 0 only reads the border colour, defaulting to the same gold the companion window's
        // labels use.
        BorderColor = ini.ReadInteger(frame.Profile().section, "BorderColor", 0x4EC5DA);
        return;
    }
    // The count decides which panels get fonts, layout, captions and frames; a count the window
    // cannot show is taken as the nearest it can.
    foundation::ProcessHostMemory memory;
    // The panel count is read straight from the host record; every later loop over panels stops at
    // shown_.
    shown_ = core::ShownCommanderPanels(
        int32_t(memory.Read32(foundation::HostAddress(record_), offsetof(CommanderPanels, PanelCount))));
    frame.ReadFormFont(ini, *form_, "");
    ui::Font caption = CaptionLabel->Font();
    frame.ReadFontGroup(ini, CommanderGroup("Caption_"), caption, form_->PixelsPerInch());
    CaptionLabel->SetFont(caption);
    // Fonts are read only for the shown panels; hidden ones keep their stored fonts.
    for (int i = 0; i < shown_; ++i)
        ReadPanelFonts(ini, frame, panels_[i]);
}

// Four groups are read; the second alive label, the eight headings and the class heading copy the
// level font, and the values and class value copy the level-value font.
void TDialogue14::ReadPanelFonts(const ui::IniFile& ini, FrameContext& frame, CommanderPanel& p)
{
    const auto group = [&](const char* prefix, ui::Label& label) {
        ui::Font font = label.Font();
        frame.ReadFontGroup(ini, CommanderGroup(prefix), font, form_->PixelsPerInch());
        label.SetFont(font);
    };
    group("CommanderName_", *p.name);
    group("CommanderAlive_", *p.alive1);
    p.alive2->SetFont(p.alive1->Font());
    group("CommanderChar_", *p.level);
    group("CommanderCharVal_", *p.levelValue);
    for (size_t i = 0; i < 8; ++i) {
        p.headings[i]->SetFont(p.level->Font());
        p.values[i]->SetFont(p.levelValue->Font());
    }
    p.classHeading->SetFont(p.level->Font());
    p.classValue->SetFont(p.levelValue->Font());
}

void TDialogue14::BuildContent(FrameContext& frame)
{
    CaptionLabel->SetBounds(20, 14, CaptionLabel->Width(), 16);
    // In order, because each panel is placed under the bottom of the one before.
    for (int i = 0; i < shown_; ++i)
        LayOutPanel(i, frame);
    const core::PanelRect first = {panels_[0].panel->Left(), panels_[0].panel->Top(), panels_[0].panel->Width(),
                                   panels_[0].panel->Height()};
    // The last shown panel, at shown_ - 1, so at least one panel has to be shown.
    const ui::Panel& lastPanel = *panels_[shown_ - 1].panel;
    const core::PanelRect last = {lastPanel.Left(), lastPanel.Top(), lastPanel.Width(), lastPanel.Height()};
    const core::OverviewWindowPlaces window = core::OverviewWindowLayout(
        first, last, Button1->Width(), Button1->Height(), HintLabel->Height(),
        {CaptionLabel->Left(), CaptionLabel->Top(), CaptionLabel->Width(), CaptionLabel->Height()});
    // Panels beyond the count are hidden, though Draw still copies the background into their
    // pictures.
    for (int i = shown_; i < 3; ++i)
        panels_[i].panel->Hide();
    // The window takes the width and height the overview layout gives from the first and last
    // panel rects, the button size, hint height and caption.
    form_->SetClientSize(window.width, window.height);
    const auto place = [](ui::Control& control, const core::PanelRect& r) { control.SetBounds(r.left, r.top, r.width, r.height); };
    place(*Button1, window.button1);
    place(*Button2, window.button2);
    place(*HintLabel, window.hint);
    place(*CaptionLabel, window.caption);
}

void TDialogue14::LayOutPanel(int index, FrameContext& frame)
{
    CommanderPanel& p = panels_[index];
    // The first panel is placed under the caption, each other under the previous panel's bottom.
    const int above = index == 0 ? CaptionLabel->Top() + CaptionLabel->Height()
                                 : panels_[index - 1].panel->Top() + panels_[index - 1].panel->Height();
    const core::CommanderPanelPlaces places = core::CommanderPanelLayout(
        CaptionLabel->Left(), above, index == 0, p.skillSlots[0]->Width(), p.skillSlots[0]->Height(),
        p.artifactSlots[0]->Width(), p.artifactSlots[0]->Height());
    const auto place = [](ui::Control& control, const core::PanelRect& r) { control.SetBounds(r.left, r.top, r.width, r.height); };
    place(*p.panel, places.panel);
    // The panel picture covers the whole panel from its corner.
    place(*p.picture, {0, 0, places.panel.width, places.panel.height});
    // Name and both alive labels share one box, told apart by their centre, left and right
    // alignment.
    for (ui::Label* label : {p.name, p.alive1, p.alive2})
        place(*label, places.name);
    place(*p.level, places.level);
    place(*p.levelValue, places.level);
    place(*p.portrait, places.portrait);
    place(*p.classHeading, places.classRow);
    place(*p.classValue, places.classRow);
    for (size_t i = 0; i < 8; ++i) {
        place(*p.headings[i], places.values[i]);
        place(*p.values[i], places.values[i]);
    }
    place(*p.skills, places.skills);
    for (size_t i = 0; i < 2; ++i) {
        ui::Image& slot = *p.skillSlots[i];
        place(slot, places.skillSlots[i]);
        // The frame pictures come with the first slot placed, before any slot is painted.
        if (index == 0 && i == 0) {
            LoadSlotFrame(frame, SkillFrameBitmap, "Panel6.bmp", 44, BorderColor, 613);
            LoadSlotFrame(frame, ArtifactFrameBitmap, "Panel7.bmp", 48, BorderColor, 629);
        }
        // Every skill slot starts shown, disabled and framed; FillCommanderPanel1 enables panel
        // 1's loaded ones.
        slot.Show();
        slot.SetEnabled(false);
        slot.Canvas().Draw(0, 0, SkillFrameBitmap);
    }
    place(*p.artifacts, places.artifacts);
    // Artefact slots are placed but their visibility is left as built.
    for (size_t i = 0; i < 6; ++i)
        place(*p.artifactSlots[i], places.artifactSlots[i]);
    place(*p.control1, places.control1);
}

void TDialogue14::PlaceControls(FrameContext&)
{
    BG->SetBounds(0, 0, form_->ClientWidth(), form_->ClientHeight());
}

void TDialogue14::BuildOwnStep(int part, FrameContext& frame)
{
    if (part == 0) {
        Button1->SetHint(frame.TxtResLine(84, 1128));
        Button2->SetHint(frame.TxtResLine(11, 1135));
        for (int i = 0; i < shown_; ++i)
            CaptionPanel(i, frame);
        return;
    }
    foundation::ProcessHostMemory memory;
    const uintptr_t record = foundation::HostAddress(record_);
    CaptionLabel->SetCaption(memory.ReadTextOrEmpty(memory.ReadPointer(record, offsetof(CommanderPanels, Caption))));
    FillCommanderPanel1(frame);
}

void TDialogue14::TakeLine(FrameContext& frame, size_t n, int messageLine, std::initializer_list<ui::Label*> labels)
{
    // A missing line keeps the stored caption.
    if (n >= frame.TxtRes().size()) {
        frame.TxtResLine(n, messageLine);
        return;
    }
    // All labels of one entry take the same text, as the two alive labels do.
    for (ui::Label* label : labels)
        label->SetCaption(frame.TxtRes()[n]);
}

void TDialogue14::CaptionPanel(int index, FrameContext& frame)
{
    const CommanderPanel& p = panels_[index];
    const std::vector<std::initializer_list<ui::Label*>> labels{
        {p.alive1, p.alive2}, {p.level},     {p.classHeading}, {p.headings[0]}, {p.headings[1]},
        {p.headings[2]},      {p.headings[3]}, {p.headings[4]}, {p.headings[5]}, {p.headings[6]},
        {p.headings[7]},      {p.skills},    {p.artifacts},    {p.control1}};
    for (size_t i = 0; i < std::size(Captions); ++i)
        TakeLine(frame, Captions[i].line, Captions[i].messageLine + CaptionLineOffsets[index], labels[i]);
}

void TDialogue14::Draw(FrameContext&)
{
    ui::Canvas& background = BG->Canvas();
    // This first pass covers all three panels, shown or not.
    for (const CommanderPanel& p : panels_) {
        const int left = p.panel->Left();
        const int top = p.panel->Top();
        const int width = p.panel->Width();
        const int height = p.panel->Height();
        // One row taller than the panel, as the background behind it runs on.
        ui::Canvas& picture = p.picture->Canvas();
        picture.CopyRect({0, 0, width, height + 1}, background, {left, top, left + width, top + height + 1});
        // The artefact frame is painted onto the panel picture at each artefact slot's bounds, and
        // skipped while the frame bitmap is empty.
        for (const ui::Image* slot : p.artifactSlots) {
            if (ArtifactFrameBitmap.Empty())
                continue;
            const ui::Rect target{slot->Left(), slot->Top(), slot->Left() + slot->Width(), slot->Top() + slot->Height()};
            picture.CopyRect(target, ArtifactFrameBitmap.Canvas(), {0, 0, slot->Width(), slot->Height()});
        }
    }
    // Frames go only around shown panels: black one pixel out, the border colour two out, the same
    // geometry as the companion window's two-colour frame.
    for (int i = 0; i < shown_; ++i) {
        const CommanderPanel& p = panels_[i];
        const int l = p.panel->Left();
        const int t = p.panel->Top();
        const int w = p.panel->Width();
        const int h = p.panel->Height();
        background.Brush().style = ui::BrushStyle::Clear;
        background.Pen() = {ui::Colors::Black, ui::PenStyle::Solid, 1};
        background.Rectangle(l - 1, t - 1, l + w + 2, t + h + 2);
        background.Pen().color = BorderColor;
        background.Rectangle(l - 2, t - 2, l + w + 1, t + h + 1);
        // The divider between the portrait column and the value rows.
        ui::Canvas& picture = p.picture->Canvas();
        // With the level label at 5 and 100 wide, x = 105: a border-colour line at 109 and a black
        // one at 110, one row lower.
        const int x = p.level->Left() + p.level->Width();
        const int top1 = p.level->Top();
        const int bottom = p.headings[7]->Top() + p.headings[7]->Height();
        picture.Brush().style = ui::BrushStyle::Clear;
        picture.Pen() = {BorderColor, ui::PenStyle::Solid, 1};
        picture.MoveTo(x + 4, top1);
        picture.LineTo(x + 4, bottom - 1);
        picture.Pen().color = ui::Colors::Black;
        picture.MoveTo(x + 5, top1 + 1);
        picture.LineTo(x + 5, bottom);
    }
}

void TDialogue14::FillCommanderPanel1(FrameContext& frame)
{
    foundation::ProcessHostMemory memory;
    const uintptr_t record = foundation::HostAddress(record_);
    // Reads a button's enabled flag from the record, enables it accordingly and paints the normal
    // or disabled cell of its strip.
    const auto face = [&](ui::Image& button, size_t strip, size_t enabledField) {
        const bool enabled = memory.Read32(record, enabledField) != 0;
        button.SetEnabled(enabled);
        PaintStripCell(button, frame.Strip(strip), enabled ? StripCell::Normal : StripCell::Disabled);
    };
    face(*Button1, 0, offsetof(CommanderPanels, Button1Enabled));
    face(*Button2, 1, offsetof(CommanderPanels, Button2Enabled));

    CommanderPanel& p = panels_[0];
    // info points to the first commander's data; text returns a pointer field, number a 32-bit
    // field as decimal text.
    const uintptr_t info = memory.ReadPointer(record, offsetof(CommanderPanels, Commander1));
    const auto text = [&](size_t field) { return memory.ReadPointer(info, field); };
    const auto number = [&](size_t field) { return std::to_string(int32_t(memory.Read32(info, field))); };
    // A null name or type pointer keeps the caption already set.
    if (const uintptr_t name = text(offsetof(CommanderInfo, Name)))
        p.name->SetCaption(memory.ReadText(name));
    if (const uintptr_t type = text(offsetof(CommanderInfo, Type)))
        p.classValue->SetCaption(memory.ReadText(type));
    p.levelValue->SetCaption(number(offsetof(CommanderInfo, Level)));
    // Same text forms as the companion window's values: pAT 5 with hAT 2 shows 5 (2), pDML 2 with
    // pDMH 4 shows 2-4.
    const std::string values[8] = {
        number(offsetof(CommanderInfo, pAT)) + " (" + number(offsetof(CommanderInfo, hAT)) + ")",
        number(offsetof(CommanderInfo, pDF)) + " (" + number(offsetof(CommanderInfo, hDF)) + ")",
        number(offsetof(CommanderInfo, pHP)),
        number(offsetof(CommanderInfo, pSP)),
        number(offsetof(CommanderInfo, pDML)) + "-" + number(offsetof(CommanderInfo, pDMH)),
        number(offsetof(CommanderInfo, pMP)),
        number(offsetof(CommanderInfo, pMR)) + " %",
        number(offsetof(CommanderInfo, pShots)),
    };
    for (size_t i = 0; i < 8; ++i)
        p.values[i]->SetCaption(values[i]);
    // No "NONE" test for the portrait: the loader reports it as a file not found.
    if (const uintptr_t portrait = text(offsetof(CommanderInfo, Portrait)))
        LoadPicture(memory.ReadText(portrait), *p.portrait, frame);
    const size_t icons[2] = {offsetof(CommanderInfo, SkillIcon1), offsetof(CommanderInfo, SkillIcon2)};
    const size_t hints[2] = {offsetof(CommanderInfo, SkillHint1), offsetof(CommanderInfo, SkillHint2)};
    for (size_t i = 0; i < 2; ++i) {
        ui::Image& slot = *p.skillSlots[i];
        // A null icon pointer leaves the framed, disabled slot from LayOutPanel; NONE redraws that
        // frame; anything else enables the slot and loads the picture.
        if (const uintptr_t icon = text(icons[i])) {
            const std::string spec = memory.ReadText(icon);
            if (spec == "NONE") {
                slot.SetEnabled(false);
                slot.Canvas().Draw(0, 0, SkillFrameBitmap);
            } else {
                slot.SetEnabled(true);
                LoadPicture(spec, slot, frame);
            }
        }
    }
    // Hints are set even for slots with no icon.
    for (size_t i = 0; i < 2; ++i)
        p.skillSlots[i]->SetHint(memory.ReadTextOrEmpty(text(hints[i])));
    // Only the first entry of the artefact icon array is read, and only into the first slot.
    const uintptr_t artIcons = text(offsetof(CommanderInfo, ArtIcons));
    const uintptr_t first = memory.ReadPointer(artIcons, 0);
    if (first) {
        const std::string spec = memory.ReadText(first);
        if (spec != "NONE") {
            p.artifactSlots[0]->SetEnabled(true);
            LoadPicture(spec, *p.artifactSlots[0], frame);
        }
    }
}

// Logs the loader's report only when it is not empty.
void TDialogue14::LoadPicture(const std::string& spec, ui::Image& image, FrameContext& frame)
{
    const std::string error = foundation::LoadImageA(spec, image, *LOD1, false);
    if (!error.empty())
        frame.Log().WriteText(error);
}

// Hands Result, set by the button actions, to the reference given at construction.
void TDialogue14::TakeResult(FrameContext&)
{
    result_ = Result;
}

void TDialogue14::Button1MouseMove(ui::Control&, ui::ShiftState, int, int)
{
    HintLabel->SetCaption(Button1->Hint());
}

void TDialogue14::Button2MouseMove(ui::Control&, ui::ShiftState, int, int)
{
    HintLabel->SetCaption(Button2->Hint());
}

// Moving over the background or a panel picture clears the hint line.
void TDialogue14::BGMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    HintLabel->SetCaption("");
}

void TDialogue14::Commander1SkillImage1MouseMove(ui::Control& sender, ui::ShiftState, int, int)
{
    HintLabel->SetCaption(sender.Hint());
}

}
