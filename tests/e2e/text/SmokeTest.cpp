// The product's text boxes as a host meets them first. Runs in the 32-bit build everywhere, so it
// is kept small.
#include "DialogHarness.h"
#include "HostLibrary.h"

namespace {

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
