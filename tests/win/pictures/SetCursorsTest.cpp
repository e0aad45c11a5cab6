/*
 * Tests foundation::SetCursors, which fills the screen's cursor slots -2 and -3 from a skin
 * folder's cursor files. It falls back to the library's own CUR1 and CUR2 resources or the system
 * arrow, gives the form's child controls cursor -2, and sets the screen cursor to -3. CursorFile
 * builds a one-image cursor in memory, and SetWriteTime sets a file's write time so the
 * reload-on-change rule can be tested.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/OwnModule.h"
#include "SkinFolder.h"
#include "foundation/SkinHelpers.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Screen.h"
#include "UiTestSupport.h"

namespace {

// A 32 x 32 two-colour cursor file, its hot spot at (hotX, 0).
std::string CursorFile(uint16_t hotX)
{
    std::string bytes;
    const auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char((value >> (8 * i)) & 0xFF);
    };
    // A 40-byte header, two 4-byte palette entries, then 32 rows of 4 bytes each for the colour
    // plane and for the mask: 40 + 8 + 128 + 128 = 304.
    constexpr uint32_t ImageSize = 40 + 8 + 128 + 128;
    put(0, 2), put(2, 2), put(1, 2);  // a cursor file of one image
    // The directory entry gives 32 x 32, two colours, the hot spot (hotX, 0), the image size, and
    // offset 22, which is the 6-byte file header plus this 16-byte entry.
    put(32, 1), put(32, 1), put(2, 1), put(0, 1), put(hotX, 2), put(0, 2), put(ImageSize, 4), put(22, 4);
    // The bitmap header's height of 64 counts colour plane and mask together: one plane, one bit
    // per pixel, no compression, 256 bytes of pixels.
    put(40, 4), put(32, 4), put(64, 4), put(1, 2), put(1, 2), put(0, 4), put(256, 4);  // colour and mask
    put(0, 4), put(0, 4), put(2, 4), put(0, 4);
    put(0x000000, 4), put(0xFFFFFF, 4);
    // The first 16 stored colour rows are all ones and the rest zeros; the all-zero mask leaves
    // every pixel opaque.
    for (int row = 0; row < 32; ++row)
        put(row < 16 ? 0xFFFFFFFFu : 0u, 4);
    for (int row = 0; row < 32; ++row)
        put(0, 4);
    return bytes;
}

void SetWriteTime(const std::string& path, uint64_t ticks)
{
    const HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    // FILETIME takes the 64-bit tick count as its low and high 32-bit halves.
    const FILETIME time{DWORD(ticks), DWORD(ticks >> 32)};
    SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
}

class SetCursorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = uitest::ShownForm(uitest::HostWindow::Shared(), 100, 100);
        image = &form->Add(std::make_unique<ui::Image>());
        panel = &form->Add(std::make_unique<ui::Panel>());
        label = &panel->Add(std::make_unique<ui::Label>());
    }

    // Restores screen cursor 0, so one test's -3 does not carry into the next.
    void TearDown() override { screen.SetCursor(0); }

    ui::Screen& screen = ui::Screen::Instance();
    uitest::TempFolder skin;
    std::unique_ptr<ui::Form> form;
    ui::Image* image = nullptr;
    ui::Panel* panel = nullptr;
    ui::Label* label = nullptr;
};

TEST_F(SetCursorsTest, WithoutCursorFilesTheLibrarysOwnAreInstalled)
{
    foundation::SetCursors(-2, -3, screen, *form, skin.Path("none"));
    EXPECT_EQ(screen.CursorHandle(-2), LoadCursorA(foundation::OwnModule(), "CUR1"));
    EXPECT_EQ(screen.CursorHandle(-3), LoadCursorA(foundation::OwnModule(), "CUR2"));
    EXPECT_NE(screen.CursorHandle(-2), nullptr);
    EXPECT_NE(screen.CursorHandle(-3), nullptr);
    // The screen takes the second argument and the form's children the first, while the form
    // itself keeps -1.
    EXPECT_EQ(screen.Cursor(), -3);
    EXPECT_EQ(form->Cursor(), -1);
    EXPECT_EQ(image->Cursor(), -2);
    EXPECT_EQ(panel->Cursor(), -2);
    EXPECT_EQ(label->Cursor(), -2);
}

TEST_F(SetCursorsTest, AnUnreadableCursorFileLeavesItsSlotToTheDefault)
{
    skin.Write("ArrowCur.cur", "no cursor");
    foundation::SetCursors(-2, -3, screen, *form, picturetest::SkinFolder(skin));
    // The unreadable file gives the system arrow, not CUR1, while slot -3 still gets CUR2.
    EXPECT_EQ(screen.CursorHandle(-2), LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(screen.CursorHandle(-3), LoadCursorA(foundation::OwnModule(), "CUR2"));
    EXPECT_EQ(screen.Cursor(), -3);
}

// A dialog's cursor file is read at its first call and again only once the file has changed; one
// written just now, or an unreadable one, is read again at every call.
TEST_F(SetCursorsTest, ACursorFileIsLoadedAgainOnlyOnceItChanges)
{
    const std::string folder = picturetest::SkinFolder(skin);
    const std::string file = skin.Path("ArrowCur.cur");
    const HCURSOR library = LoadCursorA(foundation::OwnModule(), "CUR1");
    const HCURSOR system = LoadCursorA(nullptr, IDC_ARROW);
    skin.Write("ArrowCur.cur", CursorFile(0));
    SetWriteTime(file, 129000000000000000ull);  // settled long ago
    foundation::SetCursors(-2, -3, screen, *form, folder);
    const HCURSOR first = screen.CursorHandle(-2);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(first, library);
    EXPECT_NE(first, system);

    foundation::SetCursors(-2, -3, screen, *form, folder);
    EXPECT_EQ(screen.CursorHandle(-2), first) << "an unchanged file is not loaded again";

    // A later write time marks the file as changed.
    SetWriteTime(file, 130000000000000000ull);
    foundation::SetCursors(-2, -3, screen, *form, folder);
    const HCURSOR second = screen.CursorHandle(-2);
    EXPECT_NE(second, first) << "a file written again is loaded again";
    EXPECT_NE(second, system);

    skin.Write("ArrowCur.cur", "no cursor");
    for (int call = 0; call < 2; ++call) {
        foundation::SetCursors(-2, -3, screen, *form, folder);
        EXPECT_EQ(screen.CursorHandle(-2), system) << call;
    }
    // CursorFile(3) differs only in its hot spot. Its write time is now, so it counts as written
    // just now.
    skin.Write("ArrowCur.cur", CursorFile(3));
    foundation::SetCursors(-2, -3, screen, *form, folder);
    const HCURSOR mended = screen.CursorHandle(-2);
    EXPECT_NE(mended, system) << "a mended file is loaded";
    foundation::SetCursors(-2, -3, screen, *form, folder);
    EXPECT_NE(screen.CursorHandle(-2), mended) << "a file written just now is loaded at every call";

    DeleteFileA(file.c_str());
    foundation::SetCursors(-2, -3, screen, *form, folder);
    // With the file gone, the slot returns to the library's CUR1.
    EXPECT_EQ(screen.CursorHandle(-2), library);
}

}
