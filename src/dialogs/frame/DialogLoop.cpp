#include "dialogs/frame/DialogLoop.h"

#include "foundation/TerminateFlag.h"
#include "ui/Form.h"
#include "ui/MessagePump.h"

namespace dialogs {

namespace {

// An idle pass asks where the focus is only this often: the question is a round trip to the window
// server, and an open dialog with nothing to do should cost no more than the bare wait.
constexpr int QuietPassesPerFocusCheck = 10;

// A modal box of a handler, or a nested dialog, may have the form disabled just now. Focus already
// inside the form stays where it is: moving it costs a round of messages each pass.
void KeepFocusInForm(ui::Form& form)
{
    const HWND window = form.Handle();
    const HWND focus = GetFocus();
    if (focus != window && !IsChild(window, focus) && IsWindowVisible(window) && IsWindowEnabled(window))
        form.SetFocus();
}

}

LoopEnd RunDialogLoop(ui::Form& form, const volatile int32_t& done, HWND host)
{
    // Passes since one took a message or woke for one. Focus moves only through this thread's
    // messages, so a quiet pass finds it where the last check left it; every tenth checks anyway,
    // for a message another thread sent that was handled inside the last look at the queue.
    int quietPasses = 0;
    for (;;) {
        form.FreeRetired();
        if (quietPasses % QuietPassesPerFocusCheck == 0)
            KeepFocusInForm(form);
        const bool took = ui::ProcessMessages();
        if (host && !IsWindow(host))
            return LoopEnd::HostGone;
        form.RethrowHandlerError();
        if (ui::QuitReceived())
            return LoopEnd::Quit;
        if (done)
            return LoopEnd::Done;
        if (foundation::TerminateRequested())
            return LoopEnd::Terminate;
        const bool woke = MsgWaitForMultipleObjectsEx(0, nullptr, LoopWaitMilliseconds, QS_ALLINPUT,
                                                      MWMO_INPUTAVAILABLE) != WAIT_TIMEOUT;
        quietPasses = took || woke ? 0 : quietPasses + 1;
    }
}

}
