#include "ui/IconGraphic.h"

#include "ui/Error.h"
#include "ui/GdiHandle.h"

namespace ui {

std::unique_ptr<IconGraphic> IconGraphic::FromFile(const std::string& path)
{
    // Size 0 with LR_DEFAULTSIZE off: the icon's own first image at its own size.
    const HANDLE icon = LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE);
    if (!icon)
        throw Error("Cannot read the icon file \"" + path + "\"");
    return std::unique_ptr<IconGraphic>(new IconGraphic(static_cast<HICON>(icon)));
}

IconGraphic::IconGraphic(HICON icon) : icon_(icon)
{
    ICONINFO info{};
    if (GetIconInfo(icon_, &info)) {
        // The info's bitmaps are copies the caller owns.
        GdiHandle<HBITMAP> mask(info.hbmMask);
        GdiHandle<HBITMAP> colour(info.hbmColor);
        BITMAP bitmap{};
        if (GetObjectA(info.hbmMask, sizeof bitmap, &bitmap)) {
            width_ = bitmap.bmWidth;
            // A mask without a colour bitmap holds the AND and XOR masks one above the other.
            height_ = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;
        }
    }
}

IconGraphic::~IconGraphic()
{
    DestroyIcon(icon_);
}

void IconGraphic::Draw(HDC dc, const Rect& dest) const
{
    DrawIconEx(dc, dest.left, dest.top, icon_, dest.right - dest.left, dest.bottom - dest.top, 0, nullptr, DI_NORMAL);
}

std::unique_ptr<Graphic> IconGraphic::Clone() const
{
    const HICON copy = CopyIcon(icon_);
    if (!copy)
        throw Error("Cannot copy an icon");
    return std::unique_ptr<Graphic>(new IconGraphic(copy));
}

}
