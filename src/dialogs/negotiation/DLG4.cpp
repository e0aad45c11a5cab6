// The negotiation board.
#include "VudoVez1Api.h"
#include "dialogs/frame/DialogFrame.h"
#include "dialogs/negotiation/TDialogue04.h"

// Exported to the host: runs the negotiation board in the frame and returns what result holds
// afterwards.
extern "C" VUDO_ENTRY int32_t __cdecl _InvokeDialogue04(void* parentWindow, NegotiationRecord* record,
                                                        const char* resDir, uint8_t playsnd)
{
    int32_t result = 0;
    dialogs::DialogCall call;
    call.parent = static_cast<HWND>(parentWindow);
    call.resDir = resDir;
    call.playsnd = playsnd;
    // The factory captures record and the address of this call's result, so it is valid only while
    // RunDialogFrame runs.
    call.make = [&](HWND host, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue04>(host, frame, record, &result);
    };
    // Both the dialog and the frame get result's address; its value afterwards is what the host
    // receives.
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue04"), call, &result);
    return result;
}
