#pragma once
#include <cstdint>

namespace dialogs {

// The x87 control word (and on x86-64 the SSE control register): host code and the library may
// run with different rounding and exception masks, and a fault can leave either changed.
class FpuState {
public:
    static FpuState Save();
    void Restore() const;

    uint16_t ControlWord() const { return controlWord_; }
    uint32_t Mxcsr() const { return mxcsr_; }

private:
    uint16_t controlWord_ = 0;
    uint32_t mxcsr_ = 0;
};

}
