/*
 * Builds the text box shared by the text, picture and choice variants. The constructor makes the
 * stored controls and the archive reader. The content step then loads the picture, reads the
 * message and sizes the window, in that order, because the label's top depends on the picture.
 * PlaceControls sets the final positions inside the sized client. TakeResult writes the button
 * chosen, which only the choice variant reports, back to the host.
 */
#include "dialogs/text/TDialogue01.h"

#include <algorithm>
#include <utility>

#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/ArchiveReader.h"
#include "foundation/HostAddress.h"
#include "foundation/PictureLoader.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Font.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/StoredControl.h"

namespace dialogs {

namespace {

// Used both as the label's left and top inset and as the buttons' distance from the bottom edge.
constexpr int Margin = 18;
constexpr int WrapWidth = 750;
// Each of the three tags below is exactly 14 characters, so one erase length serves all of them.
constexpr int TagLength = 14;

// These bounds are only the starting values; BuildContent and PlaceControls overwrite the ones
// that matter.
const ui::StoredControl<TDialogue01> Controls[] = {
    {"BG", ui::ControlClass::Image, "", {0, 0, 283, 113}},
    {"Label1", ui::ControlClass::Label, "", {0, 0, 3, 13},
     {.caption = " ", .alignment = ui::Alignment::Center, .autoSize = true, .wordWrap = false, .transparent = true}},
    {"Image1", ui::ControlClass::Image, "", {24, 8, 17, 17}, {.visible = false}},
    {"Button1", ui::ControlClass::Image, "", {64, 61, 64, 30}},
    {"Button2", ui::ControlClass::Image, "", {136, 61, 64, 30}, {.visible = false}},
};

struct AlignmentTag {
    const char* text;
    ui::Alignment alignment;
};

// Tested in this order, each only at the very start of what the earlier ones left.
constexpr AlignmentTag Tags[] = {
    {"[<POSITION=L>]", ui::Alignment::Left},
    {"[<POSITION=R>]", ui::Alignment::Right},
    {"[<POSITION=C>]", ui::Alignment::Center},
};

}

TDialogue01::TDialogue01(HWND parent, Variant variant, const char* message, const char* picture, int32_t* result)
    : form_(MakeDialogForm(parent, "Dialogue01", "Vorn: Dialogue01")),
      variant_(variant),
      message_(message),
      picture_(picture),
      result_(result)
{
    SetStoredLook(*form_);
    form_->SetBounds(0, 0, 283, 113);
    ui::BuildStoredControls(*form_, Controls, *this);
    BG = &form_->Find<ui::Image>("BG");
    Label1 = &form_->Find<ui::Label>("Label1");
    Image1 = &form_->Find<ui::Image>("Image1");
    Button1 = &form_->Find<ui::Image>("Button1");
    Button2 = &form_->Find<ui::Image>("Button2");
    // The archive reader is what LoadPicture hands to the picture loader.
    LOD1 = &AddArchiveReader(*form_);
}

TDialogue01::~TDialogue01() = default;

void TDialogue01::ReadOwnSection(int, const ui::IniFile& ini, FrameContext& frame)
{
    frame.ReadFormFont(ini, *form_, "");
}

void TDialogue01::BuildContent(FrameContext& frame)
{
    Button1->SetBounds(Button1->Left(), Button1->Top(), 64, 30);
    // A fixed starting size, which SizeWindow replaces once the content is known.
    form_->SetClientSize(128, 128);
    if (variant_ == Variant::Choice) {
        Button2->Show();
        Button2->SetBounds(Button2->Left(), Button2->Top(), 64, 30);
    }
    if (variant_ == Variant::Text) {
        Label1->SetBounds(Margin, Margin, Label1->Width(), Label1->Height());
    } else {
        // A zero height keeps the label exactly at the margin when no picture is shown.
        Image1->SetBounds(Image1->Left(), Margin, Image1->Width(), 0);
        Image1->Hide();
        Label1->SetLeft(Margin);
        LoadPicture(frame);
        // With a picture, the label starts 3 pixels below it.
        Label1->SetTop(Image1->Visible() ? Image1->Top() + Image1->Height() + 3 : Image1->Top());
    }
    LayOutText();
    SizeWindow();

    // choice_ starts at 0, so a box closed by any means other than Button1 reports 0.
    WireStripButton(*Button1, frame.Strip(0), frame, *this, [this] { choice_ = 1; }, true);
    if (variant_ == Variant::Choice)
        WireStripButton(*Button2, frame.Strip(1), frame, *this, [this] { choice_ = 0; }, true);
}

void TDialogue01::LoadPicture(FrameContext& frame)
{
    // A null picture only logs; the box still shows its text, with Image1 hidden.
    if (!picture_) {
        frame.Log().WriteText("\"Picture\" value is empty.");
        return;
    }
    const std::string spec = foundation::ProcessHostMemory().ReadText(foundation::HostAddress(picture_));
    // A spec that starts with "NONE" means no picture and is not logged.
    if (spec.starts_with("NONE"))
        return;
    Image1->Show();
    // The loader returns an error text, and an empty text means it succeeded.
    const std::string error = foundation::LoadImageA(spec, *Image1, *LOD1, true);
    if (!error.empty())
        frame.Log().WriteText(error);
}

// The caption loses its alignment tags; then a text wider than the wrap width is wrapped and the
// label takes the width of its widest wrapped line. The box stays at the margin whatever the
// alignment, since a right-aligned label would otherwise keep its right edge while it shrinks.
void TDialogue01::LayOutText()
{
    // Read here, after the picture: the frame's earlier steps have run and logged by now, so an
    // unreadable message ends a call whose log already holds them.
    std::string caption = foundation::ProcessHostMemory().ReadTextOrEmpty(foundation::HostAddress(message_));
    // Without a tag the text is centred.
    ui::Alignment alignment = ui::Alignment::Center;
    // The tags are taken one after another from the front. For example,
    // "[<POSITION=L>][<POSITION=C>]Hi" loses both tags and ends centred with "Hi", while a tag
    // further in stays part of the text.
    for (const AlignmentTag& tag : Tags) {
        if (caption.starts_with(tag.text)) {
            alignment = tag.alignment;
            caption.erase(0, TagLength);
        }
    }
    Label1->SetAlignment(alignment);
    Label1->SetCaption(caption);
    Label1->SetLeft(Margin);
    // The label is still auto-sized on one line here, so its width is the width of the unwrapped
    // text.
    if (Label1->Width() > WrapWidth) {
        Label1->SetWordWrap(true);
        // Auto-size is switched off for the width to stick, then back on so that the label grows
        // in height for the wrapped lines.
        Label1->SetAutoSize(false);
        Label1->SetWidth(WrapWidth);
        Label1->SetAutoSize(true);
        Label1->SetLeft(Margin);
    }
    // Turned off so that the height PlaceControls sets later is kept.
    Label1->SetAutoSize(false);
}

void TDialogue01::SizeWindow()
{
    if (variant_ == Variant::Text) {
        // 36 is the two 18-pixel margins. With a 200x13 label and a 30-high button, the client is
        // 236x85.
        form_->SetClientSize(Label1->Width() + 36, Button1->Height() + Label1->Height() + 42);
    } else {
        const int width = std::max(Label1->Width(), Image1->Width());
        // The label's top already includes the picture and the top margin.
        form_->SetClientSize(width + 36, Label1->Top() + Label1->Height() + Button1->Height() + 24);
    }
}

void TDialogue01::PlaceControls(FrameContext&)
{
    const int width = form_->ClientWidth();
    const int height = form_->ClientHeight();
    BG->SetBounds(0, 0, width, height);
    if (variant_ != Variant::Text)
        Image1->SetLeft((width - Image1->Width()) / 2);
    Button1->SetTop(height - Button1->Height() - Margin);
    if (variant_ == Variant::Choice) {
        // The buttons sit 20 pixels either side of the centre. For a client 300 wide, Button1 is
        // at 66 and Button2 at 170.
        Button1->SetLeft(width / 2 - Button1->Width() - 20);
        Button2->SetTop(height - Button2->Height() - Margin);
        Button2->SetLeft(width / 2 + 20);
    } else {
        Button1->SetLeft((width - Button1->Width()) / 2);
    }
    // The label reaches to 4 pixels above the button row.
    Label1->SetHeight(Button1->Top() - Label1->Top() - 4);
}

void TDialogue01::TakeResult(FrameContext&)
{
    // The 32-bit choice is written at offset 0 of the host's result and nowhere else.
    if (result_)
        foundation::ProcessHostMemory().Write32(foundation::HostAddress(result_), 0, uint32_t(choice_));
}

}
