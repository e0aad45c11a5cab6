// Opening and closing the commander overview many times, with its three panels, gives back every
// window, GDI object and handle it took.
#include <gtest/gtest.h>

#include "DialogHarness.h"
#include "HostLibrary.h"
#include "ObjectCounts.h"

namespace {

TEST(Reliability, ThousandOverviewsOfThreePanelsGiveBackEveryObject)
{
    e2e::HostWindow host;
    e2e::TestSkin skin;
    // Nothing logged: the calls are not slowed down by the log's trimming.
    e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    e2e::WriteBmpFile(skin.File("portrait.bmp"), 100, 100, [](int x, int y) { return RGB(x * 2, y * 2, 90); });
    const std::string portrait = skin.File("portrait.bmp");
    const char* const artIcons[] = {portrait.c_str()};
    CommanderInfo info{};
    info.Name = "Ashur";
    info.Portrait = portrait.c_str();
    info.SkillIcon1 = portrait.c_str();
    info.SkillIcon2 = "NONE";
    info.ArtIcons = artIcons;
    const CommanderPanels panels{"Commanders", 0, 1, 1, 3, &info};
    const HWND parent = host.Handle();
    // With the flag set, each call builds and shows its window, runs one pass and closes it.
    e2e::TerminateFlag() = 1;
    e2e::ExpectEveryObjectGivenBack([&] { HOST_EXPORT(_InvokeDialogue14)(parent, &panels, skin.Path(), 0); });
    e2e::TerminateFlag() = 0;
}

}
