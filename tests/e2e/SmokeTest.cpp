// The first things a host does: load the library from its folder, find every export by name,
// keep a value in an INI file and show a report. Runs in the 32-bit build everywhere, so it is
// kept small.
#include "HostLibrary.h"
#include "BuiltExports.h"
#include "DialogHarness.h"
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

// The product's own entry points realign the stack and run the whole frame: a text box with a
// two-button choice, answered by Enter, and a failure report for a bad message pointer.
TEST(Smoke, ChoiceBoxAnswersAndABadMessageIsReported)
{
    e2e::HostWindow host;
    e2e::TestSkin skin;
    int32_t result = 77;
    e2e::DriveDialog(host.Handle(), "Vorn: Dialogue01", [&] {
        HOST_EXPORT(_InvokeDialogue01b)(host.Handle(), "Smoke?", "NONE", &result, skin.Path(), 0);
    }, [](HWND dialog) {
        e2e::PostKey(dialog, VK_RETURN, true);
        e2e::PostKey(dialog, VK_RETURN, false);
    });
    EXPECT_EQ(result, 1);
    const std::string report = e2e::FailureReportOf([&] {
        HOST_EXPORT(_InvokeDialogue01)(host.Handle(), reinterpret_cast<const char*>(16), skin.Path(), 0);
    });
    EXPECT_NE(report.find("Message: ERROR!,\r\nResDir: "), std::string::npos) << report;
}

}
