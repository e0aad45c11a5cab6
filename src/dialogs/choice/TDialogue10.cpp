/*
 * Shows a caption and a column of clickable pictures, one per text in the host's PopUpRadioButtons
 * record, and returns the index of the picked row. The record is never held as a C++ object: every
 * field is read or written through ProcessHostMemory at the address kept in record_. The frame
 * calls the overrides in turn: ReadOwnSection for colours and fonts, BuildContent to create the
 * rows and size the window, PlaceControls and PlaceWindow to lay it out, and Draw to paint each
 * row's frames and text on the background's canvas. A left press paints a pressed cell, and a left
 * release stores the row in SelIndex and sets Done. TakeResult and WriteBack then pass SelIndex
 * back to the host.
 */
#include "dialogs/choice/TDialogue10.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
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
#include "ui/Screen.h"
#include "ui/StoredControl.h"

namespace dialogs {

namespace {

using ui::ControlClass;

// Stored layout at the stored 211x151 size: a background image and a centred, word-wrapped,
// transparent caption label, both re-placed later by BuildContent and PlaceControls.
const ui::StoredControl<TDialogue10> Controls[] = {
    {"BG", ControlClass::Image, "", {0, 0, 211, 151}},
    {"Label1", ControlClass::Label, "", {43, 8, 26, 40},
     {.caption = "Text",
      .alignment = ui::Alignment::Center,
      .layout = ui::TextLayout::Center,
      .autoSize = false,
      .wordWrap = true,
      .transparent = true}},
};

// The final client width; the caption fills it less a margin on each side, 438 - 2 * 20 = 398
// pixels.
constexpr int ClientWidth = 438;
constexpr int CaptionMargin = 20;
constexpr int CaptionHeight = 40;
constexpr int RowPitch = 25;
constexpr int CellSize = 16;
// Below the caption: the first row's picture, frames and text.
constexpr int PictureLeft = 22;
// Row i's picture top is 20 + 40 + 9 + 25 * i, so 69 for row 0 and 94 for row 1; the text sits two
// pixels lower at 71 + 25 * i.
constexpr int PictureTop = CaptionMargin + CaptionHeight + 9;
constexpr int TextLeft = 45;
constexpr int TextTop = CaptionMargin + CaptionHeight + 11;
// Two one-pixel-apart frames around row 0, shifted down by 25 * i for row i; InnerFrame.top is
// also where RowsInReach starts counting rows.
constexpr ui::Rect OuterFrame{20, 67, 420, 89};
constexpr ui::Rect InnerFrame{19, 66, 419, 88};

// Cell numbers index the vertical strip in RadioButtons.bmp; cell c covers y from 16 * c to 16 * c
// + 16, so CellPressed is taken from y 80 to 96.
constexpr int CellOff = 0;
constexpr int CellOn = 1;
constexpr int CellPressedOn = 4;
constexpr int CellPressed = 5;
// The row texts keep a canvas font's own height: 8 points at the screen's pixels per inch.
constexpr int RowTextPoints = 8;
// A DlgLeft or DlgTop equal to this asks PlaceWindow to centre the window on that axis.
constexpr int32_t Centred = -1000;

// The own message sites, by their place in the profile's list.
constexpr size_t RadioButtonsMissing = 0;

}

// record_ keeps the host's address as a number and result_ is written only by TakeResult; the form
// owns every control that the raw pointers below refer to.
TDialogue10::TDialogue10(HWND parent, FrameContext& frame, PopUpRadioButtons* record, int32_t* result)
    : form_(MakeDialogForm(parent, "Dialogue10", "Vorn: Dialogue10")),
      frame_(frame),
      record_(foundation::HostAddress(record)),
      result_(result),
      StateBitmap(std::make_unique<ui::Bitmap>())
{
    // Matches the stored layout so the stored controls are built at their own coordinates;
    // BuildContent sets the real width and height.
    form_->SetClientSize(211, 151);
    ui::BuildStoredControls(*form_, Controls, *this);
    BG = &form_->Find<ui::Image>("BG");
    Label1 = &form_->Find<ui::Label>("Label1");
    // The record's copy: only its SelIndex is used afterwards, and that starts at -1, so the copy
    // is no more than the check that the whole record can be read.
    foundation::ProcessHostMemory().ReadBytes(record_, 0, sizeof(PopUpRadioButtons));
}

TDialogue10::~TDialogue10() = default;

// Part 0 reads the two row-frame colours from the profile's section, falling back to the members'
// own defaults; any other part reads the caption font group, with bold as its default style, and
// then the window font.
void TDialogue10::ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame)
{
    const std::string section = frame.Profile().section;
    if (part == 0) {
        BorderColor0 = ini.ReadInteger(section, "BorderColor0", 0);
        BorderColor1 = ini.ReadInteger(section, "BorderColor1", 0x4EC5DA);
        return;
    }
    // The group is read onto the label's current font, so keys the group leaves out keep the
    // label's values.
    ui::Font caption = Label1->Font();
    frame.ReadFontGroup(ini, {"Caption_", "fsBold"}, caption, form_->PixelsPerInch());
    Label1->SetFont(caption);
    frame.ReadFormFont(ini, *form_, "");
}

bool TDialogue10::RowExists(int index) const
{
    // Number is reread from the host on each test; with Number 3, rows 0 to 2 exist, and a zero or
    // negative Number gives no rows at all.
    if (index >= foundation::ProcessHostMemory().ReadInt32(record_, offsetof(PopUpRadioButtons, Number)))
        return false;
    // No row below the tallest window: a huge count would otherwise make rows towards 2^31
    // before the window ever shows.
    return index < frame_.RowsInReach(InnerFrame.top, RowPitch);
}

// Order matters: the caption and width are set first, then the strip is loaded, then the rows are
// built, and the height is set last from the host's count.
void TDialogue10::BuildContent(FrameContext& frame)
{
    foundation::ProcessHostMemory memory;
    Label1->SetCaption(memory.ReadTextOrEmpty(memory.ReadPointer(record_, offsetof(PopUpRadioButtons, Caption))));
    Label1->SetBounds(CaptionMargin, CaptionMargin, Label1->Width(), CaptionHeight);
    // The client width is widened before the label width is set, so the caption spans 398 of the
    // 438 pixels.
    form_->SetClientSize(ClientWidth, form_->ClientHeight());
    Label1->SetWidth(ClientWidth - 2 * CaptionMargin);
    // Resetting here means a window closed without a pick reports -1.
    SelIndex = -1;

    const std::string strip = frame.SkinPath("RadioButtons.bmp");
    // A missing strip is only logged; the rows are still built and clickable, but PaintItem leaves
    // their pictures blank.
    if (foundation::FileExists(strip))
        StateBitmap->LoadFromFile(strip);
    else
        frame.Log().Write(frame.OwnLine(RadioButtonsMissing), "\tFile \"" + strip + "\" not found.");

    // Each row is an image named CheckBox followed by its index, and its tag carries that index,
    // which the mouse handlers use as the row number.
    for (int i = 0; RowExists(i); ++i) {
        ui::Component& built = ui::BuildStoredControl(
            *form_, {"CheckBox" + std::to_string(i), ControlClass::Image, "",
                     {PictureLeft, PictureTop + i * RowPitch, CellSize, CellSize}, {.tag = i}});
        auto& row = static_cast<ui::Image&>(built);
        row.SetCursor(-2);
        CheckBoxList.push_back(&row);
        // PaintItem looks the row up in CheckBoxList, so the push_back above must come first.
        PaintItem(i, CellOff);
        row.OnMouseUp = [this](ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y) {
            ItemMouseUp(sender, button, shift, x, y);
        };
        row.OnMouseDown = [this](ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y) {
            ItemMouseDown(sender, button, shift, x, y);
        };
    }
    // Read once more, as the host gave it: a negative count makes no rows and the limits raise the
    // height; a count beyond any screen gives the largest height, which the limits cut.
    const int32_t number = memory.ReadInt32(record_, offsetof(PopUpRadioButtons, Number));
    // Height is 69 - 9 + 25 * number + 26 = 86 + 25 * number, so 3 rows give 161; 64-bit math
    // keeps a huge count from wrapping before the clamp.
    const int64_t height = PictureTop - 9 + int64_t(number) * RowPitch + 26;
    form_->SetClientSize(ClientWidth, int(std::clamp<int64_t>(height, INT32_MIN, INT32_MAX)));
}

void TDialogue10::PlaceControls(FrameContext&)
{
    // The background covers the whole client area, so Draw's canvas reaches every row.
    BG->SetBounds(0, 0, form_->ClientWidth(), form_->ClientHeight());
}

void TDialogue10::PlaceWindow(FrameContext&)
{
    foundation::ProcessHostMemory memory;
    // Each axis is centred on its own: with a 1024-pixel screen and a form 444 wide, left becomes
    // 290, while any other value is used as given.
    const int32_t left = memory.ReadInt32(record_, offsetof(PopUpRadioButtons, DlgLeft));
    const int32_t top = memory.ReadInt32(record_, offsetof(PopUpRadioButtons, DlgTop));
    const ui::Screen& screen = ui::Screen::Instance();
    form_->SetBounds(left == Centred ? (screen.Width() - form_->Width()) / 2 : left,
                     top == Centred ? (screen.Height() - form_->Height()) / 2 : top, form_->Width(),
                     form_->Height());
}

// For each row: two frames in the two border colours, then the row's text in the Text_ font group
// from VudoVez1.Ini, which is read once but applied on every row.
void TDialogue10::Draw(FrameContext& frame)
{
    foundation::ProcessHostMemory memory;
    ui::Canvas& canvas = BG->Canvas();
    const ui::IniFile ini(frame.SkinPath("VudoVez1.Ini"));
    for (int i = 0; RowExists(i); ++i) {
        const int dy = i * RowPitch;
        canvas.Brush().style = ui::BrushStyle::Clear;
        canvas.Pen().color = BorderColor0;
        canvas.Rectangle(OuterFrame.Offset(0, dy));
        canvas.Pen().color = BorderColor1;
        canvas.Rectangle(InnerFrame.Offset(0, dy));
        ui::Font font = canvas.Font();
        // MulDiv(8, 96, 72) rounds 10.67 to 11, so at 96 pixels per inch the height is -11; a
        // negative height sets the character height in GDI terms.
        font.SetHeight(-MulDiv(RowTextPoints, ui::Screen::Instance().PixelsPerInch(), 72));
        frame.ReadFontGroup(ini, {"Text_", "fsBold", "MS Sans Serif", 0x4EC5DA, false}, font, form_->PixelsPerInch());
        canvas.SetFont(font);
        // Text points to an array of C string pointers; row i's pointer lies i * sizeof(const
        // char*) bytes in, for example 8 for row 2 in a 32-bit process.
        const uintptr_t texts = memory.ReadPointer(record_, offsetof(PopUpRadioButtons, Text));
        const uintptr_t text = memory.ReadPointer(texts, intptr_t(i * sizeof(const char*)));
        canvas.TextOut(TextLeft, TextTop + dy, memory.ReadTextOrEmpty(text));
    }
}

void TDialogue10::TakeResult(FrameContext&)
{
    *result_ = SelIndex;
}

void TDialogue10::WriteBack(FrameContext&)
{
    // The signed index is stored as its 32-bit pattern, so an unpicked -1 is written as
    // 0xFFFFFFFF.
    foundation::ProcessHostMemory().Write32(record_, offsetof(PopUpRadioButtons, SelIndex), uint32_t(SelIndex));
}

void TDialogue10::PaintItem(int index, int cell)
{
    // at() throws rather than reading past the list if the index has no row.
    ui::Image& row = *CheckBoxList.at(size_t(index));
    ui::Canvas& target = row.Canvas();
    // With no strip loaded the copy is skipped and the picture keeps whatever it showed.
    if (!StateBitmap->Empty())
        target.CopyRect({0, 0, CellSize, CellSize}, StateBitmap->Canvas(),
                        {0, CellSize * cell, CellSize, CellSize * cell + CellSize});
}

void TDialogue10::ItemMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState, int, int)
{
    if (button != ui::MouseButton::Left)
        return;
    frame_.Click();
    // A press on the row that is already chosen shows the pressed-and-on cell; any other row shows
    // the plain pressed cell.
    PaintItem(sender.Tag(), sender.Tag() == SelIndex ? CellPressedOn : CellPressed);
}

void TDialogue10::ItemMouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState, int, int)
{
    if (button != ui::MouseButton::Left)
        return;
    SelIndex = sender.Tag();
    // Every cell is reset before the chosen one is lit, so at most one row shows as on.
    for (size_t i = 0; i < CheckBoxList.size(); ++i)
        PaintItem(int(i), CellOff);
    PaintItem(SelIndex, CellOn);
    // Done is set only here, after a left release on a row.
    Done = 1;
}

}
