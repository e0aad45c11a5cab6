// The text boxes and the About box.
#include "VudoVez1Api.h"
#include "core/ReportValue.h"
#include "dialogs/frame/DialogFrame.h"
#include "dialogs/text/TDialogue01.h"
#include "foundation/DllVersion.h"
#include "foundation/HostAddress.h"

namespace {

using dialogs::TDialogue01;

core::ReportValue TextArgument(const char* name, const volatile void* text)
{
    return core::ReportValue::Held(name, core::ReportKind::Text, foundation::HostAddress(text));
}

// One text box call; the dialog reads the message from the host in its content step, so an
// unreadable message ends in the export's report like any other failure of the call.
void RunTextBox(const char* exportName, HWND parent, const char* message, const char* picture, int32_t* result,
                const char* resDir, uint8_t playsnd, TDialogue01::Variant variant)
{
    dialogs::DialogCall call;
    call.parent = parent;
    call.resDir = resDir;
    call.playsnd = playsnd;
    call.make = [=](HWND host, dialogs::FrameContext&) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<TDialogue01>(host, variant, message, picture, result);
    };
    call.reportArguments = [=] {
        std::vector<core::ReportValue> arguments{TextArgument("Message", message)};
        if (variant != TDialogue01::Variant::Text)
            arguments.push_back(TextArgument("Picture", picture));
        for (core::ReportValue& value : dialogs::SkinArguments(resDir, playsnd))
            arguments.push_back(std::move(value));
        return arguments;
    };
    dialogs::RunDialogFrame(dialogs::ProfileOf(exportName), call);
}

// The credits of the About box, one line each.
constexpr const char* Credits =
    "Written by the VudoVez1 developers <developers@vudovez1.invalid>\r\n"
    "for the Vorn modification of the strategy game\r\n"
    "https://vudovez1.invalid/\r\n"
    "Questions and reports: vudovez1-bugs@users.noreply.invalid";

}

extern "C" VUDO_ENTRY void __cdecl _InvokeDialogue01(void* parentWindow, const char* message, const char* resDir,
                                                     uint8_t playsnd)
{
    RunTextBox("_InvokeDialogue01", static_cast<HWND>(parentWindow), message, nullptr, nullptr, resDir, playsnd,
               TDialogue01::Variant::Text);
}

extern "C" VUDO_ENTRY void __cdecl _InvokeDialogue01a(void* parentWindow, const char* message, const char* picture,
                                                      const char* resDir, uint8_t playsnd)
{
    RunTextBox("_InvokeDialogue01a", static_cast<HWND>(parentWindow), message, picture, nullptr, resDir, playsnd,
               TDialogue01::Variant::Picture);
}

extern "C" VUDO_ENTRY void __cdecl _InvokeDialogue01b(void* parentWindow, const char* message, const char* picture,
                                                      int32_t* result, const char* resDir, uint8_t playsnd)
{
    RunTextBox("_InvokeDialogue01b", static_cast<HWND>(parentWindow), message, picture, result, resDir, playsnd,
               TDialogue01::Variant::Choice);
}

extern "C" VUDO_ENTRY void __cdecl _AboutVudovez1(void* parentWindow, const char* resDir, uint8_t playsnd)
{
    try {
        const std::string text = "[<POSITION=C>]Vudovez1 v." + foundation::GetDllVersion() + "\r\n\r\n" + Credits;
        _InvokeDialogue01(parentWindow, text.c_str(), resDir, playsnd);
    } catch (...) {
        // Only the text's making can fail here; the box reports its own failures.
    }
}
