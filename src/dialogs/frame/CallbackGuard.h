#pragma once
#include <cstdint>
#include <type_traits>

#include "core/FailureReport.h"

namespace dialogs {

// Calls into the host so that nothing the callee does escapes into the dialog: a C++ exception
// or a processor fault (access violation, division by zero, an exception raised by the host's
// own run time) ends the call and is kept as a failure to report, while the dialog stays open.
// The floating-point control words are the same after the call, on both paths.
class CallbackGuard {
public:
    // True when call returned normally; otherwise Failure() tells what happened.
    template <class Call>
    bool Run(Call&& call)
    {
        return RunRaw(&Invoke<Call>, const_cast<void*>(static_cast<const void*>(&call)));
    }

    const core::CaughtFailure& Failure() const { return failure_; }

    // Called only from inside the guard.
    void Catch();
    void Fault(uint32_t code, uintptr_t address, uintptr_t faultInfo0, uintptr_t faultInfo1);

private:
    using RawCall = void (*)(void* call);

    template <class Call>
    static void Invoke(void* call)
    {
        (*static_cast<std::remove_reference_t<Call>*>(call))();
    }

    bool RunRaw(RawCall call, void* context);

    core::CaughtFailure failure_;
    bool failed_ = false;
};

}
