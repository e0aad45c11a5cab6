#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "VudoVez1.h"
#include "dialogs/choice/HostColumn.h"
#include "dialogs/frame/FramedDialog.h"
#include "ui/Bitmap.h"
#include "ui/Font.h"

namespace ui {
class Control;
class Image;
class Label;
enum class MouseButton;
enum class ShiftState : unsigned;
}

namespace dialogs {

// The check-box and radio list: a caption, one row per item with its state cell and text, and OK.
// Every release on an item writes the host's State array at once. Items whose rows lie below
// every window the list may have get no row, yet their states still count as the record's.
class TDialogue08 : public FramedDialog {
public:
    // checkBoxes is the host's record: copied at entry, its State array written in place.
    TDialogue08(HWND parent, FrameContext& frame, const CheckBoxes* checkBoxes);
    ~TDialogue08() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    void BuildOwnStep(int part, FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void PlaceControls(FrameContext& frame) override;
    void Draw(FrameContext& frame) override;

    void ItemMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void ItemMouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);

    // Paints item index with cell state and applies the state's rules: 1 and 3 enable OK, 2 and 3
    // lock the item after this last painting.
    void PaintItem(int index, int32_t state);
    void EnableOk();

private:
    bool RadioMode() const { return Boxes.RadioMode != 0; }
    int32_t StateOf(int index) const;
    void SetState(int index, int32_t state);
    HostColumn States() const;

    std::unique_ptr<ui::Form> form_;
    FrameContext& frame_;
    const CheckBoxes* checkBoxes_;
    CheckBoxes Boxes{};
    // The host's Number, counted as 0 when negative.
    int count_ = 0;
    // The items with a row: those whose row starts inside the tallest window.
    int rows_ = 0;
    ui::Bitmap CellsBmp;
    std::vector<ui::Image*> BoxImages;
    int32_t BorderColor0 = 0;
    int32_t BorderColor1 = 0x4EC5DA;
    ui::Font textFont_;
    ui::Image* BG;
    ui::Image* Button1;
    ui::Label* Label1;
};

}
