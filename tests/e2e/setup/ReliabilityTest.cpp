// Opening and closing the setup dialog many times, with rows on every page, gives back every
// window, GDI object and handle it took.
#include <gtest/gtest.h>

#include <string>

#include "DialogHarness.h"
#include "HostLibrary.h"
#include "ObjectCounts.h"
#include "SetupTree.h"

namespace {

TEST(Reliability, ThousandSetupDialogsWithRowsOnEveryPageGiveBackEveryObject)
{
    e2e::HostWindow host;
    e2e::TestSkin skin;
    // Nothing logged: the calls are not slowed down by the log's trimming.
    e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    e2e::SetupTree setup;
    for (int n = 1; n <= 8; ++n) {
        setup.AddPage(n, "Page " + std::to_string(n));
        for (int slot = 0; slot < 4; ++slot)
            setup.AddList(n, slot, "List", 1 + slot % 2, {{"First", 0}, {"Second", 1}, {"Third", 2}, {"Fourth", 3}});
    }
    const HWND parent = host.Handle();
    // With the flag set, each call builds and shows its dialog, runs one pass and closes it.
    e2e::TerminateFlag() = 1;
    e2e::ExpectEveryObjectGivenBack([&] { HOST_EXPORT(_InvokeSetupDialogue)(parent, setup.Record(), skin.Path(), 0); });
    e2e::TerminateFlag() = 0;
}

}
