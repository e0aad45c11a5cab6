/*
 * Checks how an Image control paints its picture onto a form of known green colour. Each check
 * snapshots the form and probes single pixels at known points. Further tests cover the image's
 * canvas, auto-sizing and a loaded GIF, and two more check canvas brushes and CopyRect on plain
 * bitmaps. The fixture shows a 60 x 60 form and places a 20 x 20 image at (10, 10). The table test
 * rebuilds the image before each case, so no case inherits another's settings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PictureFiles.h"
#include "UiTestSupport.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Error.h"
#include "ui/Image.h"

namespace {

// These values are laid out as 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue.
constexpr ui::Color Ground = 0x00FF00;  // the form's colour, seen through holes
constexpr ui::Color Red = 0x0000FF;
constexpr ui::Color Blue = 0xFF0000;

// 8 x 8, red, with a blue bottom-left pixel (the automatic transparent colour).
ui::Bitmap Picture()
{
    ui::Bitmap bitmap(8, 8);
    bitmap.Canvas().Brush() = {Red, ui::BrushStyle::Solid};
    bitmap.Canvas().FillRect({0, 0, 8, 8});
    bitmap.Canvas().SetPixel(0, 7, Blue);
    return bitmap;
}

struct Probe {
    int x, y;  // in the form; the image lies at (10, 10), 20 x 20
    ui::Color color;
};

struct Case {
    const char* name;
    std::function<void(ui::Image&)> setUp;
    std::vector<Probe> probes;
};

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = uitest::ShownForm(host, 60, 60);
        form->SetColor(Ground);
        image = &form->Add(std::make_unique<ui::Image>());
        image->SetBounds(10, 10, 20, 20);
    }

    // The host is shared by every test.
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    std::unique_ptr<ui::Form> form;
    ui::Image* image = nullptr;
};

TEST_F(ImageTest, PaintsEachPlacementAndTransparencyCase)
{
    // Unscaled, the 8 x 8 picture covers form pixels 10 to 17, and the form shows at (18, 18).
    // Centred, (20 - 8) / 2 = 6 puts it at 16 to 23. Stretched, the blue corner covers the image's
    // bottom-left, reaching (10, 29). Made transparent, its bottom-left blue lets the ground
    // through.
    const Case cases[] = {
        {"top-left, opaque", [](ui::Image& i) { i.AssignPicture(Picture()); },
         {{10, 10, Red}, {10, 17, Blue}, {17, 10, Red}, {18, 18, Ground}}},
        {"centred", [](ui::Image& i) { i.AssignPicture(Picture()); i.SetCenter(true); },
         {{15, 15, Ground}, {16, 16, Red}, {16, 23, Blue}, {24, 24, Ground}}},
        {"stretched", [](ui::Image& i) { i.AssignPicture(Picture()); i.SetStretch(true); },
         {{29, 10, Red}, {10, 29, Blue}, {29, 29, Red}}},
        {"transparent, bottom-left colour",
         [](ui::Image& i) { i.AssignPicture(Picture()); i.SetTransparent(true); },
         {{10, 10, Red}, {10, 17, Ground}}},
        {"transparent, colour set",
         [](ui::Image& i) {
             i.AssignPicture(Picture());
             i.SetTransparent(true);
             // This is set on the bitmap the image now holds, making red the key in place of the
             // bottom-left blue.
             i.PictureBitmap()->SetTransparentColor(Red);
         },
         {{10, 10, Ground}, {17, 17, Ground}, {10, 17, Blue}}},
        // The archive pictures' placement: the surface filled with the key colour, the picture
        // drawn centred, so the fill and the picture's own key-coloured pixels vanish together.
        {"filled with the key colour, picture centred",
         [](ui::Image& i) {
             ui::Bitmap picture = Picture();
             // The canvas of an empty image is a 20 x 20 bitmap, as the next test shows.
             ui::Canvas& canvas = i.Canvas();
             canvas.Draw(0, 0, picture);
             i.SetTransparent(true);
             // The picture drawn at (0, 0) leaves red at the canvas's top-left, and that red
             // becomes the key.
             i.PictureBitmap()->SetTransparentColor(canvas.Pixel(0, 0));
             canvas.Pen().color = Red;
             canvas.Brush() = {Red, ui::BrushStyle::Solid};
             // Filling the whole surface with the key colour wipes out the first draw.
             canvas.Rectangle(0, 0, i.Width(), i.Height());
             // Drawn at (6, 6), the picture's red vanishes along with the fill. Only its blue
             // pixel at (6, 13) remains, which is form pixel (16, 23).
             canvas.Draw(6, 6, picture);
         },
         {{10, 10, Ground}, {16, 16, Ground}, {16, 23, Blue}, {29, 29, Ground}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old image is destroyed and its retired control freed at once, so each case starts
        // from a fresh image at the same bounds.
        form->DestroyControl(*image);
        form->FreeRetired();
        image = &form->Add(std::make_unique<ui::Image>());
        image->SetBounds(10, 10, 20, 20);
        c.setUp(*image);
        ui::Bitmap shot = uitest::Snapshot(*form);
        for (const Probe& p : c.probes)
            EXPECT_EQ(shot.Pixel(p.x, p.y), p.color) << "at " << p.x << "," << p.y;
    }
}

TEST_F(ImageTest, EmptyImageCanvasIsAWhiteBitmapOfTheControlsSize)
{
    // Asking for the canvas of an empty image creates a white bitmap of the control's size.
    ui::Canvas& canvas = image->Canvas();
    ASSERT_NE(image->PictureBitmap(), nullptr);
    EXPECT_EQ(image->PictureBitmap()->Width(), 20);
    EXPECT_EQ(image->PictureBitmap()->Height(), 20);
    EXPECT_EQ(canvas.Pixel(19, 19), ui::Colors::White);
    EXPECT_EQ(uitest::Snapshot(*form).Pixel(29, 29), ui::Colors::White);
}

TEST_F(ImageTest, AutoSizeTakesThePicturesSize)
{
    image->SetAutoSize(true);
    image->AssignPicture(Picture());
    EXPECT_EQ(image->Width(), 8);
    EXPECT_EQ(image->Height(), 8);
    // While AutoSize is on, resizing the held bitmap also resizes the control.
    image->PictureBitmap()->SetSize(12, 5);
    EXPECT_EQ(image->Width(), 12);
    EXPECT_EQ(image->Height(), 5);
}

TEST_F(ImageTest, ImageHoldingAGifHasNoCanvasAndKeepsItsTransparency)
{
    uitest::TempFolder folder;
    std::string path = folder.Path("hole.gif");
    uitest::WriteGif(path, 2, 1, {RGB(255, 0, 0), RGB(0, 0, 0)}, {{0, 1}}, 1, 0);
    image->LoadFromFile(path);
    // An image holding a GIF has no bitmap canvas, so Canvas throws.
    EXPECT_THROW(image->Canvas(), ui::Error);
    ui::Bitmap shot = uitest::Snapshot(*form);
    EXPECT_EQ(shot.Pixel(10, 10), Red);
    // The probes show the GIF's first pixel red and its second transparent, with the form showing
    // through.
    EXPECT_EQ(shot.Pixel(11, 10), Ground);
}

TEST(CanvasTest, HatchBrushLeavesTheBackgroundBetweenItsLines)
{
    // The loaders' error picture: red, then a black diagonal cross hatch over it.
    ui::Bitmap bitmap(16, 16);
    ui::Canvas& canvas = bitmap.Canvas();
    canvas.Pen().color = Red;
    canvas.Brush() = {Red, ui::BrushStyle::Solid};
    // The pen draws the outline, so the border pixels end up black, such as (0, 0) and (15, 8) on
    // the right edge.
    canvas.Rectangle(0, 0, 16, 16);
    canvas.Pen().color = ui::Colors::Black;
    canvas.Brush() = {ui::Colors::Black, ui::BrushStyle::DiagCross};
    canvas.Rectangle(0, 0, 16, 16);

    EXPECT_EQ(bitmap.Pixel(0, 0), ui::Colors::Black);
    EXPECT_EQ(bitmap.Pixel(15, 8), ui::Colors::Black);
    int red = 0, black = 0;
    // Inside the border each pixel is either a hatch line or the red left between lines. The total
    // of 14 x 14 shows that no other colour, such as white, got in.
    for (int y = 1; y < 15; ++y) {
        for (int x = 1; x < 15; ++x) {
            ui::Color c = bitmap.Pixel(x, y);
            red += c == Red;
            black += c == ui::Colors::Black;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(black, 0);
    EXPECT_EQ(red + black, 14 * 14);
}

TEST(CanvasTest, ClearBrushOutlinesAndCopyRectStretches)
{
    ui::Bitmap source(2, 1);
    source.Canvas().SetPixel(0, 0, Red);
    source.Canvas().SetPixel(1, 0, Blue);

    ui::Bitmap target(8, 8);
    ui::Canvas& canvas = target.Canvas();
    // With a clear brush only the pen's outline is drawn, and the inside keeps the bitmap's white.
    canvas.Brush().style = ui::BrushStyle::Clear;
    canvas.Pen().color = Blue;
    canvas.Rectangle(0, 0, 8, 8);
    EXPECT_EQ(target.Pixel(7, 7), Blue);
    EXPECT_EQ(target.Pixel(4, 4), ui::Colors::White);

    // The 2 x 1 source is stretched over 4 x 2, so each source pixel covers 2 x 2: red at x 2 to
    // 3, blue at x 4 to 5. Pixel x 6 lies past the destination.
    canvas.CopyRect({2, 2, 6, 4}, source.Canvas(), {0, 0, 2, 1});
    EXPECT_EQ(target.Pixel(2, 2), Red);
    EXPECT_EQ(target.Pixel(3, 3), Red);
    EXPECT_EQ(target.Pixel(5, 3), Blue);
    EXPECT_EQ(target.Pixel(6, 3), ui::Colors::White);
}

}
