#include "dialogs/frame/BeepSwitch.h"

#include <windows.h>

#include <mutex>

#include "dialogs/frame/FrameLog.h"

namespace dialogs {

namespace {

// The beep is one setting for the whole session, while dialogs on several threads may overlap:
// the first to open reads it and switches it off, the last to close gives back what the first
// read. Each restoring what it read itself could leave it off for good (A reads on, B reads off,
// A restores on, B restores off).
struct SharedBeep {
    std::mutex lock;
    int sessions = 0;
    bool wasOn = true;
};

SharedBeep& Shared()
{
    static SharedBeep shared;
    return shared;
}

}

void BeepSwitch::Off()
{
    bool failed = false;
    {
        SharedBeep& shared = Shared();
        const std::lock_guard<std::mutex> guard(shared.lock);
        switched_ = true;
        if (shared.sessions++ == 0) {
            BOOL on = TRUE;
            // A setting that cannot be read is taken as on, the system's default.
            shared.wasOn = !SystemParametersInfoA(SPI_GETBEEP, 0, &on, 0) || on;
            failed = !SystemParametersInfoA(SPI_SETBEEP, FALSE, nullptr, 0);
        }
    }
    if (failed)
        log_.Write(offLine_, "\tSystemParametersInfo(SPI_SETBEEP,0,...)=false.");
}

void BeepSwitch::Restore()
{
    if (!switched_)
        return;
    switched_ = false;
    bool failed = false;
    {
        SharedBeep& shared = Shared();
        const std::lock_guard<std::mutex> guard(shared.lock);
        if (--shared.sessions == 0)
            failed = !SystemParametersInfoA(SPI_SETBEEP, shared.wasOn, nullptr, 0);
    }
    if (failed)
        log_.Write(onLine_, "\tSystemParametersInfo(SPI_SETBEEP,1,...)=false.");
}

}
