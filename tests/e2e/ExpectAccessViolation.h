#pragma once
// The check that a refused host-memory access raised the library's access violation for the
// right address. Header-only and free of Windows headers: the native tests share it.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "core/Exception.h"

namespace e2e {

// kind is "Read" or "Write"; address is the first byte that could not be accessed.
inline void ExpectAccessViolation(const std::function<void()>& access, const char* kind, uintptr_t address)
{
    try {
        access();
        ADD_FAILURE() << "no exception";
    } catch (const core::Exception& e) {
        EXPECT_EQ(e.ClassName(), "EAccessViolation");
        const std::regex shape(std::string(R"(Access violation at address [0-9A-F]{8,16}\. )") + kind +
                               " of address " + core::HexAddress(address));
        EXPECT_TRUE(std::regex_match(e.Message(), shape)) << e.Message();
        EXPECT_STREQ(e.what(), e.Message().c_str());
        EXPECT_NE(e.Address(), 0u) << "the raise address";
    }
}

}
