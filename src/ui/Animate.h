#pragma once
#include <optional>
#include <string>

#include "ui/Geometry.h"
#include "ui/NativeControl.h"

namespace ui {

// The system's animation control, playing AVI clips.
class Animate : public NativeControl {
public:
    Animate();

    // Opens the clip at once; throws ui::Error when it cannot be opened. With AutoSize the control
    // takes the clip's frame size.
    void Open(const std::string& path);
    void Close();
    const std::string& FileName() const { return fileName_; }

    // Plays frames from to to (counted from 0; to -1 is the last) repetitions times; 0 repeats
    // without end.
    void Play(int from, int to, int repetitions);
    void Stop();

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

    // The frame size that a clip file's main header gives, or nothing for a file that has none.
    static std::optional<Size> FrameSize(const std::string& path);

    // Take effect when the window is made.
    void SetCenter(bool center) { center_ = center; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }

protected:
    DWORD Style() const override;
    // A clip is opened through the handle, which makes the window then; an animation nobody opens
    // or shows costs no window.
    bool WindowOnJoining() const override { return false; }

private:
    std::string fileName_;
    bool center_ = true;
    bool transparent_ = false;
    bool autoSize_ = true;
};

}
