/*
 * Holds a picture as a 32-bit top-down DIB section whose pixel memory is reachable directly. A
 * memory device context and a canvas on it are made only when first asked for. Replace swaps in
 * new pixel storage and keeps the context's selection in step. Copies duplicate the pixels, and
 * moves hand over the DIB. Draw blits with GDI, while DrawKeyedOnto copies keyed pixels by hand
 * when the target allows it.
 */
#include "ui/Bitmap.h"

#include <algorithm>
#include <utility>
#include <cstring>
#include <vector>

#include "ui/BmpReader.h"
#include "ui/Error.h"
#include "ui/FileBytes.h"

namespace ui {

namespace {

// Larger pictures are refused rather than allocated.
constexpr long long MaxPixels = 1LL << 26;

GdiHandle<HBITMAP> CreateDib(int width, int height, std::uint32_t** bits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so row y starts at y * width, as the pixel
    // indexing expects. Each pixel is one 32-bit word in the form 0x00RRGGBB.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* data = nullptr;
    GdiHandle<HBITMAP> dib(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &data, nullptr, 0));
    if (!dib)
        throw Error("Out of system resources: cannot create a bitmap of " + std::to_string(width) + " x " +
                    std::to_string(height));
    *bits = static_cast<std::uint32_t*>(data);
    return dib;
}

// Whether drawing on dc lands on the pixel of the same coordinates in the selected bitmap, with at
// most a rectangle for a clip, which is returned (within the bitmap's bounds).
std::optional<RECT> PlainClip(HDC dc, int width, int height)
{
    // Only a context with no mapping, no world transform, no mirrored layout and zero origins maps
    // coordinates straight onto bitmap pixels.
    if (GetMapMode(dc) != MM_TEXT || GetGraphicsMode(dc) != GM_COMPATIBLE || GetLayout(dc) != 0)
        return std::nullopt;
    POINT viewport{}, window{};
    if (!GetViewportOrgEx(dc, &viewport) || !GetWindowOrgEx(dc, &window) || viewport.x || viewport.y || window.x ||
        window.y)
        return std::nullopt;
    RECT clip{};
    const int region = GetClipBox(dc, &clip);
    if (region == NULLREGION)
        return RECT{};
    if (region != SIMPLEREGION)
        return std::nullopt;
    // For example, a clip of (-5, -5, 120, 80) on a 100 x 50 bitmap becomes (0, 0, 100, 50).
    return RECT{std::max(clip.left, 0L), std::max(clip.top, 0L), std::min(clip.right, LONG(width)),
                std::min(clip.bottom, LONG(height))};
}

void CheckSize(long long width, long long height)
{
    // Works in long long, so 65536 x 65536 cannot overflow. The limit of 2^26 pixels is 256 MiB at
    // 4 bytes each. Negative sizes are refused; zero is allowed and gives an empty bitmap.
    if (width < 0 || height < 0 || width * height > MaxPixels)
        throw Error("Bitmap image is not valid");
}

}

Bitmap::Bitmap(int width, int height)
{
    SetSize(width, height);
}

Bitmap::Bitmap(const Bitmap& other) : Graphic()
{
    *this = other;
}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    if (this == &other)
        return *this;
    std::uint32_t* bits = nullptr;
    GdiHandle<HBITMAP> dib;
    // An empty source makes no DIB, and Replace then selects the context's original object back.
    if (other.width_ > 0 && other.height_ > 0) {
        dib = CreateDib(other.width_, other.height_, &bits);
        std::memcpy(bits, other.Bits(), size_t(other.width_) * other.height_ * 4);
    }
    Replace(std::move(dib), bits, other.width_, other.height_);
    transparent_ = other.transparent_;
    transparentColor_ = other.transparentColor_;
    Changed();
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) : Graphic()
{
    *this = std::move(other);
}

Bitmap& Bitmap::operator=(Bitmap&& other)
{
    if (this == &other)
        return *this;
    // The pixels leave other's device context before they change hands.
    other.canvas_.reset();
    // The canvas goes before the context, and both go before the DIB is taken.
    other.dc_.reset();
    Replace(std::move(other.dib_), std::exchange(other.bits_, nullptr), std::exchange(other.width_, 0),
            std::exchange(other.height_, 0));
    transparent_ = other.transparent_;
    transparentColor_ = other.transparentColor_;
    Changed();
    return *this;
}

Bitmap::~Bitmap()
{
    // The canvas goes first. The context's original object is then selected back, so the DIB is no
    // longer selected when the members are destroyed.
    canvas_.reset();
    if (dc_)
        SelectObject(dc_->Get(), dcOriginal_);
}

void Bitmap::Replace(GdiHandle<HBITMAP> dib, std::uint32_t* bits, int width, int height)
{
    if (dc_) {
        HGDIOBJ previous = SelectObject(dc_->Get(), dib ? HGDIOBJ(dib.Get()) : dcOriginal_);
        // If Dc() made the context while there was no DIB, the object first swapped out here is
        // the original one.
        if (!dcOriginal_)
            dcOriginal_ = previous;
    }
    dib_ = std::move(dib);
    bits_ = bits;
    width_ = width;
    height_ = height;
}

void Bitmap::SetSize(int width, int height)
{
    CheckSize(width, height);
    if (width == width_ && height == height_)
        return;
    std::uint32_t* bits = nullptr;
    GdiHandle<HBITMAP> dib;
    if (width > 0 && height > 0) {
        dib = CreateDib(width, height, &bits);
        // New area is white (0x00FFFFFF), and the old pixels stay in the top-left corner, cut to
        // fit. A 4 x 3 bitmap resized to 6 x 2 keeps 2 rows of 4 columns.
        std::fill_n(bits, size_t(width) * height, 0xFFFFFFu);
        const std::uint32_t* old = Bits();
        int rows = std::min(height, height_);
        int columns = std::min(width, width_);
        for (int y = 0; y < rows; ++y)
            std::memcpy(bits + size_t(y) * width, old + size_t(y) * width_, size_t(columns) * 4);
    }
    Replace(std::move(dib), bits, width, height);
    Changed();
}

void Bitmap::LoadFromFile(const std::string& path)
{
    LoadFromBytes(ReadFileBytes(path));
}

void Bitmap::LoadFromBytes(std::span<const std::uint8_t> file)
{
    // Decoding into a temporary leaves this bitmap unchanged if DecodeBmp throws; the transparency
    // settings carry over.
    Bitmap decoded = DecodeBmp(file);
    decoded.transparent_ = transparent_;
    decoded.transparentColor_ = transparentColor_;
    *this = std::move(decoded);
}

HDC Bitmap::Dc() const
{
    if (!dc_) {
        dc_ = std::make_unique<MemoryDc>();
        // The context and `dcOriginal_` are created from a const method, so they are mutable
        // state.
        if (dib_)
            dcOriginal_ = SelectObject(dc_->Get(), dib_.Get());
    }
    return dc_->Get();
}

ui::Canvas& Bitmap::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<ui::Canvas>(Dc(), this);
        // Drawing through the canvas marks the bitmap as changed.
        canvas_->OnChange = [this] { Changed(); };
    }
    return *canvas_;
}

std::uint32_t* Bitmap::Bits()
{
    // GdiFlush makes pending GDI drawing finish before the pixels are read or written directly.
    GdiFlush();
    return bits_;
}

const std::uint32_t* Bitmap::Bits() const
{
    GdiFlush();
    return bits_;
}

Color Bitmap::Pixel(int x, int y) const
{
    // Coordinates outside the bitmap give CLR_INVALID.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Color(CLR_INVALID);
    std::uint32_t p = Bits()[size_t(y) * width_ + x];
    return Color(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
}

void Bitmap::SetTransparent(bool transparent)
{
    if (transparent_ == transparent)
        return;
    transparent_ = transparent;
    Changed();
}

Color Bitmap::TransparentColor() const
{
    if (transparentColor_)
        return *transparentColor_;
    // Without a set colour, the key is the bottom-left pixel; on an empty bitmap Pixel(0, -1)
    // gives CLR_INVALID.
    return Pixel(0, height_ - 1);
}

void Bitmap::SetTransparentColor(Color color)
{
    transparentColor_ = color;
    Changed();
}

void Bitmap::Draw(HDC dc, const Rect& dest) const
{
    if (Empty())
        return;
    if (transparent_) {
        // TransparentBlt stretches the whole bitmap into dest and leaves out pixels of the key
        // colour.
        TransparentBlt(dc, dest.left, dest.top, dest.Width(), dest.Height(), Dc(), 0, 0, width_, height_,
                       ColorToRgb(TransparentColor()));
    } else {
        StretchBlt(dc, dest.left, dest.top, dest.Width(), dest.Height(), Dc(), 0, 0, width_, height_, SRCCOPY);
    }
}

// TransparentBlt makes a work bitmap and a mask and blits four times on every call, which costs far
// more than the copy; unstretched onto another bitmap the pixels are copied here instead.
bool Bitmap::DrawKeyedOnto(Bitmap& target, const Rect& dest) const
{
    // With no transparency, the key is CLR_INVALID. Its high byte fails the next test, as does any
    // key that is not a plain RGB value.
    const COLORREF key = transparent_ && !Empty() ? ColorToRgb(TransparentColor()) : CLR_INVALID;
    // Returns false, having drawn nothing, for a self-target, a size change or an empty target.
    if ((key & 0xFF000000u) || &target == this || dest.Width() != width_ || dest.Height() != height_ ||
        target.Empty())
        return false;
    const std::optional<RECT> clip = PlainClip(target.Dc(), target.width_, target.height_);
    if (!clip)
        return false;
    const std::uint32_t keyPixel =
        std::uint32_t(GetRValue(key)) << 16 | std::uint32_t(GetGValue(key)) << 8 | GetBValue(key);
    const std::uint32_t* source = Bits();
    std::uint32_t* pixels = target.Bits();
    // Only the part of dest inside the clip is written.
    const int left = std::max(dest.left, int(clip->left));
    const int right = std::min(dest.right, int(clip->right));
    for (int y = std::max(dest.top, int(clip->top)); y < std::min(dest.bottom, int(clip->bottom)); ++y) {
        // Source rows are counted from dest.top, so the first drawn row may start partway down the
        // picture.
        const std::uint32_t* from = source + size_t(y - dest.top) * width_;
        std::uint32_t* to = pixels + size_t(y) * target.width_;
        for (int x = left; x < right; ++x) {
            // The top byte is cleared before the pixel is compared with the key and stored.
            const std::uint32_t pixel = from[x - dest.left] & 0xFFFFFFu;
            if (pixel != keyPixel)
                to[x] = pixel;
        }
    }
    return true;
}

}
