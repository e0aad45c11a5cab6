#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>

#include "VudoVez1.h"
#include "dialogs/creature/RecruitCount.h"
#include "dialogs/frame/DialogEnding.h"
#include "dialogs/frame/FramedDialog.h"

namespace ui {
class Bitmap;
class Control;
class Image;
class Label;
enum class MouseButton;
enum class ShiftState : unsigned;
}

namespace dialogs {

// The creature recruit dialog: one kind of creature, its price in seven resources, the player's
// stock and the number on offer; the player picks a count with plus, minus and maximum and ends
// with OK or Cancel.
class TDialogue03 : public FramedDialog {
public:
    // Copies the figures the count works with from the host's record; result is the export's
    // result variable, set once the loop has ended.
    TDialogue03(HWND parent, FrameContext& frame, CreatureRecruitRecord* record, int32_t* result);
    ~TDialogue03() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void BuildOwnStep(int part, FrameContext& frame) override;
    void TakeResult(FrameContext& frame) override;

    void Button3MouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void Button3MouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void Button4LMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void Button4LMouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void Button4RMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void Button4RMouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);

    void BGMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Button1MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Button2MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Button3MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Button4LMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Button4RMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Res_Im1MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Res_Im2MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Res_Im3MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Res_Im4MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Res_Im5MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Res_Im6MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Res_Im7MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);

private:
    void LoadSkinPicture(ui::Image& image, const std::string& file, int line, FrameContext& frame);
    void FillTexts();
    void HatchFreeResources();
    void InitCountState();
    // Makes a strip button's left release claim the end of the dialog first (OK only with a
    // count); a release that cannot claim it does nothing.
    void EndsDialog(ui::Image& button, bool needsCount);
    void OkPressed();
    void CancelPressed();
    void RefreshLabels();
    void UpdateRemaining();
    void SetOkEnabled(bool enabled);
    void SetPlusEnabled(bool enabled);
    void SetMinusEnabled(bool enabled);
    void SetMaxEnabled(bool enabled);
    void SetButtonEnabled(ui::Image& button, const ui::Bitmap& strip, bool enabled);
    // Puts TxtRes line n into the hint line when the file has it; a missing line is not logged.
    void ShowHint(size_t n);
    // A count button's pressed cell and click; its normal cell on release, true when it acts.
    void Press(ui::MouseButton button, ui::Image& image, size_t strip);
    bool Release(ui::MouseButton button, ui::Image& image, size_t strip);

    std::unique_ptr<ui::Form> form_;
    FrameContext& frame_;
    CreatureRecruitRecord* record_;
    int32_t* result_;
    RecruitStock stock_;

    int32_t Result = 0;
    // OK or Cancel, whichever released first.
    DialogEnding Ending;
    int32_t MaxCount = 0;
    int32_t CountLeft = 0;
    int32_t Count = 0;

    ui::Image* BG;
    ui::Label* Hint;
    ui::Image* Button1;
    ui::Image* Button2;
    ui::Image* Button3;
    ui::Image* Button4L;
    ui::Image* Button4R;
    ui::Image* Mon_Big_Im;
    ui::Label* Label24;
    ui::Label* Label25;
    std::array<ui::Image*, ResourceCount> Res_Im{};
    std::array<ui::Label*, ResourceCount> ResAv_Label{};
};

}
