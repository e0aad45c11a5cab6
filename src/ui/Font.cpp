/*
 * Builds the GDI font for a Font value lazily. Each setter that changes the face drops the shared
 * handle, and Handle() makes a new one from the current name, height, style and charset on its
 * next call. Copies share the handle through shared_ptr, so a setter on one copy detaches only
 * that copy. The GDI object is deleted when the last sharer lets go. Colour is not part of the GDI
 * font, so SetColor keeps the handle.
 */
#include "ui/Font.h"

#include <cstring>

#include "ui/GdiHandle.h"

namespace ui {

namespace {

const char* const DefaultFace = "MS Sans Serif";

}

struct Font::Handle_ {
    GdiHandle<HFONT> font;
};

void Font::SetName(std::string name)
{
    name_ = std::move(name);
    handle_.reset();
}

void Font::SetHeight(int height)
{
    height_ = height;
    handle_.reset();
}

void Font::SetStyle(FontStyle style)
{
    style_ = style;
    handle_.reset();
}

void Font::SetCharset(BYTE charset)
{
    charset_ = charset;
    handle_.reset();
}

HFONT Font::Handle() const
{
    if (!handle_) {
        LOGFONTA lf{};
        lf.lfHeight = height_;
        lf.lfWeight = HasStyle(style_, FontStyle::Bold) ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = HasStyle(style_, FontStyle::Italic);
        lf.lfUnderline = HasStyle(style_, FontStyle::Underline);
        lf.lfStrikeOut = HasStyle(style_, FontStyle::StrikeOut);
        lf.lfCharSet = charset_;
        lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
        lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        lf.lfQuality = DEFAULT_QUALITY;
        lf.lfPitchAndFamily = DEFAULT_PITCH;
        // Stored form descriptions name the toolkit's default face "Default".
        const char* face = _stricmp(name_.c_str(), "Default") == 0 ? DefaultFace : name_.c_str();
        // Copies at most LF_FACESIZE-1 characters into the zero-filled LOGFONT, so the face name
        // stays terminated and a longer name is cut short.
        std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
        handle_ = std::make_shared<Handle_>();
        handle_->font.Reset(CreateFontIndirectA(&lf));
    }
    return handle_->font.Get();
}

bool Font::operator==(const Font& other) const
{
    return name_ == other.name_ && height_ == other.height_ && color_ == other.color_ &&
           style_ == other.style_ && charset_ == other.charset_;
}

}
