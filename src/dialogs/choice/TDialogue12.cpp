/*
 * Shows the host's IconList as a grid of icons, each with a check mark beneath it, and returns
 * whether the player confirmed. The constructor copies every item's Checked value into CheckedCopy
 * and reads the NonSelectable and OnlyOne flags; from then on, CheckedCopy's size is the item
 * count. BuildContent loads the mark picture, lays out the fixed controls, creates an icon and a
 * mark for each item in the rows that fit, and sets the window height. Moving the mouse over an
 * icon shows that item's description, and moving it over any other control clears it. A click
 * toggles the item in CheckedCopy and refreshes OK. Button1 sets FormResult to 1 and Button2 sets
 * it to 0; WriteBack copies the marks to the host only when the result is nonzero.
 */
#include "dialogs/choice/TDialogue12.h"

#include <algorithm>
#include <cstddef>

#include "core/ArchiveSpec.h"
#include "dialogs/choice/HostColumn.h"
#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/ArchivePicture.h"
#include "foundation/ArchiveReader.h"
#include "foundation/FileExists.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Font.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/IniFile.h"
#include "ui/Label.h"
#include "ui/MessagePump.h"
#include "ui/StoredControl.h"

namespace dialogs {

namespace {

using ui::ControlClass;

// Every stored control routes mouse moves to BGMouseMove, so a description stays shown only while
// the pointer is over an icon; Button1 starts disabled until BuildOwnStep part 0 decides.
const ui::StoredControl<TDialogue12> Controls[] = {
    {"BG", ControlClass::Image, "", {0, 0, 621, 450}, {}, {.mouseMove = &TDialogue12::BGMouseMove}},
    {"Button1", ControlClass::Image, "", {537, 336, 64, 30}, {.enabled = false},
     {.mouseMove = &TDialogue12::BGMouseMove}},
    {"Button2", ControlClass::Image, "", {537, 368, 64, 30}, {}, {.mouseMove = &TDialogue12::BGMouseMove}},
    {"DescriptionLabel", ControlClass::Label, "", {20, 336, 515, 60},
     {.alignment = ui::Alignment::Center,
      .layout = ui::TextLayout::Center,
      .autoSize = false,
      .wordWrap = true,
      .transparent = true},
     {.mouseMove = &TDialogue12::BGMouseMove}},
    {"CaptionLabel", ControlClass::Label, "", {20, 16, 581, 16},
     {.alignment = ui::Alignment::Center,
      .layout = ui::TextLayout::Center,
      .autoSize = false,
      .wordWrap = false,
      .transparent = true},
     {.mouseMove = &TDialogue12::BGMouseMove}},
};

// The stored design size, which BuildContent restores before the layout pass and the height
// change.
constexpr int WindowWidth = 621;
constexpr int WindowHeight = 450;
// Grid columns: icon left is 19 + 49 * column, so column 11 starts at 558 and ends at 602, inside
// the 621-pixel window.
constexpr int Columns = 12;
constexpr int IconSize = 44;
constexpr int MarkSize = 16;
constexpr int ColumnPitch = 49;
// Vertical distance from one grid row's icons to the next.
constexpr int RowPitch = 67;
constexpr int IconLeft = 19;
// The mark is centred under its icon: 19 + (44 - 16) / 2 = 33.
constexpr int MarkLeft = 33;
// Below the caption line.
constexpr int IconGap = 5;
// Mark top is icon top - 5 + 52, so 47 below the icon's top, 3 pixels under its 44-pixel height.
constexpr int MarkGap = 52;
// From an icon's top to the window's bottom, past the description band.
constexpr int BelowIcon = 93;
// Right margin for the buttons and left margin for both labels.
constexpr int ButtonMargin = 20;
constexpr int ButtonBottomMargin = 22;
constexpr int ButtonGap = 2;

// The own message sites, by their place in the profile's list.
constexpr size_t Chk1Missing = 0;
constexpr size_t ArchiveFailed = 1;
constexpr size_t IconFileMissing = 2;

}

// Builds the stored controls and wires the two strip buttons to set FormResult; the marks are
// copied here so every later step works on the copy.
TDialogue12::TDialogue12(HWND parent, FrameContext& frame, IconList* record, int32_t* result)
    : form_(MakeDialogForm(parent, "Dialogue12", "Vorn: Dialogue12")),
      frame_(frame),
      record_(foundation::HostAddress(record)),
      result_(result),
      Chk1Bitmap(std::make_unique<ui::Bitmap>())
{
    form_->SetClientSize(WindowWidth, WindowHeight);
    ui::BuildStoredControls(*form_, Controls, *this);
    BG = &form_->Find<ui::Image>("BG");
    Button1 = &form_->Find<ui::Image>("Button1");
    Button2 = &form_->Find<ui::Image>("Button2");
    DescriptionLabel = &form_->Find<ui::Label>("DescriptionLabel");
    CaptionLabel = &form_->Find<ui::Label>("CaptionLabel");
    LOD1 = &AddArchiveReader(*form_);
    WireStripButton(*Button1, frame.Strip(0), frame, *this, [this] { FormResult = 1; }, true);
    WireStripButton(*Button2, frame.Strip(1), frame, *this, [this] { FormResult = 0; }, true);

    foundation::ProcessHostMemory memory;
    // A negative count is no items.
    const int32_t count = std::max(memory.ReadInt32(record_, offsetof(IconList, ItemCount)), 0);
    // Reads the Checked field of each item, stepping one IconListItem at a time from the Items
    // array.
    const HostColumn checked(memory.ReadPointer(record_, offsetof(IconList, Items)), sizeof(IconListItem),
                             offsetof(IconListItem, Checked));
    checked.Walk(0, count, [this](int, int32_t value) {
        CheckedCopy.push_back(value);
        return true;
    });
    // Any nonzero host value counts as set.
    NonSelectable = memory.ReadInt32(record_, offsetof(IconList, NonSelectable)) != 0;
    OnlyOne = memory.ReadInt32(record_, offsetof(IconList, OnlyOne)) != 0;
}

TDialogue12::~TDialogue12() = default;

// Rereads the Items pointer on each call; item 2 is at items + 2 * sizeof(IconListItem).
uintptr_t TDialogue12::Item(int n) const
{
    const uintptr_t items = foundation::ProcessHostMemory().ReadPointer(record_, offsetof(IconList, Items));
    return items + uintptr_t(n) * sizeof(IconListItem);
}

// Part 0 reads the border colour; any other part reads the window font first, so both label groups
// start from it.
void TDialogue12::ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame)
{
    if (part == 0) {
        BorderColor = ini.ReadInteger(frame.Profile().section, "BorderColor", 0x4EC5DA);
        return;
    }
    frame.ReadFormFont(ini, *form_, "");
    // The labels start from the window's font, so a group of size 0 keeps its height.
    ui::Font description = form_->Font();
    frame.ReadFontGroup(ini, {"Description_", ""}, description, form_->PixelsPerInch());
    DescriptionLabel->SetFont(description);
    ui::Font caption = form_->Font();
    frame.ReadFontGroup(ini, {"Caption_", "Bold", "MS Sans Serif", 0xDFF0FF}, caption, form_->PixelsPerInch());
    CaptionLabel->SetFont(caption);
}

void TDialogue12::BuildOwnStep(int part, FrameContext&)
{
    // Buttons are reset to 64x30, and OK starts enabled when the list allows confirming with none
    // marked or some item is already marked.
    if (part == 0) {
        Button1->SetBounds(Button1->Left(), Button1->Top(), 64, 30);
        Button2->SetBounds(Button2->Left(), Button2->Top(), 64, 30);
        Button1->SetEnabled(NonSelectable ||
                            std::any_of(CheckedCopy.begin(), CheckedCopy.end(), [](int32_t v) { return v != 0; }));
        return;
    }
    foundation::ProcessHostMemory memory;
    // Cancel is shown only when ShowCancel is nonzero.
    Button2->SetVisible(memory.ReadInt32(record_, offsetof(IconList, ShowCancel)) != 0);
    CaptionLabel->SetCaption(memory.ReadTextOrEmpty(memory.ReadPointer(record_, offsetof(IconList, Caption))));
}

void TDialogue12::BuildContent(FrameContext& frame)
{
    const std::string mark = frame.SkinPath("Chk1.bmp");
    if (foundation::FileExists(mark))
        Chk1Bitmap->LoadFromFile(mark);
    else
        frame.Log().Write(frame.OwnLine(Chk1Missing), "\tFile \"" + mark + "\" not found.");
    // The size and layout are reset first, because IconTop depends on the caption's placed
    // position: its top of 16 and height of 16 put row 0's icons at 37.
    form_->SetClientSize(WindowWidth, WindowHeight);
    LayoutPass();
    const int count = int(CheckedCopy.size());
    // With no items, the window keeps its 621x450 design size.
    if (count == 0)
        return;
    // Few items give a narrower first row: 5 items make 5 columns in one row.
    const int columns = std::min(count, Columns);
    // A grid row starts with its icons' outer frames, 2 above the icons.
    const int64_t reachable = int64_t(frame.RowsInReach(int(IconTop(0)) - 2, RowPitch)) * columns;
    // Items past this limit get no icon or mark, but their entries in CheckedCopy remain and are
    // written back.
    for (int n = 0; n < std::min<int64_t>(count, reachable); ++n)
        BuildItem(n, columns, frame);
    // The last item sets the height, with an icon or without.
    const int64_t height = IconTop((count - 1) / columns) + DescriptionLabel->Height() + BelowIcon;
    form_->SetClientSize(form_->ClientWidth(), int(std::min<int64_t>(height, INT32_MAX)));
}

// 64-bit math keeps a large row number from overflowing int.
int64_t TDialogue12::IconTop(int row) const
{
    return CaptionLabel->Top() + CaptionLabel->Height() + IconGap + int64_t(RowPitch) * row;
}

// Descriptions grows in item order, so entry n matches the tag n given to both of that item's
// images.
void TDialogue12::BuildItem(int n, int columns, FrameContext& frame)
{
    foundation::ProcessHostMemory memory;
    const uintptr_t item = Item(n);
    Descriptions.push_back(memory.ReadTextOrEmpty(memory.ReadPointer(item, offsetof(IconListItem, Description))));
    // Item 14 in 12 columns sits at column 2 of row 1.
    const int column = n % columns;
    const int top = int(IconTop(n / columns));

    // Both images of an item share tag n and the same handlers, so a click on either the icon or
    // the mark toggles the same item.
    const auto place = [&](const std::string& name, int left, int top, int size) -> ui::Image& {
        auto& image = static_cast<ui::Image&>(ui::BuildStoredControl(
            *form_, {name, ControlClass::Image, "", {left, top, size, size}, {.tag = n, .center = true}}));
        image.SetCursor(-2);
        image.OnMouseMove = [this](ui::Control& sender, ui::ShiftState shift, int x, int y) {
            IconMouseMove(sender, shift, x, y);
        };
        image.OnClick = [this](ui::Component& sender) { IconClick(sender); };
        return image;
    };
    ui::Image& icon = place("Ico" + std::to_string(n), IconLeft + ColumnPitch * column, top, IconSize);
    IcoList.push_back(&icon);

    ui::Image& mark = place("ChkIco" + std::to_string(n), MarkLeft + ColumnPitch * column,
                            top - IconGap + MarkGap, MarkSize);
    ChkIcoList.push_back(&mark);
    // Each mark gets its own copy of the Chk1 picture, made transparent by the colour of its
    // top-left pixel.
    auto picture = std::make_unique<ui::Bitmap>(*Chk1Bitmap);
    picture->SetTransparent(true);
    picture->SetTransparentColor(picture->Pixel(0, 0));
    mark.SetPicture(std::move(picture));
    mark.SetTransparent(true);
    // The mark starts visible only for items the host had checked.
    mark.SetVisible(CheckedCopy[size_t(n)] != 0);

    LoadIcon(icon, memory.ReadTextOrEmpty(memory.ReadPointer(item, offsetof(IconListItem, Path))), frame);
}

// A path with an archive prefix is extracted from LOD1 as a PCX or DEF picture, logging any error
// text; any other path must name an existing file, or the miss is logged and the icon stays empty.
void TDialogue12::LoadIcon(ui::Image& icon, const std::string& path, FrameContext& frame)
{
    // Only the exact upper-case prefixes name archive pictures; everything else is a file name.
    if (const auto archive = core::ArchiveSpec::FormOf(path)) {
        // The archive entry name is the path after its fixed-length prefix.
        const std::string rest = path.substr(core::ArchiveSpec::PrefixLength);
        const std::string error = *archive == core::ArchiveForm::Pcx ? foundation::ExtractPCX(*LOD1, rest, icon, false)
                                                                     : foundation::ExtractDEF(*LOD1, rest, icon, false);
        if (!error.empty())
            frame.Log().Write(frame.OwnLine(ArchiveFailed), "\t" + error);
        return;
    }
    if (!foundation::FileExists(path)) {
        frame.Log().Write(frame.OwnLine(IconFileMissing), "\tFile \"" + path + "\" not found.");
        return;
    }
    // An extension the loader does not know, or a file it cannot decode, ends the call in the report.
    icon.LoadFromFile(path);
}

// Anchors the buttons to the bottom-right corner: at 621x450, Button2 is at 537,398 and Button1 at
// 537,366, and the description spans 20 to 535, level with both buttons over 60 pixels.
void TDialogue12::LayoutPass()
{
    const int width = form_->ClientWidth();
    const int height = form_->ClientHeight();
    BG->SetBounds(0, 0, width, height);
    Button2->SetBounds(width - Button2->Width() - ButtonMargin, height - Button2->Height() - ButtonBottomMargin,
                       Button2->Width(), Button2->Height());
    Button1->SetBounds(Button2->Left(), Button2->Top() - Button1->Height() - ButtonGap, Button1->Width(),
                       Button1->Height());
    DescriptionLabel->SetBounds(ButtonMargin, Button1->Top(), Button2->Left() - ButtonMargin - ButtonGap,
                                Button1->Height() + Button2->Height());
    // The caption spans the width less 20 on each side, at a fixed top of 16.
    CaptionLabel->SetBounds(ButtonMargin, 16, width - 2 * ButtonMargin, 16);
}

void TDialogue12::PlaceControls(FrameContext&)
{
    // Run again after BuildContent changes the height, so the buttons and labels follow the new
    // bottom edge.
    LayoutPass();
}

// Draws a two-line separator just above the description band and a double frame around each built
// icon.
void TDialogue12::Draw(FrameContext&)
{
    ui::Canvas& canvas = BG->Canvas();
    const int top = DescriptionLabel->Top();
    const int width = form_->ClientWidth();
    canvas.Pen().color = BorderColor;
    canvas.MoveTo(16, top - 4);
    canvas.LineTo(width - 16, top - 4);
    canvas.Pen().color = ui::Colors::Black;
    canvas.MoveTo(17, top - 3);
    canvas.LineTo(width - 15, top - 3);
    for (const ui::Image* icon : IcoList) {
        const int l = icon->Left();
        const int p = icon->Top();
        canvas.Brush().style = ui::BrushStyle::Clear;
        canvas.Pen().color = ui::Colors::Black;
        // For an icon at left 19, the black frame spans 18 to 65 and the coloured frame spans 17
        // to 64.
        canvas.Rectangle(l - 1, p - 1, l + IconSize + 2, p + IconSize + 2);
        canvas.Pen().color = BorderColor;
        canvas.Rectangle(l - 2, p - 2, l + IconSize + 1, p + IconSize + 1);
    }
}

void TDialogue12::TakeResult(FrameContext&)
{
    *result_ = GetResult();
}

void TDialogue12::WriteBack(FrameContext&)
{
    // A result of 0 from Cancel or the terminate flag leaves the host's marks untouched.
    if (*result_ == 0)
        return;
    foundation::ProcessHostMemory memory;
    // Every item is written, including those without an icon, normalised to 0 or 1.
    for (int n = 0; n < int(CheckedCopy.size()); ++n)
        memory.Write32(Item(n), offsetof(IconListItem, Checked), CheckedCopy[size_t(n)] != 0 ? 1u : 0u);
}

void TDialogue12::EnableOk()
{
    const bool enabled =
        NonSelectable || std::any_of(CheckedCopy.begin(), CheckedCopy.end(), [](int32_t v) { return v != 0; });
    Button1->SetEnabled(enabled);
    // The strip cell is repainted so the button's picture matches its new enabled state.
    PaintStripCell(*Button1, frame_.Strip(0), enabled ? StripCell::Normal : StripCell::Disabled);
}

void TDialogue12::IconMouseMove(ui::Control& sender, ui::ShiftState, int, int)
{
    // The sender's tag is its item index; at() throws rather than reading past the list.
    DescriptionLabel->SetCaption(Descriptions.at(size_t(sender.Tag())));
}

void TDialogue12::BGMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    DescriptionLabel->SetCaption("");
}

void TDialogue12::IconClick(ui::Component& sender)
{
    const size_t n = size_t(sender.Tag());
    // With OnlyOne set, every other item is cleared first; the size check covers items that have
    // no mark image.
    if (OnlyOne)
        for (size_t k = 0; k < CheckedCopy.size(); ++k)
            if (k != n) {
                CheckedCopy[k] = 0;
                if (k < ChkIcoList.size())
                    ChkIcoList[k]->Hide();
            }
    // A toggle, not a set: clicking the only marked item unmarks it, so nothing may remain marked.
    CheckedCopy[n] = CheckedCopy[n] != 0 ? 0 : 1;
    ChkIcoList[n]->SetVisible(CheckedCopy[n] != 0);
    EnableOk();
    // Pending window messages are handled before frame_.Click() is called.
    ui::ProcessMessages();
    frame_.Click();
}

}
