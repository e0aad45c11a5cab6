#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "ui/Color.h"

namespace ui {

enum class FontStyle : unsigned { None = 0, Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

constexpr FontStyle operator|(FontStyle a, FontStyle b) { return FontStyle(unsigned(a) | unsigned(b)); }
constexpr bool HasStyle(FontStyle set, FontStyle flag) { return (unsigned(set) & unsigned(flag)) != 0; }

// A font as a value: name, height in pixels (negative: character height), colour and style.
// The GDI font is made on first use and shared by copies until one of them changes.
class Font {
public:
    const std::string& Name() const { return name_; }
    int Height() const { return height_; }
    Color TextColor() const { return color_; }
    FontStyle Style() const { return style_; }
    BYTE Charset() const { return charset_; }

    void SetName(std::string name);
    void SetHeight(int height);
    void SetColor(Color color) { color_ = color; }
    void SetStyle(FontStyle style);
    void SetCharset(BYTE charset);

    HFONT Handle() const;
    bool operator==(const Font& other) const;

private:
    struct Handle_;

    std::string name_ = "MS Sans Serif";
    int height_ = -11;
    Color color_ = Colors::WindowText;
    FontStyle style_ = FontStyle::None;
    BYTE charset_ = DEFAULT_CHARSET;
    mutable std::shared_ptr<Handle_> handle_;
};

}
