// A host program goes on after each way a dialog call can end, and exits: answered by the user,
// ended by the terminate flag while a clip still plays, ended in a failure report, the report box
// closed. The host runs as a child process of the test, so that an exit that never comes shows as a
// child that does not end, not as a test program that hangs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "ChildProgram.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "ReportBox.h"
#include "WindowDriver.h"
#include "fixtures/AviWriter.h"

namespace {

using namespace std::chrono_literals;

constexpr char ChildSwitch[] = "VUDO_HOST_EXIT_CHILD";

// The host's part, run only in the child process.
TEST(HostExitChild, EveryWayADialogEnds)
{
    if (!std::getenv(ChildSwitch))
        GTEST_SKIP() << "runs as the child of HostExit";
    e2e::HostWindow host;
    e2e::TestSkin skin;
    e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nDisabled_SPI_SETBEEP=0\r\n");
    const fixtures::Bytes clip = fixtures::AviFile({64, 48, 25, {0xFF0000, 0x00FF00, 0x0000FF}, 0});
    e2e::WriteWholeFile(skin.File("clip.avi"), std::string(clip.begin(), clip.end()));
    const std::string clipPath = skin.File("clip.avi");

    int32_t result = 5;
    e2e::DriveDialog(host.Handle(), "Vorn: Dialogue01", [&] {
        HOST_EXPORT(_InvokeDialogue01b)(host.Handle(), "Leave?", "NONE", &result, skin.Path(), 1);
    }, [](HWND dialog) {
        e2e::PostKey(dialog, VK_RETURN, true);
        e2e::PostKey(dialog, VK_RETURN, false);
    });
    EXPECT_EQ(result, 1);

    // The clip plays without end until the host's flag closes the box.
    const Intro intro{clipPath.c_str(), 1};
    e2e::DriveDialog(host.Handle(), "Vorn: Dialogue07", [&] {
        HOST_EXPORT(_InvokeDialogue07)(host.Handle(), &intro, skin.Path(), 0);
    }, [](HWND) {
        std::this_thread::sleep_for(300ms);
        e2e::TerminateFlag() = 1;
    });

    const std::string report = e2e::FailureReportOf(
        [&] { HOST_EXPORT(_InvokeDialogue01)(host.Handle(), reinterpret_cast<const char*>(16), skin.Path(), 0); });
    EXPECT_NE(report.find("Message: ERROR!"), std::string::npos) << report;

    e2e::DriveReportBox(0, "Last words", "text", [](const e2e::ReportBox& box) { e2e::PressKey(box.memo, VK_RETURN); });
}

TEST(HostExit, AHostExitsAfterEveryWayADialogEnds)
{
    e2e::ChildProgram host("HostExitChild.*", ChildSwitch, "1");
    ASSERT_TRUE(host.Started()) << host.StartError();
    const std::optional<DWORD> code = host.Wait(60s);
    ASSERT_TRUE(code) << "the host did not exit";
    EXPECT_EQ(*code, 0u) << "the host's own checks failed";
}

}
