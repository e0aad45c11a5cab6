#include "dialogs/frame/DialogLoop.h"

#include "foundation/TerminateFlag.h"
#include "ui/Form.h"
#include "ui/MessagePump.h"

namespace dialogs {

LoopEnd RunDialogLoop(ui::Form& form, const volatile int32_t& done, HWND host)
{
    for (;;) {
        form.FreeRetired();
        // A modal box of a handler, or a nested dialog, may have the form disabled just now. Focus
        // already inside the form stays where it is: moving it costs a round of messages each pass.
        const HWND window = form.Handle();
        const HWND focus = GetFocus();
        if (focus != window && !IsChild(window, focus) && IsWindowVisible(window) && IsWindowEnabled(window))
            form.SetFocus();
        ui::ProcessMessages();
        if (host && !IsWindow(host))
            return LoopEnd::HostGone;
        form.RethrowHandlerError();
        if (ui::QuitReceived())
            return LoopEnd::Quit;
        if (done)
            return LoopEnd::Done;
        if (foundation::TerminateRequested())
            return LoopEnd::Terminate;
        MsgWaitForMultipleObjectsEx(0, nullptr, LoopWaitMilliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

}
