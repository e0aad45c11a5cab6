#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "ui/Canvas.h"
#include "ui/Color.h"
#include "ui/GdiHandle.h"
#include "ui/Graphic.h"

namespace ui {

// A 32-bit top-down DIB section with a canvas. When transparent, pixels of the transparent colour
// are left out where it is drawn; that colour is the bottom-left pixel's unless one was set.
class Bitmap : public Graphic {
public:
    Bitmap() = default;
    Bitmap(int width, int height);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other);
    Bitmap& operator=(Bitmap&& other);
    ~Bitmap() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // Keeps the pixels that still fit; new ones are white.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }

    // Reads a Windows BMP file, keeping the transparency settings; throws ui::Error when the file
    // is no readable bitmap.
    void LoadFromFile(const std::string& path);
    // The same for a BMP file's bytes already read.
    void LoadFromBytes(std::span<const std::uint8_t> file);

    ui::Canvas& Canvas();
    HBITMAP Handle() const { return dib_.Get(); }

    // Rows top-down, one 0x00RRGGBB word per pixel.
    std::uint32_t* Bits();
    const std::uint32_t* Bits() const;
    // CLR_INVALID (-1) outside the bitmap.
    Color Pixel(int x, int y) const;

    bool Transparent() const override { return transparent_; }
    void SetTransparent(bool transparent) override;
    Color TransparentColor() const;
    void SetTransparentColor(Color color);

    void Draw(HDC dc, const Rect& dest) const override;
    // Draws this transparent bitmap unstretched onto target by copying pixels, where target's
    // device context maps coordinates one to one; false, with nothing drawn, in every other case.
    bool DrawKeyedOnto(Bitmap& target, const Rect& dest) const;
    std::unique_ptr<Graphic> Clone() const override { return std::make_unique<Bitmap>(*this); }
    // A memory device context that holds the bitmap, as a source of blits.
    HDC Dc() const;

private:
    void Replace(GdiHandle<HBITMAP> dib, std::uint32_t* bits, int width, int height);

    int width_ = 0;
    int height_ = 0;
    GdiHandle<HBITMAP> dib_;
    std::uint32_t* bits_ = nullptr;
    mutable std::unique_ptr<MemoryDc> dc_;
    mutable HGDIOBJ dcOriginal_ = nullptr;
    std::unique_ptr<ui::Canvas> canvas_;
    bool transparent_ = false;
    std::optional<Color> transparentColor_;
};

}
