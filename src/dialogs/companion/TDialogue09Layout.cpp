// The companion window's size, backgrounds, name plate, buttons, rename field, portrait frame and
// the pieces under its value rows.
#include <cstddef>

#include "core/CompanionLayout.h"
#include "dialogs/companion/TDialogue09.h"
#include "dialogs/frame/FrameContext.h"
#include "foundation/FileExists.h"
#include "ui/Animate.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/GdiHandle.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace dialogs {

namespace layout = core::companion_layout;

namespace {

// Client width set by SizeWindow; the height is 600, or 505 without a next-level request.
constexpr int Width = 634;
// Size of the two centred panels; their buttons, rename field and labels are placed from these
// numbers.
constexpr int PanelWidth = 300;
constexpr int PanelHeight = 150;

// An inclusive run of Img numbers that all get one square side; a number in no run, such as 15,
// keeps its stored size.
struct SlotSize {
    int first, last, size;
};

// Square slots by row; Ico1 takes its size from the mark picture's step.
constexpr SlotSize SlotSizes[] = {{1, 6, 70}, {7, 12, 51}, {13, 14, 44}, {16, 21, 70}, {22, 27, 48}};

// A value piece and the two labels fitted to it.
struct ValuePiece {
    int heading;
    int value;
};
// Read as Rows[i - 1] for value row i, 1 to 8: row 1 puts heading L(3) over value L(11).
constexpr ValuePiece Rows[] = {{3, 11}, {4, 12}, {5, 13}, {6, 14}, {7, 15}, {8, 16}, {9, 17}, {21, 20}};

// Hidden, in this order, when the value piece is missing.
constexpr int ValueLabels[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 20, 21, 27, 26, 25};

// Two rectangles around a control's bounds, the inner one in colour0 and the outer one in colour1,
// which overlaps the inner line at the right and bottom.
void DrawTwoColourFrame(ui::Canvas& canvas, int l, int t, int w, int h, int32_t colour0, int32_t colour1)
{
    // A clear brush makes Rectangle draw outlines only.
    canvas.Brush().style = ui::BrushStyle::Clear;
    canvas.Pen() = {colour0, ui::PenStyle::Solid, 1};
    // For l = 10, w = 100 the inner rectangle runs 9 to 112 and the outer 8 to 111.
    canvas.Rectangle(l - 1, t - 1, l + w + 2, t + h + 2);
    canvas.Pen() = {colour1, ui::PenStyle::Solid, 1};
    canvas.Rectangle(l - 2, t - 2, l + w + 1, t + h + 1);
}

// The height a one-line field takes for its font: a text line and two pixels above and below it.
int LineFieldHeight(const ui::Font& font)
{
    const ui::MemoryDc dc;
    const ui::SelectedObject selected(dc.Get(), font.Handle());
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc.Get(), &metrics);
    // A font with tmHeight 13 gives 17.
    return metrics.tmHeight + 4;
}

}

// Logs a missing skin file under the given message line and returns false with piece_ untouched;
// otherwise piece_, shared by every piece and slot-frame step, holds the new picture.
bool TDialogue09::LoadPiece(const char* file, int line)
{
    const std::string path = frame_.SkinPath(file);
    if (!foundation::FileExists(path)) {
        LogMissingFile(line, path);
        return false;
    }
    piece_->LoadFromFile(path);
    return true;
}

void TDialogue09::DrawPiece(const ui::Rect& dest)
{
    // Copies the whole last-loaded piece into dest on BG, so it needs a LoadPiece that returned
    // true first.
    BG->Canvas().CopyRect(dest, piece_->Canvas(), {0, 0, piece_->Width(), piece_->Height()});
}

void TDialogue09::SizeWindow()
{
    for (const SlotSize& row : SlotSizes)
        for (int n = row.first; n <= row.last; ++n)
            Img(n).SetBounds(Img(n).Left(), Img(n).Top(), row.size, row.size);
    for (int k = 2; k <= 6; ++k)
        Ico(k).SetBounds(Ico(k).Left(), Ico(k).Top(), 20, 20);
    // Without a request the next-level heading is hidden, the window is 505 tall and BuildRows
    // places no next-level row.
    int height = 600;
    if (IntField(offsetof(DlgNPC, Request)) <= 0) {
        L(38).Hide();
        height = 505;
    }
    // The placement methods here read ClientWidth and ClientHeight, so they follow this size only
    // when run after it.
    form_->SetClientSize(Width, height);
}

void TDialogue09::PlaceBackgrounds()
{
    const int cw = form_->ClientWidth();
    const int ch = form_->ClientHeight();
    MainPanel->SetBounds(0, 0, cw, ch);
    BG->SetBounds(0, 0, cw, ch);
    // Both panels share one centred place: for a 634 x 600 client, (167, 225).
    for (auto [panel, background] : {std::pair{Panel1, BG1}, std::pair{Panel2, BG2}}) {
        panel->SetColor(form_->Color());
        panel->SetBounds((cw - PanelWidth) / 2, (ch - PanelHeight) / 2, PanelWidth, PanelHeight);
        background->SetBounds(0, 0, PanelWidth, PanelHeight);
    }
}

void TDialogue09::PlaceHintAndPlate()
{
    const int cw = form_->ClientWidth();
    const int ch = form_->ClientHeight();
    Hint->SetBounds(10, ch - Hint->Height() - 10, cw - 20, Hint->Height());

    // Right of the centre by half its stored width until a plate gives it its place.
    Label1->SetBounds((cw - Label1->Width()) / 2 + Label1->Width(), 17, Label1->Width(), Label1->Height());
    Label1->SetAutoSize(true);
    if (LoadPiece("Panel3-1.bmp", 519)) {
        const int pw = piece_->Width();
        const int ph = piece_->Height();
        // A plate 200 wide in a 634 client starts at 217; Label23 sits 3 pixels right of it and
        // Label24 is 4 narrower.
        const int left = (cw - pw) / 2;
        DrawPiece({left, 17, left + pw, 17 + ph});
        Label1->SetAutoSize(false);
        Label1->SetBounds(left, 17, pw, ph);
        Label23->SetBounds(left + 3, 17, pw, ph);
        Label24->SetBounds(left, 17, pw - 4, ph);
    }

    // The strips are cut to these sizes; a dismiss button that the record disables shows its disabled cell.
    Button1->SetBounds(Button1->Left(), Button1->Top(), 64, 30);
    Button2->SetBounds(Button2->Left(), Button2->Top(), 52, 36);
    for (ui::Image* button : {Button3, Button4, Button5, Button6})
        button->SetBounds(button->Left(), button->Top(), 64, 30);
    // Flags bit 0 clear disables the dismiss button; ShowValues tests the same bit.
    if ((IntField(offsetof(DlgNPC, Flags)) & 1) == 0)
        Button2->SetEnabled(false);
}

void TDialogue09::PlaceButtonsAndPanels()
{
    const int cw = form_->ClientWidth();
    const int ch = form_->ClientHeight();
    // top = 150 - 30 - 20 = 100 and right = 300 - 64 - 60 = 176, so each button pair stands 60 in
    // from either side.
    const int top = PanelHeight - 30 - 20;
    const int right = PanelWidth - 64 - 60;
    Button3->SetBounds(60, top, 64, 30);
    Button4->SetBounds(right, top, 64, 30);
    Button5->SetBounds(60, top, 64, 30);
    Button6->SetBounds(right, top, 64, 30);
    // Centred, 76 above the bottom: left 285 for a 634 client; Button2 sits 2 above it as it is 36
    // tall.
    Button1->SetBounds((cw - 64) / 2, ch - 76, 64, 30);
    Button2->SetBounds(20, Button1->Top() - 2, 52, 36);
    Label19->SetBounds(20, 20, PanelWidth - 40, Button3->Top() - 25);
}

void TDialogue09::FrameEdit()
{
    Edit1->SetText(TextAt(Field(offsetof(DlgNPC, Name))));
    // Three less than the measured field: a 13-pixel line gives 17 - 3 = 14.
    const int height = LineFieldHeight(Edit1->Font()) - 3;
    Edit1->SetBounds(50, Button5->Top() - height - 10, PanelWidth - 100, height);
    Edit1->SetParentColor(false);
    Edit1->SetColor(form_->Color());
    // Drawn on BG2's canvas just outside Edit1's bounds.
    DrawTwoColourFrame(BG2->Canvas(), Edit1->Left(), Edit1->Top(), Edit1->Width(), Edit1->Height(), BorderColor0,
                       BorderColor1);
    Label22->SetBounds(20, 20, PanelWidth - 40, Edit1->Top() - 25);
}

void TDialogue09::PlacePortrait()
{
    // The portrait block, 15 in from both sides and from 40 down to 246.
    LayoutRect = {15, 40, form_->ClientWidth() - 15, 246};
    AVI->SetBounds(LayoutRect.left + 5, LayoutRect.top + 30, 100, 125);
    BMP->SetBounds(LayoutRect.left + 5, LayoutRect.top + 30, 100, 125);
    if (BeautifulFrameEnabled)
        DrawTwoColourFrame(BG->Canvas(), AVI->Left(), AVI->Top(), AVI->Width(), AVI->Height(), BorderColor0,
                           BorderColor1);
    // The rest under the portrait: top 70 + 125 + 5 = 200, height 246 - 200 - 5 = 41.
    Label10->SetBounds(AVI->Left(), AVI->Top() + AVI->Height() + 5, AVI->Width(),
                       LayoutRect.bottom - (AVI->Top() + AVI->Height() + 5) - 5);
}

void TDialogue09::DrawValuePieces()
{
    // Without the piece every label in ValueLabels is hidden and nothing is drawn.
    if (!LoadPiece("Panel3-2.bmp", 817)) {
        for (int n : ValueLabels)
            L(n).Hide();
        return;
    }
    const int w = piece_->Width();
    const int h = piece_->Height();
    const int x0 = AVI->Left() + AVI->Width() + 5;
    const int t0 = LayoutRect.top;
    // Both labels cover the piece at its height: the heading inset on both sides, the value from
    // the same left but narrower by less.
    const auto fit = [&](const ui::Rect& piece, ui::Label& heading, ui::Label& value, int inset, int less) {
        DrawPiece(piece);
        heading.SetBounds(piece.left + inset, piece.top, piece.Width() - 2 * inset, h);
        value.SetBounds(piece.left + inset, piece.top, piece.Width() - less, h);
    };
    // This first piece spans the portrait column, 2 wider on each side, instead of the piece's own
    // width.
    fit({AVI->Left() - 2, t0 + 5, AVI->Left() + AVI->Width() + 2, t0 + 5 + h}, L(2), L(25), 2, 6);
    fit({x0, t0 + 5, x0 + w, t0 + 5 + h}, L(27), L(26), 2, 6);
    for (int i = 1; i <= 8; ++i) {
        const int top = layout::ValueRowTop(t0, h, i);
        fit({x0, top, x0 + w, top + h}, L(Rows[i - 1].heading), L(Rows[i - 1].value), 3, 9);
    }
}

void TDialogue09::DrawExperiencePieces()
{
    ui::Label& label9 = L(9);
    ui::Label& label33 = L(33);
    ui::Label& label34 = L(34);
    ui::Label& label35 = L(35);
    ui::Label& label36 = L(36);
    ui::Label& label39 = L(39);
    const int x1 = label9.Left() + label9.Width() + 5;
    const auto fitPair = [&](ui::Label& heading, ui::Label& value, int left) {
        // The value label copies the heading's new bounds, so both cover the piece less 9 pixels.
        heading.SetBounds(left, heading.Top(), piece_->Width() - 9, piece_->Height());
        value.SetBounds(heading.Left(), heading.Top(), heading.Width(), heading.Height());
    };

    label33.SetTop(LayoutRect.top + 5);
    // Each of the three rows reloads the piece with its own message line; a row whose load fails
    // keeps its stored label bounds.
    if (LoadPiece("Panel3-2.bmp", 867)) {
        DrawPiece({x1, label33.Top(), x1 + piece_->Width(), label33.Top() + piece_->Height()});
        fitPair(label33, label34, label9.Left() + label9.Width() + 8);
    }
    label35.SetTop(label33.Top() + label33.Height() + 1);
    if (LoadPiece("Panel3-2.bmp", 896)) {
        // One row shorter and one row lower than its label.
        DrawPiece({x1, label35.Top() + 1, x1 + piece_->Width(), label35.Top() + piece_->Height()});
        // Aligned to label33's left, its stored one if the first piece was missing.
        fitPair(label35, label36, label33.Left());
    }
    label39.SetTop(label36.Top() + label36.Height() + 2);
    if (LoadPiece("Panel3-2.bmp", 920)) {
        const int w = piece_->Width();
        const int x = layout::CentredLeft(label36.Left(), LayoutRect.right - label36.Left(), w);
        DrawPiece({x, label39.Top(), x + w, label39.Top() + piece_->Height()});
        label39.SetBounds(x, label39.Top(), w, piece_->Height());
    }
}

}
