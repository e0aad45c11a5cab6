#include "dialogs/frame/BeepSwitch.h"

#include <windows.h>

#include "dialogs/frame/FrameLog.h"

namespace dialogs {

void BeepSwitch::Off()
{
    BOOL on = TRUE;
    // A setting that cannot be read is taken as on, the system's default.
    wasOn_ = !SystemParametersInfoA(SPI_GETBEEP, 0, &on, 0) || on;
    switched_ = true;
    if (!SystemParametersInfoA(SPI_SETBEEP, FALSE, nullptr, 0))
        log_.Write(offLine_, "\tSystemParametersInfo(SPI_SETBEEP,0,...)=false.");
}

void BeepSwitch::Restore()
{
    if (!switched_)
        return;
    switched_ = false;
    if (!SystemParametersInfoA(SPI_SETBEEP, wasOn_, nullptr, 0))
        log_.Write(onLine_, "\tSystemParametersInfo(SPI_SETBEEP,1,...)=false.");
}

}
