/*
 * Checks CallbackGuard::Run, which calls a callback and returns false when it throws or faults,
 * keeping a Failure that holds a message and an exception address. The cases cover a raised host
 * exception, a library exception, a standard exception and processor faults. The fault texts are
 * compared with the ones faultwitness builds from the same fault raised by the test. Further
 * checks show that a guard can be used again after a failure, that nested guards catch at the
 * innermost one, and that the x87 and SSE control words come back unchanged.
 */
#include "dialogs/frame/CallbackGuard.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "FaultWitness.h"
#include "core/Exception.h"
#include "dialogs/frame/FpuState.h"

namespace {

using dialogs::CallbackGuard;
using faultwitness::Fault;
using faultwitness::PlatformFault;

// These are volatile so the compiler cannot know their values and fold away or drop the faulting
// operations.
volatile int Zero = 0;
int* volatile NullPointer = nullptr;
volatile uintptr_t LowAddress = 0x10;

// Host callbacks that fail the ways a host can.
struct Case {
    const char* what;
    void (*callback)();
    const char* message;
    // Whether Failure().exceptAddress is expected to be nonzero; the standard exception is
    // expected to have none.
    bool addressKnown;
};

const Case FailingCallbacks[] = {
    {"host run time exception", [] { RaiseException(0x0EEDFADE, 0, 0, nullptr); }, "External exception 0EEDFADE",
     true},
    {"library exception", [] { throw core::Exception("EConvertError", "'x' is not a valid integer value", 0x4321); },
     "'x' is not a valid integer value", true},
    {"standard exception", [] { throw std::runtime_error("broken"); }, "broken", false},
};

// Processor faults: the platform describes them, so the text expected is the one made from the
// platform's record of the same fault raised by the test itself.
struct FaultCase {
    const char* what;
    void (*callback)();
    Fault fault;
    uintptr_t address;
};

const FaultCase FaultingCallbacks[] = {
    {"read of a bad address", [] { (void)*reinterpret_cast<volatile int*>(LowAddress); }, Fault::Read, 0x10},
    {"write of a bad address", [] { *NullPointer = 1; }, Fault::Write, 0},
    {"integer division by zero", [] { Zero = 10 / Zero; }, Fault::DivisionByZero, 0},
};

TEST(CallbackGuard, EveryFailureOfTheCalleeIsKeptAndReported)
{
    for (const Case& c : FailingCallbacks) {
        CallbackGuard guard;
        EXPECT_FALSE(guard.Run(c.callback)) << c.what;
        // rfind(message, 0) == 0 is a prefix check, so the stored message may carry more text
        // after it.
        EXPECT_EQ(guard.Failure().message.rfind(c.message, 0), 0u) << c.what << ": " << guard.Failure().message;
        EXPECT_EQ(guard.Failure().exceptAddress != 0, c.addressKnown) << c.what;
    }
    for (const FaultCase& c : FaultingCallbacks) {
        // The witness is taken before the guarded call. Its message depends on the code address,
        // so it is built from the exceptAddress the guard records.
        const PlatformFault witnessed = faultwitness::Witness(c.fault, c.address);
        CallbackGuard guard;
        EXPECT_FALSE(guard.Run(c.callback)) << c.what;
        EXPECT_EQ(guard.Failure().message, witnessed.Message(guard.Failure().exceptAddress)) << c.what;
        EXPECT_EQ(guard.Failure().exceptAddress != 0, witnessed.codeAddress != 0) << c.what;
    }
}

TEST(CallbackGuard, AccessViolationNamesTheKindAndTheDataAddress)
{
    CallbackGuard guard;
    ASSERT_FALSE(guard.Run([] { *NullPointer = 1; }));
    EXPECT_EQ(guard.Failure().message,
              faultwitness::Witness(Fault::Write, 0).Message(guard.Failure().exceptAddress));
    ASSERT_FALSE(guard.Run([] { (void)*reinterpret_cast<volatile int*>(LowAddress); }));
    EXPECT_EQ(guard.Failure().message,
              faultwitness::Witness(Fault::Read, LowAddress).Message(guard.Failure().exceptAddress));
}

TEST(CallbackGuard, ANormalCallReturnsTrueAndTheGuardServesAgainAfterAFault)
{
    CallbackGuard guard;
    int calls = 0;
    EXPECT_TRUE(guard.Run([&] { ++calls; }));
    EXPECT_FALSE(guard.Run([] { *NullPointer = 1; }));
    EXPECT_TRUE(guard.Run([&] { ++calls; }));
    EXPECT_EQ(calls, 2);
    // A run that succeeds leaves Failure empty again.
    EXPECT_TRUE(guard.Failure().message.empty());
}

TEST(CallbackGuard, NestedGuardsCatchAtTheInnermost)
{
    CallbackGuard outer;
    bool innerFailed = false;
    EXPECT_TRUE(outer.Run([&] {
        CallbackGuard inner;
        // The inner guard takes the fault, so the outer callback returns normally. A fresh guard
        // afterwards still catches, showing that nesting left the handling in place.
        innerFailed = !inner.Run([] { Zero = 10 / Zero; });
    }));
    EXPECT_TRUE(innerFailed);
    CallbackGuard again;
    EXPECT_FALSE(again.Run([] { *NullPointer = 2; }));
}

TEST(CallbackGuard, FloatingPointControlWordsSurviveTheCallee)
{
    const auto before = dialogs::FpuState::Save();
    CallbackGuard guard;
    for (bool fail : {false, true}) {
        EXPECT_EQ(guard.Run([fail] {
            const uint16_t changed = 0x0272;  // other precision and rounding
            __asm__ __volatile__("fldcw %0" : : "m"(changed));
#if defined(__x86_64__)
            // On 64-bit builds the SSE control and status register is replaced as well.
            const uint32_t mxcsr = 0x7F80;
            __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr));
#endif
            if (fail)
                *NullPointer = 3;
        }), !fail);
        // The words are compared after both the normal return and the fault.
        const auto after = dialogs::FpuState::Save();
        EXPECT_EQ(after.ControlWord(), before.ControlWord()) << fail;
        EXPECT_EQ(after.Mxcsr(), before.Mxcsr()) << fail;
    }
}

}
