#include "dialogs/negotiation/TDialogue04.h"

#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "foundation/FileExists.h"
#include "foundation/HostAddress.h"
#include "foundation/PixelColor.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Font.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/IniFile.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Timer.h"

namespace dialogs {

namespace {

// The resource pictures: file k is not resource k.
struct ResourcePicture {
    const char* file;
    int line;
};
constexpr ResourcePicture ResourcePictures[] = {
    {"Res_Panel7.bmp", 542}, {"Res_Panel4.bmp", 549}, {"Res_Panel6.bmp", 556}, {"Res_Panel5.bmp", 563},
    {"Res_Panel2.bmp", 570}, {"Res_Panel3.bmp", 577}, {"Res_Panel1.bmp", 584},
};

constexpr int FlagLines[] = {871, 881, 889, 897, 905, 913, 921, 929};

// The font groups of the own section, in reading order: each is set on one control (null: the
// form) and then copied whole to the others.
struct FontGroupRow {
    FontGroup group;
    const char* control;
    std::vector<const char*> copies;
};

const FontGroupRow FontGroups[] = {
    {{"Caption_", "Bold"}, "Label4", {}},
    {{"", ""}, nullptr, {}},
    {{"Text4_", ""}, "Label1", {"Label9"}},
    {{.prefix = "Text3_", .styleDefault = "", .hasStyle = false}, "String1",
     {"String2", "String3", "String4", "String5", "String6", "String7", "String8", "String9"}},
    {{"Text1_", "Bold"}, "Label2", {"Label3", "Label18", "Label5", "Label6", "Label7", "Label19"}},
    {{"Text2_", ""}, "Label10",
     {"Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label8", "Label20", "Label21",
      "Label22", "Label23", "Label24", "Label25", "Label26"}},
};

// The captions from the text file, in order; a missing line is logged at its message line.
struct CaptionRow {
    const char* control;
    size_t line;
    int messageLine;
};
constexpr CaptionRow Captions[] = {
    {"Hint", 0, 937},   {"Label4", 28, 943}, {"Label5", 25, 949}, {"Label7", 24, 955},
    {"Label6", 26, 961}, {"Label2", 23, 967}, {"Label3", 34, 973}, {"Label18", 34, 980},
};

// The outlines around the amount label on the panel's background.
constexpr ui::Rect OuterOutline{94, 349, 213, 366};
constexpr ui::Rect InnerOutline{93, 348, 212, 365};

// Makes an image's picture transparent by the colour of one of its own pixels.
void KeyByPixel(ui::Image& image, int x, int y)
{
    image.SetTransparent(true);
    if (ui::Bitmap* bitmap = image.PictureBitmap(); bitmap && !bitmap->Empty())
        bitmap->SetTransparentColor(foundation::PixelColor(*bitmap, x, y));
}

}

TDialogue04::TDialogue04(HWND parent, FrameContext& frame, const NegotiationRecord* record, int32_t* result)
    : frame_(frame),
      form_(MakeDialogForm(parent, "Dialogue04", "Vorn: Dialogue04")),
      record_(record),
      result_(result),
      Her1(std::make_unique<ui::Bitmap>()),
      No1(std::make_unique<ui::Bitmap>()),
      StripL(std::make_unique<ui::Bitmap>()),
      StripR(std::make_unique<ui::Bitmap>())
{
    for (auto& strip : FlagStrips)
        strip = std::make_unique<ui::Bitmap>();
    BuildForm();
    Panel1->SetBounds((form_->Width() - Panel1->Width()) / 2, (form_->Height() - Panel1->Height()) / 2,
                      Panel1->Width(), Panel1->Height());
    SelectedResource = -1;
    Amount = 0;
    // A press whose release will never come ends here: the drag, or the hold of an amount button.
    Scroller2->OnCaptureLost = [this](ui::Component&) { Dragging = 0; };
    ButtonL->OnCaptureLost = [this](ui::Component&) { EndAmountHold(); };
    ButtonR->OnCaptureLost = [this](ui::Component&) { EndAmountHold(); };
    // Once OK or Cancel has begun to end the board, nothing else on it acts.
    Ending.Guard(*form_);
}

TDialogue04::~TDialogue04() = default;

void TDialogue04::ReadOwnSection(int, const ui::IniFile& ini, FrameContext& frame)
{
    Panel1->SetColor(form_->Color());
    BorderColor0 = ini.ReadInteger("Dialogue04", "BorderColor0", 0);
    BorderColor1 = ini.ReadInteger("Dialogue04", "BorderColor1", 5162458);
    ReadFontGroups(ini, frame);
}

// A control's font follows the form's until one of its own properties is set, so the plain group
// reaches every control but the title, and what a later group leaves unset stays as it made it.
void TDialogue04::ReadFontGroups(const ui::IniFile& ini, FrameContext& frame)
{
    for (const FontGroupRow& row : FontGroups) {
        if (!row.control) {
            ui::Font font = form_->Font();
            frame.ReadFontGroup(ini, row.group, font, form_->PixelsPerInch());
            form_->SetFont(font);
            continue;
        }
        ui::Control& control = form_->Find<ui::Control>(row.control);
        ui::Font font = control.Font();
        frame.ReadFontGroup(ini, row.group, font, form_->PixelsPerInch());
        control.SetFont(font);
        for (const char* copy : row.copies)
            form_->Find<ui::Control>(copy).SetFont(font);
    }
}

void TDialogue04::BuildContent(FrameContext&)
{
    Negotiation = negotiation::ReadNegotiationRecord(foundation::ProcessHostMemory(), foundation::HostAddress(record_));
    for (uint8_t& hover : FlagHover)
        hover = 0;
    // The frame paints the strips' disabled cells over these buttons.
    for (ui::Image* button : {Button3, Button4, Button5, Button6})
        button->SetEnabled(false);
}

void TDialogue04::BuildOwnStep(int part, FrameContext& frame)
{
    switch (part) {
    case 0: LoadUserMark(frame); break;
    case 1: LoadResourcePictures(frame); break;
    case 2: LoadMarksAndKnobs(frame); break;
    case 3:
        LoadFlags(frame);
        SetCaptions(frame);
        break;
    }
}

bool TDialogue04::SkinFileThere(const char* name, int line) const
{
    const std::string path = frame_.SkinPath(name);
    if (foundation::FileExists(path))
        return true;
    frame_.Log().Write(line, "\tFile \"" + path + "\" not found.");
    return false;
}

void TDialogue04::LoadUserMark(FrameContext& frame)
{
    if (SkinFileThere("Her1.bmp", 533))
        Her1->LoadFromFile(frame.SkinPath("Her1.bmp"));
}

void TDialogue04::LoadResourcePictures(FrameContext& frame)
{
    for (size_t r = 0; r < Res.size(); ++r)
        if (SkinFileThere(ResourcePictures[r].file, ResourcePictures[r].line))
            Res[r]->LoadFromFile(frame.SkinPath(ResourcePictures[r].file));
}

void TDialogue04::Draw(FrameContext&)
{
    ui::Canvas& canvas = Image1->Canvas();
    canvas.Brush().style = ui::BrushStyle::Clear;
    canvas.Pen().color = BorderColor0;
    canvas.Rectangle(OuterOutline);
    canvas.Pen().color = BorderColor1;
    canvas.Rectangle(InnerOutline);
}

void TDialogue04::LoadMarksAndKnobs(FrameContext& frame)
{
    if (SkinFileThere("Chk1.bmp", 601)) {
        MetkaChk->LoadFromFile(frame.SkinPath("Chk1.bmp"));
        MetkaChk2->LoadFromFile(frame.SkinPath("Chk1.bmp"));
    }
    KeyByPixel(*MetkaChk, 0, 0);
    KeyByPixel(*MetkaChk2, 0, 0);
    if (SkinFileThere("No1.bmp", 613))
        No1->LoadFromFile(frame.SkinPath("No1.bmp"));

    // No mark of the user for an OwnPlayer that names no player; an absent user ends with the
    // absent mark drawn over his own.
    if (Negotiation.OwnValid())
        DrawMark(*Metkas[size_t(Negotiation.OwnPlayer)], *Her1, {0, 0, 24, 20}, {1, 3, 25, 23});
    for (size_t p = 0; p < Metkas.size(); ++p)
        if (!Negotiation.PlayerActive[p])
            DrawMark(*Metkas[p], *No1, {0, 0, 26, 26}, {0, 0, 26, 26});

    if (SkinFileThere("Btn4L.bmp", 786))
        StripL->LoadFromFile(frame.SkinPath("Btn4L.bmp"));
    if (SkinFileThere("Btn4R.bmp", 792))
        StripR->LoadFromFile(frame.SkinPath("Btn4R.bmp"));
    SetButtonLEnabled(false);
    SetButtonREnabled(false);

    if (SkinFileThere("Dialogue04BG.bmp", 803))
        BG->LoadFromFile(frame.SkinPath("Dialogue04BG.bmp"));
    if (SkinFileThere("Scroller.bmp", 814)) {
        Scroller1->LoadFromFile(frame.SkinPath("Scroller.bmp"));
        Scroller2->LoadFromFile(frame.SkinPath("Scroller.bmp"));
    }
    KeyByPixel(*Scroller1, 4, 4);
    KeyByPixel(*Scroller2, 4, 4);
}

// A mark is filled with the colour of the picture's first pixel, which then becomes the mark's
// transparent colour, so only the picture's own shape shows. A missing picture draws nothing.
void TDialogue04::DrawMark(ui::Image& mark, ui::Bitmap& picture, const ui::Rect& source, const ui::Rect& dest)
{
    if (picture.Empty())
        return;
    const ui::Color key = foundation::PixelColor(picture, 0, 0);
    ui::Canvas& canvas = mark.Canvas();
    canvas.Brush().color = key;
    canvas.Brush().style = ui::BrushStyle::Solid;
    canvas.Pen().color = key;
    canvas.Rectangle(0, 0, 26, 26);
    canvas.CopyRect(dest, picture.Canvas(), source);
    mark.PictureBitmap()->SetTransparentColor(foundation::PixelColor(*mark.PictureBitmap(), 0, 0));
    mark.SetTransparent(true);
}

void TDialogue04::LoadFlags(FrameContext& frame)
{
    for (size_t k = 0; k < Flags.size(); ++k) {
        const std::string name = "Flag" + std::to_string(k + 1) + ".bmp";
        if (SkinFileThere(name.c_str(), FlagLines[k]))
            FlagStrips[k]->LoadFromFile(frame.SkinPath(name));
        PaintFlag(int(k), FlagNormal);
    }
}

void TDialogue04::SetCaptions(FrameContext& frame)
{
    for (const CaptionRow& row : Captions) {
        const std::string line = frame.TxtResLine(row.line, row.messageLine);
        if (!HasLine(row.line))
            continue;
        std::string caption = line;
        if (std::string_view(row.control) == "Label3")
            caption = Line(30) + "/" + Line(31) + ", " + line;
        form_->Find<ui::Label>(row.control).SetCaption(caption);
    }
}

void TDialogue04::TakeResult(FrameContext&)
{
    if (result_)
        *result_ = Result;
}

void TDialogue04::WriteBack(FrameContext&)
{
    if (result_ && *result_ > 0)
    {
        foundation::ProcessHostMemory memory;
        negotiation::WriteNegotiationRecord(Negotiation, memory, foundation::HostAddress(record_));
    }
}

}
