// The icon show driven as a host drives it: the grid for each icon count, every kind of icon
// spec, the hover texts, the keys, the call without icons and the log of a bare skin.
#include <gtest/gtest.h>

#include <functional>

#include "BadHostMemory.h"
#include "ChoiceSkin.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "MetafileFiles.h"
#include "WindowDriver.h"
#include "fixtures/DefBuilder.h"
#include "fixtures/DefEncoder.h"
#include "fixtures/IcoFile.h"
#include "fixtures/LodBuilder.h"

namespace {

using namespace e2e;

// DriveDialog finds the icon show by this caption.
constexpr char Caption[] = "Vorn: Dialogue06";
constexpr COLORREF IconColour = RGB(10, 200, 120);
// Gold is the separator's colour. ErrorRed is the colour of the picture drawn in place of a spec
// that fails.
constexpr COLORREF Gold = RGB(0xDA, 0xC5, 0x4E);
constexpr COLORREF ErrorRed = RGB(255, 0, 0);

// The icons sit on a 47-pixel pitch from a 17-pixel margin, and adding 22 reaches the middle of a
// 44-pixel icon. i = 1 with 2 columns gives (86, 39).
POINT IconCentre(int i, int columns)
{
    return {(i % columns) * 47 + 17 + 22, (i / columns) * 47 + 17 + 22};
}

// Both keys are posted. The key down paints OK pressed and the key up closes the dialog.
void Enter(HWND dialog)
{
    PostKey(dialog, VK_RETURN, true);
    PostKey(dialog, VK_RETURN, false);
}

class IconShowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ClearLog();
        AddChoiceFiles(skin);
        WriteBmpFile(skin.File("icon.bmp"), 44, 44, [](int, int) { return IconColour; });
    }

    // The record holds the arrays' pointers, so each TextArray must outlive the call. The result
    // starts at 99 so that a call that never assigns is visible.
    int32_t Run(const TextArray& pics, const TextArray& text1, const TextArray& text2,
                const std::function<void(HWND)>& drive, uint8_t playsnd = 0)
    {
        const CurseShow record{pics.Get(), text1.Get(), text2.Get()};
        int32_t result = 99;
        DriveDialog(host.Handle(), Caption,
                    [&] { result = HOST_EXPORT(_InvokeDialogue06)(host.Handle(), &record, skin.Path(), playsnd); },
                    drive);
        return result;
    }

    HostWindow host;
    TestSkin skin;
};

TEST_F(IconShowTest, GridHasRowsOfTwelveAndTheWindowGrowsToItsLimit)
{
    const struct {
        int count;
        SIZE client;
        bool clamped;
    } cases[] = {{1, {595, 163}, false}, {12, {595, 163}, false}, {13, {595, 210}, false}, {121, {595, 600}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ClearLog();
        const TextArray pics(std::vector<std::string>(size_t(c.count), skin.File("icon.bmp")));
        const TextArray texts(std::vector<std::string>(size_t(c.count), ""));
        EXPECT_EQ(Run(pics, texts, texts,
                      [&](HWND d) {
                          Settle();
                          const Snapshot shot(d);
                          EXPECT_EQ(shot.Width(), c.client.cx);
                          EXPECT_EQ(shot.Height(), c.client.cy);
                          const int columns = std::min(c.count, 12);
                          // Find returns the box around all IconColour pixels, so its right edge
                          // counts the columns. Twelve columns give 17 + 11 * 47 + 44 = 578.
                          const RECT first = shot.Find(IconColour);
                          EXPECT_EQ(first.left, 17);
                          EXPECT_EQ(first.top, 17);
                          EXPECT_EQ(first.right, 17 + (columns - 1) * 47 + 44);
                          if (c.count == 13) {
                              // The thirteenth icon stands alone at the start of the second row,
                              // at y = 17 + 47 = 64.
                              EXPECT_EQ(shot.At(17, 64), IconColour);
                              EXPECT_NE(shot.At(17 + 47, 64), IconColour);
                          }
                          // The separator 6 and 5 pixels above the upper text line.
                          const int separator = std::min(int(c.client.cy), 600) - 89 - 6;
                          EXPECT_EQ(shot.At(300, separator), Gold);
                          EXPECT_EQ(shot.At(300, separator + 1), RGB(0, 0, 0));
                          if (c.count == 1) {
                              EXPECT_EQ(separator, 68);
                              EXPECT_EQ(shot.At(539, 124), NormalCell) << "the button at (507, 109)";
                          }
                          Enter(d);
                      }),
                  0);
        const bool logged =
            ReadLog().find("<DLG6; InvokeDialogue06; line 223>\tWindow height = 633, maximum value = 600.") !=
            std::string::npos;
        EXPECT_EQ(logged, c.clamped);
    }
}

// Every kind of spec in one grid, each icon read at its centre; the archive with one sprite.
TEST_F(IconShowTest, EachKindOfSpecShowsItsPictureOrIsLogged)
{
    const GameFolder game;
    // The palette is 256 RGB triples with entry 16 set to IconColour. The 30 x 30 block uses index
    // 16 throughout, so the sprite is a single solid colour.
    fixtures::Bytes palette(768, 0);
    palette[16 * 3] = GetRValue(IconColour);
    palette[16 * 3 + 1] = GetGValue(IconColour);
    palette[16 * 3 + 2] = GetBValue(IconColour);
    const fixtures::PixelBlock block{30, 30, fixtures::Bytes(900, 16)};
    game.WriteArchive("icons.lod", fixtures::LodBuilder()
                                       .Add("rune.def", fixtures::DefBuilder(0x42, 30, 30)
                                                            .Palette(palette)
                                                            .Group({{1, 30, 30, 0, 0, fixtures::DefEncoder::Format1(block)}})
                                                            .Build())
                                       .Build());
    WriteBmpFile(skin.File("upper.BMP"), 40, 40, [](int, int) { return IconColour; });
    // Its two left columns are open in the mask.
    const fixtures::Bytes ico = fixtures::IcoFile(32, [](int x, int) {
        return x < 2 ? 0u : 0xFF000000u | uint32_t(GetRValue(IconColour)) << 16 |
                                uint32_t(GetGValue(IconColour)) << 8 | GetBValue(IconColour);
    });
    WriteWholeFile(skin.File("gem.ico"), std::string(ico.begin(), ico.end()));
    // One pixel, of palette index 0.
    const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, GetRValue(IconColour),
                                 GetGValue(IconColour), GetBValue(IconColour), 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0,
                                 0, 2, 2, 0x44, 1, 0, 0x3B};
    WriteWholeFile(skin.File("dot.gif"), std::string(reinterpret_cast<const char*>(gif), sizeof gif));
    WriteWmf(skin.File("sun.wmf"), 40, 40, IconColour);
    WriteEmf(skin.File("moon.emf"), 40, 40, IconColour);
    // Each of these specs must show IconColour at its icon's centre.
    const std::vector<std::string> shown = {skin.File("icon.bmp"), skin.File("upper.BMP"), skin.File("gem.ico"),
                                            skin.File("sun.wmf"), skin.File("moon.emf"), skin.File("dot.gif"),
                                            "[LODDEF]icons.lod;rune.def;1;-1;-1"};
    std::vector<std::string> specs = shown;
    // These three fail. The four-field LODDEF spec draws the error picture in the eighth square,
    // and "NONE" and the empty spec are logged as missing files.
    specs.insert(specs.end(), {"[LODDEF]icons.lod;rune.def;1;-1", "NONE", ""});
    const TextArray pics(specs);
    const TextArray texts(std::vector<std::string>(specs.size(), ""));
    Run(pics, texts, texts, [&](HWND d) {
        Settle();
        const Snapshot shot(d);
        for (size_t i = 0; i < shown.size(); ++i) {
            // The column count passed is specs.size(), which is 10, so all icons stand in one row.
            const POINT centre = IconCentre(int(i), int(specs.size()));
            // A picture of one pixel sits at (44 - 1) / 2.
            const int shift = shown[i].ends_with(".gif") ? 1 : 0;
            EXPECT_EQ(shot.At(centre.x - shift, centre.y - shift), IconColour) << shown[i];
        }
        const RECT red = shot.Find(ErrorRed);
        // The eighth square's left edge is 7 * 47 + 17 = 346, and all of the red must lie within
        // its 44 pixels.
        const int errorLeft = IconCentre(7, int(specs.size())).x - 22;
        EXPECT_GE(red.left, errorLeft) << "the error picture in the eighth icon";
        EXPECT_LE(red.right, errorLeft + 44);
        EXPECT_GT(red.right - red.left, 30);
        Enter(d);
    });
    const std::string log = ReadLog();
    EXPECT_NE(log.find("<DLG6; InvokeDialogue06; line 198>\t<"), std::string::npos) << log;
    EXPECT_NE(log.find("<DLG6; InvokeDialogue06; line 209>\tFile \"NONE\" not found."), std::string::npos) << log;
    EXPECT_NE(log.find("<DLG6; InvokeDialogue06; line 209>\tFile \"\" not found."), std::string::npos) << log;
}

TEST_F(IconShowTest, FileOfAnUnknownKindEndsInTheReportAndLeavesNoWindow)
{
    // The file is 128 zero bytes under a .pcx name.
    WriteWholeFile(skin.File("map.pcx"), std::string(128, '\0'));
    // The beep setting is read before the call so that the test can check it is the same after the
    // failure.
    const bool beep = BeepOn();
    const TextArray pics({skin.File("icon.bmp"), skin.File("map.pcx")}), texts({"a", "b"});
    const CurseShow record{pics.Get(), texts.Get(), texts.Get()};
    int32_t result = 99;
    const std::string report =
        FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue06)(host.Handle(), &record, skin.Path(), 0); });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(DialogLeft(host.Handle()));
    EXPECT_EQ(BeepOn(), beep);
    // The report starts with the dialog's header, and its dump lists Pics, then Text1, then Text2.
    EXPECT_EQ(report.rfind("<DLG6; InvokeDialogue06; line 359>", 0), 0u) << report;
    EXPECT_NE(report.find(",\r\nCurseShow:\r\n{,\r\n Pics[0]=\"" + skin.File("icon.bmp") + "\",\r\n Pics[1]=\"" +
                          skin.File("map.pcx") + "\",\r\n Text1[0]=\"a\",\r\n Text1[1]=\"b\",\r\n Text2[0]=\"a\""),
              std::string::npos)
        << report;
}

// Text1 and Text2 are read for every icon whatever their own ends say: a shorter array that runs
// into memory the host cannot read ends the call in the report.
TEST_F(IconShowTest, TextArrayShorterThanTheIconsEndsInTheReport)
{
    const BadHostMemory bad;
    const TextArray pics({skin.File("icon.bmp"), skin.File("icon.bmp"), skin.File("icon.bmp")}), text2({"", "", ""});
    // Two pointer slots are placed right before unreadable memory, so reading Text1 for the third
    // icon faults.
    auto** text1 = reinterpret_cast<const char**>(bad.RoomBeforeNoAccess(2 * sizeof(char*)));
    text1[0] = "only one";
    text1[1] = nullptr;
    const CurseShow record{pics.Get(), text1, text2.Get()};
    int32_t result = 99;
    const std::string report =
        FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue06)(host.Handle(), &record, skin.Path(), 0); });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(DialogLeft(host.Handle()));
    EXPECT_NE(report.find("Read of address"), std::string::npos) << report;
    // In the dump, Text1 lists only its entry before the null one, and Text2 follows it.
    EXPECT_NE(report.find(",\r\n Text1[0]=\"only one\",\r\n Text2[0]=\"\""), std::string::npos) << report;
}

// Whether any pixel of the rectangle differs from the background's colour at (300, 8).
bool ShowsText(const Snapshot& shot, RECT r)
{
    // Any pixel in the rectangle that differs from the background at (300, 8) counts as text.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (shot.At(x, y) != shot.At(300, 8))
                return true;
    return false;
}

TEST_F(IconShowTest, HoverTextsStayAfterTheMouseLeaves)
{
    const TextArray pics({skin.File("icon.bmp"), skin.File("icon.bmp")});
    TextArray text1({"Upper text", "gone"});
    text1.SetNull(1);
    const TextArray text2({"Lower text", ""});
    // With one row: Text1 at (24, 74), 547 x 30; Text2 at (24, 109), 473 x 30.
    const RECT upper{24, 74, 571, 104}, lower{24, 109, 497, 139};
    Run(pics, text1, text2, [&](HWND d) {
        Settle();
        // The upper line already holds text before the pointer has moved, while the lower line is
        // empty.
        EXPECT_TRUE(ShowsText(Snapshot(d), upper)) << "TxtRes line 22";
        EXPECT_FALSE(ShowsText(Snapshot(d), lower));
        // After the pointer passes over icon 0 and then leaves to the background, Text2[0] is
        // still shown.
        PostMessageA(d, WM_MOUSEMOVE, 0, MAKELPARAM(39, 39));
        PostMessageA(d, WM_MOUSEMOVE, 0, MAKELPARAM(300, 8));
        Settle();
        EXPECT_TRUE(ShowsText(Snapshot(d), lower));
        // Over icon 1, the null Text1 entry and the empty Text2 entry clear both lines.
        PostMessageA(d, WM_MOUSEMOVE, 0, MAKELPARAM(86, 39));
        Settle();
        EXPECT_FALSE(ShowsText(Snapshot(d), upper)) << "a null text empties the line";
        EXPECT_FALSE(ShowsText(Snapshot(d), lower));
        Enter(d);
    });
}

TEST_F(IconShowTest, EnterPressesAndClosesWhileEscAndClicksDoNothing)
{
    const TextArray pics({skin.File("icon.bmp")}), texts({"t"});
    EXPECT_EQ(Run(pics, texts, texts,
                  [](HWND d) {
                      // Esc, a click on the icon and a mouse down and up on the button all leave
                      // the dialog open. Only the Enter key down paints the button pressed, and
                      // its key up closes the dialog with 0.
                      PostKey(d, VK_ESCAPE, true);
                      PostKey(d, VK_ESCAPE, false);
                      PostClick(d, 39, 39);
                      PostMouse(d, 539, 124, true, true);
                      PostMouse(d, 539, 124, false, true);
                      PostKey(d, VK_RETURN, true);
                      Settle();
                      ASSERT_TRUE(IsWindowVisible(d));
                      EXPECT_EQ(Snapshot(d).At(539, 124), PressedCell);
                      PostKey(d, VK_RETURN, false);
                  }),
              0);
}

TEST_F(IconShowTest, NoIconsBuildsAndLogsButNeverShows)
{
    const TempFolder empty;  // not even the INI file
    const bool beep = BeepOn();
    const TextArray none({}), texts({});
    const CurseShow record{none.Get(), texts.Get(), texts.Get()};
    // With no icons the call returns 0 and never shows a window, even from a folder without an
    // INI.
    EXPECT_EQ(HOST_EXPORT(_InvokeDialogue06)(host.Handle(), &record, empty.Path().c_str(), 0), 0);
    EXPECT_FALSE(DialogLeft(host.Handle()));
    EXPECT_EQ(BeepOn(), beep);
    const std::vector<int> lines = LoggedLines(ReadLog(), "DLG6");
    ASSERT_GE(lines.size(), 3u) << ReadLog();
    // The first three DLG6 messages must come from these three logged positions, in this order.
    EXPECT_EQ(lines[0], 56);
    EXPECT_EQ(lines[1], 142);
    EXPECT_EQ(lines[2], 149);

    // The sound file's message comes before "WriteErrLog" is read.
    ClearLog();
    // WriteErrLog=0 turns logging off, yet with the sound flag set to 1 the sound file's message
    // is still written, because it is logged before the setting is read.
    WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteErrLog=0\r\n");
    EXPECT_EQ(HOST_EXPORT(_InvokeDialogue06)(host.Handle(), &record, skin.Path(), 1), 0);
    EXPECT_EQ(LoggedLines(ReadLog(), "DLG6"), std::vector<int>{81});
}

TEST_F(IconShowTest, BareSkinLogsTheIconsBeforeTheLimitsAndTheTiling)
{
    const TempFolder bare;
    WriteWholeFile(bare.File("VudoVez1.Ini"), "[Common]\r\n");
    std::vector<std::string> missing;
    for (int i = 0; i < 121; ++i)
        missing.push_back(bare.File("icon" + std::to_string(i) + ".bmp"));
    const TextArray pics(missing), texts(std::vector<std::string>(121, ""));
    const CurseShow record{pics.Get(), texts.Get(), texts.Get()};
    DriveDialog(host.Handle(), Caption,
                [&] { HOST_EXPORT(_InvokeDialogue06)(host.Handle(), &record, bare.Path().c_str(), 0); },
                [](HWND d) { Enter(d); });
    // The expected order is two setup messages, then one for each of the 121 missing icons, then
    // the clamp, the tiling message and a last entry read as 0.
    std::vector<int> expected{142, 149};
    expected.insert(expected.end(), 121, 209);
    expected.insert(expected.end(), {223, 253, 0});
    std::vector<int> lines = LoggedLines(ReadLog(), "DLG6");
    ASSERT_GE(lines.size(), expected.size()) << ReadLog();
    // Messages past the expected ones are dropped, so only the prefix is compared.
    lines.resize(expected.size());
    EXPECT_EQ(lines, expected);
}

}
