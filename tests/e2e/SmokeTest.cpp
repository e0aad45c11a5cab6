// The first thing a host does: load the library from its folder and find every export by name.
// Runs in the 32-bit build everywhere, so it is kept small.
#include "HostLibrary.h"
#include "BuiltExports.h"

namespace {

TEST(Smoke, LoadsAndResolvesEveryBuiltExport)
{
    HMODULE module = e2e::Library().Module();
    ASSERT_NE(module, nullptr) << "LoadLibrary failed: " << GetLastError();
    for (const char* name : BuiltExports)
        EXPECT_NE(GetProcAddress(module, name), nullptr) << name;
}

}
