#include "dialogs/frame/FpuState.h"

namespace dialogs {

FpuState FpuState::Save()
{
    FpuState state;
    __asm__ __volatile__("fnstcw %0" : "=m"(state.controlWord_));
#if defined(__x86_64__)
    __asm__ __volatile__("stmxcsr %0" : "=m"(state.mxcsr_));
#endif
    return state;
}

void FpuState::Restore() const
{
    // Pending x87 exceptions would fire at the next instruction once unmasked.
    __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(controlWord_));
#if defined(__x86_64__)
    __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr_));
#endif
}

}
