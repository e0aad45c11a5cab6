// Opening and closing the pop-up radio list and the icon selection list many times gives back every
// window, GDI object and handle they took.
#include <gtest/gtest.h>

#include "DialogHarness.h"
#include "HostLibrary.h"
#include "MetafileFiles.h"
#include "ObjectCounts.h"
#include "TestFiles.h"
#include "fixtures/IcoFile.h"

namespace {

TEST(Reliability, ThousandCallsOfEachChoiceListGiveBackEveryObject)
{
    e2e::HostWindow host;
    e2e::TestSkin skin;
    // Nothing logged: the calls are not slowed down by the log's trimming.
    e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    e2e::WriteBmpFile(skin.File("picture.bmp"), 40, 30, [](int x, int y) { return RGB(x * 6, y * 8, 90); });
    const std::string picture = skin.File("picture.bmp");
    const char* const rows[] = {"North", "South", "West"};
    PopUpRadioButtons popUp{"Where?", 3, rows, 0, 10, 10};
    IconListItem items[] = {{"One", picture.c_str(), 1}, {"Two", "[LODDEF]none.lod;x.def;0;0;0", 0},
                            {"Three", picture.c_str(), 0}};
    IconList icons{"Pick", items, 3, 0, 1, 0, 0};
    const HWND parent = host.Handle();
    const auto callEach = [&] {
        HOST_EXPORT(_InvokeDialogue10)(parent, &popUp, skin.Path(), 0);
        HOST_EXPORT(_InvokeDialogue12)(parent, &icons, skin.Path(), 0);
    };
    // With the flag set, each call builds and shows its dialog, runs one pass and closes it.
    e2e::TerminateFlag() = 1;
    e2e::ExpectEveryObjectGivenBack(callEach);
    e2e::TerminateFlag() = 0;
}

TEST(Reliability, ThousandCallsOfTheTownChooserIconShowAndCheckBoxListGiveBackEveryObject)
{
    e2e::HostWindow host;
    e2e::TestSkin skin;
    e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    e2e::WriteBmpFile(skin.File("picture.bmp"), 40, 30, [](int x, int y) { return RGB(x * 6, y * 8, 90); });
    const std::string picture = skin.File("picture.bmp");
    const char* const strings[] = {"First line", "Second line", nullptr};
    // The icon show's icons: a bitmap, an icon with its mask and a metafile, each a system object.
    const fixtures::Bytes ico = fixtures::IcoFile(32, [](int x, int y) { return 0xFF000000u | uint32_t(x * 8 + y); });
    e2e::WriteWholeFile(skin.File("icon.ico"), std::string(ico.begin(), ico.end()));
    e2e::WriteEmf(skin.File("icon.emf"), 38, 38, RGB(40, 90, 160));
    const std::string icon = skin.File("icon.ico"), metafile = skin.File("icon.emf");
    const char* const pics[] = {picture.c_str(), icon.c_str(), metafile.c_str(), nullptr};
    const CurseShow curseShow{pics, strings, strings};
    const char* const texts[] = {"One", "Two"};
    int32_t states[] = {1, 0};
    CheckBoxes checkBoxes{"Caption", 2, texts, states, 1};
    const HWND parent = host.Handle();
    e2e::TerminateFlag() = 1;
    e2e::ExpectEveryObjectGivenBack([&] {
        HOST_EXPORT(_InvokeDialogue02)(parent, skin.Path(), 0);
        HOST_EXPORT(_InvokeDialogue06)(parent, &curseShow, skin.Path(), 0);
        HOST_EXPORT(_InvokeDialogue08)(parent, &checkBoxes, skin.Path(), 0);
    });
    e2e::TerminateFlag() = 0;
}

}
