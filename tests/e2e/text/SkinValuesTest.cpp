// Skin values far outside any sensible range still let every text dialog be built, shown and
// closed: a font of two billion pixels, and the largest pixels-per-inch figure with it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "DialogHarness.h"
#include "HostLibrary.h"

namespace {

using namespace std::chrono_literals;

// The test writes an INI in which the Dialogue01, Dialogue07 and Dialogue13 sections all share one
// FontSize, then calls each of the six exports with the terminate flag set, so that each builds,
// paints and closes with no input. Three value sets are tried: a huge positive size alone, the
// largest size with the largest pixels-per-inch figure, and the smallest negative size with that
// figure. A call that takes 20 s or more fails its case instead of passing unnoticed. The flag
// goes back to 0 after each call, so each call starts from the same state.
TEST(SkinValues, AbsurdFontSizesLeaveEveryTextDialogAbleToReturn)
{
    e2e::HostWindow host;
    e2e::TestSkin skin;
    e2e::WriteBmpFile(skin.File("picture.bmp"), 40, 30, [](int, int) { return RGB(90, 120, 150); });
    const std::string picture = skin.File("picture.bmp");
    const Intro intro{picture.c_str(), 0};
    const char* const strings[] = {"A text", nullptr};
    int32_t result = 0;
    const HWND parent = host.Handle();
    const struct {
        const char* name;
        std::function<void()> call;
    } dialogs[] = {
        {"01", [&] { HOST_EXPORT(_InvokeDialogue01)(parent, "A text", skin.Path(), 0); }},
        {"01a", [&] { HOST_EXPORT(_InvokeDialogue01a)(parent, "A text", picture.c_str(), skin.Path(), 0); }},
        {"01b", [&] { HOST_EXPORT(_InvokeDialogue01b)(parent, "A question?", "NONE", &result, skin.Path(), 0); }},
        {"About", [&] { HOST_EXPORT(_AboutVudovez1)(parent, skin.Path(), 0); }},
        {"07", [&] { HOST_EXPORT(_InvokeDialogue07)(parent, &intro, skin.Path(), 0); }},
        {"13", [&] { HOST_EXPORT(_InvokeVORNMessageBox)(parent, strings, skin.Path(), 0); }},
    };
    const struct {
        const char* name;
        std::string common, size;
    } skins[] = {
        {"two billion points", "", "2117657487"},
        {"largest figures", "Window_PixelsPerInch=2147483647\r\n", "2147483647"},
        {"largest negative size", "Window_PixelsPerInch=2147483647\r\n", "-2147483648"},
    };
    for (const auto& values : skins) {
        // The INI is rebuilt from scratch for each value set, so no value from an earlier set is
        // left in the next one.
        std::string ini = "[Common]\r\nWriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n" + values.common;
        for (const char* section : {"Dialogue01", "Dialogue07", "Dialogue13"})
            ini += std::string("[") + section + "]\r\nFontSize=" + values.size + "\r\n";
        e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), ini);
        for (const auto& dialog : dialogs) {
            SCOPED_TRACE(std::string(values.name) + ", " + dialog.name);
            // With the flag set, the dialog is built, shown and painted, runs one pass and closes.
            e2e::TerminateFlag() = 1;
            const auto start = std::chrono::steady_clock::now();
            dialog.call();
            EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
            e2e::TerminateFlag() = 0;
        }
    }
}

}
