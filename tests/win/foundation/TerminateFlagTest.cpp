/*
 * Checks that TerminateRequested reads, on every call, the 32-bit word registered through
 * _RegGlobalTerminate and treats any nonzero value as set. Registering null returns it to the
 * library's own word. A registered word that can no longer be read raises an access violation at
 * its address instead of faulting.
 */
#include "foundation/TerminateFlag.h"
#include "VudoVez1Api.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

#include "e2e/ExpectAccessViolation.h"

namespace {

using foundation::TerminateRequested;

TEST(TerminateFlag, ReadsTheRegisteredHostWordEachTime)
{
    _RegGlobalTerminate(nullptr);
    EXPECT_FALSE(TerminateRequested()) << "the library's own word";

    volatile int32_t flag = 0;
    _RegGlobalTerminate(&flag);
    EXPECT_FALSE(TerminateRequested());
    // join() makes the other thread's write visible before the next read.
    std::thread([&] { flag = 1; }).join();
    EXPECT_TRUE(TerminateRequested()) << "set from another thread";
    // Any nonzero value counts, negative ones included.
    flag = -7;
    EXPECT_TRUE(TerminateRequested());
    flag = 0;
    EXPECT_FALSE(TerminateRequested());

    _RegGlobalTerminate(nullptr);
    flag = 1;
    EXPECT_FALSE(TerminateRequested()) << "null restores the library's own word";
}

TEST(TerminateFlag, AFlagThatWentAwayRaisesInsteadOfFaulting)
{
    // A committed page with no access stands in for a flag whose memory is gone; reading it is
    // refused at the page's address.
    auto page = static_cast<int32_t*>(VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_NOACCESS));
    _RegGlobalTerminate(page);
    e2e::ExpectAccessViolation([] { TerminateRequested(); }, "Read", reinterpret_cast<uintptr_t>(page));
    // Null is registered again before the page is freed, so that no later call reads freed memory.
    _RegGlobalTerminate(nullptr);
    VirtualFree(page, 0, MEM_RELEASE);
}

}
