// The file chooser.
#include "VudoVez1Api.h"
#include "dialogs/frame/DialogFrame.h"
#include "dialogs/question/TDialogue11.h"

namespace {

// The export's result; it keeps the last call's value between calls.
int32_t DlgResult = 0;

}

extern "C" VUDO_ENTRY int32_t __cdecl _InvokeDialogue11(void* parentWindow, ChooseFile* chooseFile,
                                                        const char* resDir, uint8_t playsnd)
{
    dialogs::DialogCall call;
    call.parent = static_cast<HWND>(parentWindow);
    call.resDir = resDir;
    call.playsnd = playsnd;
    call.make = [=](HWND host, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue11>(host, frame, chooseFile, &DlgResult);
    };
    call.reportArguments = [=] { return dialogs::SkinArguments(resDir, playsnd); };
    call.reportDump = [=] { return std::optional<core::RecordDump>(dialogs::ChooseFileDump(chooseFile)); };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue11"), call, &DlgResult);
    return DlgResult;
}
