// The companion window's picture slots: specialties, artefacts with their frames and marks, and
// the bonus, special-bonus and next-level rows.
#include <cstddef>
#include <cstring>

#include "core/CompanionLayout.h"
#include "dialogs/companion/SlotFrame.h"
#include "dialogs/companion/TDialogue09.h"
#include "dialogs/frame/FrameContext.h"
#include "foundation/FileExists.h"
#include "foundation/PictureLoader.h"
#include "foundation/ProcessHostMemory.h"
#include "foundation/HostAddress.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace dialogs {

namespace layout = core::companion_layout;

namespace {

// The pixel of an artefact picture that takes the colour of its top-left corner.
constexpr int ArtefactPixel = 45;

// A row of six slots under a heading, with its empty-slot frame.
struct SlotRow {
    // Heading label number; firstSlot is the Img number of the row's first of six slots.
    int heading;
    int firstSlot;
    size_t pictures;  // offset of the six specs in the record
    const char* frameFile;
    // Passed to LoadSlotFrame; it equals the square side SizeWindow gives the row's slots.
    int placeholder;
    // Message lines for a missing strip piece and a missing frame file.
    int stripLine;
    int frameLine;
};

constexpr SlotRow BonusRow{30, 1, offsetof(DlgNPC, Bonus), "Panel4.bmp", 70, 1182, 1287};
constexpr SlotRow SpecialBonusRow{31, 7, offsetof(DlgNPC, SpecBonus), "Panel5.bmp", 51, 1219, 1379};
// Only placed and filled when the record has a request; its slots are Img 16 to 21.
constexpr SlotRow NextLevelRow{38, 16, offsetof(DlgNPC, Next), "Panel4.bmp", 70, 1258, 1474};

}

// TextAt reads the text at spec; only the exact text NONE counts.
bool TDialogue09::IsNone(uintptr_t spec) const
{
    // A null spec is an empty text, which is not an empty slot.
    return spec && TextAt(spec) == "NONE";
}

// Loads the named picture through LOD1 and hands the loader's report to LogText.
void TDialogue09::LoadSlot(uintptr_t spec, ui::Image& slot)
{
    LogText(foundation::LoadImageA(TextAt(spec), slot, *LOD1, false));
}

// An empty slot is shown disabled with piece_ drawn at its corner, so piece_ must hold the row's
// frame, loaded by LoadSlotFrame, before this is called.
void TDialogue09::FillFramedSlot(uintptr_t spec, ui::Image& slot)
{
    if (!IsNone(spec)) {
        LoadSlot(spec, slot);
        return;
    }
    slot.Show();
    slot.SetEnabled(false);
    slot.Canvas().Draw(0, 0, *piece_);
}

void TDialogue09::BuildSpecialtiesAndArtefacts()
{
    const int x = L(36).Left();
    const int r = LayoutRect.right;
    ui::Label& label39 = L(39);
    ui::Label& label40 = L(40);
    ui::Image& image13 = Img(13);
    ui::Image& image14 = Img(14);

    // Both specialty slots are spaced by the gap worked out from image13's width.
    const int gs = layout::SpecialtyGap(x, r, image13.Width());
    image13.SetBounds(x + gs, label39.Top() + label39.Height() + 2, image13.Width(), image13.Height());
    // The hatch of a missing frame leaves whatever the work bitmap held between its lines.
    LoadSlotFrame(frame_, *piece_, "Panel6.bmp", 44, BorderColor1, 938);
    FillFramedSlot(Field(offsetof(DlgNPC, SpecIcon1)), image13);
    image14.SetBounds(image13.Left() + image13.Width() + gs, image13.Top(), image14.Width(), image14.Height());
    FillFramedSlot(Field(offsetof(DlgNPC, SpecIcon2)), image14);

    label40.SetTop(image13.Top() + image13.Height() + 2);
    if (LoadPiece("Panel3-2.bmp", 993)) {
        const int w = piece_->Width();
        const int left = layout::CentredLeft(x, r - x, w);
        DrawPiece({left, label40.Top(), left + w, label40.Top() + piece_->Height()});
        label40.SetAutoSize(false);
        label40.SetBounds(left, label40.Top(), w, piece_->Height());
    }

    // All six artefact slots are spaced from the first slot's width; the row sits 2 below label40.
    const int w = ArtSlot(1).Width();
    const int ga = layout::ArtefactGap(x, r, w);
    const int top = label40.Top() + label40.Height() + 2;
    for (int k = 1; k <= 6; ++k) {
        ui::Image& slot = ArtSlot(k);
        slot.SetBounds(layout::ArtefactLeft(x, ga, w, k), top, slot.Width(), slot.Height());
        // The k-th pointer of the record's icon array: k = 3 reads two pointers past its start.
        const uintptr_t spec = Field(offsetof(DlgNPC, ArtIcons) + sizeof(char*) * size_t(k - 1));
        // An empty artefact slot is shown disabled but, unlike FillFramedSlot, gets no frame drawn
        // into it.
        if (IsNone(spec)) {
            slot.Show();
            slot.SetEnabled(false);
            continue;
        }
        LoadSlot(spec, slot);
        // Only a bitmap of at least 46 x 46 has the pixel; anything else is left as loaded.
        if (ui::Bitmap* bitmap = slot.PictureBitmap();
            bitmap && bitmap->Width() > ArtefactPixel && bitmap->Height() > ArtefactPixel)
            bitmap->Canvas().SetPixel(ArtefactPixel, ArtefactPixel, bitmap->Pixel(0, 0));
    }

    // The Panel7 frame is drawn onto BG at each artefact slot's place, and only when the file
    // exists.
    const std::string frame = frame_.SkinPath("Panel7.bmp");
    if (!foundation::FileExists(frame)) {
        LogMissingFile(1132, frame);
    } else {
        piece_->LoadFromFile(frame);
        for (int k = 1; k <= 6; ++k)
            DrawPiece({ArtSlot(k).Left(), top, ArtSlot(k).Left() + piece_->Width(), top + piece_->Height()});
    }

    LogText(foundation::LoadImageA(frame_.SkinPath("2arrico.bmp"), Ico(1), *LOD1, false));
    Ico(1).SetBounds(Ico(1).Left(), Ico(1).Top(), 20, 20);
    // Ico 2 to 6 take a copy of the arrow picture when one loaded; Ico1 itself is hidden but still
    // placed below.
    for (int k : {2, 3, 4, 5, 6})
        if (const ui::Graphic* picture = Ico(1).Picture())
            Ico(k).AssignPicture(*picture);
    Ico(1).Hide();
    // Each icon sits 3 pixels in from its artefact slot's top-left corner.
    for (int k = 1; k <= 6; ++k)
        Ico(k).SetBounds(ArtSlot(k).Left() + 3, ArtSlot(k).Top() + 3, 20, 20);
}

void TDialogue09::BuildRows()
{
    const int l = LayoutRect.left;
    const int r = LayoutRect.right;
    const bool request = IntField(offsetof(DlgNPC, Request)) > 0;
    // Centres a strip over the heading across the whole client width; when the piece is missing
    // the heading keeps its bounds and auto-size.
    const auto strip = [&](ui::Label& heading, int line) {
        if (!LoadPiece("Panel3-1.bmp", line))
            return;
        const int w = piece_->Width();
        const int x = layout::CentredLeft(0, form_->ClientWidth(), w);
        DrawPiece({x, heading.Top(), x + w, heading.Top() + piece_->Height()});
        heading.SetAutoSize(false);
        heading.SetBounds(x, heading.Top(), w, piece_->Height());
    };
    // Lays the six slots 3 below the heading, spaced by the first slot's width.
    const auto place = [&](const SlotRow& row) {
        ui::Label& heading = L(row.heading);
        const int w1 = Img(row.firstSlot).Width();
        const int gap = layout::RowGap(l, r, w1);
        for (int k = 1; k <= 6; ++k) {
            ui::Image& slot = Img(row.firstSlot + k - 1);
            slot.SetBounds(layout::RowSlotLeft(l, gap, w1, k), heading.Top() + heading.Height() + 3, slot.Width(),
                           slot.Height());
        }
    };
    const auto frame = [&](const SlotRow& row) {
        LoadSlotFrame(frame_, *piece_, row.frameFile, row.placeholder, BorderColor1, row.frameLine);
    };
    const auto spec = [&](const SlotRow& row, int k) {
        return Field(row.pictures + sizeof(char*) * size_t(k - 1));
    };

    L(30).SetTop(L(20).Top() + L(20).Height() + 3);
    strip(L(30), BonusRow.stripLine);
    place(BonusRow);
    // Rows stack: each heading sits 3 below the first slot of the row above, so place must run for
    // that row first.
    L(31).SetTop(Img(1).Top() + Img(1).Height() + 3);
    strip(L(31), SpecialBonusRow.stripLine);
    place(SpecialBonusRow);
    if (request) {
        L(38).SetTop(Img(7).Top() + Img(7).Height() + 3);
        strip(L(38), NextLevelRow.stripLine);
        place(NextLevelRow);
    }
    // The frame is reloaded per row right before its slots are filled, because piece_ is shared
    // and the strips overwrote it.
    for (const SlotRow* row : {&BonusRow, &SpecialBonusRow}) {
        frame(*row);
        for (int k = 1; k <= 6; ++k)
            FillFramedSlot(spec(*row, k), Img(row->firstSlot + k - 1));
    }
    if (!request)
        return;
    frame(NextLevelRow);
    // When the first spec is NONE it gets the frame like the others; otherwise the slot shows the
    // NextActive picture, not its own spec.
    const uintptr_t first = spec(NextLevelRow, 1);
    if (IsNone(first)) {
        FillFramedSlot(first, Img(16));
    } else {
        // The first option starts chosen, whether or not its picture loads.
        LoadSlot(Field(offsetof(DlgNPC, NextActive)), Img(16));
        DlgResult = 1;
    }
    for (int k = 2; k <= 6; ++k)
        FillFramedSlot(spec(NextLevelRow, k), Img(16 + k - 1));
}

}
