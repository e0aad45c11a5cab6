// The information window's geometry, sized to its content, and what it draws on its background.
#include <algorithm>
#include <string>

#include "dialogs/creature/TDialogue15.h"
#include "dialogs/frame/FrameContext.h"
#include "foundation/FileExists.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace dialogs {

namespace {

constexpr int ArtSlotMissing = 1327;
constexpr int RowPitch = 16;
// A column of blanks wider than any window: a host's column number beyond it is cut there.
constexpr int MostBlanks = 1000;

int Right(const ui::Control& c) { return c.Left() + c.Width(); }
int Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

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

}
