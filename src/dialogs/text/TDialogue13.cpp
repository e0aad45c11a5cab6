#include "dialogs/text/TDialogue13.h"

#include <algorithm>

#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "dialogs/text/ContentBoxLayout.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/StoredControl.h"

namespace dialogs {

namespace {

using ui::ControlClass;

const ui::StoredControl<TDialogue13> Controls[] = {
    // Sized with the window: it carries the background over the whole client area.
    {"BG", ControlClass::Image, "", {0, 0, 128, 128}},
    {"Button1", ControlClass::Image, "", {0, 0, 64, 30}},
    {"Label1", ControlClass::Label, "", {24, 24, 80, 13},
     {.alignment = ui::Alignment::Center, .layout = ui::TextLayout::Center, .transparent = true}},
};

}

TDialogue13::TDialogue13(HWND parent, FrameContext& frame, const char* const* strings)
    : form_(MakeDialogForm(parent, "Dialogue13", "Vorn: Message Box")), strings_(strings)
{
    ui::BuildStoredControls(*form_, Controls, *this);
    BG = &form_->Find<ui::Image>("BG");
    Button1 = &form_->Find<ui::Image>("Button1");
    Label1 = &form_->Find<ui::Label>("Label1");
    WireStripButton(*Button1, frame.Strip(0), frame, *this, nullptr, true);
}

TDialogue13::~TDialogue13() = default;

void TDialogue13::ReadOwnSection(int, const ui::IniFile& ini, FrameContext& frame)
{
    frame.ReadFormFont(ini, *form_, "");
}

std::string TDialogue13::JoinedTexts() const
{
    foundation::ProcessHostMemory memory;
    const uintptr_t array = foundation::HostAddress(strings_);
    std::string caption;
    for (size_t i = 0;; ++i) {
        const uintptr_t text = memory.ReadPointer(array, intptr_t(i * sizeof(uintptr_t)));
        if (!text)
            return caption;
        // Empty texts at the front leave no trace; later ones give empty lines.
        if (!caption.empty())
            caption += "\n\r";
        caption += memory.ReadText(text);
    }
}

void TDialogue13::BuildContent(FrameContext& frame)
{
    Button1->SetBounds(Button1->Left(), Button1->Top(), 64, 30);
    form_->SetClientSize(128, 128);
    Label1->SetCaption(JoinedTexts());
    const ui::Size button = content_box::SizeOf(*Button1);
    const ui::Size wanted = content_box::ClientFor(content_box::SizeOf(*Label1), button);

    // Wrapped to the width that the limits will leave, the text may need more lines than it was
    // measured for: the window grows for them before the limits apply, so that the height limit
    // alone decides what is cut.
    Label1->SetWidth(content_box::Area(frame.LimitedClientSize(wanted), button).Width());
    Label1->SetWordWrap(true);
    const int wrappedHeight = content_box::ClientFor({0, Label1->Height()}, button).height;
    Label1->SetAutoSize(false);
    form_->SetClientSize(wanted.width, std::max(wanted.height, wrappedHeight));
}

void TDialogue13::PlaceControls(FrameContext&)
{
    const ui::Size client{form_->ClientWidth(), form_->ClientHeight()};
    const ui::Rect area = content_box::Area(client, content_box::SizeOf(*Button1));
    Label1->SetBounds(area.left, area.top, area.Width(), area.Height());
    content_box::PlaceButton(*Button1, client);
    BG->SetBounds(0, 0, client.width, client.height);
}

}
