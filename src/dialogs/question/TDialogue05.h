#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "VudoVez1.h"
#include "core/FailureReport.h"
#include "dialogs/frame/FramedDialog.h"
#include "ui/Events.h"
#include "ui/Geometry.h"

namespace foundation {
class ArchiveReader;
}
namespace ui {
class Animate;
class Component;
class Control;
class Edit;
class Image;
class Label;
}

namespace dialogs {

// The record's dump in the failure report: every field under its own label and guard.
core::RecordDump SphinxDump(const Sphinx* sphinx);

// The question dialog: a question, up to four pictures or clips, a typed-answer box and up to four
// choices, over OK and (as a rule) Cancel.
class TDialogue05 : public FramedDialog {
public:
    // sphinx is the host's record (read and written through the checked accessor); result is the
    // export's result variable.
    TDialogue05(HWND parent, FrameContext& frame, Sphinx* sphinx, int32_t* result);
    ~TDialogue05() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    void BuildOwnStep(int part, FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void PlaceControls(FrameContext& frame) override;
    void TakeResult(FrameContext& frame) override;
    void WriteBack(FrameContext& frame) override;

    void SelectChoice(int index);
    void SetOkEnabled(bool enabled);
    int32_t GetResult() const { return FormResult; }

    // Handlers.
    void BGMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Button1MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Button2MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void PanelMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Edit1MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Label1MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Label1Click(ui::Component& sender);
    void Edit1Change(ui::Component& sender);
    void Edit1ContextPopup(ui::Control& sender, ui::Point at, bool& handled);
    void FormShow(ui::Component& sender);

    // The typed answer of the calling thread's last call: library-owned, readable by the host until
    // that thread's next call.
    static const std::string& TypedAnswer();

private:
    // The hint line takes TxtRes line n when the file has it.
    void HintFromLine(size_t n);
    void LayOutQuestion();
    // Returns the bottom of the picture row.
    int LayOutPictures(FrameContext& frame, int top);
    void LoadStrip(ui::Image& strip, const char* file, int messageLine, FrameContext& frame);
    void PlainChoiceStyles();

    std::unique_ptr<ui::Form> form_;
    FrameContext& frame_;
    Sphinx* sphinx_;
    int32_t* result_;
    int32_t FormResult = 0;
    int32_t SelectedItem = 0;
    std::array<std::string, 4> PicHints;
    bool pictureRow_ = false;
    ui::Image* BG;
    ui::Label* Hint;
    ui::Label* Text1;
    ui::Label* Text2;
    ui::Label* Text3;
    ui::Image* Image1;
    ui::Edit* Edit1;
    std::array<ui::Image*, 4> BMP;
    std::array<ui::Animate*, 4> AVI;
    std::array<ui::Image*, 4> ChoiceStrips;
    std::array<ui::Label*, 4> Labels;
    ui::Image* Chk;
    ui::Image* Button1;
    ui::Image* Button2;
    foundation::ArchiveReader* LOD1;
};

}
