#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/FailureReport.h"

namespace ui {
class Form;
class IniFile;
}

namespace dialogs {

class FrameContext;

// What one dialog adds to the frame: its form (made by its constructor, with the controls "BG"
// and, in most dialogs, "Button1") and its own steps at the frame's hook points.
class FramedDialog {
public:
    virtual ~FramedDialog() = default;

    virtual ui::Form& Form() = 0;

    // The next part of its own INI section, as the profile's order of reads places it.
    virtual void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) = 0;
    // Content and layout from the host's arguments.
    virtual void BuildContent(FrameContext& frame) = 0;
    // Places the controls in the window as the size limits left it.
    virtual void PlaceControls(FrameContext&) {}
    // The next of the dialog's own build steps (part 0, 1, ...), where its profile's build order puts them.
    virtual void BuildOwnStep(int /*part*/, FrameContext&) {}
    // Paints onto the tiled background (frames, separators, plates), where the build order puts it.
    virtual void Draw(FrameContext&) {}
    // Places the window itself when its profile says WindowPlace::ByDialog.
    virtual void PlaceWindow(FrameContext&) {}
    // After the loop, where the profile places them.
    virtual void TakeResult(FrameContext&) {}
    virtual void WriteBack(FrameContext&) {}

    // Set to 1 by a handler to end the loop.
    volatile int32_t Done = 0;
};

}
