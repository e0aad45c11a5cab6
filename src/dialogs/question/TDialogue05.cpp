/*
 * Runs the question dialog over a host Sphinx record, which SphinxReader reads and writes by
 * address and field offset. BuildContent lays out the question, up to four pictures or clips, an
 * optional typed-answer field and up to four choice labels, then places the buttons and sizes the
 * form from them. BuildOwnStep, ReadOwnSection and PlaceControls do the skin-dependent parts at
 * the steps the frame numbers. Clicking a choice stores its 1-based index in SelectedItem and
 * enables OK. Typed text goes into a per-thread string whose address WriteBack stores in Text4, so
 * the host keeps a pointer into this module after the call returns.
 */
#include "dialogs/question/TDialogue05.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <mutex>

#include "core/FileNameRules.h"
#include "core/FontRule.h"
#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/ArchiveReader.h"
#include "foundation/HostAddress.h"
#include "foundation/PictureLoader.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Animate.h"
#include "ui/Bitmap.h"
#include "ui/Edit.h"
#include "ui/Font.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/IniFile.h"
#include "ui/Label.h"
#include "ui/StoredControl.h"

namespace dialogs {

namespace {

using ui::ControlClass;
using T = TDialogue05;

// Also the BG width in Controls; a single-column row is ClientWidth - 34 = 418 wide, starting at
// 17.
constexpr int ClientWidth = 452;
// Text1 wraps only when its one-line width exceeds this.
constexpr int QuestionWidth = 414;
// Matches the 100-pixel picture and clip slots; LayOutPictures returns top + PictureSize as the
// row's bottom.
constexpr int PictureSize = 100;
constexpr int DefaultColour = 0x4EC5DA;

// The own message sites, in the profile's ownLines.
enum OwnSite { Chk1Missing, Line0Missing, AnswerStripMissing, ChoiceStripMissing };

// Centered, fixed-size and transparent, so the labels keep their stored widths over BG.
constexpr ui::StoredProps Caption{.alignment = ui::Alignment::Center, .layout = ui::TextLayout::Center,
                                  .autoSize = false, .transparent = true};
// The tag equals the choice's index 0 to 3, so Label1Click passes sender.Tag() straight to
// SelectChoice.
constexpr ui::StoredProps ChoiceLabel(int tag)
{
    return {.visible = false, .tag = tag, .alignment = ui::Alignment::Center, .layout = ui::TextLayout::Center,
            .autoSize = false, .transparent = true};
}
// Hidden by default: BuildContent shows only the strips whose content the record has.
constexpr ui::StoredProps Strip{.visible = false, .center = true};
constexpr ui::StoredHandlers<T> OverBG{.mouseMove = &T::BGMouseMove};
constexpr ui::StoredHandlers<T> OverPicture{.mouseMove = &T::PanelMouseMove};
constexpr ui::StoredHandlers<T> Choice{.mouseMove = &T::Label1MouseMove, .click = &T::Label1Click};
// Opaque and hidden; LayOutPictures shows a clip only for a path it opens as a clip.
constexpr ui::StoredProps Clip{.visible = false, .transparent = false, .center = true};

// The stored layout that BuildStoredControls turns into the form's controls. Most tops here are
// replaced by BuildContent. Chk starts at top -1000, outside the client area, until SelectChoice
// moves it beside a chosen label.
const ui::StoredControl<T> Controls[] = {
    {"BG", ControlClass::Image, "", {0, 0, 452, 412}, {}, OverBG},
    {"Hint", ControlClass::Label, "", {10, 389, 430, 13}, Caption, OverBG},
    {"Text1", ControlClass::Label, "", {19, 25, 414, 13}, Caption, OverBG},
    {"BMP1", ControlClass::Image, "", {23, 95, 100, 100}, Strip, OverPicture},
    {"BMP2", ControlClass::Image, "", {125, 95, 100, 100}, Strip, OverPicture},
    {"BMP3", ControlClass::Image, "", {227, 95, 100, 100}, Strip, OverPicture},
    {"BMP4", ControlClass::Image, "", {329, 95, 100, 100}, Strip, OverPicture},
    {"AVI1", ControlClass::Animate, "", {23, 95, 100, 100}, Clip},
    {"AVI2", ControlClass::Animate, "", {125, 95, 100, 100}, Clip},
    {"AVI3", ControlClass::Animate, "", {227, 95, 100, 100}, Clip},
    {"AVI4", ControlClass::Animate, "", {329, 95, 100, 100}, Clip},
    {"Text2", ControlClass::Label, "", {18, 205, 200, 13}, Caption, OverBG},
    {"Image1", ControlClass::Image, "", {17, 232, 200, 21}, Strip, OverBG},
    {"Edit1", ControlClass::Edit, "", {22, 235, 191, 15},
     {.visible = false, .parentColor = true, .maxLength = 0, .border = false, .autoSelect = false},
     {.mouseMove = &T::Edit1MouseMove, .change = &T::Edit1Change, .contextPopup = &T::Edit1ContextPopup}},
    {"Text3", ControlClass::Label, "", {234, 206, 200, 13}, Caption, OverBG},
    {"Image4", ControlClass::Image, "", {235, 232, 200, 21}, Strip, OverBG},
    {"Image6", ControlClass::Image, "", {235, 255, 200, 21}, Strip, OverBG},
    {"Image8", ControlClass::Image, "", {235, 278, 200, 21}, Strip, OverBG},
    {"Image9", ControlClass::Image, "", {235, 301, 200, 21}, Strip, OverBG},
    {"Label1", ControlClass::Label, "", {239, 236, 192, 13}, ChoiceLabel(0), Choice},
    {"Label2", ControlClass::Label, "", {239, 259, 192, 13}, ChoiceLabel(1), Choice},
    {"Label3", ControlClass::Label, "", {239, 282, 192, 13}, ChoiceLabel(2), Choice},
    {"Label4", ControlClass::Label, "", {239, 305, 192, 13}, ChoiceLabel(3), Choice},
    {"Chk", ControlClass::Image, "", {332, -1000, 16, 16}, {.transparent = true, .center = true}},
    {"Button1", ControlClass::Image, "", {280, 334, 64, 30}, {}, {.mouseMove = &T::Button1MouseMove}},
    {"Button2", ControlClass::Image, "", {108, 334, 64, 30}, {}, {.mouseMove = &T::Button2MouseMove}},
};

// The lefts of the picture slots for one to four pictures.
constexpr int PictureLefts[4][4] = {{178}, {76, 280}, {23, 178, 329}, {23, 125, 227, 329}};

// The record's texts and their dump labels, in record order; the labels are the report's own.
struct SphinxText {
    const char* label;
    size_t offset;
};
// Fed in this order into SphinxDump, which gives each row a kind from its offset.
const SphinxText DumpRows[] = {
    {",\r\nSphinx:\r\n{Text1=", offsetof(Sphinx, Text1)},  {",\r\nText2=", offsetof(Sphinx, Text2)},
    {",\r\nText3=", offsetof(Sphinx, Text3)},              {",\r\nText4=", offsetof(Sphinx, Text4)},
    {",\r\n SelItm=", offsetof(Sphinx, SelItm)},           {",\r\nPic1Path=", offsetof(Sphinx, Pic1Path)},
    {",\r\nPic2Path=", offsetof(Sphinx, Pic2Path)},        {",\r\nPic3Path=", offsetof(Sphinx, Pic3Path)},
    {",\r\nPic4Path=", offsetof(Sphinx, Pic4Path)},        {",\r\nPic1Hint=", offsetof(Sphinx, Pic1Hint)},
    {",\r\nPic2Hint=", offsetof(Sphinx, Pic2Hint)},        {",\r\nPic3Hint=", offsetof(Sphinx, Pic3Hint)},
    {",\r\nPic4Hint=", offsetof(Sphinx, Pic4Hint)},        {",\r\nChk1Text=", offsetof(Sphinx, Chk1Text)},
    {",\r\nCh2kText=", offsetof(Sphinx, Chk2Text)},        {",\r\nChk3Text=", offsetof(Sphinx, Chk3Text)},
    {",\r\nChk4Text=", offsetof(Sphinx, Chk4Text)},        {",\r\nChk1Hint=", offsetof(Sphinx, Chk1Hint)},
    {",\r\nChk2Hint=", offsetof(Sphinx, Chk2Hint)},        {",\r\nChk3Hint=", offsetof(Sphinx, Chk3Hint)},
    {",\r\nChk4Hint=", offsetof(Sphinx, Chk4Hint)},        {",\r\n ShowCancel=", offsetof(Sphinx, ShowCancel)},
};

// The typed answer outlives the call: the host reads it through the record's Text4 until its next
// call. Each thread has its own, so that a call on another thread neither empties nor moves the
// text that a host thread is reading. An entry never moves once made, and only its thread touches it.
std::string& Answer()
{
    // Guards only the map lookup and insert; the string is used after the guard ends.
    static std::mutex lock;
    static std::map<DWORD, std::string> answers;
    const std::lock_guard<std::mutex> guard(lock);
    // operator[] makes an empty entry on a thread's first call. Inserts by other threads leave
    // existing std::map elements in place, so the returned reference stays valid.
    return answers[GetCurrentThreadId()];
}

// Text4 points here while a call runs and after a call without an answer.
constexpr char EmptyAnswer[] = "";

// Example: Text1 at top 25 with height 13 gives 38.
int Bottom(const ui::Control& control)
{
    return control.Top() + control.Height();
}

// Font() yields a copy, so the changed style takes effect only once it is set back on the label.
void SetStyle(ui::Label& label, ui::FontStyle style)
{
    ui::Font font = label.Font();
    font.SetStyle(style);
    label.SetFont(font);
}

// Reads and writes the record through ProcessHostMemory at the record's host address. Pointer
// fields are first read as addresses, then followed with Text to read the string they point to.
class SphinxReader {
public:
    explicit SphinxReader(const Sphinx* sphinx) : record_(foundation::HostAddress(sphinx)) {}
    uintptr_t Pointer(size_t offset) const { return memory_.ReadPointer(record_, intptr_t(offset)); }
    std::string Text(uintptr_t pointer) const { return memory_.ReadTextOrEmpty(pointer); }
    std::string TextAt(size_t offset) const { return Text(Pointer(offset)); }
    uint8_t Byte(size_t offset) const { return memory_.Read8(record_, intptr_t(offset)); }
    // Writes the pointer value itself (sizeof(const char*) bytes) into the field, not the
    // characters, so the text must outlive every host read of that field.
    void WritePointer(size_t offset, const char* text)
    {
        memory_.WriteBytes(record_, intptr_t(offset), &text, sizeof text);
    }
    void Write32(size_t offset, int32_t value) { memory_.Write32(record_, intptr_t(offset), uint32_t(value)); }

private:
    foundation::ProcessHostMemory memory_;
    uintptr_t record_;
};

// Index i of each table is slot i, matching BMP, AVI, Labels and ChoiceStrips.
constexpr size_t PicPath[4] = {offsetof(Sphinx, Pic1Path), offsetof(Sphinx, Pic2Path), offsetof(Sphinx, Pic3Path),
                               offsetof(Sphinx, Pic4Path)};
constexpr size_t PicHint[4] = {offsetof(Sphinx, Pic1Hint), offsetof(Sphinx, Pic2Hint), offsetof(Sphinx, Pic3Hint),
                               offsetof(Sphinx, Pic4Hint)};
constexpr size_t ChkText[4] = {offsetof(Sphinx, Chk1Text), offsetof(Sphinx, Chk2Text), offsetof(Sphinx, Chk3Text),
                               offsetof(Sphinx, Chk4Text)};
constexpr size_t ChkHint[4] = {offsetof(Sphinx, Chk1Hint), offsetof(Sphinx, Chk2Hint), offsetof(Sphinx, Chk3Hint),
                               offsetof(Sphinx, Chk4Hint)};

}

// Every row is text except SelItm, dumped as a number, and ShowCancel, dumped as a byte switch.
core::RecordDump SphinxDump(const Sphinx* sphinx)
{
    const uintptr_t record = foundation::HostAddress(sphinx);
    core::RecordDump dump{"Sphinx", {}, core::DumpShape::Labelled, {}};
    for (const SphinxText& row : DumpRows) {
        core::ReportKind kind = core::ReportKind::Text;
        if (row.offset == offsetof(Sphinx, SelItm))
            kind = core::ReportKind::Number;
        else if (row.offset == offsetof(Sphinx, ShowCancel))
            kind = core::ReportKind::ByteSwitch;
        dump.fields.push_back(core::ReportValue::Field(row.label, kind, record, intptr_t(row.offset)));
    }
    return dump;
}

TDialogue05::TDialogue05(HWND parent, FrameContext& frame, Sphinx* sphinx, int32_t* result)
    : form_(MakeDialogForm(parent, "Dialogue05", "Vorn: Dialogue05")), frame_(frame), sphinx_(sphinx), result_(result)
{
    ui::Font font = form_->Font();
    font.SetName("MS Sans Serif");
    font.SetColor(DefaultColour);
    font.SetHeight(-11);
    font.SetStyle(ui::FontStyle::Bold);
    form_->SetFont(font);
    form_->SetBounds(0, 0, ClientWidth, 412);
    // Must run before the Find calls below, which look up controls by the names this step creates.
    ui::BuildStoredControls(*form_, Controls, *this);
    const auto image = [&](const char* name) { return &form_->Find<ui::Image>(name); };
    const auto label = [&](const char* name) { return &form_->Find<ui::Label>(name); };
    BG = image("BG");
    Hint = label("Hint");
    Text1 = label("Text1");
    Text2 = label("Text2");
    Text3 = label("Text3");
    Image1 = image("Image1");
    Edit1 = &form_->Find<ui::Edit>("Edit1");
    BMP = {image("BMP1"), image("BMP2"), image("BMP3"), image("BMP4")};
    AVI = {&form_->Find<ui::Animate>("AVI1"), &form_->Find<ui::Animate>("AVI2"), &form_->Find<ui::Animate>("AVI3"),
           &form_->Find<ui::Animate>("AVI4")};
    ChoiceStrips = {image("Image4"), image("Image6"), image("Image8"), image("Image9")};
    Labels = {label("Label1"), label("Label2"), label("Label3"), label("Label4")};
    Chk = image("Chk");
    Button1 = image("Button1");
    Button2 = image("Button2");
    // Clips take the form's colour and keep their stored 100 by 100 bounds.
    for (ui::Animate* clip : AVI) {
        clip->SetParentColor(true);
        clip->SetAutoSize(false);
    }
    LOD1 = &AddArchiveReader(*form_);
    // OK and Cancel differ only in strip and the FormResult they set: Button1 uses strip 0 and
    // sets -1, Button2 uses strip 1 and sets 1.
    WireStripButton(*Button1, frame.Strip(0), frame, *this, [this] { FormResult = -1; }, true);
    WireStripButton(*Button2, frame.Strip(1), frame, *this, [this] { FormResult = 1; }, true);
    form_->OnShow = [this](ui::Component& sender) { FormShow(sender); };

    const SphinxReader record(sphinx_);
    // Hints are read once, here; PanelMouseMove later shows them without reading the record again.
    for (size_t i = 0; i < PicHints.size(); ++i)
        PicHints[i] = record.TextAt(PicHint[i]);
    // No choice yet; BuildContent sets 5 when no choice label is shown, outside the 1 to 4 that
    // SelectChoice gives.
    SelectedItem = 0;
}

TDialogue05::~TDialogue05() = default;

const std::string& TDialogue05::TypedAnswer()
{
    return Answer();
}

// Part 2 reads the form font. Part 0 reads Text1's whole font group. Any other part changes only
// Text1's style, keeping the rest of its font.
void TDialogue05::ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame)
{
    if (part == 2) {
        frame.ReadFormFont(ini, *form_, "fsBold");
        return;
    }
    ui::Font font = Text1->Font();
    if (part == 0) {
        // Sized at the form's pixels per inch as stored, before the skin's value applies.
        frame.ReadFontGroup(ini, {.prefix = "Text1_", .styleDefault = "fsBold", .hasStyle = false}, font,
                            form_->PixelsPerInch());
    } else {
        font.SetStyle(ui::FontStyle(core::FontStyleBits(ini.ReadString("Dialogue05", "Text1_FontStyle", "fsBold"))));
    }
    Text1->SetFont(font);
}

// Parts: 0 loads the check mark, 1 sets the default hint, 2 empties the answer, 3 focuses the
// edit; other parts do nothing.
void TDialogue05::BuildOwnStep(int part, FrameContext& frame)
{
    switch (part) {
    case 0: {
        const std::optional<std::string> path = frame.SkinFile("Chk1.bmp", frame.OwnLine(Chk1Missing));
        if (!path)
            break;
        Chk->LoadFromFile(*path);
        if (ui::Bitmap* mark = Chk->PictureBitmap()) {
            // The mark's top-left pixel colour becomes transparent, so the label strip shows
            // around the mark.
            mark->SetTransparentColor(mark->Pixel(0, 0));
            mark->SetTransparent(true);
        }
        Chk->SetTransparent(true);
        break;
    }
    case 1: Hint->SetCaption(frame.TxtResLine(0, frame.OwnLine(Line0Missing))); break;
    case 2: {
        // After the layout, so that a clip that cannot be opened leaves the record as it was.
        Edit1->SetText("");
        Answer().clear();
        // EmptyAnswer has static storage, so the host's Text4 pointer stays valid even though
        // Answer() was just emptied.
        SphinxReader(sphinx_).WritePointer(offsetof(Sphinx, Text4), EmptyAnswer);
        break;
    }
    case 3:
        // Edit1 is shown only when the record has Text2, so a record without an answer field keeps
        // focus elsewhere.
        if (Edit1->Visible())
            Edit1->SetFocus();
        break;
    default: break;
    }
}

// Lays the rows out top to bottom, each from the bottom of the one above. Example with no pictures
// and one-line captions of height 13: Text1 ends at 38, Text2 and Text3 start at 48 and end at 61,
// Image1 and the first choice strip start at 66, Edit1 at 69, the strips at 66, 90, 114 and 138,
// and their labels 4 lower.
void TDialogue05::BuildContent(FrameContext& frame)
{
    const SphinxReader record(sphinx_);
    Text1->SetCaption(record.TextAt(offsetof(Sphinx, Text1)));
    LayOutQuestion();

    // Only the first path decides whether there is a picture row; LayOutPictures stops at the
    // first null path.
    pictureRow_ = record.Pointer(offsetof(Sphinx, Pic1Path)) != 0;
    int rowBottom = Bottom(*Text1);
    if (pictureRow_) {
        rowBottom = LayOutPictures(frame, Bottom(*Text1) + 10);
        // All picture slots share one top, so BMP[0] gives the row's bottom.
        Text2->SetTop(Bottom(*BMP[0]) + 10);
        Text3->SetTop(Bottom(*BMP[0]) + 10);
    } else {
        Text2->SetTop(Bottom(*Text1) + 10);
        Text3->SetTop(Bottom(*Text1) + 10);
    }

    Image1->SetTop(Bottom(*Text2) + 5);
    ChoiceStrips[0]->SetTop(Bottom(*Text3) + 5);
    for (size_t i = 1; i < ChoiceStrips.size(); ++i)
        ChoiceStrips[i]->SetTop(Bottom(*ChoiceStrips[i - 1]) + 3);
    Edit1->SetTop(Image1->Top() + 3);
    for (size_t i = 0; i < Labels.size(); ++i)
        Labels[i]->SetTop(ChoiceStrips[i]->Top() + 4);

    const uintptr_t text2 = record.Pointer(offsetof(Sphinx, Text2));
    const uintptr_t text3 = record.Pointer(offsetof(Sphinx, Text3));
    if (text2) {
        LoadStrip(*Image1, "Panel3-2.bmp", frame.OwnLine(AnswerStripMissing), frame);
        Text2->SetCaption(record.Text(text2));
        Image1->Show();
        Edit1->Show();
    }
    // Below Image1 even when Image1 stays hidden; replaced by the last shown choice strip, or by
    // rowBottom when there is neither answer nor choice.
    int buttonsTop = Bottom(*Image1) + 10;
    if (text3) {
        Text3->SetCaption(record.Text(text3));
        for (size_t i = 0; i < Labels.size(); ++i) {
            const uintptr_t choice = record.Pointer(ChkText[i]);
            // A null choice text ends the list, so choices after a gap are not shown.
            if (!choice)
                break;
            Labels[i]->SetCaption(record.Text(choice));
            Labels[i]->SetHint(record.TextAt(ChkHint[i]));
            Labels[i]->Show();
            ChoiceStrips[i]->Show();
            buttonsTop = Bottom(*ChoiceStrips[i]) + 10;
            // The choice strips use Image1's skin file when the answer field is present, and
            // another file otherwise.
            LoadStrip(*ChoiceStrips[i], text2 ? "Panel3-2.bmp" : "Panel3-1.bmp", frame.OwnLine(ChoiceStripMissing),
                      frame);
        }
    }

    // Two columns put the answer at 17 and the choices at 235. One column centres them: Image1 at
    // 126 = (452 - 200) / 2, and the choice strips at 39 = (452 - 374) / 2.
    const bool twoColumns = text2 && text3;
    Text2->SetBounds(17, Text2->Top(), twoColumns ? 200 : ClientWidth - 34, Text2->Height());
    Image1->SetLeft(twoColumns ? 17 : 126);
    Edit1->SetLeft(twoColumns ? 21 : 130);
    Text3->SetBounds(twoColumns ? 235 : 17, Text3->Top(), twoColumns ? 200 : ClientWidth - 34, Text3->Height());
    for (size_t i = 0; i < Labels.size(); ++i) {
        Labels[i]->SetBounds(twoColumns ? 239 : 43, Labels[i]->Top(), twoColumns ? 192 : 366, Labels[i]->Height());
        ChoiceStrips[i]->SetBounds(twoColumns ? 235 : 39, ChoiceStrips[i]->Top(), twoColumns ? 200 : 374,
                                   ChoiceStrips[i]->Height());
    }

    const bool neither = !text2 && !text3;
    if (neither)
        buttonsTop = rowBottom + 10;
    Button1->SetTop(buttonsTop);
    Button2->SetTop(buttonsTop);
    // Without a Cancel, OK is centred: (452 - 64) / 2 = 194 for the stored button width.
    if (neither || record.Byte(offsetof(Sphinx, ShowCancel)) == 0) {
        Button1->Hide();
        Button2->SetLeft((ClientWidth - Button2->Width()) / 2);
    }
    // The 16-pixel mark sits 17 pixels left of the strips, one pixel clear of them.
    Chk->SetLeft(ChoiceStrips[0]->Left() - 17);

    // With choices shown, OK stays disabled until SelectChoice enables it.
    const bool choices = std::any_of(Labels.begin(), Labels.end(), [](ui::Label* l) { return l->Visible(); });
    SetOkEnabled(!choices);
    if (!choices)
        SelectedItem = 5;

    // Example: buttons at top 148 with height 30 give 148 + 7 + 64 = 219, and Hint then sits at
    // 219 - 13 - 10 = 196.
    const int height = Button2->Top() + Button2->Height() / 4 + 64;
    form_->SetClientSize(ClientWidth, height);
    Hint->SetTop(height - Hint->Height() - 10);
}

// Sized to its text as written; a line wider than the label wraps, and the label grows to hold
// every wrapped line so that the rows below it move down.
void TDialogue05::LayOutQuestion()
{
    // Auto-size without wrapping measures the text as a single line.
    Text1->SetWordWrap(false);
    Text1->SetAutoSize(true);
    const bool wraps = Text1->Width() > QuestionWidth;
    if (wraps) {
        Text1->SetWidth(QuestionWidth);
        Text1->SetWordWrap(true);
    }
    // From here the label keeps its height; the fixed bounds put it back at 19, 25 with the wrap
    // width.
    Text1->SetAutoSize(false);
    Text1->SetWordWrap(true);
    Text1->SetBounds(19, 25, QuestionWidth, Text1->Height());
}

// Collects paths up to the first null one. With n paths, slot i gets PictureLefts[n - 1][i]: two
// pictures sit at 76 and 280.
int TDialogue05::LayOutPictures(FrameContext& frame, int top)
{
    const SphinxReader record(sphinx_);
    std::vector<std::string> paths;
    for (size_t offset : PicPath) {
        const uintptr_t path = record.Pointer(offset);
        if (!path)
            break;
        paths.push_back(record.Text(path));
    }
    for (size_t i = 0; i < BMP.size(); ++i) {
        BMP[i]->SetTop(top);
        AVI[i]->SetTop(top);
    }
    for (size_t i = 0; i < paths.size(); ++i) {
        const int left = PictureLefts[paths.size() - 1][i];
        BMP[i]->SetLeft(left);
        AVI[i]->SetLeft(left);
        // A path whose extension compares equal to ".AVI" opens as a clip; any other path is
        // loaded as an image.
        if (core::UpperFileExt(paths[i]) == ".AVI") {
            AVI[i]->Open(paths[i]);
            AVI[i]->Show();
        } else {
            BMP[i]->Show();
            // "NONE" is no special case here: the loader reports it as a file not found.
            const std::string error = foundation::LoadImageA(paths[i], *BMP[i], *LOD1, false);
            // A load error is only logged; the slot stays shown.
            if (!error.empty())
                frame.Log().WriteText(error);
        }
    }
    // A fixed-height row, whatever the pictures' own sizes.
    return top + PictureSize;
}

// A missing skin file leaves the strip's picture as it was; SkinFile is passed the message line to
// use.
void TDialogue05::LoadStrip(ui::Image& strip, const char* file, int messageLine, FrameContext& frame)
{
    if (const std::optional<std::string> path = frame.SkinFile(file, messageLine))
        strip.LoadFromFile(*path);
}

void TDialogue05::PlaceControls(FrameContext&)
{
    // BG is stretched over the client area, whose size BuildContent sets.
    BG->SetBounds(0, 0, form_->ClientWidth(), form_->ClientHeight());
}

void TDialogue05::TakeResult(FrameContext&)
{
    // A null result pointer is skipped.
    if (result_)
        *result_ = GetResult();
}

void TDialogue05::WriteBack(FrameContext&)
{
    SphinxReader record(sphinx_);
    // The selection is written only when FormResult is positive, which Button2 sets; Text4 is
    // written on every outcome.
    if (FormResult > 0)
        record.Write32(offsetof(Sphinx, SelItm), SelectedItem);
    // Points Text4 at this thread's answer, or at EmptyAnswer when it is empty; the pointer stays
    // valid until this thread's string changes again.
    record.WritePointer(offsetof(Sphinx, Text4), Answer().empty() ? EmptyAnswer : Answer().c_str());
}

// index is a label tag from 0 to 3; tag 2 gives SelectedItem 3 and moves Chk to Labels[2]'s top.
void TDialogue05::SelectChoice(int index)
{
    frame_.Click();
    SelectedItem = index + 1;
    // Enables and repaints OK only on the first choice.
    if (!Button2->Enabled())
        SetOkEnabled(true);
    if (index >= 0 && index < int(Labels.size()))
        Chk->SetTop(Labels[size_t(index)]->Top());
}

// The enabled state and the painted cell of strip 1 always change together.
void TDialogue05::SetOkEnabled(bool enabled)
{
    Button2->SetEnabled(enabled);
    PaintStripCell(*Button2, frame_.Strip(1), enabled ? StripCell::Normal : StripCell::Disabled);
}

void TDialogue05::HintFromLine(size_t n)
{
    if (frame_.TxtRes().size() > n)
        Hint->SetCaption(frame_.TxtRes()[n]);
}

void TDialogue05::PlainChoiceStyles()
{
    for (ui::Label* label : Labels)
        SetStyle(*label, ui::FontStyle::None);
}

void TDialogue05::BGMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    HintFromLine(0);
    PlainChoiceStyles();
}

void TDialogue05::Button1MouseMove(ui::Control&, ui::ShiftState, int, int)
{
    HintFromLine(11);
}

void TDialogue05::Button2MouseMove(ui::Control&, ui::ShiftState, int, int)
{
    HintFromLine(10);
}

// The sender is matched by address against the picture slots, so hovering a clip slot shows no
// picture hint.
void TDialogue05::PanelMouseMove(ui::Control& sender, ui::ShiftState, int, int)
{
    for (size_t i = 0; i < BMP.size(); ++i)
        if (&sender == BMP[i])
            Hint->SetCaption(PicHints[i]);
}

void TDialogue05::Edit1MouseMove(ui::Control&, ui::ShiftState, int, int)
{
    Hint->SetCaption(Text2->Caption());
}

// The hovered choice turns bold and the others plain; BGMouseMove makes all of them plain again.
void TDialogue05::Label1MouseMove(ui::Control& sender, ui::ShiftState, int, int)
{
    for (ui::Label* label : Labels)
        if (label != &sender)
            SetStyle(*label, ui::FontStyle::None);
    // This handler is bound only to Label1 to Label4 through Choice, so the cast holds.
    SetStyle(static_cast<ui::Label&>(sender), ui::FontStyle::Bold);
    Hint->SetCaption(sender.Hint());
}

void TDialogue05::Label1Click(ui::Component& sender)
{
    SelectChoice(sender.Tag());
}

void TDialogue05::Edit1Change(ui::Component&)
{
    // Copied on every change, so WriteBack always sees the latest text.
    Answer() = Edit1->Text();
}

void TDialogue05::Edit1ContextPopup(ui::Control&, ui::Point, bool& handled)
{
    // Reports the context popup as handled.
    handled = true;
}

// Plays only the clips that LayOutPictures opened and showed.
void TDialogue05::FormShow(ui::Component&)
{
    for (ui::Animate* clip : AVI)
        if (clip->Visible())
            clip->Play(0, -1, 0);
}

}
