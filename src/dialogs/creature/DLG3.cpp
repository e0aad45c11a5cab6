// The creature recruit dialog.
#include "VudoVez1Api.h"
#include "dialogs/creature/TDialogue03.h"
#include "dialogs/frame/DialogFrame.h"

extern "C" VUDO_ENTRY int32_t __cdecl _InvokeDialogue03(void* parentWindow, CreatureRecruitRecord* record,
                                                        const char* resDir, uint8_t playsnd)
{
    // The call's own, as calls on other threads may run at the same time; the frame presets it.
    int32_t result = 0;
    dialogs::DialogCall call;
    call.parent = static_cast<HWND>(parentWindow);
    call.resDir = resDir;
    call.playsnd = playsnd;
    call.make = [record, &result](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue03>(parent, frame, record, &result);
    };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue03"), call, &result);
    return result;
}
