#include "foundation/TerminateFlag.h"

#include <atomic>

#include "VudoVez1Api.h"
#include "foundation/ProcessHostMemory.h"

namespace {

const volatile int32_t OwnZeroWord = 0;
// Registered on one thread, read by dialog loops on any.
std::atomic<const volatile int32_t*> TerminateFlag{&OwnZeroWord};

}

extern "C" void __cdecl _RegGlobalTerminate(const volatile int32_t* flag)
{
    // A null registration falls back to the library's own word instead of faulting in the next loop.
    TerminateFlag = flag ? flag : &OwnZeroWord;
}

namespace foundation {

bool TerminateRequested()
{
    return ProcessHostMemory().Read32(reinterpret_cast<uintptr_t>(TerminateFlag.load())) != 0;
}

}
