/*
 * Loads enhanced or older Windows metafiles into an enhanced-metafile handle owned by one
 * MetafileGraphic. Both loaders end in Sized, which rejects a null handle and turns the frame into
 * screen pixels. Older files may begin with a 22-byte placeable header whose frame and units per
 * inch set the picture's extent before conversion. Clone copies the handle so each object deletes
 * only its own.
 */
#include "ui/MetafileGraphic.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "ui/Error.h"
#include "ui/FileBytes.h"

namespace ui {

namespace {

// The header some programs put in front of a Windows metafile: its frame in units per inch.
#pragma pack(push, 2)
struct PlaceableHeader {
    uint32_t key;
    uint16_t handle;
    int16_t left, top, right, bottom;
    uint16_t unitsPerInch;
    uint32_t reserved;
    uint16_t checksum;
};
#pragma pack(pop)
// The packing of 2 keeps the fields at their file offsets, so a plain memcpy from the file bytes
// fills the struct.
static_assert(sizeof(PlaceableHeader) == 22);

constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr int HimetricPerInch = 2540;

int ScreenPixelsPerInch()
{
    const HDC screen = GetDC(nullptr);
    const int ppi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    // Falls back to 96 when the device reports no usable value.
    return ppi > 0 ? ppi : 96;
}

}

MetafileGraphic::MetafileGraphic(HENHMETAFILE metafile, int width, int height)
    : metafile_(metafile), width_(width), height_(height)
{
}

MetafileGraphic::~MetafileGraphic()
{
    DeleteEnhMetaFile(metafile_);
}

std::unique_ptr<MetafileGraphic> MetafileGraphic::Sized(HENHMETAFILE metafile, const std::string& path)
{
    if (!metafile)
        throw Error("Cannot read the metafile \"" + path + "\"");
    ENHMETAHEADER header{};
    // The frame is in 0.01 mm units: 2540 of them make one inch, so a frame 2540 wide at 96 ppi
    // gives a width of 96 pixels.
    GetEnhMetaFileHeader(metafile, sizeof header, &header);
    const int ppi = ScreenPixelsPerInch();
    const int width = MulDiv(header.rclFrame.right - header.rclFrame.left, ppi, HimetricPerInch);
    const int height = MulDiv(header.rclFrame.bottom - header.rclFrame.top, ppi, HimetricPerInch);
    // Negative sizes from an inverted frame are clamped to 0.
    return std::unique_ptr<MetafileGraphic>(new MetafileGraphic(metafile, width > 0 ? width : 0, height > 0 ? height : 0));
}

std::unique_ptr<MetafileGraphic> MetafileGraphic::FromEnhancedFile(const std::string& path)
{
    return Sized(GetEnhMetaFileA(path.c_str()), path);
}

std::unique_ptr<MetafileGraphic> MetafileGraphic::FromWindowsFile(const std::string& path)
{
    const std::vector<unsigned char> bytes = ReadFileBytes(path);
    PlaceableHeader placeable{};
    // A file shorter than the header leaves the struct zeroed, so the key check below sends it
    // down the bare-metafile path.
    if (bytes.size() >= sizeof placeable)
        std::memcpy(&placeable, bytes.data(), sizeof placeable);
    if (placeable.key != PlaceableKey || placeable.unitsPerInch == 0) {
        // A bare metafile: the system sizes it for the reference screen.
        return Sized(SetWinMetaFileBits(UINT(bytes.size()), bytes.data(), nullptr, nullptr), path);
    }
    const int units = placeable.unitsPerInch;
    METAFILEPICT picture{};
    picture.mm = MM_ANISOTROPIC;
    // Converts the frame into 0.01 mm for MM_ANISOTROPIC; for example a width of 1440 at 1440
    // units per inch gives 2540.
    picture.xExt = MulDiv(placeable.right - placeable.left, HimetricPerInch, units);
    picture.yExt = MulDiv(placeable.bottom - placeable.top, HimetricPerInch, units);
    // The metafile records start right after the header, so the header's bytes are skipped.
    const HENHMETAFILE metafile = SetWinMetaFileBits(UINT(bytes.size() - sizeof placeable),
                                                     bytes.data() + sizeof placeable, nullptr, &picture);
    return Sized(metafile, path);
}

void MetafileGraphic::Draw(HDC dc, const Rect& dest) const
{
    const RECT rect{dest.left, dest.top, dest.right, dest.bottom};
    PlayEnhMetaFile(dc, metafile_, &rect);
}

std::unique_ptr<Graphic> MetafileGraphic::Clone() const
{
    // A separate copy lets the clone and the original each delete their own handle in their
    // destructors.
    const HENHMETAFILE copy = CopyEnhMetaFileA(metafile_, nullptr);
    if (!copy)
        throw Error("Cannot copy a metafile");
    return std::unique_ptr<Graphic>(new MetafileGraphic(copy, width_, height_));
}

}
