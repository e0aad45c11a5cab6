/*
 * Builds the town chooser from a stored control table and fills it in through the frame's steps.
 * ReadOwnSection sets the font, Draw puts panel frames on the background, BuildContent loads the
 * mark and the nine town pictures, and BuildOwnStep sets the caption and the first hint. Moving
 * the mouse over a picture shows TxtRes line tag + 1 in Label2. A click stores the picture's tag
 * in FormResult, moves the mark onto it and enables OK. Cancel's strip action sets -1, and
 * TakeResult copies FormResult to the host's result.
 */
#include "dialogs/choice/TDialogue02.h"

#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/ArchiveReader.h"
#include "foundation/PictureLoader.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/StoredControl.h"

namespace dialogs {

namespace {

using ui::ControlClass;

// Pictures sit 14 pixels below the panel frames' top of 47.
constexpr int PictureTop = 61;
constexpr int FrameTop = 47;
constexpr int CaptionLine = 21;
constexpr int OkHintLine = 10;
constexpr int CancelHintLine = 11;
// The content step's message sites.
constexpr int PanelMissingLine = 114;
constexpr int MarkMissingLine = 133;
constexpr int CaptionMissingLine = 226;
constexpr int HintMissingLine = 233;

const ui::StoredProps Centred{.alignment = ui::Alignment::Center, .autoSize = false, .transparent = true};

// Each town picture is 55 by 62 at the same top. Its tag is both its index into Towns and, plus
// one, its hint line, and every town shares the same hover and click handlers.
ui::StoredControl<TDialogue02> TownPicture(std::string_view name, int tag, int left)
{
    return {name, ControlClass::Image, "", {left, PictureTop, 55, 62}, {.tag = tag, .center = true},
            {.mouseMove = &TDialogue02::Image1MouseMove, .click = &TDialogue02::Image1Click}};
}

// Button1 starts disabled until a town is clicked, and Image10 starts at left -1000, outside the
// client area, until a click moves it.
const ui::StoredControl<TDialogue02> Controls[] = {
    {"BG", ControlClass::Image, "", {0, 0, 710, 223}, {}, {.mouseMove = &TDialogue02::BGMouseMove}},
    {"Label1", ControlClass::Label, "", {106, 28, 497, 13}, Centred, {.mouseMove = &TDialogue02::BGMouseMove}},
    {"Label2", ControlClass::Label, "", {12, 200, 687, 13}, Centred, {.mouseMove = &TDialogue02::BGMouseMove}},
    {"Button1", ControlClass::Image, "", {229, 147, 64, 30}, {.enabled = false, .center = true},
     {.mouseMove = &TDialogue02::Button1MouseMove}},
    {"Button2", ControlClass::Image, "", {413, 147, 64, 30}, {}, {.mouseMove = &TDialogue02::Button2MouseMove}},
    // In their stored order, which is not the order of their tags.
    TownPicture("Image1", 0, 32),
    TownPicture("Image2", 1, 105),
    TownPicture("Image3", 2, 178),
    TownPicture("Image4", 3, 252),
    TownPicture("Image6", 5, 400),
    TownPicture("Image7", 6, 474),
    TownPicture("Image8", 7, 549),
    TownPicture("Image5", 4, 326),
    TownPicture("Image9", 8, 623),
    {"Image10", ControlClass::Image, "", {-1000, 21, 16, 16}, {.autoSize = true},
     {.mouseMove = &TDialogue02::BGMouseMove}},
};

// A town's picture name, the spec handed to LoadImageA, and the left of its panel frame, which is
// 7 left of the picture: 25 against 32, 98 against 105.
struct Town {
    const char* image;
    const char* spec;
    int frameLeft;
};

// By tag.
constexpr Town Towns[] = {
    {"Image1", "[LODDEF]k7sprite.lod;HALLCSTL.def;14;-1;-1", 25},
    {"Image2", "[LODDEF]k7sprite.lod;HALLRAMP.def;7;-1;-1", 98},
    {"Image3", "[LODDEF]k7sprite.lod;HALLTOWR.def;8;-1;-1", 171},
    {"Image4", "[LODDEF]k7sprite.lod;HALLINFR.def;10;-1;-1", 245},
    {"Image5", "[LODDEF]k7sprite.lod;HALLNECR.def;10;-1;-1", 319},
    {"Image6", "[LODDEF]k7sprite.lod;HALLDUNG.def;10;-1;-1", 393},
    {"Image7", "[LODDEF]k7sprite.lod;HALLSTRN.def;10;-1;-1", 467},
    {"Image8", "[LODDEF]k7sprite.lod;HALLFORT.def;14;-1;-1", 542},
    {"Image9", "[LODDEF]k7sprite.lod;HALLELEM.def;10;-1;-1", 616},
};

// A skin bitmap whose pixel (0,0) is its transparent colour; empty, after the message, when missing.
ui::Bitmap LoadKeyedBitmap(const FrameContext& frame, const char* file, int missingLine)
{
    // LoadSkinBitmap is given the message site to use when the file is missing; a failed load
    // leaves the bitmap empty and untouched.
    ui::Bitmap bitmap;
    if (frame.LoadSkinBitmap(bitmap, file, missingLine)) {
        bitmap.SetTransparentColor(bitmap.Pixel(0, 0));
        bitmap.SetTransparent(true);
    }
    return bitmap;
}
}

// Control pointers are looked up by name after BuildStoredControls has created them, so the names
// here must match the Controls table.
TDialogue02::TDialogue02(HWND parent, FrameContext& frame, int32_t* result)
    : form_(MakeDialogForm(parent, "Dialogue02", "Vorn: Dialogue02")), frame_(frame), result_(result)
{
    SetStoredLook(*form_);
    form_->SetClientSize(710, 223);
    ui::BuildStoredControls(*form_, Controls, *this);
    BG = &form_->Find<ui::Image>("BG");
    Label1 = &form_->Find<ui::Label>("Label1");
    Label2 = &form_->Find<ui::Label>("Label2");
    Button1 = &form_->Find<ui::Image>("Button1");
    Button2 = &form_->Find<ui::Image>("Button2");
    Image10 = &form_->Find<ui::Image>("Image10");
    LOD1 = &AddArchiveReader(*form_);
    WireStripButton(*Button1, frame.Strip(0), frame, *this, nullptr, true);
    // Only Cancel carries an action: it sets FormResult to -1, which GetResult then answers.
    WireStripButton(*Button2, frame.Strip(1), frame, *this, [this] { FormResult = -1; }, true);
}

TDialogue02::~TDialogue02() = default;

void TDialogue02::ReadOwnSection(int, const ui::IniFile& ini, FrameContext& frame)
{
    frame.ReadFormFont(ini, *form_, "fsBold");
}

// The panel frames, on the tiled background: drawn nine times whether or not the file was there.
void TDialogue02::Draw(FrameContext& frame)
{
    // The panel is loaded once and reused for all nine frames.
    const ui::Bitmap panel = LoadKeyedBitmap(frame, "Panel2.bmp", PanelMissingLine);
    ui::Canvas& canvas = BG->Canvas();
    for (const Town& town : Towns)
        if (!panel.Empty())
            canvas.Draw(town.frameLeft, FrameTop, panel);
}

// The mark, out of sight until the first choice, and the nine towns.
void TDialogue02::BuildContent(FrameContext& frame)
{
    const ui::Bitmap mark = LoadKeyedBitmap(frame, "Chk1.bmp", MarkMissingLine);
    if (!mark.Empty())
        Image10->AssignPicture(mark);
    Image10->SetTransparent(true);
    for (const Town& town : Towns) {
        // Each town loads through the one archive reader. A non-empty answer is an error text,
        // which is logged, and loading goes on with the next town.
        const std::string error = foundation::LoadImageA(town.spec, form_->Find<ui::Image>(town.image), *LOD1, false);
        if (!error.empty())
            frame.Log().WriteText(error);
    }
}

// The caption and the first hint, after the strips.
void TDialogue02::BuildOwnStep(int, FrameContext& frame)
{
    // A missing line leaves the label empty, as it was.
    Label1->SetCaption(frame.TxtResLine(CaptionLine, CaptionMissingLine));
    Label2->SetCaption(frame.TxtResLine(0, HintMissingLine));
}

void TDialogue02::TakeResult(FrameContext&)
{
    *result_ = GetResult();
}

// Lines past the end of TxtRes are ignored. For example, with 11 lines, CancelHintLine 11 leaves
// the label unchanged.
void TDialogue02::ShowHint(size_t n)
{
    if (n < frame_.TxtRes().size())
        Label2->SetCaption(frame_.TxtRes()[n]);
}

void TDialogue02::BGMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    ShowHint(0);
}

void TDialogue02::Image1MouseMove(ui::Control& sender, ui::ShiftState, int, int)
{
    ShowHint(size_t(sender.Tag()) + 1);
}

void TDialogue02::Button1MouseMove(ui::Control&, ui::ShiftState, int, int)
{
    ShowHint(OkHintLine);
}

void TDialogue02::Button2MouseMove(ui::Control&, ui::ShiftState, int, int)
{
    ShowHint(CancelHintLine);
}

void TDialogue02::Image1Click(ui::Component& sender)
{
    // Only town pictures are wired to this handler, so sender is a control whose tag indexes
    // Towns.
    const auto& town = static_cast<ui::Control&>(sender);
    EnableOk();
    frame_.Click();
    FormResult = town.Tag();
    // The mark takes the picture's top-left corner, for example 61 and 326 for Image5.
    Image10->SetTop(town.Top());
    Image10->SetLeft(town.Left());
}

void TDialogue02::EnableOk()
{
    EnableStripButton(*Button1, frame_.Strip(0));
}

}
