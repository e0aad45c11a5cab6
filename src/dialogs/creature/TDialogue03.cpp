/*
 * Runs the creature recruit dialog, where the player picks a count with the max, plus and minus
 * buttons and confirms it with OK or Cancel. The count is limited by the offer and by what the
 * owned resources pay for. The constructor builds the form from the Controls table and copies the
 * offer size, prices and owned amounts from the host's record into stock_, and every later count
 * step works from that copy. BuildContent loads the skin pictures and wires OK and Cancel through
 * EndsDialog and the Ending guard; BuildOwnStep fills the captions and record texts, hatches
 * unpriced resources and resets the count. The count handlers keep Count between 0 and MaxCount
 * and CountLeft equal to MaxCount minus Count, repainting button states and labels after each
 * step; TakeResult hands Result to the caller and writes Count back into the record.
 */
#include "dialogs/creature/TDialogue03.h"

#include <cstddef>
#include <string>

#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/FileExists.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/StoredControl.h"

namespace dialogs {

namespace {

using ui::Alignment;
using ui::ControlClass;
using ui::TextLayout;
using T = TDialogue03;

// The strips in the profile's order.
enum Strip : size_t { MaxStrip, PlusStrip, CancelStrip, OkStrip, MinusStrip };

// Label presets: Line is a single centred line, Box and Wrapped add the centred TextLayout
// (Wrapped also wraps words), and LeftWrapped is the same wrapped text aligned left.
constexpr ui::StoredProps Line{.alignment = Alignment::Center, .autoSize = false, .transparent = true};
constexpr ui::StoredProps Box{.alignment = Alignment::Center, .layout = TextLayout::Center, .autoSize = false,
                              .transparent = true};
constexpr ui::StoredProps Wrapped{.alignment = Alignment::Center, .layout = TextLayout::Center, .autoSize = false,
                                  .wordWrap = true, .transparent = true};
constexpr ui::StoredProps LeftWrapped{.alignment = Alignment::Left, .layout = TextLayout::Center, .autoSize = false,
                                      .wordWrap = true, .transparent = true};
// Centred is used by every picture; Plate gives the seven resource panels their fill colour.
constexpr ui::StoredProps Centred{.center = true};
constexpr ui::StoredProps Plate{.color = 0x063F68};

// Shared mouse-move handlers, so a label and a picture show the same hint. OnResN shows resource
// N's hint and is also given to that resource's cost label and remaining-stock label.
constexpr ui::StoredHandlers<T> OnBG{.mouseMove = &T::BGMouseMove};
constexpr ui::StoredHandlers<T> OnRes1{.mouseMove = &T::Res_Im1MouseMove};
constexpr ui::StoredHandlers<T> OnRes2{.mouseMove = &T::Res_Im2MouseMove};
constexpr ui::StoredHandlers<T> OnRes3{.mouseMove = &T::Res_Im3MouseMove};
constexpr ui::StoredHandlers<T> OnRes4{.mouseMove = &T::Res_Im4MouseMove};
constexpr ui::StoredHandlers<T> OnRes5{.mouseMove = &T::Res_Im5MouseMove};
constexpr ui::StoredHandlers<T> OnRes6{.mouseMove = &T::Res_Im6MouseMove};
constexpr ui::StoredHandlers<T> OnRes7{.mouseMove = &T::Res_Im7MouseMove};

// The stored form. Resource i uses panel, picture and cost label i + 1; its remaining-stock label
// lies under its panel.
const ui::StoredControl<T> Controls[] = {
    {"BG", ControlClass::Image, "", {0, 0, 640, 514}, Centred, OnBG},
    {"Label1", ControlClass::Label, "", {72, 26, 497, 13}, Line, OnBG},
    {"Hint", ControlClass::Label, "", {10, 491, 620, 13}, Line, OnBG},
    {"Button1", ControlClass::Image, "", {222, 409, 64, 30}, Centred, {.mouseMove = &T::Button1MouseMove}},
    {"Button2", ControlClass::Image, "", {357, 409, 64, 30}, Centred, {.mouseMove = &T::Button2MouseMove}},
    {"Label3", ControlClass::Label, "", {318, 54, 288, 150}, Wrapped, OnBG},
    {"Label20", ControlClass::Label, "", {320, 216, 285, 13}, Line, OnBG},
    {"Label21", ControlClass::Label, "", {181, 294, 288, 13}, Line, OnBG},
    {"Button3", ControlClass::Image, "", {439, 246, 46, 32}, Centred,
     {.mouseDown = &T::Button3MouseDown, .mouseMove = &T::Button3MouseMove, .mouseUp = &T::Button3MouseUp}},
    {"Button4L", ControlClass::Image, "", {408, 238, 22, 46}, Centred,
     {.mouseDown = &T::Button4LMouseDown, .mouseMove = &T::Button4LMouseMove, .mouseUp = &T::Button4LMouseUp}},
    {"Button4R", ControlClass::Image, "", {494, 238, 22, 46}, Centred,
     {.mouseDown = &T::Button4RMouseDown, .mouseMove = &T::Button4RMouseMove, .mouseUp = &T::Button4RMouseUp}},
    {"Label24", ControlClass::Label, "", {317, 264, 61, 13}, Line, OnBG},
    {"Label22", ControlClass::Label, "", {317, 244, 61, 13}, Line, OnBG},
    {"Label23", ControlClass::Label, "", {546, 244, 61, 13}, Line, OnBG},
    {"Label25", ControlClass::Label, "", {546, 264, 61, 14}, Line, OnBG},
    {"ResAv_Label1", ControlClass::Label, "", {53, 468, 50, 13}, Box, OnRes1},
    {"ResAv_Label2", ControlClass::Label, "", {137, 468, 50, 13}, Box, OnRes7},
    {"ResAv_Label3", ControlClass::Label, "", {221, 468, 50, 13}, Box, OnRes4},
    {"ResAv_Label4", ControlClass::Label, "", {305, 468, 50, 13}, Box, OnRes6},
    {"ResAv_Label5", ControlClass::Label, "", {389, 468, 50, 13}, Box, OnRes5},
    {"ResAv_Label6", ControlClass::Label, "", {473, 468, 50, 13}, Box, OnRes2},
    {"ResAv_Label7", ControlClass::Label, "", {557, 468, 50, 13}, Box, OnRes3},
    {"Label5", ControlClass::Label, "", {38, 57, 250, 13}, Line, OnBG},
    {"Mon_Big_Im", ControlClass::Image, "", {36, 82, 97, 127}, Centred},
    {"Label6", ControlClass::Label, "", {170, 82, 120, 13}, Line, OnBG},
    {"Label7", ControlClass::Label, "", {170, 100, 120, 13}, Line, OnBG},
    {"Label8", ControlClass::Label, "", {170, 119, 120, 13}, Line, OnBG},
    {"Label9", ControlClass::Label, "", {170, 139, 120, 13}, Line, OnBG},
    {"Label10", ControlClass::Label, "", {170, 157, 120, 13}, Line, OnBG},
    {"Label11", ControlClass::Label, "", {170, 177, 120, 13}, Line, OnBG},
    {"Label12", ControlClass::Label, "", {170, 195, 120, 13}, Line, OnBG},
    {"Label4", ControlClass::Label, "", {40, 219, 246, 54}, LeftWrapped, OnBG},
    {"Res_Panel1", ControlClass::Panel, "", {23, 316, 79, 84}, Plate},
    {"Res_Panel2", ControlClass::Panel, "", {452, 316, 79, 84}, Plate},
    {"Res_Panel3", ControlClass::Panel, "", {538, 316, 79, 84}, Plate},
    {"Res_Panel4", ControlClass::Panel, "", {195, 316, 79, 84}, Plate},
    {"Res_Panel5", ControlClass::Panel, "", {367, 316, 79, 84}, Plate},
    {"Res_Panel6", ControlClass::Panel, "", {281, 316, 79, 84}, Plate},
    {"Res_Panel7", ControlClass::Panel, "", {109, 316, 79, 84}, Plate},
    {"Res_Im1", ControlClass::Image, "Res_Panel1", {0, 0, 79, 84}, Centred, OnRes1},
    {"Res_Im2", ControlClass::Image, "Res_Panel2", {0, 0, 79, 84}, Centred, OnRes2},
    {"Res_Im3", ControlClass::Image, "Res_Panel3", {0, 0, 79, 84}, Centred, OnRes3},
    {"Res_Im4", ControlClass::Image, "Res_Panel4", {0, 0, 79, 84}, Centred, OnRes4},
    {"Res_Im5", ControlClass::Image, "Res_Panel5", {0, 0, 79, 84}, Centred, OnRes5},
    {"Res_Im6", ControlClass::Image, "Res_Panel6", {0, 0, 79, 84}, Centred, OnRes6},
    {"Res_Im7", ControlClass::Image, "Res_Panel7", {0, 0, 79, 84}, Centred, OnRes7},
    {"Label13", ControlClass::Label, "Res_Panel1", {11, 60, 57, 13}, Line, OnRes1},
    {"Label14", ControlClass::Label, "Res_Panel2", {11, 60, 57, 13}, Line, OnRes2},
    {"Label15", ControlClass::Label, "Res_Panel3", {11, 60, 57, 13}, Line, OnRes3},
    {"Label16", ControlClass::Label, "Res_Panel4", {11, 60, 57, 13}, Line, OnRes4},
    {"Label17", ControlClass::Label, "Res_Panel5", {11, 60, 57, 13}, Line, OnRes5},
    {"Label18", ControlClass::Label, "Res_Panel6", {11, 60, 57, 13}, Line, OnRes6},
    {"Label19", ControlClass::Label, "Res_Panel7", {11, 60, 57, 13}, Line, OnRes7},
};

// The remaining-stock label of each resource, by its number k in "ResAv_Label"k.
constexpr int RemainingLabel[ResourceCount] = {1, 6, 7, 3, 5, 4, 2};

// Captions from the text file: label, line, message line when the line is missing.
constexpr struct {
    const char* label;
    // Zero-based index into frame.TxtRes(). BuildOwnStep checks it against the size before using
    // it.
    size_t line;
    int message;
} Captions[] = {{"Label20", 15, 163}, {"Label21", 12, 165}, {"Label22", 16, 167}, {"Label23", 17, 169}};

// Log line numbers for missing files or text lines, passed to frame.Log().Write or
// frame.TxtResLine.
constexpr int BackgroundMissing = 117;
constexpr int CreatureMissing = 121;
// Res_Panel n missing: 121 + 3n.
constexpr int ResourcePictureMissing = 121;
constexpr int HintLineMissing = 248;

// Takes int64_t so that both the int32 counts and the wider RemainingStock results print
// unchanged.
std::string Number(int64_t value)
{
    return std::to_string(value);
}

// A skin picture numbered after the creature or the resource, built piece by piece (a text
// prepended to a temporary gives a false overlap warning of the compiler).
std::string NumberedPicture(const char* prefix, int32_t n)
{
    // For example, ("Res_Panel", 3) gives "Res_Panel3.bmp" and ("Creature", 12) gives
    // "Creature12.bmp".
    std::string name = prefix;
    name += std::to_string(n);
    name += ".bmp";
    return name;
}

}

// The count logic later reads only stock_, so the record's offer size, prices and owned amounts
// are copied once here. Texts and the creature number are read from the record when they are
// needed.
TDialogue03::TDialogue03(HWND parent, FrameContext& frame, CreatureRecruitRecord* record, int32_t* result)
    : form_(MakeDialogForm(parent, "Dialogue03", "Vorn: Dialogue03")), frame_(frame), record_(record), result_(result)
{
    // Matches the 640 by 514 bounds of BG in the Controls table.
    form_->SetClientSize(640, 514);
    // Must come before the Find calls, which look controls up by the names this step gives them.
    ui::BuildStoredControls(*form_, Controls, *this);
    BG = &form_->Find<ui::Image>("BG");
    Hint = &form_->Find<ui::Label>("Hint");
    Button1 = &form_->Find<ui::Image>("Button1");
    Button2 = &form_->Find<ui::Image>("Button2");
    Button3 = &form_->Find<ui::Image>("Button3");
    Button4L = &form_->Find<ui::Image>("Button4L");
    Button4R = &form_->Find<ui::Image>("Button4R");
    Mon_Big_Im = &form_->Find<ui::Image>("Mon_Big_Im");
    Label24 = &form_->Find<ui::Label>("Label24");
    Label25 = &form_->Find<ui::Label>("Label25");
    // Res_Im[i] follows the resource order, while ResAv_Label[i] is mapped through RemainingLabel
    // so that it is the label under resource i's panel; for example, i = 1 takes "ResAv_Label6".
    for (int i = 0; i < ResourceCount; ++i) {
        Res_Im[i] = &form_->Find<ui::Image>("Res_Im" + std::to_string(i + 1));
        ResAv_Label[i] = &form_->Find<ui::Label>("ResAv_Label" + std::to_string(RemainingLabel[i]));
    }

    // The record is read through ProcessHostMemory at its host address plus field offsets. Cost
    // and Owned are arrays of 4-byte integers, so element i lies at the field's offset plus 4 * i.
    const foundation::ProcessHostMemory memory;
    const uintptr_t at = foundation::HostAddress(record_);
    stock_.available = memory.ReadInt32(at, offsetof(CreatureRecruitRecord, Available));
    for (int i = 0; i < ResourceCount; ++i) {
        stock_.cost[i] = memory.ReadInt32(at, offsetof(CreatureRecruitRecord, Cost) + 4 * i);
        stock_.owned[i] = memory.ReadInt32(at, offsetof(CreatureRecruitRecord, Owned) + 4 * i);
    }
}

TDialogue03::~TDialogue03() = default;

void TDialogue03::ReadOwnSection(int, const ui::IniFile& ini, FrameContext& frame)
{
    frame.ReadFormFont(ini, *form_, "fsBold");
}

// Resolves the file inside the skin folder. A missing file leaves the image empty and logs the
// full path at the given message line.
void TDialogue03::LoadSkinPicture(ui::Image& image, const std::string& file, int line, FrameContext& frame)
{
    const std::string path = frame.SkinPath(file);
    if (foundation::FileExists(path))
        image.LoadFromFile(path);
    else
        frame.Log().Write(line, "\tFile \"" + path + "\" not found.");
}

void TDialogue03::BuildContent(FrameContext& frame)
{
    LoadSkinPicture(*BG, "Dialogue03BG.bmp", BackgroundMissing, frame);
    // Without a background the colour of the INI file stays.
    if (BG->Picture())
        form_->SetColor(BG->Canvas().Pixel(20, 20));
    // The record's creature number selects the picture; number 12, for example, loads
    // "Creature12.bmp".
    const int32_t creature =
        foundation::ProcessHostMemory().ReadInt32(foundation::HostAddress(record_),
                                                  offsetof(CreatureRecruitRecord, CreatureNumber));
    LoadSkinPicture(*Mon_Big_Im, NumberedPicture("Creature", creature), CreatureMissing, frame);
    for (int n = 1; n <= ResourceCount; ++n)
        LoadSkinPicture(*Res_Im[n - 1], NumberedPicture("Res_Panel", n), ResourcePictureMissing + 3 * n, frame);
    WireStripButton(*Button1, frame.Strip(OkStrip), frame, *this, [this] { OkPressed(); }, false);
    WireStripButton(*Button2, frame.Strip(CancelStrip), frame, *this, [this] { CancelPressed(); }, false);
    // EndsDialog wraps whatever OnMouseUp the button holds at this moment, so it has to follow
    // WireStripButton. OK also refuses to end while the count is 0.
    EndsDialog(*Button1, true);
    EndsDialog(*Button2, false);
    // Once OK or Cancel has begun to end the dialog, nothing else on it acts.
    Ending.Guard(*form_);
}

// The part number is ignored. Each call refills every caption and redraws the hatching, and
// through InitCountState resets the count to 0.
void TDialogue03::BuildOwnStep(int, FrameContext& frame)
{
    // A label whose line is missing keeps its empty text; TxtResLine logs the missing line.
    for (const auto& caption : Captions)
        if (caption.line < frame.TxtRes().size())
            form_->Find<ui::Label>(caption.label).SetCaption(frame.TxtRes()[caption.line]);
        else
            frame.TxtResLine(caption.line, caption.message);
    FillTexts();
    HatchFreeResources();
    if (frame.TxtRes().empty())
        frame.TxtResLine(0, HintLineMissing);
    else
        Hint->SetCaption(frame.TxtRes()[0]);
    // Runs after FillTexts has switched minus and OK off, so the count starts at 0 with only max
    // and plus possibly enabled.
    InitCountState();
}

// The record's texts and numbers; the enabled states of minus and OK in between, as the form sets them.
void TDialogue03::FillTexts()
{
    const foundation::ProcessHostMemory memory;
    const uintptr_t at = foundation::HostAddress(record_);
    // Reads the pointer stored in the record field, then the string it points to.
    const auto text = [&](size_t offset) { return memory.ReadTextOrEmpty(memory.ReadPointer(at, intptr_t(offset))); };
    const auto number = [&](size_t offset) { return memory.ReadInt32(at, intptr_t(offset)); };
    const auto set = [&](const char* label, const std::string& caption) {
        form_->Find<ui::Label>(label).SetCaption(caption);
    };
    set("Label1", text(offsetof(CreatureRecruitRecord, Title)));
    set("Label3", text(offsetof(CreatureRecruitRecord, SideText)));
    set("Label4", text(offsetof(CreatureRecruitRecord, LowerText)));
    set("Label5", text(offsetof(CreatureRecruitRecord, CreatureName)));
    set("Label6", Number(number(offsetof(CreatureRecruitRecord, Number1))));
    set("Label7", Number(number(offsetof(CreatureRecruitRecord, Number2))));
    // A third number below 1 shows as "-": 0 gives "-", while 5 gives "5".
    const int32_t number3 = number(offsetof(CreatureRecruitRecord, Number3));
    set("Label8", number3 < 1 ? "-" : Number(number3));
    SetMinusEnabled(false);
    SetOkEnabled(false);
    set("Label9", Number(number(offsetof(CreatureRecruitRecord, RangeLow))) + "-" +
                      Number(number(offsetof(CreatureRecruitRecord, RangeHigh))));
    set("Label10", Number(number(offsetof(CreatureRecruitRecord, Number4))));
    set("Label11", Number(number(offsetof(CreatureRecruitRecord, Number5))));
    set("Label12", Number(number(offsetof(CreatureRecruitRecord, Number6))));
    // Label13 to Label19 sit on Res_Panel1 to Res_Panel7, so each price appears on its own
    // resource's panel. The prices come from stock_.
    for (int i = 0; i < ResourceCount; ++i)
        set(("Label" + std::to_string(13 + i)).c_str(), Number(stock_.cost[i]));
}

// A resource the creature does not need is crossed out with lines of its picture's own colour.
void TDialogue03::HatchFreeResources()
{
    for (int i = 0; i < ResourceCount; ++i) {
        // Only resources priced below 1 are hatched, the same rule under which MaxRecruitCount and
        // RemainingStock ignore them.
        if (stock_.cost[i] >= 1)
            continue;
        // Draws over the loaded picture: the pen is cleared so no outline appears, and the
        // diagonal brush takes the picture's pixel at (1, 1), covering it from (5, 5) to (79, 74).
        ui::Canvas& canvas = Res_Im[i]->Canvas();
        canvas.Pen().style = ui::PenStyle::Clear;
        canvas.Brush().color = canvas.Pixel(1, 1);
        canvas.Brush().style = ui::BrushStyle::BDiagonal;
        canvas.Rectangle(5, 5, 79, 74);
    }
}

void TDialogue03::InitCountState()
{
    // With a MaxCount of 0, plus and max stay disabled and OK never gets enabled, so only Cancel
    // can end the dialog.
    MaxCount = MaxRecruitCount(stock_);
    SetPlusEnabled(MaxCount >= 1);
    SetMaxEnabled(MaxCount >= 1);
    // From here on every handler keeps CountLeft + Count equal to MaxCount. Label24 shows
    // CountLeft against the offer, for example "3/10" when three of ten offered creatures are
    // affordable.
    CountLeft = MaxCount;
    Count = 0;
    Label24->SetCaption(Number(CountLeft) + "/" + Number(stock_.available));
    Label25->SetCaption(Number(Count));
    UpdateRemaining();
}

void TDialogue03::TakeResult(FrameContext&)
{
    // result_ may be null, so it is written only when present. Result stays 0 if neither OK nor
    // Cancel acted.
    if (result_)
        *result_ = Result;
    // The chosen count goes back into the record; Cancel has zeroed Count, so a cancelled dialog
    // writes 0.
    foundation::ProcessHostMemory().Write32(foundation::HostAddress(record_), offsetof(CreatureRecruitRecord, RecruitCount),
                                            uint32_t(Count));
}

// OK and Cancel let queued messages run before they act, and an Esc queued behind Enter runs
// inside OK's release: the first of them to be released is the only one that acts, and the count
// cannot change under it (the guard stops the count buttons), so the result and the count agree.
void TDialogue03::EndsDialog(ui::Image& button, bool needsCount)
{
    // Keeps the handler the button already had as release. A left release then calls it only if OK
    // has a count of at least 1 and Ending.Claim() succeeds. Other buttons pass straight through.
    button.OnMouseUp = [this, needsCount, release = button.OnMouseUp](ui::Control& sender, ui::MouseButton released,
                                                                      ui::ShiftState shift, int x, int y) {
        // The count test comes first, so a refused OK with count 0 never claims the guard and
        // Cancel can still end the dialog.
        if (released == ui::MouseButton::Left && ((needsCount && Count < 1) || !Ending.Claim()))
            return;
        if (release)
            release(sender, released, shift, x, y);
    };
}

void TDialogue03::OkPressed()
{
    Result = 1;
    Done = 1;
}

void TDialogue03::CancelPressed()
{
    // Count is zeroed so that TakeResult writes no creatures back for a cancelled dialog.
    Result = -1;
    Count = 0;
    Done = 1;
}

// The count buttons act on the left button only.
void TDialogue03::Press(ui::MouseButton button, ui::Image& image, size_t strip)
{
    if (button != ui::MouseButton::Left)
        return;
    // Shows the pressed strip cell and plays the click. The state changes wait for the release.
    PaintStripCell(image, frame_.Strip(strip), StripCell::Pressed);
    frame_.Click();
}

// Restores the normal cell. It returns true only for the left button, and that is the only case in
// which the count handlers go on.
bool TDialogue03::Release(ui::MouseButton button, ui::Image& image, size_t strip)
{
    if (button != ui::MouseButton::Left)
        return false;
    PaintStripCell(image, frame_.Strip(strip), StripCell::Normal);
    return true;
}

void TDialogue03::Button3MouseDown(ui::Control&, ui::MouseButton button, ui::ShiftState, int, int)
{
    Press(button, *Button3, MaxStrip);
}

void TDialogue03::Button3MouseUp(ui::Control&, ui::MouseButton button, ui::ShiftState, int, int)
{
    // Max sets Count to MaxCount and CountLeft to 0, turns on OK and minus, and turns plus off.
    // Each button state is changed only if it differs.
    if (!Release(button, *Button3, MaxStrip) || MaxCount < 1)
        return;
    if (!Button1->Enabled())
        SetOkEnabled(true);
    if (!Button4L->Enabled())
        SetMinusEnabled(true);
    if (Button4R->Enabled())
        SetPlusEnabled(false);
    CountLeft = 0;
    Count = MaxCount;
    RefreshLabels();
}

void TDialogue03::Button4LMouseDown(ui::Control&, ui::MouseButton button, ui::ShiftState, int, int)
{
    Press(button, *Button4L, MinusStrip);
}

void TDialogue03::Button4LMouseUp(ui::Control&, ui::MouseButton button, ui::ShiftState, int, int)
{
    // Minus does nothing at 0. Going from 1 to 0 turns minus and OK off, and plus is turned back
    // on because CountLeft is now at least 1.
    if (!Release(button, *Button4L, MinusStrip) || Count < 1)
        return;
    --Count;
    ++CountLeft;
    if (Count == 0) {
        if (Button4L->Enabled())
            SetMinusEnabled(false);
        if (Button1->Enabled())
            SetOkEnabled(false);
    }
    if (!Button4R->Enabled())
        SetPlusEnabled(true);
    RefreshLabels();
}

void TDialogue03::Button4RMouseDown(ui::Control&, ui::MouseButton button, ui::ShiftState, int, int)
{
    Press(button, *Button4R, PlusStrip);
}

void TDialogue03::Button4RMouseUp(ui::Control&, ui::MouseButton button, ui::ShiftState, int, int)
{
    // Plus stops at MaxCount. With MaxCount 2, two presses leave Count 2 and CountLeft 0, and the
    // second press turns plus off.
    if (!Release(button, *Button4R, PlusStrip) || Count >= MaxCount)
        return;
    if (!Button1->Enabled())
        SetOkEnabled(true);
    if (!Button4L->Enabled())
        SetMinusEnabled(true);
    ++Count;
    --CountLeft;
    if (CountLeft == 0 && Button4R->Enabled())
        SetPlusEnabled(false);
    RefreshLabels();
}

void TDialogue03::RefreshLabels()
{
    Label25->SetCaption(Number(Count));
    Label24->SetCaption(Number(CountLeft) + "/" + Number(stock_.available));
    UpdateRemaining();
}

// Recomputes every resource for the current count. With 20 owned at price 3, a count of 4 shows 8;
// an unpriced resource keeps its owned amount.
void TDialogue03::UpdateRemaining()
{
    for (int i = 0; i < ResourceCount; ++i)
        ResAv_Label[i]->SetCaption(Number(RemainingStock(stock_, i, Count)));
}

// Keeps the enabled state and the painted strip cell together, using the disabled cell when the
// button is off.
void TDialogue03::SetButtonEnabled(ui::Image& button, const ui::Bitmap& strip, bool enabled)
{
    button.SetEnabled(enabled);
    PaintStripCell(button, strip, enabled ? StripCell::Normal : StripCell::Disabled);
}

void TDialogue03::SetOkEnabled(bool enabled)
{
    SetButtonEnabled(*Button1, frame_.Strip(OkStrip), enabled);
}

void TDialogue03::SetPlusEnabled(bool enabled)
{
    SetButtonEnabled(*Button4R, frame_.Strip(PlusStrip), enabled);
}

void TDialogue03::SetMinusEnabled(bool enabled)
{
    SetButtonEnabled(*Button4L, frame_.Strip(MinusStrip), enabled);
}

void TDialogue03::SetMaxEnabled(bool enabled)
{
    SetButtonEnabled(*Button3, frame_.Strip(MaxStrip), enabled);
}

// An index past the end of the text file leaves the current hint as it is.
void TDialogue03::ShowHint(size_t n)
{
    if (n < frame_.TxtRes().size())
        Hint->SetCaption(frame_.TxtRes()[n]);
}

void TDialogue03::BGMouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(0); }
void TDialogue03::Button1MouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(13); }
void TDialogue03::Button2MouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(11); }
void TDialogue03::Button3MouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(18); }
void TDialogue03::Button4LMouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(20); }
void TDialogue03::Button4RMouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(19); }
void TDialogue03::Res_Im1MouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(42); }
void TDialogue03::Res_Im2MouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(40); }
void TDialogue03::Res_Im3MouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(41); }
void TDialogue03::Res_Im4MouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(37); }
void TDialogue03::Res_Im5MouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(39); }
void TDialogue03::Res_Im6MouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(38); }
void TDialogue03::Res_Im7MouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(36); }

}
