// The file chooser.
#include "VudoVez1Api.h"
#include "dialogs/frame/DialogFrame.h"
#include "dialogs/question/TDialogue11.h"

extern "C" VUDO_ENTRY int32_t __cdecl _InvokeDialogue11(void* parentWindow, ChooseFile* chooseFile,
                                                        const char* resDir, uint8_t playsnd)
{
    // The call's own, as calls on other threads may run at the same time; the frame presets it.
    int32_t result = 0;
    dialogs::DialogCall call;
    call.parent = static_cast<HWND>(parentWindow);
    call.resDir = resDir;
    call.playsnd = playsnd;
    call.make = [=, &result](HWND host, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue11>(host, frame, chooseFile, &result);
    };
    call.reportArguments = [=] { return dialogs::SkinArguments(resDir, playsnd); };
    call.reportDump = [=] { return std::optional<core::RecordDump>(dialogs::ChooseFileDump(chooseFile)); };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue11"), call, &result);
    return result;
}
