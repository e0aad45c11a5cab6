/*
 * Draws archive pictures onto image controls with an optional transparent key colour, and paints
 * the red cross-hatched error picture. Both draw through the control's canvas. FillRectangle sets
 * pen and brush to one colour so that the outline matches the fill.
 */
#include "foundation/PicturePlacement.h"

#include <cstdlib>
#include <memory>

#include "foundation/PixelColor.h"
#include "ui/Canvas.h"

namespace foundation {

namespace {

void FitTo(ui::Image& image, const ui::Bitmap& picture)
{
    image.SetBounds(image.Left(), image.Top(), picture.Width(), picture.Height());
}

void FillRectangle(ui::Canvas& canvas, ui::Color color, ui::BrushStyle style, int width, int height)
{
    canvas.Pen().color = color;
    canvas.Brush() = {color, style};
    canvas.Rectangle(0, 0, width, height);
}

}

void PlacePicture(ui::Image& image, const ui::Bitmap& picture, int32_t x, int32_t y, bool fit)
{
    if (x < 0 && y < 0) {
        if (fit)
            FitTo(image, picture);
        image.SetPicture(std::make_unique<ui::Bitmap>(picture));
        return;
    }
    if (fit)
        FitTo(image, picture);
    ui::Canvas& canvas = image.Canvas();
    // Drawing the picture at the origin first makes the pixel (x, y) read below one of the
    // picture's own.
    canvas.Draw(0, 0, picture);
    image.SetTransparent(true);
    ui::Bitmap& surface = *image.PictureBitmap();
    const ui::Color key = x >= 0 ? PixelColor(surface, x, y) : ui::Color(y);
    surface.SetTransparentColor(key);
    canvas.Pen().style = ui::PenStyle::Solid;
    // The key colour fills the whole control, so anything the centred picture does not cover turns
    // transparent; a control 100 wide with a picture 60 wide puts the picture at x 20.
    FillRectangle(canvas, key, ui::BrushStyle::Solid, image.Width(), image.Height());
    // A picture larger than its control is shifted right and down by half the excess, as stored
    // skins expect.
    canvas.Draw(std::abs(image.Width() - picture.Width()) / 2, std::abs(image.Height() - picture.Height()) / 2,
                picture);
}

void PaintErrorPicture(ui::Image& image)
{
    ui::Canvas& canvas = image.Canvas();
    const int width = image.Picture()->Width();
    const int height = image.Picture()->Height();
    FillRectangle(canvas, ui::Colors::Red, ui::BrushStyle::Solid, width, height);
    FillRectangle(canvas, ui::Colors::Black, ui::BrushStyle::DiagCross, width, height);
}

}
