/*
 * Builds the intro box, which shows either a picture or an AVI clip above one button. BuildContent
 * reads the path from the host's Intro record: an ".AVI" extension picks the clip, and anything
 * else goes to the picture loader. It then sizes the client around what was loaded using
 * content_box. PlaceControls sets the final bounds, and the form's OnShow handler starts the clip
 * only after the window appears.
 */
#include "dialogs/text/TDialogue07.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "core/FileNameRules.h"
#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "dialogs/text/ContentBoxLayout.h"
#include "foundation/ArchiveReader.h"
#include "foundation/HostAddress.h"
#include "foundation/LogError.h"
#include "foundation/PictureLoader.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Animate.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/StoredControl.h"

namespace dialogs {

namespace {

using ui::ControlClass;

const ui::StoredControl<TDialogue07> Controls[] = {
    // Sized with the window: it carries the background over the whole client area.
    {"BG", ControlClass::Image, "", {0, 0, 128, 128}},
    {"BMP", ControlClass::Image, "", {8, 8, 25, 25}, {.visible = false, .autoSize = true, .center = true}},
    {"Button1", ControlClass::Image, "", {0, 0, 64, 30}},
    {"AVI", ControlClass::Animate, "", {40, 8, 25, 25}, {.visible = false, .transparent = true, .center = true}},
};

}

TDialogue07::TDialogue07(HWND parent, FrameContext& frame, const Intro* intro)
    : form_(MakeDialogForm(parent, "Dialogue07", "Vorn: Dialogue07")), intro_(intro)
{
    ui::BuildStoredControls(*form_, Controls, *this);
    BG = &form_->Find<ui::Image>("BG");
    BMP = &form_->Find<ui::Image>("BMP");
    Button1 = &form_->Find<ui::Image>("Button1");
    AVI = &form_->Find<ui::Animate>("AVI");
    // The clip's transparent parts show the dialog's own colour.
    AVI->SetParentColor(true);
    LOD1 = &AddArchiveReader(*form_);
    // The button is given no action of its own.
    WireStripButton(*Button1, frame.Strip(0), frame, *this, nullptr, true);
    form_->OnShow = [this](ui::Component& sender) { FormShow(sender); };
}

TDialogue07::~TDialogue07() = default;

void TDialogue07::ReadOwnSection(int, const ui::IniFile& ini, FrameContext& frame)
{
    frame.ReadFormFont(ini, *form_, "fsBold");
}

void TDialogue07::BuildContent(FrameContext& frame)
{
    Button1->SetBounds(Button1->Left(), Button1->Top(), 64, 30);
    form_->SetClientSize(128, 128);
    foundation::ProcessHostMemory memory;
    const uintptr_t intro = foundation::HostAddress(intro_);
    // The path is a pointer inside the record, so it takes two reads: first the pointer at
    // AVIBMPPath, then the text it points to.
    const std::string path = memory.ReadTextOrEmpty(memory.ReadPointer(intro, offsetof(Intro, AVIBMPPath)));
    // The comparison uses the upper-cased extension, so "intro.avi" also counts as a clip.
    const bool clip = core::UpperFileExt(path) == ".AVI";
    if (clip) {
        LoadClip(path);
        // A nonzero Cicling byte stores 0 and a zero byte stores 1. FormShow passes this value to
        // Play as the repetition count.
        AVIRepetitions = int8_t(memory.Read8(intro, offsetof(Intro, Cicling))) != 0 ? 0 : 1;
    } else {
        LoadPicture(path, frame);
    }
    // Both controls size themselves to what they loaded (the clip through LoadClip, the picture
    // through autoSize), so their size is the content size.
    const ui::Size content = content_box::SizeOf(clip ? static_cast<ui::Control&>(*AVI) : *BMP);
    const ui::Size client = content_box::ClientFor(content, content_box::SizeOf(*Button1));
    form_->SetClientSize(client.width, client.height);
}

void TDialogue07::PlaceControls(FrameContext&)
{
    const ui::Size client{form_->ClientWidth(), form_->ClientHeight()};
    BG->SetBounds(0, 0, client.width, client.height);
    content_box::PlaceButton(*Button1, client);

    // Both get the whole area: the clip is centred in it and cut equally at both edges; the
    // picture keeps its own size at the area's corner.
    const ui::Rect area = content_box::Area(client, content_box::SizeOf(*Button1));
    AVI->SetBounds(area.left, area.top, area.Width(), area.Height());
    const ui::Graphic* picture = BMP->Picture();
    // A loaded picture keeps its own size; without one, BMP fills the area.
    if (picture && !picture->Empty())
        BMP->SetBounds(area.left, area.top, picture->Width(), picture->Height());
    else
        BMP->SetBounds(area.left, area.top, area.Width(), area.Height());
}

void TDialogue07::LoadClip(const std::string& path)
{
    // Auto-size is on only while the clip opens, so the control takes the clip's size. It is then
    // turned off so that PlaceControls can set the bounds.
    AVI->SetAutoSize(true);
    AVI->Open(path);
    AVI->Show();
    AVI->SetAutoSize(false);
}

void TDialogue07::LoadPicture(const std::string& path, FrameContext& frame)
{
    // Shown before loading, so the control is visible even when the load fails and only logs.
    BMP->Show();
    // "NONE" is no special case here: the loader reports it as a file not found.
    const std::string error = foundation::LoadImageA(path, *BMP, *LOD1, true);
    if (!error.empty())
        foundation::LogError(frame.Log().Enabled(), frame.Log().LogPath().c_str(), error.c_str());
}

void TDialogue07::FormShow(ui::Component&)
{
    // AVI is visible only after LoadClip, so a picture box never plays anything.
    if (AVI->Visible())
        AVI->Play(0, -1, AVIRepetitions);
}

}
