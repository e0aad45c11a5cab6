/*
 * Turns icon and metafile files into Graphic objects that own their system handles. An icon is
 * loaded by the system and drawn through its mask, and a metafile is played into the destination
 * rectangle. A metafile's size in screen pixels comes either from the placeable header ahead of a
 * Windows metafile or from the picture frame of an enhanced one, and both are scaled by the
 * screen's pixels per inch. Each picture destroys its handle with itself and clones by copying the
 * handle.
 */
#include "ui/SystemPicture.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "ui/Error.h"
#include "ui/FileBytes.h"

namespace ui {

namespace {

// An icon is drawn through its own mask, so it is always transparent.
class IconPicture : public Graphic {
public:
    explicit IconPicture(HICON icon) : icon_(icon)
    {
        // GetIconInfo hands back new bitmaps that the caller must delete, which is why both are
        // deleted below. If it fails, the size stays 0 by 0.
        ICONINFO info{};
        if (!GetIconInfo(icon_, &info))
            return;
        BITMAP colour{};
        if (info.hbmColor && GetObjectA(info.hbmColor, sizeof colour, &colour)) {
            width_ = colour.bmWidth;
            height_ = colour.bmHeight;
        } else if (info.hbmMask && GetObjectA(info.hbmMask, sizeof colour, &colour)) {
            // A monochrome icon keeps its picture and its mask in one bitmap of twice the height.
            width_ = colour.bmWidth;
            // For example, a 32 by 64 mask gives a 32 by 32 icon.
            height_ = colour.bmHeight / 2;
        }
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        if (info.hbmMask)
            DeleteObject(info.hbmMask);
    }
    ~IconPicture() override { DestroyIcon(icon_); }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(HDC dc, const Rect& dest) const override
    {
        DrawIconEx(dc, dest.left, dest.top, icon_, dest.right - dest.left, dest.bottom - dest.top, 0, nullptr,
                   DI_NORMAL);
    }
    bool Transparent() const override { return true; }
    void SetTransparent(bool) override {}
    std::unique_ptr<Graphic> Clone() const override
    {
        // Each picture destroys its own handle, so a clone needs its own copy of the icon.
        HICON copy = CopyIcon(icon_);
        if (!copy)
            throw Error("Cannot copy an icon");
        return std::make_unique<IconPicture>(copy);
    }

private:
    HICON icon_;
    int width_ = 0;
    int height_ = 0;
};

// A metafile is played into its destination; what it does not paint stays as it was.
class MetafilePicture : public Graphic {
public:
    MetafilePicture(HENHMETAFILE metafile, int width, int height)
        : metafile_(metafile), width_(width), height_(height)
    {
    }
    ~MetafilePicture() override { DeleteEnhMetaFile(metafile_); }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(HDC dc, const Rect& dest) const override
    {
        const RECT rect{dest.left, dest.top, dest.right, dest.bottom};
        PlayEnhMetaFile(dc, metafile_, &rect);
    }
    bool Transparent() const override { return true; }
    void SetTransparent(bool) override {}
    std::unique_ptr<Graphic> Clone() const override
    {
        HENHMETAFILE copy = CopyEnhMetaFileA(metafile_, nullptr);
        if (!copy)
            throw Error("Cannot copy a metafile");
        return std::make_unique<MetafilePicture>(copy, width_, height_);
    }

private:
    HENHMETAFILE metafile_;
    int width_;
    int height_;
};

int ScreenPixelsPerInch()
{
    HDC screen = GetDC(nullptr);
    const int ppi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    // A device that reports no value falls back to 96.
    return ppi > 0 ? ppi : 96;
}

// Takes the metafile over, sized by its picture frame (hundredths of a millimetre) in screen pixels.
std::unique_ptr<Graphic> FramedMetafile(HENHMETAFILE metafile)
{
    ENHMETAHEADER header{};
    // The metafile has already been taken over, so it is deleted here before the throw.
    if (!GetEnhMetaFileHeader(metafile, sizeof header, &header)) {
        DeleteEnhMetaFile(metafile);
        throw Error("Invalid metafile");
    }
    const int ppi = ScreenPixelsPerInch();
    // An inch holds 2540 hundredths of a millimetre, so a frame 2540 wide at 120 pixels per inch
    // gives 120 pixels. MulDiv rounds the result.
    return std::make_unique<MetafilePicture>(metafile, MulDiv(header.rclFrame.right - header.rclFrame.left, ppi, 2540),
                                             MulDiv(header.rclFrame.bottom - header.rclFrame.top, ppi, 2540));
}

// The placeable header that precedes most .wmf files: a key, a bounding box in metafile units
// and the units per inch, then the Windows metafile itself.
constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr size_t PlaceableSize = 22;

int16_t Int16At(const std::vector<unsigned char>& bytes, size_t at)
{
    int16_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::unique_ptr<Graphic> ReadWindowsMetafile(const std::vector<unsigned char>& bytes)
{
    size_t start = 0;
    int width = 0;
    int height = 0;
    uint32_t key = 0;
    // A file shorter than the header leaves key at 0 and is read as a bare Windows metafile.
    if (bytes.size() >= PlaceableSize)
        std::memcpy(&key, bytes.data(), sizeof key);
    if (key == PlaceableKey) {
        // The units per inch are read as unsigned, and 0 would make the scaling below divide by
        // zero.
        const int inch = static_cast<uint16_t>(Int16At(bytes, 14));
        if (inch == 0)
            throw Error("Invalid metafile");
        const int ppi = ScreenPixelsPerInch();
        // The box is right minus left (offsets 10 and 6) and bottom minus top (12 and 8). A box
        // 1440 wide at 1440 units per inch on a 96 pixels per inch screen gives 96 pixels.
        width = MulDiv(Int16At(bytes, 10) - Int16At(bytes, 6), ppi, inch);
        height = MulDiv(Int16At(bytes, 12) - Int16At(bytes, 8), ppi, inch);
        start = PlaceableSize;
    }
    // An empty file, or a header with nothing after it, holds no metafile.
    if (bytes.size() <= start)
        throw Error("Invalid metafile");
    // The pixel size is turned back into hundredths of a millimetre for the conversion: 96 pixels
    // at 96 per inch gives 2540. Without a placeable header no picture is passed, and the size is
    // taken from the frame afterwards.
    METAFILEPICT picture{MM_ANISOTROPIC, MulDiv(width, 2540, ScreenPixelsPerInch()),
                         MulDiv(height, 2540, ScreenPixelsPerInch()), nullptr};
    HENHMETAFILE metafile = SetWinMetaFileBits(UINT(bytes.size() - start), bytes.data() + start, nullptr,
                                               key == PlaceableKey ? &picture : nullptr);
    if (!metafile)
        throw Error("Invalid metafile");
    if (key != PlaceableKey)
        return FramedMetafile(metafile);
    return std::make_unique<MetafilePicture>(metafile, width, height);
}

bool EnhancedSignature(const std::vector<unsigned char>& bytes)
{
    // ENHMETAHEADER: the record type 1 at 0 and " EMF" at 40.
    return bytes.size() >= 44 && bytes[0] == 1 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0 &&
           std::memcmp(bytes.data() + 40, " EMF", 4) == 0;
}

}

std::unique_ptr<Graphic> ReadIconFile(const std::string& path)
{
    HANDLE icon = LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE);
    if (!icon)
        throw Error("Invalid icon image");
    return std::make_unique<IconPicture>(static_cast<HICON>(icon));
}

std::unique_ptr<Graphic> ReadMetafileFile(const std::string& path)
{
    // The content decides, as an .emf may hold a Windows metafile and the other way round.
    const std::vector<unsigned char> bytes = ReadFileBytes(path);
    // Anything without the enhanced signature, a short file included, is tried as a Windows
    // metafile.
    if (!EnhancedSignature(bytes))
        return ReadWindowsMetafile(bytes);
    HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    if (!metafile)
        throw Error("Invalid metafile");
    return FramedMetafile(metafile);
}

}
