#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VudoVez1.h"
#include "dialogs/frame/FramedDialog.h"

namespace foundation {
class ArchiveReader;
}
namespace ui {
class Control;
class Image;
class Label;
enum class ShiftState : unsigned;
}

namespace dialogs {

// The icon show: the host's icons in rows of at most twelve over two text lines, which show the
// texts of the icon last under the mouse, and an OK button. Nothing is chosen.
class TDialogue06 : public FramedDialog {
public:
    // curseShow is the host's record, read through the checked accessor; result the export's own.
    TDialogue06(HWND parent, FrameContext& frame, const CurseShow* curseShow, int32_t* result);
    ~TDialogue06() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void PlaceControls(FrameContext& frame) override;
    void Draw(FrameContext& frame) override;
    void TakeResult(FrameContext& frame) override;

    void IconMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);

    int32_t GetResult() const { return FormResult; }

private:
    void LoadIcon(ui::Image& icon, const std::string& spec, FrameContext& frame);

    std::unique_ptr<ui::Form> form_;
    const CurseShow* curseShow_;
    int32_t* result_;
    int32_t FormResult = 0;
    std::vector<std::string> Text1Lines;
    std::vector<std::string> Text2Lines;
    ui::Image* BG;
    ui::Label* Text1;
    ui::Label* Text2;
    ui::Image* Button1;
    foundation::ArchiveReader* LOD1;
};

}
