// Opening and closing every text box, the picture box and the message box many times gives back
// every window, GDI object and handle they took.
#include <gtest/gtest.h>

#include "DialogHarness.h"
#include "HostLibrary.h"
#include "ObjectCounts.h"

namespace {

TEST(Reliability, ThousandCallsOfEachTextDialogGiveBackEveryObject)
{
    e2e::HostWindow host;
    e2e::TestSkin skin;
    // Nothing logged: the calls are not slowed down by the log's trimming.
    e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    e2e::WriteBmpFile(skin.File("picture.bmp"), 40, 30, [](int x, int y) { return RGB(x * 6, y * 8, 90); });
    const std::string picture = skin.File("picture.bmp");
    const Intro intro{picture.c_str(), 0};
    const char* const strings[] = {"First line", "Second line", nullptr};
    int32_t result = 0;
    const HWND parent = host.Handle();
    const auto callEach = [&] {
        HOST_EXPORT(_InvokeDialogue01)(parent, "A text", skin.Path(), 0);
        HOST_EXPORT(_InvokeDialogue01a)(parent, "A text", picture.c_str(), skin.Path(), 0);
        HOST_EXPORT(_InvokeDialogue01b)(parent, "A question?", picture.c_str(), &result, skin.Path(), 0);
        HOST_EXPORT(_AboutVudovez1)(parent, skin.Path(), 0);
        HOST_EXPORT(_InvokeDialogue07)(parent, &intro, skin.Path(), 0);
        HOST_EXPORT(_InvokeVORNMessageBox)(parent, strings, skin.Path(), 0);
    };
    // With the flag set, each call builds and shows its dialog, runs one pass and closes it.
    e2e::TerminateFlag() = 1;
    e2e::ExpectEveryObjectGivenBack(callEach);
    e2e::TerminateFlag() = 0;
}

}
