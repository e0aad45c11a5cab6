#include "dialogs/frame/CallbackGuard.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Exception.h"
#include "dialogs/frame/FpuState.h"

namespace {

using dialogs::CallbackGuard;

volatile int Zero = 0;
int* volatile NullPointer = nullptr;
volatile uintptr_t LowAddress = 0x10;

// Host callbacks that fail the ways a host can.
struct Case {
    const char* what;
    void (*callback)();
    const char* message;
    bool addressKnown;
};

const Case FailingCallbacks[] = {
    {"read of a bad address", [] { (void)*reinterpret_cast<volatile int*>(LowAddress); },
     "Access violation at address", true},
    {"write of a bad address", [] { *NullPointer = 1; }, "Access violation at address", true},
    {"integer division by zero", [] { Zero = 10 / Zero; }, "Division by zero", true},
    {"host run time exception", [] { RaiseException(0x0EEDFADE, 0, 0, nullptr); }, "External exception 0EEDFADE",
     true},
    {"library exception", [] { throw core::Exception("EConvertError", "'x' is not a valid integer value", 0x4321); },
     "'x' is not a valid integer value", true},
    {"standard exception", [] { throw std::runtime_error("broken"); }, "broken", false},
};

TEST(CallbackGuard, EveryFailureOfTheCalleeIsKeptAndReported)
{
    for (const Case& c : FailingCallbacks) {
        CallbackGuard guard;
        EXPECT_FALSE(guard.Run(c.callback)) << c.what;
        EXPECT_EQ(guard.Failure().message.rfind(c.message, 0), 0u) << c.what << ": " << guard.Failure().message;
        EXPECT_EQ(guard.Failure().exceptAddress != 0, c.addressKnown) << c.what;
    }
}

TEST(CallbackGuard, AccessViolationNamesTheKindAndTheDataAddress)
{
    CallbackGuard guard;
    ASSERT_FALSE(guard.Run([] { *NullPointer = 1; }));
    const std::string message = guard.Failure().message;
    EXPECT_EQ(message, "Access violation at address " + core::HexAddress(guard.Failure().exceptAddress) +
                           ". Write of address " + core::HexAddress(0));
    ASSERT_FALSE(guard.Run([] { (void)*reinterpret_cast<volatile int*>(LowAddress); }));
    EXPECT_NE(guard.Failure().message.find(". Read of address 00000010"), std::string::npos) << guard.Failure().message;
}

TEST(CallbackGuard, ANormalCallReturnsTrueAndTheGuardServesAgainAfterAFault)
{
    CallbackGuard guard;
    int calls = 0;
    EXPECT_TRUE(guard.Run([&] { ++calls; }));
    EXPECT_FALSE(guard.Run([] { *NullPointer = 1; }));
    EXPECT_TRUE(guard.Run([&] { ++calls; }));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(guard.Failure().message.empty());
}

TEST(CallbackGuard, NestedGuardsCatchAtTheInnermost)
{
    CallbackGuard outer;
    bool innerFailed = false;
    EXPECT_TRUE(outer.Run([&] {
        CallbackGuard inner;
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
            const uint32_t mxcsr = 0x7F80;
            __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr));
#endif
            if (fail)
                *NullPointer = 3;
        }), !fail);
        const auto after = dialogs::FpuState::Save();
        EXPECT_EQ(after.ControlWord(), before.ControlWord()) << fail;
        EXPECT_EQ(after.Mxcsr(), before.Mxcsr()) << fail;
    }
}

}
