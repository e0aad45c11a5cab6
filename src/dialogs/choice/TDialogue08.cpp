#include "dialogs/choice/TDialogue08.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/IniFile.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/StoredControl.h"

namespace dialogs {

namespace {

using ui::ControlClass;

constexpr int Width = 438;
constexpr int CaptionTop = 20;
constexpr int CaptionHeight = 40;
constexpr int RowPitch = 25;
constexpr int CellSize = 16;
constexpr int CellCount = 6;
constexpr int PressedOff = 4;
constexpr int PressedOn = 5;
// The cell files' message sites.
constexpr int RadioCellsMissingLine = 183;
constexpr int CheckCellsMissingLine = 192;

const ui::StoredControl<TDialogue08> Controls[] = {
    {"BG", ControlClass::Image, "", {0, 0, 438, 128}},
    {"Button1", ControlClass::Image, "", {0, 0, 64, 30}, {.enabled = false}},
    {"Label1", ControlClass::Label, "", {CaptionTop, CaptionTop, 398, CaptionHeight},
     {.alignment = ui::Alignment::Center, .layout = ui::TextLayout::Center, .autoSize = false, .wordWrap = true,
      .transparent = true}},
};

const FontGroup CaptionFont{"Caption_", "fsBold"};
// No size key: the item texts keep the drawing surface's own height.
const FontGroup TextFont{"Text_", "fsBold", "MS Sans Serif", 0x4EC5DA, false};

// The top of item i's row: its picture, frames and text are placed from it.
int RowTop(int i)
{
    return CaptionTop + CaptionHeight + i * RowPitch;
}

}

TDialogue08::TDialogue08(HWND parent, FrameContext& frame, const CheckBoxes* checkBoxes)
    : form_(MakeDialogForm(parent, "Dialogue08", "Vorn: Dialogue08")), frame_(frame), checkBoxes_(checkBoxes)
{
    ui::BuildStoredControls(*form_, Controls, *this);
    BG = &form_->Find<ui::Image>("BG");
    Button1 = &form_->Find<ui::Image>("Button1");
    Label1 = &form_->Find<ui::Label>("Label1");
    WireStripButton(*Button1, frame.Strip(0), frame, *this, nullptr, true);
    // The record is taken whole at entry; its State pointer stays the host's own.
    const std::vector<uint8_t> bytes =
        foundation::ProcessHostMemory().ReadBytes(foundation::HostAddress(checkBoxes), 0, sizeof Boxes);
    std::memcpy(&Boxes, bytes.data(), sizeof Boxes);
    count_ = std::max<int32_t>(Boxes.Number, 0);
}

TDialogue08::~TDialogue08() = default;

// Part 0: the window's font; part 1, after the sound rule: the frame colours and the fonts of the
// caption and the item texts.
void TDialogue08::ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame)
{
    if (part == 0) {
        frame.ReadFormFont(ini, *form_, "");
        return;
    }
    const std::string section = frame.Profile().section;
    BorderColor0 = ini.ReadInteger(section, "BorderColor0", 0);
    BorderColor1 = ini.ReadInteger(section, "BorderColor1", 0x4EC5DA);
    ui::Font caption = Label1->Font();
    frame.ReadFontGroup(ini, CaptionFont, caption, form_->PixelsPerInch());
    Label1->SetFont(caption);
    textFont_.SetHeight(-MulDiv(8, ui::Screen::Instance().PixelsPerInch(), 72));
    frame.ReadFontGroup(ini, TextFont, textFont_, form_->PixelsPerInch());
}

// The caption and the window's width, before the strip.
void TDialogue08::BuildOwnStep(int, FrameContext&)
{
    Label1->SetCaption(foundation::ProcessHostMemory().ReadTextOrEmpty(foundation::HostAddress(Boxes.Caption)));
    Label1->SetBounds(CaptionTop, CaptionTop, Width - 2 * CaptionTop, CaptionHeight);
    form_->SetClientSize(Width, form_->ClientHeight());
    Button1->SetBounds(Button1->Left(), Button1->Top(), 64, 30);
}

// The mode's cells, OK's first look, the items with their host states, and the window's height
// with OK's place, which the size limits leave where they are.
void TDialogue08::BuildContent(FrameContext& frame)
{
    frame.LoadSkinBitmap(CellsBmp, RadioMode() ? "RadioButtons.bmp" : "CheckBoxes.bmp",
                         RadioMode() ? RadioCellsMissingLine : CheckCellsMissingLine);
    if (RadioMode())
        PaintStripCell(*Button1, frame.Strip(0), StripCell::Disabled);
    else
        EnableOk();
    // A row starts with its lighter frame, 6 below its top.
    rows_ = std::min(count_, frame.RowsInReach(RowTop(0) + 6, RowPitch));
    for (int i = 0; i < rows_; ++i) {
        ui::Image& item = form_->Add(std::make_unique<ui::Image>());
        item.SetName("CheckBox" + std::to_string(i));
        BoxImages.push_back(&item);
        item.SetBounds(22, RowTop(i) + 9, CellSize, CellSize);
        item.SetTag(i);
        item.SetCursor(-2);
        PaintItem(i, StateOf(i));
        item.OnMouseDown = [this](ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y) {
            ItemMouseDown(sender, button, shift, x, y);
        };
        item.OnMouseUp = [this](ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y) {
            ItemMouseUp(sender, button, shift, x, y);
        };
    }
    // An item without a row that is chosen enables OK all the same.
    if (!Button1->Enabled())
        States().Walk(rows_, count_, [this](int, int32_t state) {
            if (state != 1 && state != 3)
                return true;
            EnableOk();
            return false;
        });
    // The count's own height, which only the size limits cut.
    const int height = int(std::min<int64_t>(
        CaptionHeight + CaptionTop + int64_t(RowPitch) * count_ + Button1->Height() + 29, INT32_MAX));
    form_->SetClientSize(Width, height);
    Button1->SetBounds((Width - Button1->Width()) / 2, height - Button1->Height() - 19, Button1->Width(),
                       Button1->Height());
}

void TDialogue08::PlaceControls(FrameContext&)
{
    BG->SetBounds(0, 0, form_->ClientWidth(), form_->ClientHeight());
}

// Each row's two frames, the second one pixel up and left in the lighter colour, then its text.
void TDialogue08::Draw(FrameContext&)
{
    if (rows_ == 0)
        return;
    foundation::ProcessHostMemory memory;
    ui::Canvas& canvas = BG->Canvas();
    canvas.Brush().style = ui::BrushStyle::Clear;
    for (int i = 0; i < rows_; ++i) {
        const int top = RowTop(i);
        canvas.Pen().color = BorderColor0;
        canvas.Rectangle(20, top + 7, 420, top + 29);
        canvas.Pen().color = BorderColor1;
        canvas.Rectangle(19, top + 6, 419, top + 28);
        canvas.SetFont(textFont_);
        const uintptr_t text =
            memory.ReadPointer(foundation::HostAddress(Boxes.Text), intptr_t(i) * intptr_t(sizeof(uintptr_t)));
        canvas.TextOut(45, top + 11, memory.ReadTextOrEmpty(text));
    }
}

int32_t TDialogue08::StateOf(int index) const
{
    return int32_t(foundation::ProcessHostMemory().Read32(foundation::HostAddress(Boxes.State),
                                                          intptr_t(index) * intptr_t(sizeof(int32_t))));
}

void TDialogue08::SetState(int index, int32_t state)
{
    foundation::ProcessHostMemory().Write32(foundation::HostAddress(Boxes.State),
                                            intptr_t(index) * intptr_t(sizeof(int32_t)), uint32_t(state));
}

HostColumn TDialogue08::States() const
{
    return {foundation::HostAddress(Boxes.State), sizeof(int32_t), 0};
}

void TDialogue08::EnableOk()
{
    EnableStripButton(*Button1, frame_.Strip(0));
}

// A state outside the six cells paints nothing; its other rules still apply.
void TDialogue08::PaintItem(int index, int32_t state)
{
    ui::Image& item = *BoxImages.at(size_t(index));
    if (state == 1 || state == 3)
        EnableOk();
    if (item.Enabled() && state >= 0 && state < CellCount && !CellsBmp.Empty()) {
        const int top = CellSize * state;
        item.Canvas().CopyRect({0, 0, CellSize, CellSize}, CellsBmp.Canvas(), {0, top, CellSize, top + CellSize});
    }
    if (state == 2 || state == 3)
        item.SetEnabled(false);
}

void TDialogue08::ItemMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState, int, int)
{
    if (button != ui::MouseButton::Left)
        return;
    frame_.Click();
    PaintItem(sender.Tag(), StateOf(sender.Tag()) == 0 ? PressedOff : PressedOn);
}

// Radio mode: the released item becomes the one chosen, whatever was chosen before, with or without
// a row (locked items keep their state). Check boxes: off turns on, anything else off.
void TDialogue08::ItemMouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState, int, int)
{
    if (button != ui::MouseButton::Left)
        return;
    const int tag = sender.Tag();
    if (RadioMode()) {
        States().Walk(0, count_, [this](int j, int32_t state) {
            if (state == 1) {
                SetState(j, 0);
                if (j < rows_)
                    PaintItem(j, 0);
            }
            return true;
        });
        PaintItem(tag, 1);
        SetState(tag, 1);
        return;
    }
    const int32_t next = StateOf(tag) == 0 ? 1 : 0;
    PaintItem(tag, next);
    SetState(tag, next);
}

}
