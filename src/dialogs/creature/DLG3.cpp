// The creature recruit dialog.
#include "VudoVez1Api.h"
#include "dialogs/creature/TDialogue03.h"
#include "dialogs/frame/DialogFrame.h"

namespace {

// The result of the last call: -1000 until its loop has ended.
int32_t RecruitResult = -1000;

}

extern "C" VUDO_ENTRY int32_t __cdecl _InvokeDialogue03(void* parentWindow, CreatureRecruitRecord* record,
                                                        const char* resDir, uint8_t playsnd)
{
    dialogs::DialogCall call;
    call.parent = static_cast<HWND>(parentWindow);
    call.resDir = resDir;
    call.playsnd = playsnd;
    call.make = [record](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue03>(parent, frame, record, &RecruitResult);
    };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue03"), call, &RecruitResult);
    return RecruitResult;
}
