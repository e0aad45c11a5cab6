#include "dialogs/creature/TDialogue15.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/ErrorHead.h"
#include "dialogs/frame/CallbackGuard.h"
#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/ReportDelivery.h"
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
#include "ui/MessagePump.h"
#include "ui/Panel.h"
#include "ui/Screen.h"
#include "ui/StoredControl.h"

namespace dialogs {

namespace {

using ui::Alignment;
using ui::ControlClass;
using ui::TextLayout;
using T = TDialogue15;

// The strips in the profile's order.
enum Strip : size_t { OkStrip, CancelStrip, SpecStrip };

constexpr ui::StoredProps Centred(int tag, std::string_view caption = {})
{
    return {.caption = caption, .tag = tag, .alignment = Alignment::Center, .layout = TextLayout::Center,
            .autoSize = false, .transparent = true};
}

constexpr ui::StoredProps Fixed(std::string_view caption, int tag)
{
    return {.caption = caption, .tag = tag, .alignment = Alignment::Left, .layout = TextLayout::Center,
            .autoSize = false, .transparent = true};
}

constexpr ui::StoredProps Wrapped(std::string_view caption, int tag, Alignment alignment = Alignment::Left)
{
    return {.caption = caption, .tag = tag, .alignment = alignment, .layout = TextLayout::Center,
            .autoSize = false, .wordWrap = true, .transparent = true};
}

constexpr ui::StoredHandlers<T> OnBG{.mouseMove = &T::BGMouseMove};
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
constexpr int PictureLoaderFailed = 776, PictureMissing = 798, PictureEmpty = 807;
constexpr int ArtSlotMissing = 1327;
// Handler messages.
constexpr int SpecButtonPushMissing = 1712, QuestionOffMissing = 1733, QuestionOnMissing = 1742,
              MarkSuffixMissing = 1900;
constexpr int Button2DownReport = 1657, Button2UpReport = 1699, CaptionReport = 1824, ArtImageReport = 1866;

constexpr int RowCount = 16;
constexpr int IconCount = 8;
constexpr int RowPitch = 16;
// A column of blanks wider than any window: a host's column number beyond it is cut there.
constexpr int MostBlanks = 1000;

const char* const NoArtefact = "NONE";

int Right(const ui::Control& c) { return c.Left() + c.Width(); }
int Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

int32_t MouseButtonNumber(ui::MouseButton button)
{
    return button == ui::MouseButton::Left ? 0 : button == ui::MouseButton::Right ? 1 : 2;
}

// The hatched square that stands for a missing frame or mark.
void DrawPlaceholder(ui::Canvas& canvas, int size, int32_t colour)
{
    canvas.Brush() = {ui::Colors::White, ui::BrushStyle::DiagCross};
    canvas.Pen() = {colour, ui::PenStyle::Dot, 1};
    canvas.Rectangle(0, 0, size, size);
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

}

TDialogue15::TDialogue15(HWND parent, FrameContext& frame, MonsterInfo* info)
    : form_(MakeDialogForm(parent, "Dialogue15", "Vorn: Dialogue15")),
      frame_(frame),
      info_(info),
      EmptyIconBmp(std::make_unique<ui::Bitmap>()),
      ArtSlotBmp(std::make_unique<ui::Bitmap>())
{
    form_->SetClientSize(688, 606);
    ui::BuildStoredControls(*form_, Controls, *this);
    const auto image = [this](const std::string& name) { return &form_->Find<ui::Image>(name); };
    const auto label = [this](const std::string& name) { return &form_->Find<ui::Label>(name); };
    MainPanel = &form_->Find<ui::Panel>("MainPanel");
    BG = image("BG");
    BMP = image("BMP");
    CaptionLabel = label("CaptionLabel");
    HintLabel = label("HintLabel");
    for (int k = 0; k < RowCount; ++k) {
        LabelChar[k] = label("LabelChar" + std::to_string(k + 1));
        Value[k] = label("Value" + std::to_string(k + 1));
    }
    LabelColumns = label("LabelColumns");
    LabelInfo = label("LabelInfo");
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
    LOD1 = &AddArchiveReader(*form_);
    form_->SetActiveControl(MainPanel);

    const foundation::ProcessHostMemory memory;
    const uintptr_t at = foundation::HostAddress(info_);
    specButtonPush_ = reinterpret_cast<SpecButtonPushFn>(memory.ReadPointer(at, offsetof(MonsterInfo, SpecButtonPush)));
    onControlClick_ = reinterpret_cast<OnControlClickFn>(memory.ReadPointer(at, offsetof(MonsterInfo, OnControlClick)));

    WireStripButton(*Button1, frame.Strip(OkStrip), frame, *this, {}, true);
    WireStripButton(*Button3, frame.Strip(OkStrip), frame, *this, [this] { Confirm(); }, false);
    WireStripButton(*Button4, frame.Strip(CancelStrip), frame, *this, [this] { Refuse(); }, false);
}

TDialogue15::~TDialogue15() = default;

void TDialogue15::ReadOwnSection(int, const ui::IniFile& ini, FrameContext& frame)
{
    const std::string section = frame.Profile().section;
    BorderColor0 = ini.ReadInteger(section, "BorderColor0", 0);
    BorderColor1 = ini.ReadInteger(section, "BorderColor1", 0x4EC5DA);
    BorderColor2 = ini.ReadInteger(section, "BorderColor2", 0x808080);
    const int ppi = form_->PixelsPerInch();
    // Each group starts from its target's font, so what it leaves unset stays as the groups before made it.
    const auto group = [&](const FontGroup& g, ui::Control& target) {
        ui::Font font = target.Font();
        frame.ReadFontGroup(ini, g, font, ppi);
        target.SetFont(font);
    };
    ui::Font plain = form_->Font();
    frame.ReadFontGroup(ini, {"", ""}, plain, ppi);
    form_->SetFont(plain);
    Label19->SetFont(plain);
    ArtCopyLabel->SetFont(plain);
    group({"Caption_", "Bold", "Fixedsys", 0xDFF0FF}, *CaptionLabel);
    ui::Font text1 = LabelChar[0]->Font();
    frame.ReadFontGroup(ini, {"Text1_", "Bold", "Fixedsys", 0xDFF0FF}, text1, ppi);
    // Unlike the other groups, a size of 0 here is applied: the smallest height.
    if (ini.ReadInteger(section, "Text1_FontSize", 10) == 0)
        text1.SetHeight(-1);
    for (ui::Label* row : LabelChar)
        row->SetFont(text1);
    LabelColumns->SetFont(text1);
    ui::Font text2 = Value[0]->Font();
    frame.ReadFontGroup(ini, {"Text2_", "", "Fixedsys", 0xDFF0FF}, text2, ppi);
    for (ui::Label* value : Value)
        value->SetFont(text2);
    group({"Text3_", "", "Fixedsys", 0xDFF0FF}, *LabelInfo);
    group({"Text4_", "", "Fixedsys", 0xDFF0FF}, *ArtLabel);
}

void TDialogue15::BuildOwnStep(int part, FrameContext&)
{
    switch (part) {
    case 0: SizeButtons(); break;
    case 1: PlaceHeader(); break;
    case 2: PlaceTableAndIcons(); break;
    default: PlaceRest(); break;
    }
}

void TDialogue15::SizeButtons()
{
    for (ui::Image* button : {Button1, Button2, Button3, Button4})
        button->SetBounds(button->Left(), button->Top(), 64, 30);
    form_->SetClientSize(128, 128);
}

void TDialogue15::BuildContent(FrameContext& frame)
{
    FrameLog& log = frame.Log();
    const auto line = [&](size_t n, int message, auto apply) {
        if (n < frame.TxtRes().size())
            apply(frame.TxtRes()[n]);
        else
            frame.TxtResLine(n, message);
    };
    line(84, Button1HintMissing, [&](const std::string& text) { Button1->SetHint(text); });
    line(80, MarkHintMissing, [&](const std::string& text) { Marc1->SetHint(text); });
    line(101, ArtLabelMissing, [&](const std::string& text) { ArtLabel->SetCaption(text); });

    const std::string panel6 = frame.SkinPath("Panel6.bmp");
    if (foundation::FileExists(panel6)) {
        EmptyIconBmp->LoadFromFile(panel6);
    } else {
        EmptyIconBmp->SetSize(44, 44);
        DrawPlaceholder(EmptyIconBmp->Canvas(), 44, BorderColor0);
        log.Write(EmptyIconMissing, "\tFile \"" + panel6 + "\" not found.");
    }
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
    const foundation::ProcessHostMemory memory;
    const uintptr_t at = foundation::HostAddress(info_);
    const auto pointer = [&](size_t offset) { return memory.ReadPointer(at, intptr_t(offset)); };
    const auto text = [&](size_t offset) { return memory.ReadTextOrEmpty(pointer(offset)); };
    const auto number = [&](size_t offset) { return memory.ReadInt32(at, intptr_t(offset)); };
    // Element i of a text array field; null stays null.
    const auto element = [&](size_t offset, int i) -> std::optional<std::string> {
        const uintptr_t item = memory.ReadPointer(pointer(offset), intptr_t(i) * intptr_t(sizeof(uintptr_t)));
        return item ? std::optional<std::string>(memory.ReadText(item)) : std::nullopt;
    };
    FrameLog& log = frame.Log();

    const std::string artIcon = text(offsetof(MonsterInfo, ArtIcon));
    if (artIcon != NoArtefact) {
        const std::string error = foundation::LoadImageA(artIcon, *ArtImage, *LOD1, false);
        if (!error.empty())
            log.WriteText(error);
    }
    BMP->SetHint(text(offsetof(MonsterInfo, PictureHint)));
    const int32_t artCopy = number(offsetof(MonsterInfo, ArtCopy));
    if (artCopy < 0)
        ArtCopyLabel->Hide();
    else
        ArtCopyLabel->SetCaption(std::to_string(artCopy));
    ArtImage->SetHint(text(offsetof(MonsterInfo, ArtHint)));
    Button2->SetVisible(number(offsetof(MonsterInfo, ShowSpecButton)) != 0);
    Marc1->SetVisible(number(offsetof(MonsterInfo, ArtOutput)) != 0);
    Button2->SetHint(text(offsetof(MonsterInfo, SpecButtonHint)));
    CaptionLabel->SetCaption(text(offsetof(MonsterInfo, Caption)));
    LabelInfo->SetCaption(text(offsetof(MonsterInfo, Info)));
    // The host's count, kept within the eight icons there are.
    iconCount_ = std::clamp(number(offsetof(MonsterInfo, IcoPropertiesCount)), 0, IconCount);
    for (int i = 0; i < iconCount_; ++i) {
        if (const auto caption = element(offsetof(MonsterInfo, TxtProperties), i))
            LabelIco[i]->SetCaption(*caption);
        else
            LabelIco[i]->Hide();
    }
    for (int i = 0; i < RowCount; ++i) {
        if (const auto caption = element(offsetof(MonsterInfo, RowCaptions), i))
            LabelChar[i]->SetCaption(*caption);
        else
            LabelChar[i]->Hide();
        LabelChar[i]->SetHint(element(offsetof(MonsterInfo, RowCaptionHints), i).value_or(""));
    }
    for (int i = 0; i < iconCount_; ++i) {
        const std::string spec = element(offsetof(MonsterInfo, IcoProperties), i).value_or("");
        if (spec == NoArtefact) {
            Ico[i]->SetEnabled(false);
            Ico[i]->Canvas().Draw(0, 0, *EmptyIconBmp);
        } else if (const std::string error = foundation::LoadImageA(spec, *Ico[i], *LOD1, false); !error.empty()) {
            log.WriteText(error);
        }
    }
    if (pointer(offsetof(MonsterInfo, ColCaptions)))
        LabelColumns->SetCaption(text(offsetof(MonsterInfo, ColCaptions)));
    LabelColumns->SetHint(text(offsetof(MonsterInfo, ColHint)));
    for (int i = 0; i < RowCount; ++i) {
        if (const auto value = element(offsetof(MonsterInfo, Rows), i))
            Value[i]->SetCaption(*value);
        if (Value[i]->Caption().empty())
            Value[i]->Hide();
        Value[i]->SetHint(element(offsetof(MonsterInfo, RowHints), i).value_or(""));
    }
    for (int i = 0; i < IconCount; ++i) {
        const std::string hint = element(offsetof(MonsterInfo, HintProperties), i).value_or("");
        Ico[i]->SetHint(hint);
        LabelIco[i]->SetHint(hint);
    }
}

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
        const std::string rest = spec.substr(8);
        const std::string error = pcx ? foundation::ExtractPCX(*LOD1, rest, *BMP, false)
                                      : foundation::ExtractDEF(*LOD1, rest, *BMP, false);
        if (!error.empty())
            log.Write(PictureLoaderFailed, "\t" + error);
        BMP->Show();
        return;
    }
    if (!foundation::FileExists(spec)) {
        log.Write(PictureMissing, "\tFile \"" + spec + "\" not found.");
        return;
    }
    const std::string upper = Upper(spec);
    for (const char* extension : {".BMP", ".GIF", ".JPG", ".JPEG"})
        if (upper.ends_with(extension)) {
            BMP->LoadFromFile(spec);
            BMP->Show();
            return;
        }
}

// Geometry up to the window's width, which the frame then cuts to its limit.
void TDialogue15::PlaceHeader()
{
    CaptionLabel->SetBounds(16, 16, CaptionLabel->Width(), 16);
    BMP->SetBounds(CaptionLabel->Left() + 1, Bottom(*CaptionLabel) + 3, BMP->Width(), BMP->Height());
    ArtLabel->SetBounds(BMP->Left(), Bottom(*BMP) + 3, BMP->Width(), ArtLabel->Height());
    ArtImage->SetBounds(BMP->Left() + (BMP->Width() - ArtImage->Width()) / 2, Bottom(*ArtLabel) + 3,
                        ArtImage->Width(), ArtImage->Height());
    Marc1->SetBounds(ArtImage->Left(), ArtImage->Top(), Marc1->Width(), Marc1->Height());
    ArtCopyLabel->SetBounds(ArtImage->Left() + 4, Bottom(*ArtImage) - ArtCopyLabel->Height() - 2,
                            ArtCopyLabel->Width(), ArtCopyLabel->Height());
    // Every row keeps its place, hidden or not.
    for (int k = 0; k < RowCount; ++k)
        LabelChar[k]->SetBounds(Right(*BMP) + 4, k == 0 ? BMP->Top() + 14 : Bottom(*LabelChar[k - 1]),
                                LabelChar[k]->Width(), RowPitch);
    LabelColumns->SetBounds(Right(*LabelChar[0]), BMP->Top(), LabelColumns->Width(), 14);
    form_->SetClientSize(Right(*LabelColumns) + 16, form_->ClientHeight());
}

// The values under the header, the icon grid and the info text, up to the window's height.
void TDialogue15::PlaceTableAndIcons()
{
    for (int k = 0; k < RowCount; ++k)
        Value[k]->SetBounds(LabelColumns->Left(), LabelChar[k]->Top(), LabelColumns->Width(), LabelChar[k]->Height());
    IconTop = Bottom(*ArtImage) + 5;
    // Rows beside the picture column never push the icons down.
    for (int k = 0; k < RowCount; ++k) {
        if (!Value[k]->Visible())
            continue;
        TableBottom = Bottom(*LabelChar[k]);
        if (k >= 7)
            IconTop = std::max(IconTop, Bottom(*LabelChar[k]));
    }
    const int width = form_->ClientWidth();
    for (int row = 0; row < IconCount / 2; ++row) {
        ui::Image& left = *Ico[2 * row];
        ui::Image& right = *Ico[2 * row + 1];
        const int top = row == 0 ? IconTop : Bottom(*Ico[2 * row - 2]) + 2;
        left.SetBounds(BMP->Left(), top, left.Width(), left.Height());
        right.SetBounds((width - 32) / 2, top, right.Width(), right.Height());
    }
    for (int i = iconCount_; i < IconCount; ++i) {
        Ico[i]->Hide();
        LabelIco[i]->Hide();
    }
    // Under the last used row of the grid.
    const int infoTop = iconCount_ == 0 ? Ico[0]->Top() + 3 : Bottom(*Ico[2 * ((iconCount_ - 1) / 2)]) + 3;
    LabelInfo->SetBounds(BMP->Left(), infoTop, width - 32 - Button1->Width() - Button2->Width() - 6,
                         Button1->Height() + 4);
    form_->SetClientSize(width, Bottom(*LabelInfo) + 38);
}

// Everything placed from the window's final size, and the confirmation panel.
void TDialogue15::PlaceRest()
{
    const int width = form_->ClientWidth();
    const int height = form_->ClientHeight();
    for (int row = 0; row < IconCount / 2; ++row) {
        ui::Image& a = *Ico[2 * row];
        ui::Image& c = *Ico[2 * row + 1];
        LabelIco[2 * row]->SetBounds(Right(a) + 3, a.Top(), c.Left() - (Right(a) + 3) - 2, a.Height());
        LabelIco[2 * row + 1]->SetBounds(Right(c) + 3, c.Top(), width - (Right(c) + 3) - 16, c.Height());
    }
    CaptionLabel->SetWidth(width - 32);
    HintLabel->SetBounds(10, height - HintLabel->Height() - 10, width - 16, HintLabel->Height());
    Button1->SetBounds(width - Button1->Width() - 16, LabelInfo->Top() + 2, Button1->Width(), Button1->Height());
    Button2->SetBounds(Button1->Left() - Button2->Width() - 1, Button1->Top(), Button2->Width(), Button2->Height());
    MainPanel->SetBounds(0, 0, width, height);
    BG->SetBounds(0, 0, width, height);
    Panel1->SetColor(form_->Color());
    Panel1->SetBounds((width - 300) / 2, (height - 150) / 2, 300, 150);
    Button3->SetBounds(60, Panel1->Height() - Button3->Height() - 20, Button3->Width(), Button3->Height());
    Button4->SetBounds(Panel1->Width() - Button4->Width() - 60, Button3->Top(), Button4->Width(), Button4->Height());
    BG1->SetBounds(0, 0, Panel1->Width(), Panel1->Height());
    Label19->SetBounds(20, 20, Panel1->Width() - 40, Button3->Top() - 25);
}

void TDialogue15::Draw(FrameContext& frame)
{
    ui::Canvas& canvas = BG->Canvas();
    canvas.Brush().style = ui::BrushStyle::Clear;
    canvas.Pen() = {BorderColor0, ui::PenStyle::Solid, 1};
    canvas.Rectangle(BMP->Left() - 1, BMP->Top() - 1, Right(*BMP) + 2, Bottom(*BMP) + 2);
    canvas.Pen().color = BorderColor1;
    canvas.Rectangle(BMP->Left() - 2, BMP->Top() - 2, Right(*BMP) + 1, Bottom(*BMP) + 1);

    const std::string slot = frame.SkinPath("Panel7.bmp");
    if (foundation::FileExists(slot)) {
        ArtSlotBmp->LoadFromFile(slot);
        const int w = ArtSlotBmp->Width();
        const int h = ArtSlotBmp->Height();
        canvas.CopyRect({ArtImage->Left(), ArtImage->Top(), ArtImage->Left() + w, ArtImage->Top() + h},
                        ArtSlotBmp->Canvas(), {0, 0, w, h});
    } else {
        frame.Log().Write(ArtSlotMissing, "\tFile \"" + slot + "\" not found.");
    }
    DrawColumnFrame();
}

// The framed column: from half a character before column CurPropColLeft to the last pixel of
// column CurPropColRight - 1, from the header down to the last shown row.
void TDialogue15::DrawColumnFrame()
{
    const foundation::ProcessHostMemory memory;
    const uintptr_t at = foundation::HostAddress(info_);
    const auto blanks = [&](size_t offset) {
        return std::string(size_t(std::clamp(memory.ReadInt32(at, intptr_t(offset)), 0, MostBlanks)), ' ');
    };
    const std::string leftBlanks = blanks(offsetof(MonsterInfo, CurPropColLeft));
    const std::string rightBlanks = blanks(offsetof(MonsterInfo, CurPropColRight));
    ui::Canvas& canvas = BG->Canvas();
    canvas.SetFont(Value[0]->Font());
    canvas.Brush().style = ui::BrushStyle::Clear;
    canvas.Pen() = {BorderColor2, ui::PenStyle::Dot, 1};
    const std::string& header = LabelColumns->Caption();
    // An empty header has no character to take half of.
    const int half = header.empty() ? 0 : canvas.TextWidth(header) / (2 * int(header.size()));
    const int right = Value[0]->Left() + canvas.TextWidth(rightBlanks) - 1;
    const int left = Value[0]->Left() + canvas.TextWidth(leftBlanks) - half;
    canvas.Rectangle(left, LabelColumns->Top(), right, TableBottom);
}

bool TDialogue15::CallHost(const char* handler, int line, std::string_view callee, uintptr_t callback,
                           const std::vector<core::ReportValue>& arguments, const std::function<int32_t()>& call,
                           int32_t& result)
{
    inHostCall_ = true;
    MainPanel->SetEnabled(false);
    CallbackGuard guard;
    const bool returned = guard.Run([&] { result = call(); });
    if (!returned)
        ReportCallbackFailure(core::ErrorHead("DLG15", handler, line), frame_.Log().LogPath(), guard.Failure(), callee,
                              callback, arguments);
    MainPanel->SetEnabled(true);
    inHostCall_ = false;
    return returned;
}

void TDialogue15::ControlClick(int32_t contorIndex, ui::MouseButton button, ui::ShiftState shift, const char* handler,
                               int line)
{
    if (!onControlClick_ || Done || inHostCall_)
        return;
    const int32_t mouseButton = MouseButtonNumber(button);
    const int32_t shiftState = int32_t(unsigned(shift) & 0x7F);
    const OnControlClickFn callback = onControlClick_;
    int32_t result = 1;
    CallHost(handler, line, "MonsterInfo.OnControlClick(ContorIndex,MouseButton,ShiftState)=",
             reinterpret_cast<uintptr_t>(callback),
             {core::ReportValue::Constant("ContorIndex", contorIndex),
              core::ReportValue::Constant("MouseButton", mouseButton),
              core::ReportValue::Constant("ShiftState", shiftState)},
             [&] { return callback(contorIndex, mouseButton, shiftState); }, result);
    // A failed call leaves the result at 1: the window closes after its report.
    if (result == 1)
        Done = 1;
}

void TDialogue15::CaptionLabelMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int, int)
{
    ControlClick(sender.Tag(), button, shift, "TDialogue15::CaptionLabelMouseDown", CaptionReport);
}

void TDialogue15::Button2MouseDown(ui::Control&, ui::MouseButton button, ui::ShiftState shift, int, int)
{
    if (button == ui::MouseButton::Left)
        PaintStripCell(*Button2, frame_.Strip(SpecStrip), StripCell::Pressed);
    else
        ControlClick(Button2->Tag(), button, shift, "TDialogue15::Button2MouseDown", Button2DownReport);
}

void TDialogue15::Button2MouseUp(ui::Control&, ui::MouseButton button, ui::ShiftState, int, int)
{
    if (button != ui::MouseButton::Left)
        return;
    PaintStripCell(*Button2, frame_.Strip(SpecStrip), StripCell::Normal);
    ui::ProcessMessages();
    frame_.Click();
    // The queue may have closed the window, or be inside another host call, meanwhile.
    if (Done || inHostCall_)
        return;
    if (!specButtonPush_) {
        frame_.Log().WriteText(core::ErrorHead("DLG15", "TDialogue15::Button2MouseUp", SpecButtonPushMissing) +
                               "\t SpecButtonPush=NULL");
        return;
    }
    const SpecButtonPushFn callback = specButtonPush_;
    int32_t result = 0;
    if (CallHost("TDialogue15::Button2MouseUp", Button2UpReport, "SpecButtonPush()=",
                 reinterpret_cast<uintptr_t>(callback), {}, [&] { return callback(); }, result) &&
        result == 1)
        Done = 1;
}

void TDialogue15::ArtImageMouseDown(ui::Control&, ui::MouseButton button, ui::ShiftState shift, int, int)
{
    if (button != ui::MouseButton::Left)
        ControlClick(ArtImage->Tag(), button, shift, "TDialogue15::ArtImageMouseDown", ArtImageReport);
}

void TDialogue15::Marc1MouseDown(ui::Control&, ui::MouseButton button, ui::ShiftState shift, int, int)
{
    ArtImageMouseDown(*ArtImage, button, shift, 0, 0);
}

void TDialogue15::ArtImageMouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState, int, int)
{
    if (button != ui::MouseButton::Left || &sender != ArtImage || Done)
        return;
    const foundation::ProcessHostMemory memory;
    const uintptr_t at = foundation::HostAddress(info_);
    if (memory.ReadTextOrEmpty(memory.ReadPointer(at, offsetof(MonsterInfo, ArtIcon))) == NoArtefact ||
        !(memory.ReadInt32(at, offsetof(MonsterInfo, Flags)) & 1))
        return;
    ui::ProcessMessages();
    frame_.Click();
    if (Done || Panel1->Visible())
        return;
    OpenConfirmation();
}

void TDialogue15::OpenConfirmation()
{
    POINT centre{Panel1->Left() + Panel1->Width() / 2, Panel1->Top() + Panel1->Height() / 2};
    ClientToScreen(form_->Handle(), &centre);
    // Anywhere on the desktop's monitors, but for the first row and column of the whole desktop.
    if (centre.x <= GetSystemMetrics(SM_XVIRTUALSCREEN) || centre.y <= GetSystemMetrics(SM_YVIRTUALSCREEN) ||
        !MonitorFromPoint(centre, MONITOR_DEFAULTTONULL))
        return;
    const bool markShown = Marc1->Visible();
    const size_t question = markShown ? 100 : 102;
    if (question < frame_.TxtRes().size())
        Label19->SetCaption(frame_.TxtRes()[question]);
    else
        frame_.Log().WriteText(core::ErrorHead("DLG15", "TDialogue15::ArtImageMouseUp",
                                               markShown ? QuestionOnMissing : QuestionOffMissing) +
                               "\tLine #" + std::to_string(question) + " in \"" + frame_.SkinPath(frame_.TxtResFile) +
                               "\" not found.");
    Panel1->Show();
    MainPanel->SetEnabled(false);
    ui::Screen::Instance().SetCursor(-2);
}

// Yes and no let queued messages run first; they act only while the panel still shows.
void TDialogue15::Confirm()
{
    if (!Panel1->Visible() || Done)
        return;
    Panel1->Hide();
    Marc1->SetVisible(!Marc1->Visible());
    foundation::ProcessHostMemory memory;
    const uintptr_t at = foundation::HostAddress(info_);
    const int32_t output = memory.ReadInt32(at, offsetof(MonsterInfo, ArtOutput));
    memory.Write32(at, offsetof(MonsterInfo, ArtOutput), output == 0 ? 1u : 0u);
    MainPanel->SetEnabled(true);
}

void TDialogue15::Refuse()
{
    if (!Panel1->Visible())
        return;
    Panel1->Hide();
    MainPanel->SetEnabled(true);
}

void TDialogue15::BGMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    HintLabel->SetCaption("");
}

void TDialogue15::Value1MouseMove(ui::Control& sender, ui::ShiftState, int, int)
{
    HintLabel->SetCaption(sender.Hint());
}

void TDialogue15::BMPMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    HintLabel->SetCaption(BMP->Hint());
}

void TDialogue15::ArtImageMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    std::string hint = ArtImage->Hint();
    if (Marc1->Visible()) {
        if (80 < frame_.TxtRes().size()) {
            hint += " (" + frame_.TxtRes()[80] + ")";
        } else if (!markLineLogged_) {
            // Once a call: the pointer moves over the slot many times.
            markLineLogged_ = true;
            frame_.Log().WriteText(core::ErrorHead("DLG15", "TDialogue15::ArtImageMouseMove", MarkSuffixMissing) +
                                   "\tLine #80 in \"" + frame_.SkinPath(frame_.TxtResFile) + "\" not found.");
        }
    }
    HintLabel->SetCaption(hint);
}

}
