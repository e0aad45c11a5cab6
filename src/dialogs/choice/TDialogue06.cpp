/*
 * Shows a host-supplied row of icons with two text lines and a single OK button. BuildContent
 * counts the host's Pics pointers up to the first null, copies that many texts from Text1 and
 * Text2, and adds one tagged image per icon in a grid, growing the window as rows are added.
 * PlaceControls then lays out the background, button and labels from the client size, and Draw
 * puts a separator line just above Text1. Hovering an icon shows its copied texts by tag. With no
 * icons the frame ends without showing the window.
 */
#include "dialogs/choice/TDialogue06.h"

#include <algorithm>
#include <cstddef>

#include "core/ArchiveSpec.h"
#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/ArchivePicture.h"
#include "foundation/ArchiveReader.h"
#include "foundation/FileExists.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Canvas.h"
#include "ui/Font.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/IniFile.h"
#include "ui/Label.h"
#include "ui/StoredControl.h"

namespace dialogs {

namespace {

using ui::ControlClass;

// IconPitch is the 44-pixel icon plus a 3-pixel gap, and IconMargin is the grid's left and top
// inset.
constexpr int Width = 595;
constexpr int IconSize = 44;
constexpr int IconPitch = 47;
constexpr int IconMargin = 17;
constexpr int MaxColumns = 12;
constexpr int TextMargin = 24;
constexpr int DefaultTextLine = 22;
constexpr int32_t SeparatorColour = 0x4EC5DA;
// The content step's message sites.
constexpr int ArchiveIconLine = 198;
constexpr int IconMissingLine = 209;
constexpr int DefaultTextMissingLine = 253;

// The stored sizes and positions are placeholders; the constructor and PlaceControls set the real
// ones.
const ui::StoredControl<TDialogue06> Controls[] = {
    {"BG", ControlClass::Image, "", {0, 0, 529, 304}},
    {"Text1", ControlClass::Label, "", {0, 0, 39, 30},
     {.alignment = ui::Alignment::Center, .layout = ui::TextLayout::Center, .autoSize = false, .wordWrap = true,
      .transparent = true}},
    {"Text2", ControlClass::Label, "", {0, 0, 39, 30},
     {.alignment = ui::Alignment::Center, .layout = ui::TextLayout::Center, .autoSize = false, .wordWrap = false,
      .transparent = true}},
    {"Button1", ControlClass::Image, "", {0, 0, 77, 30}},
};

const FontGroup Text2Font{"Text2_", "fsBold"};
const FontGroup Text1Font{"Text1_", "fsBold"};

}

// Button1 is narrowed from its stored 77 to 64 pixels, and the window starts at 595 by 128 until
// BuildContent sets its height from the rows.
TDialogue06::TDialogue06(HWND parent, FrameContext& frame, const CurseShow* curseShow, int32_t* result)
    : form_(MakeDialogForm(parent, "Dialogue06", "Vorn: Dialogue06")), curseShow_(curseShow), result_(result)
{
    SetStoredLook(*form_);
    ui::BuildStoredControls(*form_, Controls, *this);
    BG = &form_->Find<ui::Image>("BG");
    Text1 = &form_->Find<ui::Label>("Text1");
    Text2 = &form_->Find<ui::Label>("Text2");
    Button1 = &form_->Find<ui::Image>("Button1");
    LOD1 = &AddArchiveReader(*form_);
    Button1->SetBounds(0, 0, 64, 30);
    form_->SetClientSize(Width, 128);
    WireStripButton(*Button1, frame.Strip(0), frame, *this, nullptr, true);
}

TDialogue06::~TDialogue06() = default;

// Part 0: the window's font; part 1: the two text lines' fonts.
void TDialogue06::ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame)
{
    if (part == 0) {
        frame.ReadFormFont(ini, *form_, "fsBold");
        return;
    }
    // Each label's style is cleared before its group is read, so the ini group alone decides the
    // style; Text2 is read before Text1.
    for (const auto& [label, group] : {std::pair{Text2, &Text2Font}, std::pair{Text1, &Text1Font}}) {
        ui::Font font = label->Font();
        font.SetStyle(ui::FontStyle::None);
        frame.ReadFontGroup(ini, *group, font, form_->PixelsPerInch());
        label->SetFont(font);
    }
}

// The grid: rows of at most twelve icons, the window as high as its last row needs. Every text
// is copied now; the host's arrays are not read again while the window shows.
void TDialogue06::BuildContent(FrameContext& frame)
{
    foundation::ProcessHostMemory memory;
    const uintptr_t record = foundation::HostAddress(curseShow_);
    // The three record fields are pointers to arrays of pointers, each indexed by the same icon
    // number.
    const uintptr_t pics = memory.ReadPointer(record, offsetof(CurseShow, Pics));
    const uintptr_t text1 = memory.ReadPointer(record, offsetof(CurseShow, Text1));
    const uintptr_t text2 = memory.ReadPointer(record, offsetof(CurseShow, Text2));
    int count = 0;
    // The icon count is the number of non-null entries before the first null in Pics; Text1 and
    // Text2 are read for that many entries.
    while (memory.ReadPointer(pics, intptr_t(count) * intptr_t(sizeof(uintptr_t))))
        ++count;
    if (count == 0) {
        frame.EndWithoutShowing();
        return;
    }
    // For example, with 15 icons there are 12 columns, and icon 12 goes to row 1, column 0: left
    // 17, top 47 + 17 = 64.
    const int columns = std::min(count, MaxColumns);
    for (int i = 0; i < count; ++i) {
        const intptr_t at = intptr_t(i) * intptr_t(sizeof(uintptr_t));
        Text1Lines.push_back(memory.ReadTextOrEmpty(memory.ReadPointer(text1, at)));
        Text2Lines.push_back(memory.ReadTextOrEmpty(memory.ReadPointer(text2, at)));
        ui::Image& icon = form_->Add(std::make_unique<ui::Image>());
        const int top = (i / columns) * IconPitch + IconMargin;
        icon.SetBounds((i % columns) * IconPitch + IconMargin, top, IconSize, IconSize);
        // Recomputed for each icon, so the last row decides the height. With one row, a 30-high
        // Text1 and a 30-high Button1, the height is 17 + 30 + 30 + 86 = 163.
        form_->SetClientSize(Width, top + Text1->Height() + Button1->Height() + 86);
        icon.SetCenter(true);
        icon.SetTag(i);
        icon.OnMouseMove = [this](ui::Control& sender, ui::ShiftState shift, int x, int y) {
            IconMouseMove(sender, shift, x, y);
        };
        icon.SetCursor(-2);
        LoadIcon(icon, memory.ReadText(memory.ReadPointer(pics, at)), frame);
    }
}

// An archive icon shows the error picture when it fails; a file icon that is missing stays empty,
// and one of a kind no reader takes ends the call.
void TDialogue06::LoadIcon(ui::Image& icon, const std::string& spec, FrameContext& frame)
{
    // A spec with an archive prefix is loaded from LOD1 after the prefix is stripped, as PCX or
    // otherwise as DEF. Any other spec is treated as a file path.
    if (const auto form = core::ArchiveSpec::FormOf(spec)) {
        const std::string rest = spec.substr(core::ArchiveSpec::PrefixLength);
        const std::string error = *form == core::ArchiveForm::Pcx ? foundation::ExtractPCX(*LOD1, rest, icon, false)
                                                                  : foundation::ExtractDEF(*LOD1, rest, icon, false);
        if (!error.empty())
            frame.Log().Write(ArchiveIconLine, "\t" + error);
        return;
    }
    if (!foundation::FileExists(spec)) {
        // A missing file is logged at its own message site, and the icon stays blank.
        frame.Log().Write(IconMissingLine, "\tFile \"" + spec + "\" not found.");
        return;
    }
    icon.LoadFromFile(spec);
}

void TDialogue06::PlaceControls(FrameContext& frame)
{
    // Everything is anchored to the bottom right with a 24-pixel margin. At width 595 with a
    // 64-wide button, Text2 is 595 - 64 - 58 = 473 wide, and Text1 sits 5 above it at 547 wide.
    const int width = form_->ClientWidth();
    const int height = form_->ClientHeight();
    BG->SetBounds(0, 0, width, height);
    Button1->SetBounds(width - Button1->Width() - TextMargin, height - Button1->Height() - TextMargin,
                       Button1->Width(), Button1->Height());
    Text2->SetBounds(TextMargin, height - Text2->Height() - TextMargin, width - Button1->Width() - 58,
                     Text2->Height());
    Text1->SetBounds(TextMargin, Text2->Top() - Text1->Height() - 5, width - 2 * TextMargin, Text1->Height());
    Text1->SetCaption(frame.TxtResLine(DefaultTextLine, DefaultTextMissingLine));
}

// The separator over the text lines: a golden line and a black one below it, one pixel right.
void TDialogue06::Draw(FrameContext&)
{
    ui::Canvas& canvas = BG->Canvas();
    // The separator runs 6 pixels above Text1, so it follows wherever PlaceControls put the label.
    const int y = Text1->Top() - 6;
    const int width = form_->ClientWidth();
    canvas.Pen().color = SeparatorColour;
    canvas.MoveTo(16, y);
    canvas.LineTo(width - 16, y);
    canvas.Pen().color = ui::Colors::Black;
    canvas.MoveTo(17, y + 1);
    canvas.LineTo(width - 15, y + 1);
}

// FormResult is never changed in this class's code, so the host receives 0.
void TDialogue06::TakeResult(FrameContext&)
{
    *result_ = GetResult();
}

void TDialogue06::IconMouseMove(ui::Control& sender, ui::ShiftState, int, int)
{
    // Tags run from 0 to count - 1, the same indices as the two text vectors filled in
    // BuildContent.
    const size_t i = size_t(sender.Tag());
    Text1->SetCaption(Text1Lines.at(i));
    Text2->SetCaption(Text2Lines.at(i));
}

}
