#include "VudoVez1Api.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"
#include "foundation/TMesBox.h"

// Any failure ends the call silently: the host cannot learn whether the box was shown.
extern "C" void __cdecl _InvokeMesBox(intptr_t, const char* caption, const char* text)
{
    try {
        foundation::ProcessHostMemory memory;
        const std::string captionText = memory.ReadTextOrEmpty(foundation::HostAddress(caption));
        const std::string body = memory.ReadTextOrEmpty(foundation::HostAddress(text));
        foundation::TMesBox box;
        box.SetCaption(captionText);
        box.SetText(body);
        box.SetClientSize(500, 350);
        box.ShowModal();
    } catch (...) {
    }
}
