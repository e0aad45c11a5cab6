#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "SkinFolder.h"
#include "foundation/PictureBatch.h"
#include "foundation/SkinHelpers.h"
#include "ui/Error.h"
#include "ui/Bitmap.h"
#include "ui/Image.h"
#include "PictureFiles.h"
#include "UiTestSupport.h"

namespace {

constexpr COLORREF Marker = RGB(255, 255, 255);  // each piece's top-left pixel
constexpr COLORREF Key = RGB(255, 0, 255);       // each piece's pixel (20, 20)
constexpr COLORREF TileColor = RGB(10, 20, 30);
constexpr COLORREF FallbackFill = RGB(0x68, 0x3F, 0x06);

// A piece of one colour, with the marker at its top-left and the key colour at (20, 20).
std::string Piece(int size, COLORREF color)
{
    return uitest::BmpFile(size, size, [=](int x, int y) {
        return x == 0 && y == 0 ? Marker : x == 20 && y == 20 ? Key : color;
    });
}

struct Placed {
    int x, y;
    COLORREF color;  // the pixel right and below the marker
    auto operator<=>(const Placed&) const = default;
};

// Log lines of the form ":::>>>" TAB time TAB version TAB message; the messages.
std::vector<std::string> LogMessages(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> messages;
    std::string line;
    while (std::getline(in, line)) {
        size_t at = 0;
        for (int tab = 0; tab < 3 && at != std::string::npos; ++tab)
            at = line.find('\t', at + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        messages.push_back(at == std::string::npos ? line : line.substr(at + 1));
    }
    return messages;
}

std::string Missing(int line, const std::string& path)
{
    return "<Utils; BGTiling; line " + std::to_string(line) + ">\tFile \"" + path + "\" not found.";
}

class BGTilingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        image = std::make_unique<ui::Image>();
        image->SetBounds(0, 0, 400, 300);
    }

    // Every marker on the painted picture, with the colour beside it.
    std::vector<Placed> Markers()
    {
        const ui::Bitmap& painted = *image->PictureBitmap();
        std::vector<Placed> found;
        for (int y = 0; y < painted.Height(); ++y)
            for (int x = 0; x < painted.Width(); ++x)
                if (COLORREF(painted.Pixel(x, y)) == Marker)
                    found.push_back({x, y, COLORREF(painted.Pixel(x + 1, y + 1))});
        std::sort(found.begin(), found.end());
        return found;
    }

    std::string Log() const { return skin.Path("errors.log"); }

    uitest::TempFolder skin;
    std::unique_ptr<ui::Image> image;
};

TEST_F(BGTilingTest, BorderPiecesLieOnTheGridOf400By300)
{
    const struct {
        const char* name;
        COLORREF color;
    } pieces[] = {
        {"BGD.bmp", RGB(1, 0, 0)},  {"BGT.bmp", RGB(2, 0, 0)},  {"BGL.bmp", RGB(3, 0, 0)},
        {"BGR.bmp", RGB(4, 0, 0)},  {"BGLT.bmp", RGB(5, 0, 0)}, {"BGRT.bmp", RGB(6, 0, 0)},
        {"BGRD.bmp", RGB(7, 0, 0)}, {"BGLD.bmp", RGB(8, 0, 0)},
    };
    for (const auto& p : pieces)
        skin.Write(p.name, Piece(64, p.color));
    skin.Write("BG1.bmp", uitest::BmpFile(64, 64, [](int, int) { return TileColor; }));

    foundation::BGTiling(1, "BG1.bmp", 0, Log(), *image, picturetest::SkinFolder(skin));

    std::vector<Placed> expected;
    for (int x : {64, 128, 192, 256, 320}) {
        expected.push_back({x, 236, pieces[0].color});
        expected.push_back({x, 0, pieces[1].color});
    }
    for (int y : {64, 128, 172}) {
        expected.push_back({0, y, pieces[2].color});
        expected.push_back({336, y, pieces[3].color});
    }
    expected.push_back({0, 0, pieces[4].color});
    expected.push_back({336, 0, pieces[5].color});
    expected.push_back({336, 236, pieces[6].color});
    expected.push_back({0, 236, pieces[7].color});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Markers(), expected);
    // The key colour is left out; the tile shows through there.
    EXPECT_EQ(COLORREF(image->PictureBitmap()->Pixel(20, 20)), TileColor);
    EXPECT_EQ(COLORREF(image->PictureBitmap()->Pixel(200, 150)), TileColor);
    EXPECT_FALSE(std::ifstream(Log()).good());
}

TEST_F(BGTilingTest, TileRepeatsOverTheWholeControl)
{
    skin.Write("BG1.bmp", Piece(50, TileColor));
    image->SetBounds(0, 0, 120, 120);
    foundation::BGTiling(1, "BG1.bmp", 2, Log(), *image, picturetest::SkinFolder(skin));

    std::vector<Placed> expected;
    for (int x : {0, 50, 100})
        for (int y : {0, 50, 100})
            expected.push_back({x, y, TileColor});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Markers(), expected);
    // Drawn opaque: the key pixel stays.
    EXPECT_EQ(COLORREF(image->PictureBitmap()->Pixel(70, 70)), Key);
}

TEST_F(BGTilingTest, EveryFileMissingLogsNineLinesAndPaintsTheFallbackTile)
{
    const std::string folder = skin.Path("none");
    foundation::BGTiling(1, "BG1.bmp", 0, Log(), *image, folder);
    const int lines[] = {107, 123, 131, 139, 148, 157, 164, 172, 180};
    const char* files[] = {"BG1.bmp",  "BGD.bmp",  "BGT.bmp",  "BGL.bmp", "BGR.bmp",
                           "BGLT.bmp", "BGRT.bmp", "BGRD.bmp", "BGLD.bmp"};
    std::vector<std::string> expected;
    for (int i = 0; i < 9; ++i)
        expected.push_back(Missing(lines[i], folder + "\\" + files[i]));
    EXPECT_EQ(LogMessages(Log()), expected);

    const ui::Bitmap painted = *image->PictureBitmap();
    const auto at = [&](int x, int y) { return COLORREF(painted.Pixel(x, y)); };
    EXPECT_EQ(at(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(at(16, 5), RGB(0, 0, 0));
    EXPECT_EQ(at(5, 16), RGB(0, 0, 0));
    EXPECT_EQ(at(5, 5), FallbackFill);
    EXPECT_EQ(at(15, 15), FallbackFill);
    // The bottom edge's copies of the tile start at y = 236, off the tile's own 16-pixel grid.
    EXPECT_EQ(at(70, 236), RGB(0, 0, 0));
    EXPECT_EQ(at(70, 237), FallbackFill);

    // Without the log switch: nothing written, the same picture.
    DeleteFileA(Log().c_str());
    image = std::make_unique<ui::Image>();
    image->SetBounds(0, 0, 400, 300);
    foundation::BGTiling(0, "BG1.bmp", 0, Log(), *image, folder);
    EXPECT_FALSE(std::ifstream(Log()).good());
    const ui::Bitmap again = *image->PictureBitmap();
    EXPECT_TRUE(std::equal(painted.Bits(), painted.Bits() + 400 * 300, again.Bits()));
}

TEST_F(BGTilingTest, ModeChoosesTheBorderFiles)
{
    const std::string folder = skin.Path("none");
    const struct {
        int mode;
        std::vector<std::string> files;
    } cases[] = {
        {0, {"BG1.bmp", "BGD.bmp", "BGT.bmp", "BGL.bmp", "BGR.bmp", "BGLT.bmp", "BGRT.bmp", "BGRD.bmp", "BGLD.bmp"}},
        {1, {"BG1.bmp", "BGD=.bmp", "BGT.bmp", "BGL.bmp", "BGR.bmp", "BGLT.bmp", "BGRT.bmp", "BGRD=.bmp", "BGLD=.bmp"}},
        {2, {"BG1.bmp"}},
        {7, {"BG1.bmp"}},
    };
    for (const auto& c : cases) {
        DeleteFileA(Log().c_str());
        foundation::BGTiling(1, "BG1.bmp", c.mode, Log(), *image, folder);
        std::vector<std::string> sought;
        for (const std::string& message : LogMessages(Log())) {
            const size_t name = message.rfind('\\') + 1;
            sought.push_back(message.substr(name, message.rfind('"') - name));
        }
        EXPECT_EQ(sought, c.files) << "mode " << c.mode;
    }
}

// Within a batch the skin files are read once; what is painted and logged stays as without one.
TEST_F(BGTilingTest, BatchGivesTheSamePicturesAndLogLinesForEachControl)
{
    skin.Write("BG1.bmp", uitest::BmpFile(64, 64, [](int, int) { return TileColor; }));
    skin.Write("BGD.bmp", Piece(64, RGB(1, 0, 0)));
    skin.Write("BGLT.bmp", Piece(64, RGB(5, 0, 0)));
    const std::string folder = picturetest::SkinFolder(skin);
    const auto tiled = [&] {
        auto control = std::make_unique<ui::Image>();
        control->SetBounds(0, 0, 400, 300);
        foundation::BGTiling(1, "BG1.bmp", 0, Log(), *control, folder);
        const ui::Bitmap& painted = *control->PictureBitmap();
        return std::vector<uint32_t>(painted.Bits(), painted.Bits() + 400 * 300);
    };
    const std::vector<uint32_t> alone = tiled();
    const std::vector<std::string> aloneLines = LogMessages(Log());
    ASSERT_EQ(aloneLines.size(), 6u);
    DeleteFileA(Log().c_str());
    {
        const foundation::PictureBatch batch;
        EXPECT_EQ(tiled(), alone);
        // A piece that appears meanwhile is found: a missing file is sought again.
        skin.Write("BGRD.bmp", Piece(64, RGB(7, 0, 0)));
        EXPECT_NE(tiled(), alone);
        std::vector<std::string> twice = aloneLines;
        twice.insert(twice.end(), aloneLines.begin(), aloneLines.end());
        twice.erase(twice.end() - 2);  // the BGRD.bmp line of the second control
        EXPECT_EQ(LogMessages(Log()), twice);
        // A file that is no bitmap raises for every control, kept or not.
        skin.Write("BGT.bmp", "not a bitmap");
        EXPECT_THROW(tiled(), ui::Error);
        EXPECT_THROW(tiled(), ui::Error);
    }
    // Once the batch has gone, the files are read anew.
    skin.Write("BGT.bmp", Piece(64, RGB(2, 0, 0)));
    skin.Write("BG1.bmp", uitest::BmpFile(64, 64, [](int, int) { return RGB(9, 9, 9); }));
    EXPECT_EQ(tiled()[200 * 400 + 200], 0x090909u);
}

// Between calls a skin file is read again only once it has changed: a file unchanged since it was
// read is painted even while another program holds it shut; one written just now, or gone, is
// taken as it is now.
TEST_F(BGTilingTest, ASkinFileUnchangedSinceAnEarlierCallIsNotReadAgain)
{
    const std::string folder = picturetest::SkinFolder(skin);
    const std::string tile = skin.Path("BG1.bmp");
    const auto write = [&](COLORREF colour) {
        skin.Write("BG1.bmp", uitest::BmpFile(64, 64, [=](int, int) { return colour; }));
    };
    const auto tiledCentre = [&] {
        const foundation::PictureBatch batch;  // each call's own, as a dialog's build has
        auto control = std::make_unique<ui::Image>();
        control->SetBounds(0, 0, 400, 300);
        foundation::BGTiling(1, "BG1.bmp", 2, Log(), *control, folder);
        return COLORREF(control->PictureBitmap()->Pixel(200, 150));
    };
    write(RGB(1, 2, 3));
    const HANDLE file = CreateFileA(tile.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    const FILETIME longAgo{0x2D2C8000, 0x01D5B9B6};  // a day of 2020
    SetFileTime(file, nullptr, nullptr, &longAgo);
    CloseHandle(file);
    EXPECT_EQ(tiledCentre(), RGB(1, 2, 3));
    {
        const HANDLE shut = CreateFileA(tile.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(shut, INVALID_HANDLE_VALUE);
        EXPECT_EQ(tiledCentre(), RGB(1, 2, 3)) << "read again although unchanged";
        {
            // Any picture file a build loads comes the same way.
            const foundation::PictureBatch batch;
            ui::Image picture;
            picture.LoadFromFile(tile);
            EXPECT_EQ(COLORREF(picture.PictureBitmap()->Pixel(5, 5)), RGB(1, 2, 3));
        }
        // Outside a build a file is read as it is now: held shut, it cannot be.
        ui::Image outside;
        EXPECT_THROW(outside.LoadFromFile(tile), ui::Error);
        CloseHandle(shut);
    }
    // Written now, twice within the file system's clock step: each call sees what is there.
    write(RGB(4, 5, 6));
    EXPECT_EQ(tiledCentre(), RGB(4, 5, 6));
    write(RGB(7, 8, 9));
    EXPECT_EQ(tiledCentre(), RGB(7, 8, 9));
    DeleteFileA(tile.c_str());
    DeleteFileA(Log().c_str());
    foundation::BGTiling(0, "BG1.bmp", 2, Log(), *image, skin.Path("none"));
    EXPECT_EQ(tiledCentre(), COLORREF(image->PictureBitmap()->Pixel(200, 150))) << "the fallback tile";
    EXPECT_EQ(LogMessages(Log()), std::vector<std::string>{Missing(107, tile)});
}

}
