/*
 * Declares the negotiation board as a FramedDialog, whose overrides the frame calls: reading its
 * own skin sections, building content and its own steps, drawing, taking the result and writing
 * back. The form's handlers are member functions bound by the stored form. The templated ones get
 * their flag or resource index as a compile-time argument instead of looking up the sender.
 * Working state lives in public fields the handlers share. The control pointers and the owned
 * bitmaps sit in private members beside the owned form.
 */
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/frame/DialogEnding.h"
#include "dialogs/frame/FramedDialog.h"
#include "dialogs/negotiation/NegotiationTables.h"
#include "ui/Events.h"
#include "ui/Geometry.h"

// Only a pointer to the record is taken here, so a forward declaration is enough.
struct NegotiationRecord;

namespace ui {
// Only pointers and references to these ui types appear in the declarations below, so their
// forward declarations are enough.
class Bitmap;
class Component;
class Control;
class Image;
class Label;
class Panel;
class Timer;
}

namespace dialogs {

// Held by reference in frame_, so a forward declaration is enough.
class FrameContext;

// The negotiation board: eight players' flags, both attitude bars, the phrase lines, the
// conversation with the selected player and the resource panel for gifts. The record is read at
// the content step and written back only after OK.
class TDialogue04 : public FramedDialog {
public:
    using Tables = negotiation::NegotiationTables;

    // record is the host's pointer; result the export's result, written after the loop.
    TDialogue04(HWND parent, FrameContext& frame, const NegotiationRecord* record, int32_t* result);
    // Declared here and defined elsewhere because the unique_ptr<ui::Bitmap> members need
    // ui::Bitmap to be complete where the destructor is instantiated.
    ~TDialogue04() override;

    // Dereferences form_, so it may be called only while form_ holds a form.
    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void BuildOwnStep(int part, FrameContext& frame) override;
    void Draw(FrameContext& frame) override;
    void TakeResult(FrameContext& frame) override;
    void WriteBack(FrameContext& frame) override;

    // The board's operations.
    void PressFlag(int k);
    void ReleaseFlag(int k);
    void SelectResource(int r);
    void SetButton3Enabled(bool enabled);
    void SetButton4Enabled(bool enabled);
    void SetButton5Enabled(bool enabled);
    void SetButton6Enabled(bool enabled);
    void SetButtonLEnabled(bool enabled);
    void SetButtonREnabled(bool enabled);
    void ComposeConversation();
    void UpdateStringsVisibility();
    void SelectString(int k);

    // Handlers, bound by the stored form.
    void BGMouseMove(ui::Control&, ui::ShiftState, int, int);
    // One instantiation per flag index: a stored handler pointer such as FlagMouseMove<3> passes 3
    // to HoverFlag without comparing the sender against Flags.
    template <int K>
    void FlagMouseMove(ui::Control&, ui::ShiftState, int, int) { HoverFlag(K); }
    void Flag1MouseDown(ui::Control& sender, ui::MouseButton, ui::ShiftState, int, int);
    void Flag1MouseUp(ui::Control& sender, ui::MouseButton, ui::ShiftState, int, int);
    void String1MouseMove(ui::Control& sender, ui::ShiftState, int, int);
    void String1Click(ui::Component& sender);
    void Scroller1MouseMove(ui::Control&, ui::ShiftState, int, int);
    void Scroller2MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int x, int);
    void Scroller2MouseMove(ui::Control&, ui::ShiftState, int x, int);
    void Scroller2MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void ButtonMouseMove(ui::Control& sender, ui::ShiftState, int, int);
    void Button1MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button1MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button2MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button2MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button3MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button3MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button4MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button4MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button5MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button5MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button6MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button6MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button7MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button7MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button8MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Button8MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void ButtonLMouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void ButtonLMouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void ButtonRMouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void ButtonRMouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Timer1Timer(ui::Component&);
    // As with the flags, R is fixed per instantiation: ResMouseMove<2> shows hint line
    // FirstResourceHint + 2 = 38 on Hint2, and ResMouseUp<2> calls SelectResource(2).
    template <int R>
    void ResMouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(*Hint2, FirstResourceHint + R); }
    template <int R>
    void ResMouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int) { SelectResource(R); }
    // Same hint line as ResMouseMove<R> for the same R, but shown on Hint instead of Hint2.
    template <int R>
    void StockLabelMouseMove(ui::Control&, ui::ShiftState, int, int) { ShowHint(*Hint, FirstResourceHint + R); }

    // The form's working state.
    int32_t Result = 0;
    int32_t DragStartX = 0;
    uint8_t Dragging = 0;
    Tables Negotiation;
    int32_t Amount = 0;
    int32_t SelectedPlayer = 0;
    // Starts at -1, below every index a ResMouseUp<R> instantiation can pass to SelectResource.
    int32_t SelectedResource = -1;
    int32_t SelectedLine = 0;
    uint8_t ListMode = 0;
    // One byte per player, zeroed by the empty braces, so the count follows negotiation::Players.
    uint8_t FlagHover[negotiation::Players]{};
    ui::Label* StockLabel = nullptr;
    // An amount button is held and its release still makes a step.
    bool AmountHeld = false;
    // OK or Cancel, whichever released first.
    DialogEnding Ending;

private:
    static constexpr int FirstResourceHint = 36;
    // The cells of a flag strip.
    static constexpr int FlagNormal = 0;
    static constexpr int FlagHoverCell = 1;
    static constexpr int FlagPressed = 2;

    // The colours of the outlines around the amount.
    int32_t BorderColor0 = 0;
    int32_t BorderColor1 = 5162458;

    void BuildForm();
    void ReadFontGroups(const ui::IniFile& ini, FrameContext& frame);
    void LoadUserMark(FrameContext& frame);
    void LoadResourcePictures(FrameContext& frame);
    void LoadMarksAndKnobs(FrameContext& frame);
    void DrawMark(ui::Image& mark, ui::Bitmap& picture, const ui::Rect& source, const ui::Rect& dest);
    void LoadFlags(FrameContext& frame);
    void SetCaptions(FrameContext& frame);
    // Whether the skin file is there; a missing one is logged at line, and its target stays empty.
    bool SkinFileThere(const char* name, int line) const;

    void PaintFlag(int k, int cell);
    void HoverFlag(int k);
    // Line numbers are size_t, matching the sum FirstResourceHint + R that the templated handlers
    // pass.
    void ShowHint(ui::Label& label, size_t line);
    bool HasLine(size_t line) const;
    const std::string& Line(size_t line) const;
    // trackStart is an int position while value is the 32-bit quantity being shown.
    void PlaceKnob(ui::Image& knob, int32_t value, int trackStart);
    // The cell is taken from a const strip, so painting never changes the strip itself.
    void PaintCell(ui::Image& button, const ui::Bitmap& strip, int cell);
    void SetPainted(ui::Image& button, const ui::Bitmap& strip, bool enabled);
    bool OwnSelected() const;

    void SetBoardEnabled(bool enabled);
    void ClosePanel();
    void ShowAmount();
    void StepAmount(int direction);
    void EndAmountHold();
    void AmountButtonDown(int direction);
    void AmountButtonUp(int direction);
    void ListButtonDown(bool answers);
    void Leave(ui::Image& button, const ui::Bitmap& strip, int32_t result);
    void PanelButtonUp(ui::Image& button, const ui::Bitmap& strip);

    // A reference member: the dialog must not outlive the FrameContext it was built with.
    FrameContext& frame_;
    // The dialog owns the form; the raw control pointers below are not owners.
    std::unique_ptr<ui::Form> form_;
    // Const here: the board reads through this pointer and has no direct writes through it.
    const NegotiationRecord* record_;
    // Where TakeResult hands over the outcome.
    int32_t* result_;

    ui::Image* BG;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::Label* Label9;
    ui::Label* Label17;
    ui::Label* Label18;
    ui::Label* Label19;
    ui::Label* Hint;
    ui::Label* Hint2;
    ui::Image* Button1;
    ui::Image* Button2;
    ui::Image* Button3;
    ui::Image* Button4;
    ui::Image* Button5;
    ui::Image* Button6;
    ui::Image* Button7;
    ui::Image* Button8;
    ui::Image* ButtonL;
    ui::Image* ButtonR;
    ui::Image* Scroller1;
    ui::Image* Scroller2;
    ui::Image* MetkaChk;
    ui::Image* MetkaChk2;
    ui::Image* Image1;
    ui::Panel* Panel1;
    ui::Timer* Timer1;
    // Each array below is sized by a negotiation constant, so its count follows NegotiationTables
    // and not a literal.
    std::array<ui::Image*, negotiation::Players> Flags{};
    std::array<ui::Image*, negotiation::Players> Metkas{};
    std::array<ui::Label*, negotiation::TopicCount> Strings{};
    std::array<ui::Image*, negotiation::Resources> Res{};
    // The comments give the stored control names that map onto indices 0 to 6 in order.
    std::array<ui::Label*, negotiation::Resources> SelectedStock{};  // Label10 .. Label16
    std::array<ui::Label*, negotiation::Resources> OwnStock{};       // Label20 .. Label26

    std::unique_ptr<ui::Bitmap> Her1;
    std::unique_ptr<ui::Bitmap> No1;
    std::unique_ptr<ui::Bitmap> StripL;
    std::unique_ptr<ui::Bitmap> StripR;
    // One owned strip per player, destroyed with the dialog.
    std::array<std::unique_ptr<ui::Bitmap>, negotiation::Players> FlagStrips;
    // Of the profile's strips: "Btn2.bmp", "Btn6.bmp", "Btn7.bmp", "Btn8.bmp", "Btn1.bmp".
    const ui::Bitmap& Strip2() const;
    const ui::Bitmap& Strip6() const;
    const ui::Bitmap& Strip7() const;
    const ui::Bitmap& Strip8() const;
    const ui::Bitmap& Strip1() const;
};

}
