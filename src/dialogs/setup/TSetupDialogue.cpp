/*
 * Builds the setup dialog's form with a fixed face colour, font and 800 by 643 client size, then
 * adds its controls through BuildSetupForm. The skin pictures are not held here: every bitmap
 * accessor maps onto one strip of the FrameContext's profile. The frame's build steps reach back
 * into this class, with part 0 painting the static look and the content step laying the dialog out
 * from the host record.
 */
#include "dialogs/setup/TSetupDialogue.h"

#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/setup/SetupForm.h"
#include "ui/Form.h"

namespace dialogs {

namespace {

// The profile's strips: the two state-cell strips, the ten button strips, the caption plate.
constexpr size_t CheckBoxesStrip = 0;
constexpr size_t RadioButtonsStrip = 1;
constexpr size_t FirstButtonStrip = 2;
constexpr size_t CaptionPlateStrip = 12;

}

TSetupDialogue::TSetupDialogue(HWND parent, FrameContext& frame, uintptr_t record)
    : SetupRecord(record), frame_(frame), parent_(parent), form_(MakeDialogForm(parent, "SetupDialogue", "Vorn: Setup Dialogue"))
{
    form_->SetColor(ui::Colors::BtnFace);
    ui::Font font = form_->Font();
    font.SetName("MS Sans Serif");
    font.SetHeight(-11);
    form_->SetFont(font);
    form_->SetClientSize(800, 643);
    BuildSetupForm(*form_, *this);
}

TSetupDialogue::~TSetupDialogue() = default;

ui::Bitmap& TSetupDialogue::SkinBitmaps(int n)
{
    // Index 0 maps to the caption plate in strip 12, and N maps to strip N+1. For example, n=1
    // gives strip 2 and n=10 gives strip 11, which covers the ten button strips.
    return frame_.Strip(n == 0 ? CaptionPlateStrip : FirstButtonStrip + size_t(n - 1));
}

ui::Bitmap& TSetupDialogue::CheckBoxesBitmap()
{
    return frame_.Strip(CheckBoxesStrip);
}

ui::Bitmap& TSetupDialogue::RadioButtonsBitmap()
{
    return frame_.Strip(RadioButtonsStrip);
}

void TSetupDialogue::LoadStrip(size_t index)
{
    frame_.LoadStrip(index, *form_);
}

void TSetupDialogue::BuildOwnStep(int, FrameContext&)
{
    PaintStaticLook();
}

void TSetupDialogue::BuildContent(FrameContext&)
{
    DlgDesign(SetupRecord);
}

}
