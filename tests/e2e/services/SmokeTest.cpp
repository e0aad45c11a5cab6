// The first things a host does: load the library from its folder, find every export by name,
// keep a value in an INI file and show a report. Runs in the 32-bit build everywhere, so it is
// kept small.
#include "HostLibrary.h"
#include "BuiltExports.h"
#include "ReportBox.h"
#include "TestFiles.h"
#include "WindowDriver.h"

namespace {

TEST(Smoke, LoadsAndResolvesEveryBuiltExport)
{
    HMODULE module = e2e::Library().Module();
    ASSERT_NE(module, nullptr) << "LoadLibrary failed: " << GetLastError();
    for (const char* name : BuiltExports)
        EXPECT_NE(GetProcAddress(module, name), nullptr) << name;
}

TEST(Smoke, IniValueRoundTrip)
{
    e2e::TempFolder folder;
    const std::string ini = folder.File("smoke.ini");
    ASSERT_EQ(HOST_EXPORT(_WriteIntToINI)(ini.c_str(), "Smoke", "Value", 0x1234), 0);
    int32_t value = 0;
    ASSERT_EQ(HOST_EXPORT(_ReadIntFromINI)(ini.c_str(), "Smoke", "Value", &value, -1), 0);
    EXPECT_EQ(value, 0x1234);
}

TEST(Smoke, ReportBoxOpensAndClosesWithEnter)
{
    e2e::DriveReportBox(0, "Smoke report", "smoke\r\ntext", [](const e2e::ReportBox& box) {
        EXPECT_EQ(e2e::WindowText(box.memo), "smoke\r\ntext");
        e2e::PressKey(box.memo, VK_RETURN);
    });
}

}
