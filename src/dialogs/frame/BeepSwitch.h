#pragma once

namespace dialogs {

class FrameLog;

// The system beep while a dialog runs: off for this session only, then back to what it was
// before, on the normal and the failure path alike. Dialogs open at once on several threads share
// one switch-off: the beep comes back when the last of them restores.
class BeepSwitch {
public:
    BeepSwitch(const FrameLog& log, int offLine, int onLine) : log_(log), offLine_(offLine), onLine_(onLine) {}
    BeepSwitch(const BeepSwitch&) = delete;
    BeepSwitch& operator=(const BeepSwitch&) = delete;

    void Off();
    // Once, and only after Off.
    void Restore();

private:
    const FrameLog& log_;
    int offLine_;
    int onLine_;
    bool switched_ = false;
    bool wasOn_ = true;
};

}
