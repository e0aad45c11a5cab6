#pragma once
#include <string>

#include "ui/NativeControl.h"

namespace ui {

// The system's animation control, playing AVI clips.
class Animate : public NativeControl {
public:
    Animate();

    // Opens the clip at once; throws ui::Error when it cannot be opened.
    void Open(const std::string& path);
    void Close();
    const std::string& FileName() const { return fileName_; }

    // Plays frames from to to (counted from 0; to -1 is the last) repetitions times; 0 repeats
    // without end.
    void Play(int from, int to, int repetitions);
    void Stop();

    // Take effect when the window is made.
    void SetCenter(bool center) { center_ = center; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }

protected:
    DWORD Style() const override;

private:
    std::string fileName_;
    bool center_ = true;
    bool transparent_ = false;
};

}
