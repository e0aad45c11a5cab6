// The setup dialog through its export: opening, skin, failure report, closing.
#include <gtest/gtest.h>

#include <thread>

#include "BadHostMemory.h"
#include "SetupFixture.h"
#include "WindowDriver.h"

namespace {

using e2e::Snapshot;
using namespace std::chrono_literals;
using namespace setup_test;

// The whole record is copied as bytes before the dialog opens. Setting the terminate flag from
// inside the drive closes the dialog, and the record must come back unchanged.
TEST_F(SetupExport, SmokeOpensCentredAt800By600AndTheTerminateFlagLeavesTheRecordAsItWas)
{
    const std::string before = e2e::Bytes(*tree.Record());
    Open([](HWND dialog) {
        Settle();
        EXPECT_EQ(e2e::ClientSize(dialog).cx, 800);
        EXPECT_EQ(e2e::ClientSize(dialog).cy, 600);
        RECT rect{};
        GetWindowRect(dialog, &rect);
        POINT origin{0, 0};
        ClientToScreen(GetParent(dialog), &origin);
        // A 1000 x 700 host and an 800 x 600 dialog give (1000 - 800) / 2 = 100 and (700 - 600) /
        // 2 = 50.
        EXPECT_EQ(rect.left - origin.x, 100) << "centred in the host's 1000 x 700";
        EXPECT_EQ(rect.top - origin.y, 50);
        e2e::TerminateFlag() = 1;
    });
    EXPECT_EQ(e2e::Bytes(*tree.Record()), before);
    EXPECT_EQ(FindWindowExA(host.Handle(), nullptr, nullptr, Caption), nullptr);
}

TEST_F(SetupExport, SmokeCorruptStripEndsInTheReportWithTheWholeTree)
{
    WriteIni("WriteErrLog=0\r\n");
    e2e::WriteWholeFile(skin.File("CheckBoxes.bmp"), "BM not a picture");
    // The beep setting is read before the call and compared after it. Even a failed call must
    // leave the system beep as it found it.
    BOOL beepBefore = FALSE;
    SystemParametersInfoA(SPI_GETBEEP, 0, &beepBefore, 0);
    const std::string report = e2e::FailureReportOf([&] {
        HOST_EXPORT(_InvokeSetupDialogue)(host.Handle(), tree.Record(), skin.Path(), 0);
    });
    EXPECT_EQ(report.rfind("<Setup_Dlg; InvokeSetupDialogue; line 6549>\r\n", 0), 0u) << report;
    for (const char* slice : {",\r\nPlaysnd: 0,\r\nDlgSetup:\r\n{Name=\"Setup\",\r\n Hint=\"root hint\"",
                              " DlgSetup.Pages[0].ItemListLT.ItemName[0]=\"Music\",\r\n"
                              " DlgSetup.Pages[0].ItemListLT.ItemHint[0]=\"music hint\"",
                              " DlgSetup.Pages[0].ItemListRT.ItemPopUp[1]=\"fast pop-up\"",
                              " DlgSetup.Pages[2].Enabled=0,\r\n DlgSetup.Pages[3].Name=ERROR!",
                              "ItemListLT.PopUp=ERROR!DlgSetup.Pages[3]=ERROR!,\r\n Listener(Type,Page,ItemList,Item)=00000000",
                              " NextButtonHint=\"next\",\r\n BackButtonHint=\"\",\r\n Flags=0}\r\nSEND THIS MESSAGE"})
        EXPECT_NE(report.find(slice), std::string::npos) << slice;
    // The report reaches the log even though the INI says WriteErrLog=0.
    EXPECT_NE(e2e::ReadLog().find(report), std::string::npos) << "logged whatever WriteErrLog says";
    EXPECT_EQ(FindWindowExA(host.Handle(), nullptr, nullptr, Caption), nullptr);
    BOOL beepAfter = !beepBefore;
    SystemParametersInfoA(SPI_GETBEEP, 0, &beepAfter, 0);
    EXPECT_EQ(beepAfter, beepBefore);
    EXPECT_EQ(GetFocus(), host.Handle());
}

// A resource folder path inside a no-access page is dumped as ERROR! in place of its text.
TEST_F(SetupExport, UnreadableResDirIsReportedInTheHostProgramsFolder)
{
    e2e::BadHostMemory bad;
    const std::string report = e2e::FailureReportOf([&] {
        HOST_EXPORT(_InvokeSetupDialogue)(host.Handle(), tree.Record(), bad.NoAccess(), 0);
    });
    EXPECT_NE(report.find(",\r\nResDir: ERROR!,\r\nPlaysnd: 0,\r\nDlgSetup:"), std::string::npos) << report;
    EXPECT_NE(e2e::ReadLog().find(report), std::string::npos);
}

TEST_F(SetupExport, BareSkinLogsEveryMissingFileInBuildOrder)
{
    e2e::TempFolder bare;
    e2e::WriteBmpFile(bare.File("BG1.bmp"), 64, 64, [](int, int) { return RGB(40, 44, 52); });
    const std::vector<int> skinLines{6466, 6470, 6476, 6476, 6476, 6476, 6476, 6476, 6476, 6476, 6476, 6476, 6483};
    for (const char playsnd : {1, 0}) {
        e2e::ClearLog();
        e2e::DriveDialog(host.Handle(), Caption, [&] {
            HOST_EXPORT(_InvokeSetupDialogue)(host.Handle(), tree.Record(), bare.Path().c_str(), playsnd);
        }, [](HWND) { e2e::TerminateFlag() = 1; });
        std::vector<int> expected{6417, 6436};
        if (playsnd)
            expected.push_back(6445);
        expected.insert(expected.end(), skinLines.begin(), skinLines.end());
        EXPECT_EQ(SetupLines(), expected) << "Playsnd " << int(playsnd);
        const std::string log = e2e::ReadLog();
        const size_t btn14 = log.find("Btn14.bmp\" not found.");
        // TxtRes.txt is reported before Btn14.bmp, and Btn14.bmp before Btn13.bmp.
        EXPECT_LT(btn14, log.find("Btn13.bmp\" not found."));
        EXPECT_LT(log.find("TxtRes.txt\" not found."), btn14);
    }
}

TEST_F(SetupExport, PageFramesCloseOnTheRightAndAtTheBottom)
{
    Open([](HWND dialog) {
        Settle();
        const Snapshot shot(dialog);
        // The pages stand at (215, 47), 565 x 475.
        EXPECT_EQ(shot.At(779, 300), Outer);
        EXPECT_EQ(shot.At(778, 300), Middle);
        EXPECT_EQ(shot.At(777, 300), Outer);
        EXPECT_EQ(shot.At(500, 521), Outer);
        EXPECT_EQ(shot.At(500, 520), Middle);
        EXPECT_EQ(shot.At(500, 519), Outer);
        EXPECT_EQ(shot.At(500, 47), Outer) << "the top edge";
        EXPECT_NE(shot.At(780, 300), Outer);
        EXPECT_NE(shot.At(500, 522), Outer);
        e2e::TerminateFlag() = 1;
    });
}

TEST_F(SetupExport, CaptionPlateMovesTheTabsAndPagesDown)
{
    // A 300 x 40 plate drawn at (250, 17) covers x 250..549 and y 17..56, which is why 549 and 56
    // are its last pixels.
    e2e::WriteBmpFile(skin.File("Panel3-1.bmp"), 300, 40, [](int, int) { return Plate; });
    Open([](HWND dialog) {
        Settle();
        const Snapshot shot(dialog);
        EXPECT_EQ(shot.At(250, 17), Plate);
        EXPECT_EQ(shot.At(549, 56), Plate);
        EXPECT_NE(shot.At(249, 17), Plate);
        // The page top moves to the plate's top plus its height plus 8, that is 17 + 40 + 8 = 65.
        // The old top at 47 is then no longer a frame pixel.
        const int top = 17 + 40 + 8;
        EXPECT_EQ(shot.At(500, top), Outer) << "the pages start below the plate";
        EXPECT_NE(shot.At(500, 47), Outer);
        e2e::TerminateFlag() = 1;
    });
}

TEST_F(SetupExport, CentredInASmallerHostWithNegativePlaces)
{
    // The host's window shrinks to 600 x 400, so its client area is narrower than the 800-pixel
    // dialog. The centred offset client.right / 2 - 400 is therefore negative.
    SetWindowPos(host.Handle(), nullptr, 0, 0, 600, 400, SWP_NOMOVE | SWP_NOZORDER);
    RECT client{};
    GetClientRect(host.Handle(), &client);
    Open([&](HWND dialog) {
        RECT rect{};
        GetWindowRect(dialog, &rect);
        POINT origin{0, 0};
        ClientToScreen(host.Handle(), &origin);
        EXPECT_EQ(rect.left - origin.x, client.right / 2 - 400);
        EXPECT_EQ(rect.top - origin.y, client.bottom / 2 - 300);
        EXPECT_LT(rect.left - origin.x, 0);
        e2e::TerminateFlag() = 1;
    });
}

TEST_F(SetupExport, NullParentWindowLogsTheFailedClientRectangle)
{
    // With no parent, the dialog is a top-level window, so a second thread finds it by caption,
    // waiting up to 20 s, and sets the terminate flag. The export itself blocks until the dialog
    // closes.
    std::thread closer([] {
        e2e::WaitUntil([] { return FindWindowA(nullptr, Caption) != nullptr; }, 20s);
        e2e::TerminateFlag() = 1;
    });
    HOST_EXPORT(_InvokeSetupDialogue)(nullptr, tree.Record(), skin.Path(), 0);
    closer.join();
    // The flag is cleared again so that the next test does not start with its dialog already told
    // to close.
    e2e::TerminateFlag() = 0;
    EXPECT_NE(e2e::ReadLog().find("<Setup_Dlg; InvokeSetupDialogue; line 6521>\tGetClientRect(ParentWindow,&PWRect)=0"),
              std::string::npos);
}

}
