/*
 * Builds a 688 by 606 creature information window from the stored control table, fills it from a
 * MonsterInfo record read through process memory, and loads its pictures from skin files, an
 * archive reader or plain files. The constructor creates the controls, looks each one up by name
 * into its fields and reads the host's two callbacks from the record. ReadOwnSection reads border
 * colours and font groups from the profile's ini section. BuildOwnStep places the controls one
 * part at a time. BuildContent then sets hints from TxtRes lines, prepares the empty-icon bitmap
 * and the mark, copies the record's texts, icons and counts into the controls and loads the
 * creature picture, whose placeholders are outlined in BorderColor0 from ReadOwnSection.
 */
#include "dialogs/creature/TDialogue15.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/ArchivePicture.h"
#include "foundation/ArchiveReader.h"
#include "foundation/FileExists.h"
#include "foundation/HostAddress.h"
#include "foundation/PictureLoader.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Bitmap.h"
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

using ui::Alignment;
using ui::ControlClass;
using ui::TextLayout;
using T = TDialogue15;

// Centred label with an optional caption, fixed size and a transparent background; used by the
// caption, the hint line and ArtLabel.
constexpr ui::StoredProps Centred(int tag, std::string_view caption = {})
{
    return {.caption = caption, .tag = tag, .alignment = Alignment::Center, .layout = TextLayout::Center,
            .autoSize = false, .transparent = true};
}

// Single-line, left-aligned label for the table rows and values; the caption is the control's own
// name until the record replaces it.
constexpr ui::StoredProps Fixed(std::string_view caption, int tag)
{
    return {.caption = caption, .tag = tag, .alignment = Alignment::Left, .layout = TextLayout::Center,
            .autoSize = false, .transparent = true};
}

// Word-wrapping label for the info text, the icon captions and the centred Label19 on Panel1.
constexpr ui::StoredProps Wrapped(std::string_view caption, int tag, Alignment alignment = Alignment::Left)
{
    return {.caption = caption, .tag = tag, .alignment = alignment, .layout = TextLayout::Center,
            .autoSize = false, .wordWrap = true, .transparent = true};
}

// Background controls only track the mouse.
constexpr ui::StoredHandlers<T> OnBG{.mouseMove = &T::BGMouseMove};
// All content controls share one mouse-down handler, so their Tag is the only thing that tells
// them apart.
constexpr ui::StoredHandlers<T> OnContent{.mouseDown = &T::CaptionLabelMouseDown, .mouseMove = &T::Value1MouseMove};

// The stored form. The Tag of a content control is what OnControlClick tells the host: 0 the
// picture, 1 the value table, 2 .. 7, 12, 13 the icons with their captions, 8 the info text, 9 the
// caption, 10 the special button, 11 the artefact slot.
const ui::StoredControl<T> Controls[] = {
    {"MainPanel", ControlClass::Panel, "", {0, 0, 688, 606}, {.parentColor = true}, OnBG},
    {"BG", ControlClass::Image, "MainPanel", {0, 0, 688, 606}, {}, OnBG},
    {"BMP", ControlClass::Image, "MainPanel", {0, 0, 58, 64}, {.visible = false, .center = true}, {.mouseDown = &T::CaptionLabelMouseDown, .mouseMove = &T::BMPMouseMove}},
    {"CaptionLabel", ControlClass::Label, "MainPanel", {0, 0, 200, 16}, Centred(9), {.mouseDown = &T::CaptionLabelMouseDown, .mouseMove = &T::BGMouseMove}},
    {"HintLabel", ControlClass::Label, "MainPanel", {0, 0, 200, 13}, Centred(0), OnBG},
    {"LabelChar1", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar1", 1), OnContent},
    {"LabelChar2", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar2", 1), OnContent},
    {"LabelChar3", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar3", 1), OnContent},
    {"LabelChar4", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar4", 1), OnContent},
    {"LabelChar5", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar5", 1), OnContent},
    {"LabelChar6", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar6", 1), OnContent},
    {"LabelChar7", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar7", 1), OnContent},
    {"LabelChar8", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar8", 1), OnContent},
    {"LabelChar9", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar9", 1), OnContent},
    {"LabelChar10", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar10", 1), OnContent},
    {"LabelChar11", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar11", 1), OnContent},
    {"LabelChar12", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar12", 1), OnContent},
    {"LabelChar13", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar13", 1), OnContent},
    {"LabelChar14", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar14", 1), OnContent},
    {"LabelChar15", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar15", 1), OnContent},
    {"LabelChar16", ControlClass::Label, "MainPanel", {0, 0, 88, 16}, Fixed("LabelChar16", 1), OnContent},
    {"LabelColumns", ControlClass::Label, "MainPanel", {0, 0, 80, 14}, {.caption = "LabelColumns", .tag = 1, .alignment = Alignment::Left, .layout = TextLayout::Center, .autoSize = true, .transparent = true}, OnContent},
    {"Value1", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value1", 1), OnContent},
    {"Value2", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value2", 1), OnContent},
    {"Value3", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value3", 1), OnContent},
    {"Value4", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value4", 1), OnContent},
    {"Value5", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value5", 1), OnContent},
    {"Value6", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value6", 1), OnContent},
    {"Value7", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value7", 1), OnContent},
    {"Value8", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value8", 1), OnContent},
    {"Value9", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value9", 1), OnContent},
    {"Value10", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value10", 1), OnContent},
    {"Value11", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value11", 1), OnContent},
    {"Value12", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value12", 1), OnContent},
    {"Value13", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value13", 1), OnContent},
    {"Value14", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value14", 1), OnContent},
    {"Value15", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value15", 1), OnContent},
    {"Value16", ControlClass::Label, "MainPanel", {0, 0, 80, 16}, Fixed("Value16", 1), OnContent},
    {"LabelInfo", ControlClass::Label, "MainPanel", {0, 536, 300, 34}, Wrapped("", 8), OnContent},
    {"Ico1", ControlClass::Image, "MainPanel", {0, 0, 51, 51}, {.tag = 2, .center = true}, OnContent},
    {"Ico2", ControlClass::Image, "MainPanel", {0, 0, 51, 51}, {.tag = 3, .center = true}, OnContent},
    {"Ico3", ControlClass::Image, "MainPanel", {0, 0, 51, 51}, {.tag = 4, .center = true}, OnContent},
    {"Ico4", ControlClass::Image, "MainPanel", {0, 0, 51, 51}, {.tag = 5, .center = true}, OnContent},
    {"Ico5", ControlClass::Image, "MainPanel", {0, 0, 51, 51}, {.tag = 6, .center = true}, OnContent},
    {"Ico6", ControlClass::Image, "MainPanel", {0, 0, 51, 51}, {.tag = 7, .center = true}, OnContent},
    {"Ico7", ControlClass::Image, "MainPanel", {0, 0, 51, 51}, {.tag = 12, .center = true}, OnContent},
    {"Ico8", ControlClass::Image, "MainPanel", {0, 0, 51, 51}, {.tag = 13, .center = true}, OnContent},
    {"LabelIco1", ControlClass::Label, "MainPanel", {0, 0, 100, 51}, Wrapped("LabelIco1", 2), OnContent},
    {"LabelIco2", ControlClass::Label, "MainPanel", {0, 0, 100, 51}, Wrapped("LabelIco2", 3), OnContent},
    {"LabelIco3", ControlClass::Label, "MainPanel", {0, 0, 100, 51}, Wrapped("LabelIco3", 4), OnContent},
    {"LabelIco4", ControlClass::Label, "MainPanel", {0, 0, 100, 51}, Wrapped("LabelIco4", 5), OnContent},
    {"LabelIco5", ControlClass::Label, "MainPanel", {0, 0, 100, 51}, Wrapped("LabelIco5", 6), OnContent},
    {"LabelIco6", ControlClass::Label, "MainPanel", {0, 0, 100, 51}, Wrapped("LabelIco6", 7), OnContent},
    {"LabelIco7", ControlClass::Label, "MainPanel", {0, 0, 100, 51}, Wrapped("LabelIco7", 12), OnContent},
    {"LabelIco8", ControlClass::Label, "MainPanel", {0, 0, 100, 51}, Wrapped("LabelIco8", 13), OnContent},
    {"Button1", ControlClass::Image, "MainPanel", {0, 0, 64, 30}, {}, {.mouseMove = &T::Value1MouseMove}},
    {"Button2", ControlClass::Image, "MainPanel", {0, 0, 64, 30}, {.tag = 10}, {.mouseDown = &T::Button2MouseDown, .mouseMove = &T::Value1MouseMove, .mouseUp = &T::Button2MouseUp}},
    {"ArtImage", ControlClass::Image, "MainPanel", {0, 0, 48, 48}, {.tag = 11, .center = true}, {.mouseDown = &T::ArtImageMouseDown, .mouseMove = &T::ArtImageMouseMove, .mouseUp = &T::ArtImageMouseUp}},
    {"Marc1", ControlClass::Image, "MainPanel", {0, 0, 20, 20}, {.transparent = true, .center = true}, {.mouseDown = &T::Marc1MouseDown, .mouseMove = &T::ArtImageMouseMove}},
    {"ArtLabel", ControlClass::Label, "MainPanel", {0, 0, 58, 15}, Centred(0, "ArtLabel"), OnBG},
    {"ArtCopyLabel", ControlClass::Label, "MainPanel", {0, 0, 8, 13}, {.tag = 11, .layout = TextLayout::Center, .autoSize = true, .transparent = true}, {.mouseDown = &T::ArtImageMouseDown, .mouseMove = &T::ArtImageMouseMove}},
    {"Panel1", ControlClass::Panel, "", {0, 0, 300, 150}, {.visible = false}, OnBG},
    {"BG1", ControlClass::Image, "Panel1", {0, 0, 300, 150}, {}, OnBG},
    {"Label19", ControlClass::Label, "Panel1", {20, 20, 260, 75}, Wrapped("", 0, Alignment::Center), OnBG},
    {"Button3", ControlClass::Image, "Panel1", {60, 100, 64, 30}, {}, OnBG},
    {"Button4", ControlClass::Image, "Panel1", {176, 100, 64, 30}, {}, OnBG},
};

// Entry messages of the window's own steps.
constexpr int Button1HintMissing = 226, MarkHintMissing = 233, ArtLabelMissing = 240;
constexpr int EmptyIconMissing = 256, MarkMissing = 272;
// Used only by LoadCreaturePicture.
constexpr int PictureLoaderFailed = 776, PictureMissing = 798, PictureEmpty = 807;
// The hatched square that stands for a missing frame or mark.
void DrawPlaceholder(ui::Canvas& canvas, int size, int32_t colour)
{
    // A white diagonal-cross fill under a dotted one-pixel outline in the given colour; Rectangle
    // both fills and outlines the square from 0,0 to size.
    canvas.Brush() = {ui::Colors::White, ui::BrushStyle::DiagCross};
    canvas.Pen() = {colour, ui::PenStyle::Dot, 1};
    canvas.Rectangle(0, 0, size, size);
}

// ASCII upper case, so that extension checks ignore case; each char goes through unsigned char
// because std::toupper is undefined for negative values.
std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

}

// The two bitmaps exist from the start because BuildContent either loads or draws into them and
// FillFromRecord draws EmptyIconBmp.
TDialogue15::TDialogue15(HWND parent, FrameContext& frame, MonsterInfo* info)
    : form_(MakeDialogForm(parent, "Dialogue15", "Vorn: Dialogue15")),
      frame_(frame),
      info_(info),
      EmptyIconBmp(std::make_unique<ui::Bitmap>()),
      ArtSlotBmp(std::make_unique<ui::Bitmap>())
{
    // Matches MainPanel and BG in the stored table.
    form_->SetClientSize(688, 606);
    // Must come before every Find below, which look the controls up by the names given in
    // Controls.
    ui::BuildStoredControls(*form_, Controls, *this);
    // The returned pointers point to controls owned by form_, so they stay valid as long as form_
    // does.
    const auto image = [this](const std::string& name) { return &form_->Find<ui::Image>(name); };
    const auto label = [this](const std::string& name) { return &form_->Find<ui::Label>(name); };
    MainPanel = &form_->Find<ui::Panel>("MainPanel");
    BG = image("BG");
    BMP = image("BMP");
    CaptionLabel = label("CaptionLabel");
    HintLabel = label("HintLabel");
    // Each name from 1 up to RowCount must be in Controls, which holds LabelChar1 to LabelChar16
    // and Value1 to Value16.
    for (int k = 0; k < RowCount; ++k) {
        // Appended, not joined with +: the 32-bit compiler warns of a false overlap in the latter.
        const std::string number = std::to_string(k + 1);
        LabelChar[k] = label(std::string("LabelChar").append(number));
        Value[k] = label(std::string("Value").append(number));
    }
    LabelColumns = label("LabelColumns");
    LabelInfo = label("LabelInfo");
    // Likewise Ico1 to Ico8 and LabelIco1 to LabelIco8 from the table.
    for (int k = 0; k < IconCount; ++k) {
        Ico[k] = image("Ico" + std::to_string(k + 1));
        LabelIco[k] = label("LabelIco" + std::to_string(k + 1));
    }
    Button1 = image("Button1");
    Button2 = image("Button2");
    ArtImage = image("ArtImage");
    Marc1 = image("Marc1");
    ArtLabel = label("ArtLabel");
    ArtCopyLabel = label("ArtCopyLabel");
    Panel1 = &form_->Find<ui::Panel>("Panel1");
    BG1 = image("BG1");
    Label19 = label("Label19");
    Button3 = image("Button3");
    Button4 = image("Button4");
    // The archive reader later serves the artefact image, the icons and any archived creature
    // picture.
    LOD1 = &AddArchiveReader(*form_);
    form_->SetActiveControl(MainPanel);

    // Both callbacks are read once, here, from the record at info_; a later change to those record
    // fields is not seen by this window.
    const foundation::ProcessHostMemory memory;
    const uintptr_t at = foundation::HostAddress(info_);
    specButtonPush_ = reinterpret_cast<SpecButtonPushFn>(memory.ReadPointer(at, offsetof(MonsterInfo, SpecButtonPush)));
    onControlClick_ = reinterpret_cast<OnControlClickFn>(memory.ReadPointer(at, offsetof(MonsterInfo, OnControlClick)));

    // Button1 gets no action of its own; Button3 and Button4 sit on the hidden Panel1 and run
    // Confirm and Refuse, with the OK and Cancel strips respectively.
    WireStripButton(*Button1, frame.Strip(OkStrip), frame, *this, {}, true);
    WireStripButton(*Button3, frame.Strip(OkStrip), frame, *this, [this] { Confirm(); }, false);
    WireStripButton(*Button4, frame.Strip(CancelStrip), frame, *this, [this] { Refuse(); }, false);
}

TDialogue15::~TDialogue15() = default;

// The part number is ignored; every value comes from the profile's section.
void TDialogue15::ReadOwnSection(int, const ui::IniFile& ini, FrameContext& frame)
{
    const std::string section = frame.Profile().section;
    BorderColor0 = ini.ReadInteger(section, "BorderColor0", 0);
    BorderColor1 = ini.ReadInteger(section, "BorderColor1", 0x4EC5DA);
    BorderColor2 = ini.ReadInteger(section, "BorderColor2", 0x808080);
    // Passed with each group so the font sizes are read for this form's resolution.
    const int ppi = form_->PixelsPerInch();
    // Each group starts from its target's font, so what it leaves unset stays as the groups before made it.
    const auto group = [&](const FontGroup& g, ui::Control& target) {
        ui::Font font = target.Font();
        frame.ReadFontGroup(ini, g, font, ppi);
        target.SetFont(font);
    };
    // The group with no prefix goes to the form, Label19 and ArtCopyLabel, before any named group
    // is read.
    ui::Font plain = form_->Font();
    frame.ReadFontGroup(ini, {"", ""}, plain, ppi);
    form_->SetFont(plain);
    Label19->SetFont(plain);
    ArtCopyLabel->SetFont(plain);
    group({"Caption_", "Bold", "Fixedsys", 0xDFF0FF}, *CaptionLabel);
    // Read once and set on all sixteen row labels and LabelColumns, so they always share one font.
    ui::Font text1 = LabelChar[0]->Font();
    frame.ReadFontGroup(ini, {"Text1_", "Bold", "Fixedsys", 0xDFF0FF}, text1, ppi);
    // Unlike the other groups, a size of 0 here is applied: the smallest height.
    if (ini.ReadInteger(section, "Text1_FontSize", 10) == 0)
        text1.SetHeight(-1);
    for (ui::Label* row : LabelChar)
        row->SetFont(text1);
    LabelColumns->SetFont(text1);
    // One font for all sixteen value labels, read the same way as Text1 but with no special case
    // for size 0.
    ui::Font text2 = Value[0]->Font();
    frame.ReadFontGroup(ini, {"Text2_", "", "Fixedsys", 0xDFF0FF}, text2, ppi);
    for (ui::Label* value : Value)
        value->SetFont(text2);
    group({"Text3_", "", "Fixedsys", 0xDFF0FF}, *LabelInfo);
    group({"Text4_", "", "Fixedsys", 0xDFF0FF}, *ArtLabel);
}

// Parts 0, 1 and 2 each have their own step; any other part number, negative ones included, places
// the rest.
void TDialogue15::BuildOwnStep(int part, FrameContext&)
{
    switch (part) {
    case 0: SizeButtons(); break;
    case 1: PlaceHeader(); break;
    case 2: PlaceTableAndIcons(); break;
    default: PlaceRest(); break;
    }
}

// Keeps each button's position and only resets its size to 64 by 30, then sets the client area to
// 128 by 128.
void TDialogue15::SizeButtons()
{
    for (ui::Image* button : {Button1, Button2, Button3, Button4})
        button->SetBounds(button->Left(), button->Top(), 64, 30);
    form_->SetClientSize(128, 128);
}

// The order matters: EmptyIconBmp must be ready before FillFromRecord draws it onto disabled
// icons.
void TDialogue15::BuildContent(FrameContext& frame)
{
    FrameLog& log = frame.Log();
    // A missing line leaves the stored value; TxtResLine logs it.
    const auto line = [&](size_t n, int message, auto apply) {
        if (n < frame.TxtRes().size())
            apply(frame.TxtRes()[n]);
        else
            frame.TxtResLine(n, message);
    };
    line(84, Button1HintMissing, [&](const std::string& text) { Button1->SetHint(text); });
    line(80, MarkHintMissing, [&](const std::string& text) { Marc1->SetHint(text); });
    line(101, ArtLabelMissing, [&](const std::string& text) { ArtLabel->SetCaption(text); });

    // Without Panel6.bmp, the empty icon becomes a 44 by 44 hatched square and the missing file is
    // logged.
    const std::string panel6 = frame.SkinPath("Panel6.bmp");
    if (foundation::FileExists(panel6)) {
        EmptyIconBmp->LoadFromFile(panel6);
    } else {
        EmptyIconBmp->SetSize(44, 44);
        DrawPlaceholder(EmptyIconBmp->Canvas(), 44, BorderColor0);
        log.Write(EmptyIconMissing, "\tFile \"" + panel6 + "\" not found.");
    }
    // A loaded mark keeps Marc1's bounds; the placeholder path first forces Marc1 to 20 by 20 so
    // the drawn square fills it exactly.
    const std::string mark = frame.SkinPath("2arrico.bmp");
    if (foundation::FileExists(mark)) {
        ui::Bitmap bitmap;
        bitmap.LoadFromFile(mark);
        Marc1->AssignPicture(bitmap);
    } else {
        Marc1->SetBounds(Marc1->Left(), Marc1->Top(), 20, 20);
        ui::Bitmap bitmap(20, 20);
        DrawPlaceholder(bitmap.Canvas(), 20, BorderColor0);
        Marc1->AssignPicture(bitmap);
        log.Write(MarkMissing, "\tFile \"" + mark + "\" not found.");
    }
    FillFromRecord(frame);
    LoadCreaturePicture(frame);
}

// Entry steps 17 to 31: the controls from the host's record, read in the record's order of use.
void TDialogue15::FillFromRecord(FrameContext& frame)
{
    // Each field is read at its MonsterInfo offset from the record's host address.
    const foundation::ProcessHostMemory memory;
    const uintptr_t at = foundation::HostAddress(info_);
    // pointer reads a pointer field, text the string it points to, and number a 32-bit field.
    const auto pointer = [&](size_t offset) { return memory.ReadPointer(at, intptr_t(offset)); };
    const auto text = [&](size_t offset) { return memory.ReadTextOrEmpty(pointer(offset)); };
    const auto number = [&](size_t offset) { return memory.ReadInt32(at, intptr_t(offset)); };
    // Element i of a text array field; null stays null.
    const auto element = [&](size_t offset, int i) -> std::optional<std::string> {
        // Array items are pointer-sized, so item i is i times sizeof(uintptr_t) past the array's
        // start.
        const uintptr_t item = memory.ReadPointer(pointer(offset), intptr_t(i) * intptr_t(sizeof(uintptr_t)));
        return item ? std::optional<std::string>(memory.ReadText(item)) : std::nullopt;
    };
    FrameLog& log = frame.Log();

    // When the record names NoArtefact, the artefact slot is left as it is; a load error is logged
    // and filling continues.
    const std::string artIcon = text(offsetof(MonsterInfo, ArtIcon));
    if (artIcon != NoArtefact) {
        const std::string error = foundation::LoadImageA(artIcon, *ArtImage, *LOD1, false);
        if (!error.empty())
            log.WriteText(error);
    }
    BMP->SetHint(text(offsetof(MonsterInfo, PictureHint)));
    // A negative count hides the copy label; otherwise it shows the number, so 3 becomes "3".
    const int32_t artCopy = number(offsetof(MonsterInfo, ArtCopy));
    if (artCopy < 0)
        ArtCopyLabel->Hide();
    else
        ArtCopyLabel->SetCaption(std::to_string(artCopy));
    ArtImage->SetHint(text(offsetof(MonsterInfo, ArtHint)));
    // Any nonzero value shows the special button, and the same holds for the mark.
    Button2->SetVisible(number(offsetof(MonsterInfo, ShowSpecButton)) != 0);
    Marc1->SetVisible(number(offsetof(MonsterInfo, ArtOutput)) != 0);
    Button2->SetHint(text(offsetof(MonsterInfo, SpecButtonHint)));
    CaptionLabel->SetCaption(text(offsetof(MonsterInfo, Caption)));
    LabelInfo->SetCaption(text(offsetof(MonsterInfo, Info)));
    // The host's count, kept within the eight icons there are.
    iconCount_ = std::clamp(number(offsetof(MonsterInfo, IcoPropertiesCount)), 0, IconCount);
    // Icons from iconCount_ up are not changed here; a null caption hides its label.
    for (int i = 0; i < iconCount_; ++i) {
        if (const auto caption = element(offsetof(MonsterInfo, TxtProperties), i))
            LabelIco[i]->SetCaption(*caption);
        else
            LabelIco[i]->Hide();
    }
    // All sixteen rows are read; a null caption hides the row label, and a null hint clears its
    // hint.
    for (int i = 0; i < RowCount; ++i) {
        if (const auto caption = element(offsetof(MonsterInfo, RowCaptions), i))
            LabelChar[i]->SetCaption(*caption);
        else
            LabelChar[i]->Hide();
        LabelChar[i]->SetHint(element(offsetof(MonsterInfo, RowCaptionHints), i).value_or(""));
    }
    // A NoArtefact item disables its icon and draws the empty-icon picture; anything else is
    // loaded, with failures logged and filling continuing.
    for (int i = 0; i < iconCount_; ++i) {
        const std::string spec = element(offsetof(MonsterInfo, IcoProperties), i).value_or("");
        if (spec == NoArtefact) {
            Ico[i]->SetEnabled(false);
            Ico[i]->Canvas().Draw(0, 0, *EmptyIconBmp);
        } else if (const std::string error = foundation::LoadImageA(spec, *Ico[i], *LOD1, false); !error.empty()) {
            log.WriteText(error);
        }
    }
    // A null pointer leaves the stored caption in place.
    if (pointer(offsetof(MonsterInfo, ColCaptions)))
        LabelColumns->SetCaption(text(offsetof(MonsterInfo, ColCaptions)));
    LabelColumns->SetHint(text(offsetof(MonsterInfo, ColHint)));
    // The hide test looks at the caption after any assignment, so empty host text hides that
    // value.
    for (int i = 0; i < RowCount; ++i) {
        if (const auto value = element(offsetof(MonsterInfo, Rows), i))
            Value[i]->SetCaption(*value);
        if (Value[i]->Caption().empty())
            Value[i]->Hide();
        Value[i]->SetHint(element(offsetof(MonsterInfo, RowHints), i).value_or(""));
    }
    // Hints cover all eight icons whatever iconCount_ is; each icon and its caption share one
    // hint.
    for (int i = 0; i < IconCount; ++i) {
        const std::string hint = element(offsetof(MonsterInfo, HintProperties), i).value_or("");
        Ico[i]->SetHint(hint);
        LabelIco[i]->SetHint(hint);
    }
}

// Accepts three kinds of spec: an archive entry after a [LODPCX] or [LODDEF] prefix, or a file
// path. An empty spec is logged and BMP stays hidden as stored.
void TDialogue15::LoadCreaturePicture(FrameContext& frame)
{
    const foundation::ProcessHostMemory memory;
    const std::string spec =
        memory.ReadTextOrEmpty(memory.ReadPointer(foundation::HostAddress(info_), offsetof(MonsterInfo, Picture)));
    FrameLog& log = frame.Log();
    if (spec.empty()) {
        log.Write(PictureEmpty, "\tFile \"MonsterInfo->Picture\" is empty.");
        return;
    }
    const bool pcx = spec.starts_with("[LODPCX]");
    if (pcx || spec.starts_with("[LODDEF]")) {
        // Both prefixes are 8 characters, so "[LODDEF]name.def" leaves "name.def" for the archive
        // reader.
        const std::string rest = spec.substr(8);
        const std::string error = pcx ? foundation::ExtractPCX(*LOD1, rest, *BMP, false)
                                      : foundation::ExtractDEF(*LOD1, rest, *BMP, false);
        if (!error.empty())
            log.Write(PictureLoaderFailed, "\t" + error);
        // Shown even when the extraction reported an error.
        BMP->Show();
        return;
    }
    // A file that does not exist is logged, and BMP stays hidden.
    if (!foundation::FileExists(spec)) {
        log.Write(PictureMissing, "\tFile \"" + spec + "\" not found.");
        return;
    }
    // For example "pic.Jpg" becomes "PIC.JPG" and matches ".JPG"; a file with any other extension
    // returns with nothing loaded and nothing logged.
    const std::string upper = Upper(spec);
    for (const char* extension : {".BMP", ".GIF", ".JPG", ".JPEG"})
        if (upper.ends_with(extension)) {
            // Loads from the spec as given, not from its upper-cased copy.
            BMP->LoadFromFile(spec);
            BMP->Show();
            return;
        }
}


}
