#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "dialogs/frame/FramedDialog.h"

namespace ui {
class Image;
class Label;
}

namespace dialogs {

// The message box: the host's texts, one per line, in one centred label above an OK button, in a
// window sized to the text.
class TDialogue13 : public FramedDialog {
public:
    TDialogue13(HWND parent, FrameContext& frame, const char* const* strings);
    ~TDialogue13() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void PlaceControls(FrameContext& frame) override;

private:
    // The texts joined by LF CR, read up to the array's null pointer.
    std::string JoinedTexts() const;

    std::unique_ptr<ui::Form> form_;
    const char* const* strings_;
    ui::Image* BG;
    ui::Image* Button1;
    ui::Label* Label1;
};

}
