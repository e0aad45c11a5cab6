#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "VudoVez1.h"
#include "dialogs/frame/FramedDialog.h"
#include "ui/Events.h"

namespace ui {
class Bitmap;
class Control;
class Image;
class Label;
}

namespace dialogs {

// The pop-up radio list: a caption and one row per text of the host's PopUpRadioButtons; a left
// click on a row's picture picks that row and closes the window. It opens where the host says.
class TDialogue10 : public FramedDialog {
public:
    // result is the unit's result, set after the loop.
    TDialogue10(HWND parent, FrameContext& frame, PopUpRadioButtons* record, int32_t* result);
    ~TDialogue10() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void PlaceControls(FrameContext& frame) override;
    void PlaceWindow(FrameContext& frame) override;
    void Draw(FrameContext& frame) override;
    void TakeResult(FrameContext& frame) override;
    void WriteBack(FrameContext& frame) override;

    // Copies one 16x16 cell of the state strip onto row index's picture.
    void PaintItem(int index, int cell);
    void ItemMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void ItemMouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);

private:
    // The host's Number, read anew at every test of a row loop; rows end where every window does.
    bool RowExists(int index) const;

    std::unique_ptr<ui::Form> form_;
    FrameContext& frame_;
    uintptr_t record_;
    int32_t* result_;
    ui::Image* BG;
    ui::Label* Label1;
    std::unique_ptr<ui::Bitmap> StateBitmap;
    std::vector<ui::Image*> CheckBoxList;
    // The chosen row of the record's copy: -1 until a row is picked.
    int32_t SelIndex = -1;
    int32_t BorderColor0 = 0;
    int32_t BorderColor1 = 0x4EC5DA;
};

}
