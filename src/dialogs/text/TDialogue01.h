#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/frame/FramedDialog.h"

namespace foundation {
class ArchiveReader;
}
namespace ui {
class Image;
class Label;
}

namespace dialogs {

// The text box of the three text-box exports: a text with an optional alignment tag, an optional
// picture above it (the picture variants), and one OK button or OK and a second button (the choice
// variant).
class TDialogue01 : public FramedDialog {
public:
    enum class Variant { Text, Picture, Choice };

    // message, picture and result are the host's pointers (used through the checked accessor); the
    // text variant uses no picture, only the choice variant a result. A null result is not written.
    TDialogue01(HWND parent, Variant variant, const char* message, const char* picture = nullptr,
                int32_t* result = nullptr);
    ~TDialogue01() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void PlaceControls(FrameContext& frame) override;
    void TakeResult(FrameContext& frame) override;

    // 1 after Button1, 0 after Button2 or when the dialog ended otherwise.
    int32_t Choice() const { return choice_; }

private:
    void LoadPicture(FrameContext& frame);
    void LayOutText();
    void SizeWindow();

    std::unique_ptr<ui::Form> form_;
    Variant variant_;
    const char* message_;
    const char* picture_;
    int32_t* result_;
    int32_t choice_ = 0;
    ui::Image* BG;
    ui::Image* Button1;
    ui::Label* Label1;
    ui::Image* Image1;
    ui::Image* Button2;
    foundation::ArchiveReader* LOD1;
};

}
