#include "ui/SystemPicture.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "ui/Error.h"
#include "ui/FileBytes.h"

namespace ui {

namespace {

class IconPicture : public Graphic {
public:
    explicit IconPicture(HICON icon) : icon_(icon, DestroyIcon)
    {
        ICONINFO info{};
        if (!GetIconInfo(icon, &info))
            throw Error("Invalid icon");
        BITMAP mask{};
        GetObjectA(info.hbmMask, sizeof mask, &mask);
        width_ = mask.bmWidth;
        // A monochrome icon stacks its AND and XOR masks in one bitmap of twice the height.
        height_ = info.hbmColor ? mask.bmHeight : mask.bmHeight / 2;
        DeleteObject(info.hbmMask);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
    }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(HDC dc, const Rect& dest) const override
    {
        DrawIconEx(dc, dest.left, dest.top, icon_.get(), dest.Width(), dest.Height(), 0, nullptr, DI_NORMAL);
    }
    // The mask decides what shows; there is no transparent colour to switch.
    bool Transparent() const override { return true; }
    void SetTransparent(bool) override {}
    std::unique_ptr<Graphic> Clone() const override { return std::make_unique<IconPicture>(*this); }

private:
    // Shared, so that copies of the picture (Clone) draw the same system object.
    std::shared_ptr<std::remove_pointer_t<HICON>> icon_;
    int width_ = 0;
    int height_ = 0;
};

class MetafilePicture : public Graphic {
public:
    MetafilePicture(HENHMETAFILE metafile, int width, int height)
        : metafile_(metafile, DeleteEnhMetaFile), width_(width), height_(height)
    {
    }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(HDC dc, const Rect& dest) const override
    {
        const RECT rect{dest.left, dest.top, dest.right, dest.bottom};
        PlayEnhMetaFile(dc, metafile_.get(), &rect);
    }
    bool Transparent() const override { return true; }
    void SetTransparent(bool) override {}
    std::unique_ptr<Graphic> Clone() const override { return std::make_unique<MetafilePicture>(*this); }

private:
    std::shared_ptr<std::remove_pointer_t<HENHMETAFILE>> metafile_;
    int width_;
    int height_;
};

std::unique_ptr<Graphic> ReadIcon(const std::string& path)
{
    const auto icon = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    if (!icon)
        throw Error("Invalid icon file \"" + path + "\"");
    return std::make_unique<IconPicture>(icon);
}

// The header's frame is in hundredths of a millimetre; the picture's size is the frame at the
// screen's resolution.
std::unique_ptr<Graphic> FromEnhanced(HENHMETAFILE metafile, const std::string& path)
{
    if (!metafile)
        throw Error("Invalid metafile \"" + path + "\"");
    ENHMETAHEADER header{};
    if (!GetEnhMetaFileHeader(metafile, sizeof header, &header)) {
        DeleteEnhMetaFile(metafile);
        throw Error("Invalid metafile \"" + path + "\"");
    }
    const HDC screen = GetDC(nullptr);
    const int dpiX = GetDeviceCaps(screen, LOGPIXELSX);
    const int dpiY = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const int width = MulDiv(header.rclFrame.right - header.rclFrame.left, dpiX, 2540);
    const int height = MulDiv(header.rclFrame.bottom - header.rclFrame.top, dpiY, 2540);
    return std::make_unique<MetafilePicture>(metafile, width, height);
}

// A Windows metafile, with or without the placeable header that gives its bounds and units per inch.
std::unique_ptr<Graphic> ReadWindowsMetafile(const std::string& path)
{
    constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
    constexpr size_t PlaceableSize = 22;
    const std::vector<unsigned char> bytes = ReadFileBytes(path);
    uint32_t key = 0;
    if (bytes.size() >= sizeof key)
        std::memcpy(&key, bytes.data(), sizeof key);
    METAFILEPICT picture{MM_ANISOTROPIC, 0, 0, nullptr};
    size_t start = 0;
    if (key == PlaceableKey) {
        if (bytes.size() < PlaceableSize)
            throw Error("Invalid metafile \"" + path + "\"");
        int16_t box[4];
        uint16_t perInch = 0;
        std::memcpy(box, bytes.data() + 6, sizeof box);
        std::memcpy(&perInch, bytes.data() + 14, sizeof perInch);
        if (perInch == 0)
            throw Error("Invalid metafile \"" + path + "\"");
        picture.xExt = MulDiv(box[2] - box[0], 2540, perInch);
        picture.yExt = MulDiv(box[3] - box[1], 2540, perInch);
        start = PlaceableSize;
    }
    if (bytes.size() <= start)
        throw Error("Invalid metafile \"" + path + "\"");
    return FromEnhanced(SetWinMetaFileBits(UINT(bytes.size() - start), bytes.data() + start, nullptr, &picture), path);
}

}

bool IsSystemPictureExtension(const std::string& ext)
{
    return ext == ".ICO" || ext == ".WMF" || ext == ".EMF";
}

std::unique_ptr<Graphic> ReadSystemPicture(const std::string& path, const std::string& ext)
{
    if (ext == ".ICO")
        return ReadIcon(path);
    if (ext == ".EMF")
        return FromEnhanced(GetEnhMetaFileA(path.c_str()), path);
    if (ext == ".WMF")
        return ReadWindowsMetafile(path);
    throw Error("Unknown picture file extension (" + ext + ")");
}

}
