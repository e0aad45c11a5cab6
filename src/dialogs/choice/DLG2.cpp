// The town chooser.
#include <memory>

#include "VudoVez1Api.h"
#include "dialogs/choice/TDialogue02.h"
#include "dialogs/frame/DialogFrame.h"

namespace {

// What the last call answered; a failed call answers the profile's preset.
int32_t DlgResult = 0;

}

extern "C" VUDO_ENTRY int32_t __cdecl _InvokeDialogue02(void* parentWindow, const char* resDir, uint8_t playsnd)
{
    dialogs::DialogCall call = dialogs::SkinCall(parentWindow, resDir, playsnd);
    call.make = [](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue02>(parent, frame, &DlgResult);
    };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue02"), call, &DlgResult);
    return DlgResult;
}
