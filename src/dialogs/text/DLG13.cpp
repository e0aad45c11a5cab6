/*
 * Exports the message box that takes a host array of strings. The call starts from SkinCall's
 * parent and skin settings, and the TDialogue13 it makes gets the host pointer to the array
 * unchanged. When asked, the dump lambda lists that array under the name "Strings".
 */
#include <memory>

#include "VudoVez1Api.h"
#include "core/FailureReport.h"
#include "dialogs/frame/DialogFrame.h"
#include "dialogs/text/TDialogue13.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"

extern "C" VUDO_ENTRY void __cdecl _InvokeVORNMessageBox(void* parentWindow, const char* const* strings,
                                                         const char* resDir, uint8_t playsnd)
{
    dialogs::DialogCall call = dialogs::SkinCall(parentWindow, resDir, playsnd);
    call.make = [strings](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue13>(parent, frame, strings);
    };
    call.reportDump = [strings] {
        // A fresh reader of the process's memory is made each time the dump runs, so the strings
        // are read as they stand at that moment.
        foundation::ProcessHostMemory memory;
        return std::optional<core::RecordDump>(
            core::TextListDump(memory, "Strings", foundation::HostAddress(strings)));
    };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeVORNMessageBox"), call);
}
