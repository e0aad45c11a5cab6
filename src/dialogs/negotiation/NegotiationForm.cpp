// The stored form of the negotiation board: every control in stored order (later above earlier),
// with its place, look and handlers.
#include "dialogs/frame/DialogForm.h"
#include "dialogs/negotiation/TDialogue04.h"
#include "ui/Font.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/StoredControl.h"
#include "ui/Timer.h"

namespace dialogs {

namespace {

using T = TDialogue04;
using enum ui::ControlClass;
using Handlers = ui::StoredHandlers<T>;

// Used as the form's colour in BuildForm and as Panel1's stored colour, so the panel starts in the
// board's colour.
constexpr ui::Color StoredColour = 409448;
// Set as the colour of the form's font in BuildForm; a control that keeps the form's font shows
// its text in it.
constexpr ui::Color TextColour = 5162458;

constexpr ui::StoredProps Plain{.autoSize = false, .transparent = true};
// With autoSize off the label keeps its stored width and height, so its text is centred both ways
// inside that box; transparency lets the background picture show through.
constexpr ui::StoredProps Centred{
    .alignment = ui::Alignment::Center, .layout = ui::TextLayout::Center, .autoSize = false, .transparent = true};
// Only Label1 uses this: wrapped text in a fixed box, which ComposeConversation fills with the
// conversation.
constexpr ui::StoredProps Wrapped{.autoSize = false, .wordWrap = true, .transparent = true};
// Images with this centre their picture in their stored bounds.
constexpr ui::StoredProps CentredPicture{.center = true};
// Used by the two knobs, which PressFlag shows only when a player other than the user is chosen.
constexpr ui::StoredProps Hidden{.visible = false};

// The nine phrase lines start hidden, and UpdateStringsVisibility later shows only those with a
// caption. The tag is the line's index, which String1Click passes on to SelectString, so String1
// has tag 0 and String9 tag 8.
constexpr ui::StoredProps PhraseLine(int tag)
{
    return {.visible = false, .tag = tag, .autoSize = false, .wordWrap = true, .transparent = true};
}
// A flag's tag is its player index, and Flag1MouseDown and Flag1MouseUp read it from the sender,
// so one pair of handlers serves all eight flags.
constexpr ui::StoredProps FlagProps(int tag) { return {.tag = tag}; }

// A mouse move over the background or over any label with this set runs BGMouseMove, which clears
// the flag and phrase highlights and restores the hints.
constexpr Handlers Background{.mouseMove = &T::BGMouseMove};
// All nine lines share these handlers: the move handler finds the hovered line through the sender,
// and the click finds it through the tag.
constexpr Handlers Phrase{.mouseMove = &T::String1MouseMove, .click = &T::String1Click};
// Press and release are shared and find the player by tag; the move handler is given per flag, as
// FlagMouseMove instantiated with that flag's index.
constexpr Handlers Flag(void (T::*move)(ui::Control&, ui::ShiftState, int, int))
{
    return {.mouseDown = &T::Flag1MouseDown, .mouseMove = move, .mouseUp = &T::Flag1MouseUp};
}
// Every picture button shares ButtonMouseMove; only press and release differ from button to
// button.
constexpr Handlers Button(void (T::*down)(ui::Control&, ui::MouseButton, ui::ShiftState, int, int),
                          void (T::*up)(ui::Control&, ui::MouseButton, ui::ShiftState, int, int))
{
    return {.mouseDown = down, .mouseMove = &T::ButtonMouseMove, .mouseUp = up};
}
// The resource index is built into the handler at compile time, so the tiles need no tag; ResN
// gets index N - 1, for example Res7 uses Resource<6>.
template <int R>
constexpr Handlers Resource()
{
    return {.mouseMove = &T::ResMouseMove<R>, .mouseUp = &T::ResMouseUp<R>};
}
// The selected player's stock labels work the same way: Label10 uses index 0, up to Label16 with
// 6.
template <int R>
constexpr Handlers StockLabel()
{
    return {.mouseMove = &T::StockLabelMouseMove<R>};
}

// Stored order sets the stacking, so BG comes first and lies under everything. Bounds are left,
// top, width and height, and BG's 800 x 600 matches the form size set in BuildForm. Entries with
// Panel1 as parent follow the panel itself, and Image1 covers the panel's full 305 x 470. MetkaChk
// and MetkaChk2 start at left -1000, outside the form, until they are moved onto a mark. The
// constructor replaces Panel1's stored position by centring it: (800 - 305) / 2 = 247 and (600 -
// 470) / 2 = 65.
const ui::StoredControl<T> Controls[] = {
    {"BG", Image, "", {0, 0, 800, 600}, CentredPicture, Background},
    {"Label1", Label, "", {420, 293, 347, 198}, Wrapped, Background},
    {"Label2", Label, "", {454, 258, 286, 13}, Centred, Background},
    {"Label3", Label, "", {34, 258, 346, 13}, Centred, Background},
    {"Label4", Label, "", {147, 26, 500, 13}, Centred, Background},
    {"Label5", Label, "", {128, 187, 187, 13}, Centred, Background},
    {"Label6", Label, "", {476, 187, 187, 13}, Centred, Background},
    {"Label7", Label, "", {338, 187, 115, 13}, Centred, Background},
    {"String1", Label, "", {32, 325, 350, 13}, PhraseLine(0), Phrase},
    {"String2", Label, "", {32, 341, 350, 13}, PhraseLine(1), Phrase},
    {"String3", Label, "", {32, 357, 350, 13}, PhraseLine(2), Phrase},
    {"String4", Label, "", {32, 373, 350, 13}, PhraseLine(3), Phrase},
    {"String5", Label, "", {32, 389, 350, 13}, PhraseLine(4), Phrase},
    {"String6", Label, "", {32, 405, 350, 13}, PhraseLine(5), Phrase},
    {"String7", Label, "", {32, 421, 350, 13}, PhraseLine(6), Phrase},
    {"String8", Label, "", {32, 437, 350, 13}, PhraseLine(7), Phrase},
    {"String9", Label, "", {32, 453, 350, 13}, PhraseLine(8), Phrase},
    {"Label9", Label, "", {32, 489, 352, 62},
     {.layout = ui::TextLayout::Center, .autoSize = false, .wordWrap = true, .transparent = true}, Background},
    {"Label10", Label, "", {151, 151, 47, 14}, Centred, StockLabel<0>()},
    {"Label11", Label, "", {227, 151, 47, 13}, Centred, StockLabel<1>()},
    {"Label12", Label, "", {303, 151, 47, 13}, Centred, StockLabel<2>()},
    {"Label13", Label, "", {379, 151, 47, 13}, Centred, StockLabel<3>()},
    {"Label14", Label, "", {454, 151, 47, 13}, Centred, StockLabel<4>()},
    {"Label15", Label, "", {531, 151, 47, 13}, Centred, StockLabel<5>()},
    {"Label16", Label, "", {607, 151, 55, 13}, Centred, StockLabel<6>()},
    {"Button1", Image, "", {706, 523, 64, 30}, CentredPicture, Button(&T::Button1MouseDown, &T::Button1MouseUp)},
    {"Hint", Label, "", {11, 577, 778, 13}, Centred, Background},
    {"Button2", Image, "", {417, 522, 64, 30}, CentredPicture, Button(&T::Button2MouseDown, &T::Button2MouseUp)},
    {"Scroller1", Image, "", {127, 205, 19, 36}, Hidden, {.mouseMove = &T::Scroller1MouseMove}},
    {"Scroller2", Image, "", {471, 205, 19, 36}, Hidden,
     {.mouseDown = &T::Scroller2MouseDown, .mouseMove = &T::Scroller2MouseMove, .mouseUp = &T::Scroller2MouseUp}},
    {"Flag1", Image, "", {224, 53, 42, 50}, FlagProps(0), Flag(&T::FlagMouseMove<0>)},
    {"Flag2", Image, "", {267, 53, 42, 50}, FlagProps(1), Flag(&T::FlagMouseMove<1>)},
    {"Flag3", Image, "", {310, 53, 42, 50}, FlagProps(2), Flag(&T::FlagMouseMove<2>)},
    {"Flag4", Image, "", {354, 53, 42, 50}, FlagProps(3), Flag(&T::FlagMouseMove<3>)},
    {"Flag5", Image, "", {397, 53, 42, 50}, FlagProps(4), Flag(&T::FlagMouseMove<4>)},
    {"Flag6", Image, "", {440, 53, 42, 50}, FlagProps(5), Flag(&T::FlagMouseMove<5>)},
    {"Flag7", Image, "", {483, 53, 42, 50}, FlagProps(6), Flag(&T::FlagMouseMove<6>)},
    {"Flag8", Image, "", {526, 53, 42, 50}, FlagProps(7), Flag(&T::FlagMouseMove<7>)},
    {"Metka1", Image, "", {232, 108, 26, 26}, CentredPicture},
    {"Metka2", Image, "", {274, 108, 26, 26}, CentredPicture},
    {"Metka3", Image, "", {318, 108, 26, 26}, CentredPicture},
    {"Metka4", Image, "", {362, 108, 26, 26}, CentredPicture},
    {"Metka5", Image, "", {406, 108, 26, 26}, CentredPicture},
    {"Metka6", Image, "", {448, 108, 26, 26}, CentredPicture},
    {"Metka7", Image, "", {490, 108, 26, 26}, CentredPicture},
    {"Metka8", Image, "", {534, 108, 26, 26}, CentredPicture},
    {"MetkaChk", Image, "", {-1000, 113, 16, 16}, CentredPicture},
    {"Label8", Label, "", {340, 216, 28, 13}, Centred, Background},
    {"Label17", Label, "", {426, 216, 28, 13}, Centred, Background},
    {"Button3", Image, "", {29, 290, 64, 30}, CentredPicture, Button(&T::Button3MouseDown, &T::Button3MouseUp)},
    {"Button4", Image, "", {96, 290, 64, 30}, CentredPicture, Button(&T::Button4MouseDown, &T::Button4MouseUp)},
    {"Button5", Image, "", {246, 284, 64, 30}, CentredPicture, Button(&T::Button5MouseDown, &T::Button5MouseUp)},
    {"Button6", Image, "", {321, 284, 64, 30}, CentredPicture, Button(&T::Button6MouseDown, &T::Button6MouseUp)},
    {"Panel1", Panel, "", {570, 64, 305, 470}, {.visible = false, .color = StoredColour}},
    {"Timer1", Timer, "", {}, {.enabled = false}, {.timer = &T::Timer1Timer}},

    {"Image1", Image, "Panel1", {0, 0, 305, 470}, {}, Background},
    {"Res7", Image, "Panel1", {113, 244, 79, 84}, {}, Resource<6>()},
    {"Res6", Image, "Panel1", {204, 150, 79, 84}, {}, Resource<5>()},
    {"Res5", Image, "Panel1", {113, 150, 79, 84}, {}, Resource<4>()},
    {"Res4", Image, "Panel1", {24, 150, 79, 84}, {}, Resource<3>()},
    {"Res3", Image, "Panel1", {204, 56, 79, 84}, {}, Resource<2>()},
    {"Res2", Image, "Panel1", {113, 56, 79, 84}, {}, Resource<1>()},
    {"Res1", Image, "Panel1", {24, 56, 79, 84}, {}, Resource<0>()},
    {"Label18", Label, "Panel1", {24, 29, 257, 13}, Centred, Background},
    {"Hint2", Label, "Panel1", {8, 447, 289, 13}, Centred, Background},
    {"Label20", Label, "Panel1", {36, 116, 58, 13}, Centred, Background},
    {"Label21", Label, "Panel1", {125, 116, 58, 13}, Centred, Background},
    {"Label22", Label, "Panel1", {214, 116, 58, 13}, Centred, Background},
    {"Label23", Label, "Panel1", {36, 210, 58, 13}, Centred, Background},
    {"Label24", Label, "Panel1", {125, 210, 58, 13}, Centred, Background},
    {"Label25", Label, "Panel1", {214, 210, 58, 13}, Centred, Background},
    {"Label26", Label, "Panel1", {125, 304, 58, 13}, Centred, Background},
    {"Button7", Image, "Panel1", {215, 390, 64, 30}, CentredPicture, Button(&T::Button7MouseDown, &T::Button7MouseUp)},
    {"Button8", Image, "Panel1", {27, 390, 64, 30}, CentredPicture, Button(&T::Button8MouseDown, &T::Button8MouseUp)},
    {"MetkaChk2", Image, "Panel1", {-1000, 252, 16, 16}, CentredPicture},
    {"Label19", Label, "Panel1", {96, 350, 113, 13}, Centred, Background},
    {"ButtonL", Image, "Panel1", {58, 334, 22, 46}, CentredPicture, Button(&T::ButtonLMouseDown, &T::ButtonLMouseUp)},
    {"ButtonR", Image, "Panel1", {225, 334, 22, 46}, CentredPicture, Button(&T::ButtonRMouseDown, &T::ButtonRMouseUp)},
};

// Fills the array with the controls named by prefix followed by first, first + 1 and so on, one
// per slot. For example, prefix "Label" with first 10 and seven slots gives Label10 to Label16.
template <typename Control, size_t N>
void FindAll(const ui::Form& form, const char* prefix, int first, std::array<Control*, N>& into)
{
    for (size_t i = 0; i < N; ++i)
        into[i] = &form.Find<Control>(prefix + std::to_string(first + int(i)));
}

}

// Sets the form's colour, font and bounds, builds every control from the table, and then caches
// pointers to the controls. The controls exist only after BuildStoredControls, so every lookup
// must stay below that call.
void TDialogue04::BuildForm()
{
    form_->SetColor(StoredColour);
    // The font is copied, changed and set back whole, so any property not set here keeps the
    // form's default.
    ui::Font font = form_->Font();
    font.SetName("MS Sans Serif");
    font.SetHeight(-11);
    font.SetColor(TextColour);
    font.SetStyle(ui::FontStyle::None);
    form_->SetFont(font);
    form_->SetBounds(193, 119, 800, 600);
    // Controls are created in table order, with *this as the object their handlers run on.
    ui::BuildStoredControls(*form_, Controls, *this);

    const ui::Form& f = *form_;
    BG = &f.Find<ui::Image>("BG");
    Label1 = &f.Find<ui::Label>("Label1");
    Label2 = &f.Find<ui::Label>("Label2");
    Label3 = &f.Find<ui::Label>("Label3");
    Label4 = &f.Find<ui::Label>("Label4");
    Label5 = &f.Find<ui::Label>("Label5");
    Label6 = &f.Find<ui::Label>("Label6");
    Label7 = &f.Find<ui::Label>("Label7");
    Label8 = &f.Find<ui::Label>("Label8");
    Label9 = &f.Find<ui::Label>("Label9");
    Label17 = &f.Find<ui::Label>("Label17");
    Label18 = &f.Find<ui::Label>("Label18");
    Label19 = &f.Find<ui::Label>("Label19");
    Hint = &f.Find<ui::Label>("Hint");
    Hint2 = &f.Find<ui::Label>("Hint2");
    Button1 = &f.Find<ui::Image>("Button1");
    Button2 = &f.Find<ui::Image>("Button2");
    Button3 = &f.Find<ui::Image>("Button3");
    Button4 = &f.Find<ui::Image>("Button4");
    Button5 = &f.Find<ui::Image>("Button5");
    Button6 = &f.Find<ui::Image>("Button6");
    Button7 = &f.Find<ui::Image>("Button7");
    Button8 = &f.Find<ui::Image>("Button8");
    ButtonL = &f.Find<ui::Image>("ButtonL");
    ButtonR = &f.Find<ui::Image>("ButtonR");
    Scroller1 = &f.Find<ui::Image>("Scroller1");
    Scroller2 = &f.Find<ui::Image>("Scroller2");
    MetkaChk = &f.Find<ui::Image>("MetkaChk");
    MetkaChk2 = &f.Find<ui::Image>("MetkaChk2");
    Image1 = &f.Find<ui::Image>("Image1");
    Panel1 = &f.Find<ui::Panel>("Panel1");
    Timer1 = &f.Find<ui::Timer>("Timer1");
    FindAll(f, "Flag", 1, Flags);
    FindAll(f, "Metka", 1, Metkas);
    FindAll(f, "String", 1, Strings);
    FindAll(f, "Res", 1, Res);
    // SelectedStock takes Label10 to Label16 and OwnStock takes Label20 to Label26. Label17 to
    // Label19 are separate fields. OwnStock entry r sits on tile Res(r + 1); for example Label20
    // at (36, 116) lies on Res1.
    FindAll(f, "Label", 10, SelectedStock);
    FindAll(f, "Label", 20, OwnStock);
}

}
