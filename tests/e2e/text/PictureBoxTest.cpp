// The picture box driven as a host drives it: sizes and places measured on the screen, the clip
// or picture chosen by the path's extension, the loader's texts in the log, the keys, the report.
#include <gtest/gtest.h>

#include <thread>

#include "DialogHarness.h"
#include "HostLibrary.h"
#include "WindowDriver.h"
#include "fixtures/AviWriter.h"

namespace {

using namespace e2e;

// Every test builds an Intro from a path and a cicling value and opens the box on it through the
// Dialogue07 export. Most tests first write a BMP or AVI file into the skin directory. The result
// is judged by exact colours in a snapshot: one colour for the picture, two for the clip frames,
// and the harness's cell colours for the button. The log is cleared in SetUp and again for each
// case, so log finds see only the current call. BadRecordOrClipEndsInTheReport uses
// FailureReportOf instead of DriveDialog, because its call ends in a report and not in a shown
// box.
constexpr char Caption[] = "Vorn: Dialogue07";
// The colours differ from each other and from the cell colours, so Find can locate each area by an
// exact pixel match.
constexpr COLORREF PictureColour = RGB(250, 220, 0);
constexpr COLORREF ClipColour = RGB(0, 120, 250);
constexpr COLORREF SecondClipColour = RGB(250, 0, 200);

// A clip of frames of those colours, each with a one-pixel border in the corner colour, which the
// animation control shows transparent.
void WriteClip(const std::string& path, int width, int height, std::vector<uint32_t> colours, int framesPerSecond = 10)
{
    const fixtures::Bytes bytes = fixtures::AviFile({width, height, framesPerSecond, std::move(colours), 1});
    WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

uint32_t Rgb(COLORREF c)
{
    // COLORREF keeps red in its low byte, while AviFile takes 0xRRGGBB, so the channels are
    // repacked. For example, ClipColour RGB(0, 120, 250) becomes 0x0078FA.
    return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

class PictureBoxTest : public testing::Test {
protected:
    void SetUp() override { ClearLog(); }

    // Opens the box on the record and hands the dialog to drive once it shows.
    void Open(const char* path, int8_t cicling, const std::function<void(HWND)>& drive)
    {
        const Intro intro{path, cicling};
        DriveDialog(host.Handle(), Caption,
                    [&] { HOST_EXPORT(_InvokeDialogue07)(host.Handle(), &intro, skin.Path(), 0); }, drive);
    }

    HostWindow host;
    TestSkin skin;
};

// Waits for the first paint, looks, then closes the box with Enter.
void LookAndClose(HWND dialog, const std::function<void(const Snapshot&)>& look)
{
    std::this_thread::sleep_for(300ms);
    look(Snapshot(dialog));
    PressKey(dialog, VK_RETURN);
}

TEST_F(PictureBoxTest, WindowFitsThePictureWithinTheLimits)
{
    const struct {
        int width, height;
        SIZE client;
        RECT picture;  // as it shows: cut by the window's edges and the button
        POINT button;
        bool clamped;
    } cases[] = {
        {100, 80, {148, 168}, {24, 24, 124, 104}, {42, 114}, false},
        {20, 20, {128, 128}, {24, 24, 44, 44}, {32, 74}, false},
        {1000, 700, {800, 600}, {24, 24, 800, 600}, {368, 546}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ClearLog();
        // The same path is rewritten for each case, so each open loads only that case's picture.
        const std::string path = skin.File("picture.bmp");
        WriteBmpFile(path, c.width, c.height, [](int, int) { return PictureColour; });
        Open(path.c_str(), 0, [&](HWND dialog) {
            LookAndClose(dialog, [&](const Snapshot& shot) {
                EXPECT_EQ(shot.Width(), c.client.cx);
                EXPECT_EQ(shot.Height(), c.client.cy);
                const RECT picture = shot.Find(PictureColour);
                EXPECT_EQ(picture.left, c.picture.left);
                EXPECT_EQ(picture.top, c.picture.top);
                EXPECT_EQ(picture.right, c.picture.right);
                EXPECT_EQ(picture.bottom, c.picture.bottom);
                const RECT button = shot.Find(NormalCell);
                EXPECT_EQ(button.left, c.button.x);
                EXPECT_EQ(button.top, c.button.y);
                EXPECT_EQ(button.right - button.left, 64);
                EXPECT_EQ(button.bottom - button.top, 30);
            });
        });
        const std::string log = ReadLog();
        // 788 is 700 + 88 and 1048 is 1000 + 48, the unclamped size of the 1000 x 700 picture.
        // Only that case logs these two entries.
        const bool height = log.find("<DLG7; InvokeDialogue07; line 124>\tWindow height = 788, maximum value = 600.") !=
                            std::string::npos;
        const bool width = log.find("<DLG7; InvokeDialogue07; line 132>\tWindow width = 1048, maximum value = 800.") !=
                           std::string::npos;
        EXPECT_EQ(height, c.clamped) << log;
        EXPECT_EQ(width, c.clamped) << log;
        if (c.clamped) {
            // When the size is clamped, the height entry is logged before the width entry.
            EXPECT_LT(log.find("Window height"), log.find("Window width")) << "height first";
        }
    }
}

TEST_F(PictureBoxTest, ExtensionChoosesClipOrPicture)
{
    // A directory named like a clip means that in "x.avi\\e" the ".avi" belongs to a directory,
    // not to the file name. That case expects no clip, so only the file name's own extension
    // counts.
    CreateDirectoryA(skin.File("x.avi").c_str(), nullptr);
    const struct {
        const char* name;
        bool clipBytes;
        bool clip;
        SIZE client;
    } cases[] = {
        {"a.avi", true, true, {320, 148}},
        {"b.AVI", true, true, {320, 148}},
        {"c.Avi", true, true, {320, 148}},
        {"d.avi.bmp", false, false, {148, 168}},
        // Clips by their bytes, pictures by their names: the loader leaves them out silently.
        {"x.avi\\e", true, false, {128, 128}},
        {"f", true, false, {128, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = skin.File(c.name);
        // A 272 x 60 clip gives 320 x 148, that is 272 + 48 by 60 + 88.
        if (c.clipBytes)
            WriteClip(path, 272, 60, {Rgb(ClipColour)});
        else
            WriteBmpFile(path, 100, 80, [](int, int) { return PictureColour; });
        Open(path.c_str(), 0, [&](HWND dialog) {
            const HWND animation = FindWindowExA(dialog, nullptr, "SysAnimate32", nullptr);
            // The animation control must be there and visible exactly for the cases taken as
            // clips.
            EXPECT_EQ(animation && IsWindowVisible(animation), c.clip);
            LookAndClose(dialog, [&](const Snapshot& shot) {
                EXPECT_EQ(shot.Width(), c.client.cx);
                EXPECT_EQ(shot.Height(), c.client.cy);
                if (c.clip) {
                    // The frame's border shows the control's background.
                    const RECT clip = shot.Find(ClipColour);
                    // The frame stands at (24, 24), and its one-pixel border shows the background,
                    // so the clip colour starts one pixel in on each side.
                    EXPECT_EQ(clip.left, 25);
                    EXPECT_EQ(clip.top, 25);
                    EXPECT_EQ(clip.right, 24 + 271);
                    EXPECT_EQ(clip.bottom, 24 + 59);
                }
            });
        });
    }
    // The whole run, including the files that were not taken as clips, leaves no loader entry in
    // the log.
    EXPECT_EQ(ReadLog().find("LoadImageA"), std::string::npos) << ReadLog();
}

TEST_F(PictureBoxTest, ClipRepeatsWithoutEndForAnyNonZeroCicling)
{
    const std::string path = skin.File("two.avi");
    // Two frames at 5 frames per second take 0.4 s per play.
    WriteClip(path, 40, 40, {Rgb(ClipColour), Rgb(SecondClipColour)}, 5);
    // -1 sits beside 1 so that a negative cicling is checked as well as a positive one.
    for (const int8_t cicling : {int8_t(0), int8_t(1), int8_t(-1)}) {
        SCOPED_TRACE(int(cicling));
        Open(path.c_str(), cicling, [&](HWND dialog) {
            // A single play ends on its last frame within 0.4 s; a loop shows both frames again.
            std::this_thread::sleep_for(800ms);
            bool first = false, second = false;
            // Twelve samples 50 ms apart span more than one 0.4 s play, so a looping clip shows
            // its first frame again within them.
            for (int sample = 0; sample < 12; ++sample) {
                // The clip stands centred in the 80 x 40 area at (24, 24).
                const COLORREF centre = Snapshot(dialog).At(64, 44);
                first = first || centre == ClipColour;
                second = second || centre == SecondClipColour;
                std::this_thread::sleep_for(50ms);
            }
            // The second frame shows either way: a single play stops on it, and a loop passes
            // through it.
            EXPECT_TRUE(second);
            EXPECT_EQ(first, cicling != 0);
            PressKey(dialog, VK_RETURN);
        });
    }
}

TEST_F(PictureBoxTest, PictureNotLoadedLogsTheLoadersTextAndShowsTheButtonAlone)
{
    const struct {
        const char* path;
        std::string logged;
    } cases[] = {
        {"NONE", "<Utils; LoadImageA; line 681>\tFile \"NONE\" not found."},
        {"", "<Utils; LoadImageA; line 685>\tFile \"\" is empty."},
        {nullptr, "<Utils; LoadImageA; line 685>\tFile \"\" is empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path ? c.path : "null");
        ClearLog();
        Open(c.path, 0, [&](HWND dialog) {
            LookAndClose(dialog, [&](const Snapshot& shot) {
                EXPECT_EQ(shot.Width(), 128);
                EXPECT_EQ(shot.Height(), 128);
                const RECT button = shot.Find(NormalCell);
                // With nothing shown, the box is the smallest one, so the (cx - 64) / 2 and cy -
                // 54 rule places the button at (32, 74).
                EXPECT_EQ(button.left, 32);
                EXPECT_EQ(button.top, 74);
            });
        });
        // The tab before and the CRLF after make the find match only a whole log entry.
        EXPECT_NE(ReadLog().find("\t" + c.logged + "\r\n"), std::string::npos) << ReadLog();
    }
}

TEST_F(PictureBoxTest, EnterShowsThePressedCellWhileHeldAndClosesOnRelease)
{
    Open("NONE", 0, [&](HWND dialog) {
        std::this_thread::sleep_for(300ms);
        PostKey(dialog, VK_ESCAPE, true);
        PostKey(dialog, VK_ESCAPE, false);
        PostKey(dialog, VK_RETURN, true);
        std::this_thread::sleep_for(300ms);
        const Snapshot held(dialog);
        // (64, 89) is the centre of the 64 x 30 button at (32, 74).
        EXPECT_EQ(held.At(32 + 32, 74 + 15), PressedCell);
        // A right edge of 0 is read here as no normal cell being found.
        EXPECT_EQ(held.Find(NormalCell).right, 0) << "the normal cell is gone";
        EXPECT_TRUE(IsWindowVisible(dialog)) << "Esc and a held Enter leave it open";
        PostKey(dialog, VK_RETURN, false);
    });
}

TEST_F(PictureBoxTest, BadRecordOrClipEndsInTheReport)
{
    const std::string broken = skin.File("broken.avi");
    WriteWholeFile(broken, "RIFF....AVI not really");
    // The -3 must come back unchanged in the dump as "Cicling=-3".
    const Intro brokenClip{broken.c_str(), -3};
    const struct {
        const Intro* intro;
        std::string exception;
        std::string dump;
    } cases[] = {
        {nullptr, "Access violation", "Intro:\r\n{AVIBMPPath=ERROR!,\r\n Cicling=ERROR!}\r\n"},
        {&brokenClip, "Cannot open AVI\", ExceptAddr", "Intro:\r\n{AVIBMPPath=\"" + broken + "\",\r\n Cicling=-3}\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exception);
        ClearLog();
        const std::string report =
            FailureReportOf([&] { HOST_EXPORT(_InvokeDialogue07)(host.Handle(), c.intro, skin.Path(), 255); });
        EXPECT_EQ(report.rfind("<DLG7; InvokeDialogue07; line 243>\r\n", 0), 0u) << report;
        EXPECT_NE(report.find("\r\nException: \"" + c.exception), std::string::npos) << report;
        EXPECT_NE(report.find(",\r\nResDir: \"" + std::string(skin.Path()) + "\",\r\nPlaysnd: -1,\r\n" + c.dump +
                              "SEND THIS MESSAGE OR FILE"),
                  std::string::npos)
            << report;
        // The whole report text is also written to the log.
        EXPECT_NE(ReadLog().find(report), std::string::npos);
        // After the report the form must no longer be a child of the host window.
        EXPECT_EQ(FindWindowExA(host.Handle(), nullptr, "VudoVez1.Form", Caption), nullptr) << "the form is gone";
    }
}

}
