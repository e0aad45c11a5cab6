// Icons and metafiles as picture files: each at its own size, drawn centred in its control, an
// icon's open mask showing what lies behind; a file the system cannot decode raises.
#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "e2e/MetafileFiles.h"
#include "fixtures/IcoFile.h"
#include "ui/Bitmap.h"
#include "ui/Error.h"
#include "ui/Image.h"

namespace {

constexpr COLORREF Colour = RGB(10, 200, 120);

uint32_t Argb(COLORREF c)
{
    // COLORREF keeps red in its low byte, so the channels are reordered into 0xAARRGGBB with full
    // alpha. RGB(10, 200, 120) becomes 0xFF0AC878.
    return 0xFF000000u | uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

class IconPictureTest : public ::testing::Test {
protected:
    uitest::TempFolder folder;
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    // Members are built in declaration order: the form is shown on the shared host, then the image
    // is added to it.
    std::unique_ptr<ui::Form> form = uitest::ShownForm(host, 100, 100);
    ui::Image& image = form->Add(std::make_unique<ui::Image>());
};

TEST_F(IconPictureTest, EachKindKeepsItsOwnSizeAndShowsCentred)
{
    // Apart from column 0, every pixel is opaque Colour, so any drawn pixel outside that column
    // shows Colour.
    const auto icon = [&](const char* name, int size) {
        // The left column is open in the mask.
        const fixtures::Bytes bytes = fixtures::IcoFile(size, [](int x, int) { return x == 0 ? 0u : Argb(Colour); });
        folder.Write(name, std::string(bytes.begin(), bytes.end()));
    };
    const struct {
        const char* name;
        std::function<void(const std::string&)> write;
        SIZE size;
    } cases[] = {
        {"a.ico", [&](const std::string&) { icon("a.ico", 32); }, {32, 32}},
        {"b.ICO", [&](const std::string&) { icon("b.ICO", 16); }, {16, 16}},
        {"c.wmf", [](const std::string& path) { e2e::WriteWmf(path, 40, 30, Colour); }, {40, 30}},
        {"d.Emf", [](const std::string& path) { e2e::WriteEmf(path, 20, 24, Colour); }, {20, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.write(folder.Path(c.name));
        image.SetBounds(0, 0, 44, 44);
        image.SetCenter(true);
        image.LoadFromFile(folder.Path(c.name));
        ASSERT_NE(image.Picture(), nullptr);
        EXPECT_EQ(image.Picture()->Width(), c.size.cx);
        EXPECT_EQ(image.Picture()->Height(), c.size.cy);
        uitest::Pump(50);
        const ui::Bitmap shot = uitest::Snapshot(*form);
        // The centring offset halves the space left in the 44-pixel square. A 16-pixel icon gives
        // (44 - 16) / 2 = 14 and spans 14 to 29, and a 40 by 30 metafile starts at 2, 7. The point
        // 22, 22 lies inside for all four sizes, and left - 1 lies just outside.
        const int left = (44 - c.size.cx) / 2, top = (44 - c.size.cy) / 2;
        EXPECT_EQ(shot.Pixel(22, 22), Colour);
        EXPECT_EQ(shot.Pixel(left + c.size.cx - 1, top + c.size.cy - 1), Colour);
        EXPECT_NE(shot.Pixel(left - 1, top), Colour) << "nothing beyond the picture's own size";
        // Only the two icon cases have a mask; the name is checked in both spellings, ico and ICO.
        if (std::string(c.name).find("ico") != std::string::npos || std::string(c.name).find("ICO") != std::string::npos) {
            // The point (left, top + 2) lies in the open column 0, so it must match (0, 0), which
            // lies outside every picture.
            EXPECT_EQ(shot.Pixel(left, top + 2), shot.Pixel(0, 0)) << "the open mask shows the background";
        }
    }
}

TEST_F(IconPictureTest, FileTheSystemCannotDecodeRaises)
{
    // Three files hold 64 filler bytes, short.wmf holds only four fixed bytes, and map.pcx has an
    // extension outside the kinds shown above. Each load must throw ui::Error.
    for (const char* name : {"bad.ico", "bad.wmf", "bad.emf", "short.wmf", "map.pcx"}) {
        SCOPED_TRACE(name);
        folder.Write(name, std::string(name).starts_with("short") ? std::string("\xD7\xCD\xC6\x9A", 4)
                                                                    : std::string(64, 'x'));
        EXPECT_THROW(image.LoadFromFile(folder.Path(name)), ui::Error);
    }
}

}
