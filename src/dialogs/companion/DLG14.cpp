#include <memory>

#include "VudoVez1Api.h"
#include "core/FailureReport.h"
#include "dialogs/companion/TDialogue14.h"
#include "dialogs/frame/DialogFrame.h"

extern "C" VUDO_ENTRY int32_t __cdecl _InvokeDialogue14(void* parentWindow, const CommanderPanels* panels,
                                                        const char* resDir, uint8_t playsnd)
{
    // The call's own, as calls on other threads may run at the same time; the frame presets it.
    int32_t result = 0;
    dialogs::DialogCall call;
    call.parent = static_cast<HWND>(parentWindow);
    call.resDir = resDir;
    call.playsnd = playsnd;
    call.make = [panels, &result](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue14>(parent, frame, panels, result);
    };
    call.reportArguments = [resDir, playsnd] { return dialogs::SkinArguments(resDir, playsnd); };
    // No record is dumped, but the report still closes with the brace of the dump's place.
    call.reportDump = [] { return std::optional<core::RecordDump>(core::ClosingBraceOnly()); };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue14"), call, &result);
    return result;
}
