#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

#include "VudoVez1.h"
#include "dialogs/frame/FramedDialog.h"

namespace foundation {
class ArchiveReader;
}

namespace ui {
class Animate;
class Component;
class Image;
}

namespace dialogs {

// The picture box: one picture or one AVI clip, named by the host's Intro record, above an OK
// button, in a window sized to it.
class TDialogue07 : public FramedDialog {
public:
    TDialogue07(HWND parent, FrameContext& frame, const Intro* intro);
    ~TDialogue07() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void PlaceControls(FrameContext& frame) override;

    void FormShow(ui::Component& sender);

private:
    // Opens the clip; its frame size is the content's.
    void LoadClip(const std::string& path);
    // Loads the picture, logging the loader's error text as it comes.
    void LoadPicture(const std::string& path, FrameContext& frame);

    std::unique_ptr<ui::Form> form_;
    const Intro* intro_;
    ui::Image* BG;
    ui::Image* BMP;
    ui::Image* Button1;
    ui::Animate* AVI;
    foundation::ArchiveReader* LOD1;
    // 0 plays the clip without end.
    int32_t AVIRepetitions = 1;
};

}
