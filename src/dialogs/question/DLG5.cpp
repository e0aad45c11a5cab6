// The question dialog.
#include "VudoVez1Api.h"
#include "dialogs/frame/DialogFrame.h"
#include "dialogs/question/TDialogue05.h"

extern "C" VUDO_ENTRY int32_t __cdecl _InvokeDialogue051(void* parentWindow, Sphinx* sphinx, const char* resDir,
                                                         uint8_t playsnd)
{
    // The call's own, as calls on other threads may run at the same time; the frame presets it.
    int32_t result = 0;
    dialogs::DialogCall call;
    call.parent = static_cast<HWND>(parentWindow);
    call.resDir = resDir;
    call.playsnd = playsnd;
    call.make = [=, &result](HWND host, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue05>(host, frame, sphinx, &result);
    };
    call.reportArguments = [=] { return dialogs::SkinArguments(resDir, playsnd); };
    call.reportDump = [=] { return std::optional<core::RecordDump>(dialogs::SphinxDump(sphinx)); };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue051"), call, &result);
    return result;
}
