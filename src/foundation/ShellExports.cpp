// The exports that hand a host file to the system: the sound player, the help viewer and the
// shell. What the system then does with the file is its own business.
#include "VudoVez1Api.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"
#include "foundation/SkinHelpers.h"

#include <windows.h>
#include <shellapi.h>

using foundation::HostAddress;

extern "C" void __cdecl _Play_Sound(const char* path)
{
    try {
        foundation::PlaySoundFile(foundation::ProcessHostMemory().ReadText(HostAddress(path)));
    } catch (...) {
    }
}

extern "C" int32_t __cdecl _OpenHLP(void* window, const char* helpPath, int32_t mode, intptr_t data)
{
    try {
        foundation::ProcessHostMemory memory;
        const HWND owner = static_cast<HWND>(window);
        if (mode == 0) {
            WinHelpA(owner, memory.ReadText(HostAddress(helpPath)).c_str(), HELP_CONTEXT, static_cast<ULONG_PTR>(data));
        } else if (mode == 1) {
            const std::string file = memory.ReadText(HostAddress(helpPath));
            const std::string keyword = memory.ReadText(static_cast<uintptr_t>(data));
            WinHelpA(owner, file.c_str(), HELP_PARTIALKEY, reinterpret_cast<ULONG_PTR>(keyword.c_str()));
        }
        return 0;
    } catch (...) {
        return 1;
    }
}

extern "C" int32_t __cdecl _ShellExec(void* window, const char* path)
{
    try {
        const std::string file = foundation::ProcessHostMemory().ReadText(HostAddress(path));
        ShellExecuteA(static_cast<HWND>(window), "open", file.c_str(), nullptr, nullptr, SW_SHOW);
        return 0;
    } catch (...) {
        return 1;
    }
}
