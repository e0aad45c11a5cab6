// The town chooser.
#include <memory>

#include "VudoVez1Api.h"
#include "dialogs/choice/TDialogue02.h"
#include "dialogs/frame/DialogFrame.h"

extern "C" VUDO_ENTRY int32_t __cdecl _InvokeDialogue02(void* parentWindow, const char* resDir, uint8_t playsnd)
{
    // The call's own, as calls on other threads may run at the same time; the frame presets it.
    int32_t result = 0;
    dialogs::DialogCall call = dialogs::SkinCall(parentWindow, resDir, playsnd);
    call.make = [&result](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue02>(parent, frame, &result);
    };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue02"), call, &result);
    return result;
}
