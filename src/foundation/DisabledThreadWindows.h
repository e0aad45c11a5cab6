#pragma once
#include <windows.h>

#include <vector>

namespace foundation {

// What makes a window modal: every other visible, enabled top-level window of the calling thread
// (the host's included) is disabled for the lifetime of this object, then enabled again.
class DisabledThreadWindows {
public:
    explicit DisabledThreadWindows(HWND modal);
    ~DisabledThreadWindows();
    DisabledThreadWindows(const DisabledThreadWindows&) = delete;
    DisabledThreadWindows& operator=(const DisabledThreadWindows&) = delete;

private:
    HWND modal_;
    std::vector<HWND> disabled_;
};

}
