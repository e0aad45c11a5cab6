/*
 * Checks that ui::Image picks a reader for a file by its extension alone, in any letter case. It
 * then either holds a picture whose size and pixels match what was written, or throws ui::Error
 * and keeps the picture it had. Each fixture test writes its files into a temporary folder and
 * loads them into one Image on a shown 100 x 100 form. Pixels are read back from the picture's
 * bitmap, or from a snapshot of the form where the picture is not a plain bitmap. A last test
 * waits for an animated GIF to step on a timer while messages are pumped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "PictureFiles.h"
#include "UiTestSupport.h"
#include "e2e/MetafileFiles.h"
#include "fixtures/IcoFile.h"
#include "ui/Bitmap.h"
#include "ui/Error.h"
#include "ui/GifImage.h"
#include "ui/Image.h"
#include "ui/JpegReader.h"

namespace {

// Fills columns 0 to 7 red and column 8 onward blue, whatever the row. A 16-wide picture is
// therefore half red and half blue, and x = 0 and x = 15 each sit well inside one colour.
COLORREF LeftRedRightBlue(int x, int)
{
    return x < 8 ? RGB(255, 0, 0) : RGB(0, 0, 255);
}

// Lets each channel differ by up to 12 for lossy or system-drawn pictures. For example, a red
// channel of 247 against 255 passes, and 240 fails.
bool Near(ui::Color actual, COLORREF expected)
{
    auto close = [](int a, int b) { return std::abs(a - b) <= 12; };
    return close(GetRValue(actual), GetRValue(expected)) && close(GetGValue(actual), GetGValue(expected)) &&
           close(GetBValue(actual), GetBValue(expected));
}

// Members are set up in declaration order, so the form exists before the image is added to it.
// Each test gets a fresh form and image.
class PictureFileTest : public ::testing::Test {
protected:
    uitest::TempFolder folder;
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    std::unique_ptr<ui::Form> form = uitest::ShownForm(host, 100, 100);
    ui::Image& image = form->Add(std::make_unique<ui::Image>());
};

TEST_F(PictureFileTest, LoadsBmpJpegAndGifByTheirExtension)
{
    folder.Write("a.BMP", uitest::BmpFile(16, 4, LeftRedRightBlue));
    uitest::WriteJpeg(folder.Path("a.Jpeg"), 16, 8, LeftRedRightBlue);
    // With palette red and blue, the six indices fill the 3 x 2 picture row by row: red, red,
    // blue, then blue, blue, red. These are the three pixels checked below.
    uitest::WriteGif(folder.Path("a.gif"), 3, 2, {RGB(255, 0, 0), RGB(0, 0, 255)}, {{0, 0, 1, 1, 1, 0}}, -1, 0);

    image.LoadFromFile(folder.Path("a.BMP"));
    ui::Bitmap* bitmap = image.PictureBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Width(), 16);
    EXPECT_EQ(bitmap->Height(), 4);
    EXPECT_EQ(bitmap->Pixel(0, 3), RGB(255, 0, 0));
    EXPECT_EQ(bitmap->Pixel(15, 0), RGB(0, 0, 255));

    image.LoadFromFile(folder.Path("a.Jpeg"));
    bitmap = image.PictureBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Width(), 16);
    EXPECT_EQ(bitmap->Height(), 8);
    // JPEG is lossy, so pixels away from the colour edge at x = 8 are compared with Near rather
    // than exactly.
    EXPECT_TRUE(Near(bitmap->Pixel(1, 1), RGB(255, 0, 0)));
    EXPECT_TRUE(Near(bitmap->Pixel(14, 6), RGB(0, 0, 255)));

    image.LoadFromFile(folder.Path("a.gif"));
    // A GIF is held as a GifImage, not a bitmap. Its pixels are therefore read from a snapshot of
    // the form once the image is sized to 3 x 2.
    ASSERT_NE(dynamic_cast<const ui::GifImage*>(image.Picture()), nullptr);
    image.SetBounds(0, 0, 3, 2);
    ui::Bitmap shot = uitest::Snapshot(*form);
    EXPECT_EQ(shot.Pixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(shot.Pixel(2, 0), RGB(0, 0, 255));
    EXPECT_EQ(shot.Pixel(2, 1), RGB(255, 0, 0));
}

// Icons and both kinds of metafile load through the system's own readers, by their extension, and
// paint what they hold.
TEST_F(PictureFileTest, LoadsIconsAndMetafilesByTheirExtension)
{
    // Every icon pixel gets the same value, and the case table below expects that value to paint
    // red.
    const fixtures::Bytes icon = fixtures::IcoFile(16, [](int, int) { return 0xFFFF0000u; });
    folder.Write("a.Ico", std::string(icon.begin(), icon.end()));
    e2e::WriteWmf(folder.Path("a.wmf"), 40, 20, RGB(0, 0, 255));
    e2e::WriteEmf(folder.Path("a.EMF"), 40, 20, RGB(0, 255, 0));
    const struct {
        const char* name;
        int width, height;
        COLORREF colour;
    } cases[] = {
        {"a.Ico", 16, 16, RGB(255, 0, 0)},
        {"a.wmf", 40, 20, RGB(0, 0, 255)},
        {"a.EMF", 40, 20, RGB(0, 255, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image.LoadFromFile(folder.Path(c.name));
        ASSERT_NE(image.Picture(), nullptr);
        // The sizes read back may be off by one pixel from those written.
        EXPECT_NEAR(image.Picture()->Width(), c.width, 1);
        EXPECT_NEAR(image.Picture()->Height(), c.height, 1);
        image.SetBounds(0, 0, c.width, c.height);
        const ui::Bitmap shot = uitest::Snapshot(*form);
        // Samples the centre, for example (20, 10) for the 40 x 20 metafiles, and prints the
        // actual colour in hex on failure.
        EXPECT_TRUE(Near(shot.Pixel(c.width / 2, c.height / 2), c.colour)) << std::hex << shot.Pixel(c.width / 2, c.height / 2);
        // A copy owns its own handle: the image may drop the first.
        const std::unique_ptr<ui::Graphic> copy = image.Picture()->Clone();
        // The copy's width can still be read after the image drops its own graphic.
        image.ClearPicture();
        EXPECT_NEAR(copy->Width(), c.width, 1);
    }
}

// One rule for the control and the picture loader: the last dot of the file's name, where a "/"
// ends the folder part as a "\\" or ":" does.
TEST(PictureFileExt, IsTheFileNamesLastDotOnInUpperCase)
{
    const struct {
        const char* path;
        const char* extension;
    } cases[] = {
        {"a.Bmp", ".BMP"},          {"C:\\p\\d.avi.jpeg", ".JPEG"}, {"dir/a.gif", ".GIF"},
        {"C:x.Jpg", ".JPG"},        {"x.bmp/e", ""},                {"x.bmp\\e", ""},
        {"C:\\a.b:c", ""},          {"noext", ""},                  {"", ""},
        {"trailing.", "."},
    };
    // The last dot counts: "C:\\p\\d.avi.jpeg" gives ".JPEG". A dot before a "/", "\\" or ":"
    // gives nothing, as in "x.bmp/e". A name ending in a dot gives ".".
    for (const auto& c : cases)
        EXPECT_EQ(ui::UpperPictureExt(c.path), c.extension) << c.path;
}

TEST_F(PictureFileTest, DamagedOrUnknownFilesRaiseAndLeaveThePicture)
{
    folder.Write("good.bmp", uitest::BmpFile(2, 2, LeftRedRightBlue));
    image.LoadFromFile(folder.Path("good.bmp"));
    const ui::Graphic* before = image.Picture();

    // The first 80 bytes of a 64 x 64 bitmap make a header with the pixel data cut off.
    std::string header = uitest::BmpFile(64, 64, LeftRedRightBlue).substr(0, 80);
    folder.Write("cut.bmp", header);
    folder.Write("bad.jpg", "\xFF\xD8\xFF\xE0 not really a jpeg");
    folder.Write("empty.jpg", "");
    folder.Write("bad.gif", "GIF89a\x10\x00");
    folder.Write("a.png", "whatever");
    folder.Write("bad.ico", "\0\0\1\0\1\0 not really an icon");
    folder.Write("bad.emf", "not really a metafile");
    for (const char* name : {"cut.bmp", "bad.jpg", "empty.jpg", "bad.gif", "a.png", "missing.gif", "bad.ico",
                             "bad.emf", "missing.wmf"}) {
        SCOPED_TRACE(name);
        // The names cover cut or junk contents, an empty file, an extension with no reader
        // (".png") and files that do not exist.
        EXPECT_THROW(image.LoadFromFile(folder.Path(name)), ui::Error);
        // The same pointer shows the failed load left the earlier picture in place.
        EXPECT_EQ(image.Picture(), before);
    }
}

TEST_F(PictureFileTest, AnimatedGifStepsOnATimerOfTheFormsThread)
{
    // Two frames of 1 x 1, 30 ms each: red, then blue.
    uitest::WriteGif(folder.Path("anim.gif"), 1, 1, {RGB(255, 0, 0), RGB(0, 0, 255)}, {{0}, {1}}, -1, 3);
    image.LoadFromFile(folder.Path("anim.gif"));
    image.SetBounds(0, 0, 1, 1);
    auto* gif = dynamic_cast<const ui::GifImage*>(image.Picture());
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->FrameCount(), 2);
    // GIF delays are counted in hundredths of a second, so the 3 passed to WriteGif reads back as
    // 30 ms.
    EXPECT_EQ(gif->FrameDelay(), 30u);
    EXPECT_EQ(uitest::Snapshot(*form).Pixel(0, 0), RGB(255, 0, 0));

    DWORD start = GetTickCount();
    // The frame can only advance while messages are pumped. The 2000 ms limit turns a timer that
    // never fires into a failure rather than a hang, and the unsigned subtraction of tick counts
    // stays correct across a wrap.
    while (gif->CurrentFrame() == 0 && GetTickCount() - start < 2000)
        uitest::Pump(5);
    EXPECT_EQ(gif->CurrentFrame(), 1);
    EXPECT_EQ(uitest::Snapshot(*form).Pixel(0, 0), RGB(0, 0, 255));
}

}
