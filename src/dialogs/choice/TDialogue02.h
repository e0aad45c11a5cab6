#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

#include "dialogs/frame/FramedDialog.h"

namespace foundation {
class ArchiveReader;
}
namespace ui {
class Component;
class Control;
class Image;
class Label;
enum class ShiftState : unsigned;
}

namespace dialogs {

// The town chooser: nine town pictures from the game's archive, each in a panel frame; a click
// marks one and enables OK, which answers its index; Cancel answers -1.
class TDialogue02 : public FramedDialog {
public:
    // result is the export's own result, which the answer goes to after the loop.
    TDialogue02(HWND parent, FrameContext& frame, int32_t* result);
    ~TDialogue02() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    void Draw(FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void BuildOwnStep(int part, FrameContext& frame) override;
    void TakeResult(FrameContext& frame) override;

    void BGMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Image1MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Button1MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Button2MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Image1Click(ui::Component& sender);

    // The answer so far: the index of the town clicked last, 0 before any, -1 after Cancel.
    int32_t GetResult() const { return FormResult; }

private:
    void EnableOk();
    // The hint line shows TxtRes line n when the file has it, else stays as it is.
    void ShowHint(size_t n);

    std::unique_ptr<ui::Form> form_;
    FrameContext& frame_;
    int32_t* result_;
    int32_t FormResult = 0;
    ui::Image* BG;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Image* Button1;
    ui::Image* Button2;
    ui::Image* Image10;
    foundation::ArchiveReader* LOD1;
};

}
