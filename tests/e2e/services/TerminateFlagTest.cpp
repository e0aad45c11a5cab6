#include "HostLibrary.h"

namespace {

TEST(TerminateFlag, RegistersAndAcceptsNull)
{
    auto reg = e2e::Library().Export<decltype(&_RegGlobalTerminate)>("_RegGlobalTerminate");
    ASSERT_NE(reg, nullptr);
    volatile int32_t flag = 0;
    reg(&flag);
    reg(nullptr);  // falls back to the library's own zero word; nothing to observe but survival
}

}
