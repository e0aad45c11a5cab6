/*
 * Tests foundation::LoadImageA and ExtractPCX against archives built in memory and written into a
 * temporary game installation. They check the exact error texts, the red error picture, where a
 * picture lands inside its control, which transparent key it gets, and that temporary BMP files in
 * the system temp folder are removed. Each fixture writes k7sprite.lod and broken.lod, puts a 10 x
 * 6 Image named Image1 on a shown form, and names its reader LOD1; the error texts quote both
 * names. BatchedLoadTest compares loads inside a PictureBatch with loads alone, and one threaded
 * test has concurrent loads share one picture's temporary name.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <barrier>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GameInstall.h"
#include "fixtures/ByteWriter.h"
#include "fixtures/DefBuilder.h"
#include "fixtures/LodBuilder.h"
#include "fixtures/PcxEntry.h"
#include "foundation/PictureBatch.h"
#include "foundation/ArchivePicture.h"
#include "foundation/ArchiveReader.h"
#include "foundation/PictureLoader.h"
#include "ui/Bitmap.h"
#include "ui/Error.h"
#include "ui/Image.h"
#include "PictureFiles.h"
#include "UiTestSupport.h"

namespace {

using fixtures::Bytes;
using picturetest::PaletteColor;

// Red fills the error picture and is the transparent key for the fields "-1;255". Black draws the
// error picture's outline and hatching.
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Black = RGB(0, 0, 0);

// 4 x 2: index 1 at the top-left, 3 at the bottom-right, 2 elsewhere.
Bytes SmallPcx()
{
    return fixtures::PcxEntry::Indexed8(4, 2, {1, 2, 2, 2, 2, 2, 2, 3}, fixtures::PcxEntry::TestPalette());
}

// Seven one-colour frames of 3 x 2, frame n in index n.
Bytes SevenFrameDef()
{
    std::vector<fixtures::DefFrameSpec> frames;
    for (uint8_t n = 1; n <= 7; ++n)
        frames.push_back({0, 0, 0, 0, 0, Bytes(6, n)});
    return fixtures::DefBuilder(0, 3, 2).Palette(fixtures::PcxEntry::TestPalette()).Group(frames).Build();
}

// Entries whose extraction fails (data offset past the file's end) or whose conversion leaves no
// BMP (a PCX shorter than its pixels).
Bytes BrokenArchive()
{
    Bytes shortPcx = SmallPcx();
    // With 1000 in its first 32-bit field, this entry no longer holds all its pixels. The loader
    // then reports its temporary BMP path as not found.
    fixtures::ByteWriter::PutU32(shortPcx, 0, 1000);
    Bytes lod = fixtures::LodBuilder()
                    .Add("far.pcx", SmallPcx())
                    .Add("far.def", SevenFrameDef())
                    .Add("short.pcx", shortPcx)
                    .Build();
    // Entries 0 and 1 (far.pcx and far.def) get a data offset far past the file's end, so
    // extracting them fails. Entry 2, short.pcx, keeps its offset and is extracted.
    fixtures::ByteWriter::PutU32(lod, fixtures::LodBuilder::OffsetField(0), 0x7FFFFFF0);
    fixtures::ByteWriter::PutU32(lod, fixtures::LodBuilder::OffsetField(1), 0x7FFFFFF0);
    return lod;
}

std::string SystemTempFolder()
{
    // GetTempPathA returns a path ending in a backslash, which the expected texts rely on when
    // they append file names directly.
    char folder[MAX_PATH + 1] = {};
    GetTempPathA(sizeof folder, folder);
    return folder;
}

class LoadImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The entry named "a:b/c.pcx" holds a colon and a slash, which TempFileNameKeepsItsFolder
        // uses.
        game.WriteArchive("k7sprite.lod",
                          fixtures::LodBuilder()
                              .Add("a.pcx", SmallPcx())
                              .Add("a.def", SevenFrameDef())
                              .Add("a:b/c.pcx", SmallPcx())
                              .Build());
        game.WriteArchive("broken.lod", BrokenArchive());
        form = uitest::ShownForm(host, 100, 100);
        // The error texts quote these two names, as in "ExtractPCX(LOD1, Image1, ...)".
        reader.SetName("LOD1");
        image = &form->Add(std::make_unique<ui::Image>());
        image->SetName("Image1");
        // 10 x 6 is larger than the 4 x 2 PCX, so a placed picture leaves a border: (10 - 4) / 2 =
        // 3 and (6 - 2) / 2 = 2 put its top-left at (3, 2).
        image->SetBounds(0, 0, 10, 6);
    }

    COLORREF At(int x, int y) { return COLORREF(image->PictureBitmap()->Pixel(x, y)); }
    // Scans the picture's own size rather than the control's, which can differ (a 10-wide control
    // can hold a 4-wide picture).
    int Count(COLORREF color)
    {
        int count = 0;
        for (int y = 0; y < image->Picture()->Height(); ++y)
            for (int x = 0; x < image->Picture()->Width(); ++x)
                count += At(x, y) == color;
        return count;
    }

    uitest::HostWindow& host = uitest::HostWindow::Shared();
    // Members are destroyed in reverse order, so form and reader go before the install removes the
    // registry key.
    picturetest::GameInstall game;
    foundation::ArchiveReader reader;
    std::unique_ptr<ui::Form> form;
    ui::Image* image = nullptr;
};

TEST_F(LoadImageTest, ErrorTextsNameTheirLineAndWhatFailed)
{
    const std::string data = game.AppPath() + "\\Data\\";
    const std::string temp = SystemTempFolder();
    // Every archive failure is nested: LoadImageA's line-651 prefix, then the extractor's own line
    // and message. Only the empty and not-found cases come from LoadImageA itself.
    const std::string pcx = "<Utils; LoadImageA; line 651>\t<Utils; ExtractPCX; line ";
    const std::string def = "<Utils; LoadImageA; line 651>\t<Utils; ExtractDEF; line ";
    // The cases show several rules. The "[LODPCX]" prefix is matched case-sensitively, so
    // "[lodpcx]..." is sought as a plain file. A PCX spec needs four fields without spaces, and a
    // DEF frame may not be negative. Archives are sought under the install's Data folder. The
    // temporary BMP is named from archive, entry and the third field, so "-" gives
    // "$k7sprite.lod-a.pcx--$.bmp".
    const struct {
        std::string spec;
        std::string text;
    } cases[] = {
        {"", "<Utils; LoadImageA; line 685>\tFile \"\" is empty."},
        {"NONE", "<Utils; LoadImageA; line 681>\tFile \"NONE\" not found."},
        {"[lodpcx]k7sprite.lod;a.pcx;0;0", "<Utils; LoadImageA; line 681>\tFile \"[lodpcx]k7sprite.lod;a.pcx;0;0\" not found."},
        {"[LODPCX]", pcx + "351>\tIncorrect syntax: \"\"."},
        {"[LODPCX]k7sprite.lod;a.pcx;0", pcx + "351>\tIncorrect syntax: \"k7sprite.lod;a.pcx;0\"."},
        {"[LODPCX]k7sprite.lod;a.pcx; 0;0", pcx + "351>\tIncorrect syntax: \"k7sprite.lod;a.pcx; 0;0\"."},
        {"[LODDEF]k7sprite.lod;a.def;-1;0;0", def + "528>\tIncorrect syntax: \"k7sprite.lod;a.def;-1;0;0\"."},
        {"[LODPCX]gone.lod;a.pcx;0;0", pcx + "338>\tProblems at LOD opening. File name \"" + data + "gone.lod\"."},
        {"[LODDEF]gone.lod;a.def;1;0;0", def + "515>\tProblems at LOD opening. File name \"" + data + "gone.lod\"."},
        {"[LODPCX]k7sprite.lod;b.pcx;0;0", pcx + "325>\tProblems at LOD extracting (LOD->FindNumberOfFile(b.pcx)=-1)."},
        {"[LODDEF]k7sprite.lod;b.def;1;0;0", def + "502>\tProblems at LOD extracting (LOD->FindNumberOfFile(b.def)=-1)."},
        {"[LODPCX]broken.lod;far.pcx;0;0", pcx + "312>\tProblems at LOD extracting (LOD->ExtractSomeFile(0,0,\"\")=false)."},
        {"[LODDEF]broken.lod;far.def;1;0;0", def + "489>\tProblems at LOD extracting (LOD->ExtractSomeFile(1,0,\"\")=false)."},
        {"[LODPCX]broken.lod;short.pcx;0;0", pcx + "299>\tPath \"" + temp + "$broken.lod-short.pcx-0$.bmp\" not found."},
        {"[LODPCX]k7sprite.lod;a.pcx;-;0",
         pcx + "365>\tError: ExtractPCX(LOD1, Image1, {k7sprite.lod;a.pcx;-;0}, \"" + temp + "$k7sprite.lod-a.pcx--$.bmp\")."},
        {"[LODDEF]k7sprite.lod;a.def;2;0;99999999999",
         def + "542>\tError: ExtractDEF(LOD1, Image1, {k7sprite.lod;a.def;2;0;99999999999}, \"" + temp +
             "$k7sprite.lod-a.def-2$.bmp\")."},
    };
    for (const auto& c : cases) {
        // Clearing first makes the Picture() check below reflect only this load.
        image->ClearPicture();
        EXPECT_EQ(foundation::LoadImageA(c.spec, *image, reader, false), c.text) << c.spec;
        // The archive loaders show the error picture; the loader's own two errors leave the image.
        const bool archive = c.spec.starts_with("[LOD");
        // ASSERT ends the loop here, so Count never runs on a missing picture.
        ASSERT_EQ(image->Picture() != nullptr, archive) << c.spec;
        if (archive) {
            // More than 20 of the 60 pixels of the 10 x 6 error picture must be red.
            EXPECT_GT(Count(Red), 20) << c.spec;
        }
    }
}

TEST_F(LoadImageTest, ValidSpecsLoadAndLeaveNoTemporaryFile)
{
    const std::string temp = SystemTempFolder();
    // The temporary names show that the third field is used as written: "007" keeps its zeros and
    // "-1" gives a double dash. Extra PCX fields after the fourth, as ";;xyz", still load.
    const struct {
        const char* spec;
        const char* tempName;
        int width, height;
        COLORREF topLeft;
    } cases[] = {
        {"[LODPCX]k7sprite.lod;a.pcx;0;0;;xyz", "$k7sprite.lod-a.pcx-0$.bmp", 4, 2, PaletteColor(1)},
        {"[LODDEF]k7sprite.lod;a.def;007;-1;-1", "$k7sprite.lod-a.def-007$.bmp", 3, 2, PaletteColor(7)},
        {"[LODPCX]k7sprite.lod;a.pcx;-1;-1", "$k7sprite.lod-a.pcx--1$.bmp", 4, 2, PaletteColor(1)},
    };
    for (const auto& c : cases) {
        image->ClearPicture();
        // Hidden first, so Visible() afterwards shows the load itself showed the control.
        image->Hide();
        // With true, the control takes the picture's size (4 x 2 or 3 x 2) instead of staying 10 x
        // 6.
        EXPECT_EQ(foundation::LoadImageA(c.spec, *image, reader, true), "") << c.spec;
        EXPECT_TRUE(image->Visible()) << c.spec;
        EXPECT_EQ(image->Width(), c.width) << c.spec;
        EXPECT_EQ(image->Height(), c.height) << c.spec;
        EXPECT_EQ(At(0, 0), c.topLeft) << c.spec;
        EXPECT_FALSE(std::filesystem::exists(temp + c.tempName)) << c.spec;
    }
    // The reader keeps the archive it last opened, by its full path under Data.
    EXPECT_EQ(reader.Lod().FileName, game.AppPath() + "\\Data\\k7sprite.lod");
}

TEST_F(LoadImageTest, FailuresLeaveNoTemporaryFileEither)
{
    const std::string temp = SystemTempFolder();
    EXPECT_NE(foundation::LoadImageA("[LODPCX]k7sprite.lod;a.pcx;-;0", *image, reader, false), "");
    EXPECT_FALSE(std::filesystem::exists(temp + "$k7sprite.lod-a.pcx--$.bmp"));
    EXPECT_NE(foundation::LoadImageA("[LODDEF]k7sprite.lod;a.def;2;0;99999999999", *image, reader, false), "");
    EXPECT_FALSE(std::filesystem::exists(temp + "$k7sprite.lod-a.def-2$.bmp"));
}

// Several threads (dialogs on threads of their own) load the same archive pictures at once, and so
// use the same temporary file names: each load gets its whole picture, and no file stays behind.
TEST_F(LoadImageTest, ThreadsLoadingOnePictureAtOnceTakeTurnsWithItsTemporaryFile)
{
    // Each thread loads one of these pictures and checks every pixel against its palette index.
    const struct {
        const char* spec;
        const char* tempName;
        std::vector<int> indexes;  // the picture's pixels, row by row
    } pictures[] = {
        {"[LODPCX]k7sprite.lod;a.pcx;-1;-1", "$k7sprite.lod-a.pcx--1$.bmp", {1, 2, 2, 2, 2, 2, 2, 3}},
        {"[LODDEF]k7sprite.lod;a.def;5;-1;-1", "$k7sprite.lod-a.def-5$.bmp", std::vector<int>(6, 5)},
    };
    // 2 * 3 = 6 threads, each loading its picture 40 times.
    const int threadsPerPicture = 3, rounds = 40;
    std::vector<std::string> failures;
    std::mutex failuresLock;
    // All six threads meet here each round, so the loads of one round start together and contend
    // for the same temporary names.
    std::barrier roundStart(2 * threadsPerPicture);
    std::vector<std::thread> threads;
    for (int t = 0; t < 2 * threadsPerPicture; ++t) {
        threads.emplace_back([&, t] {
            // Threads alternate by parity, three on the PCX and three on the DEF frame.
            const auto& picture = pictures[t % 2];
            // Each thread has its own reader, so what the threads share is the archive files and
            // the temporary files.
            foundation::ArchiveReader own;
            own.SetName("LOD1");
            for (int round = 0; round < rounds; ++round) {
                roundStart.arrive_and_wait();
                std::string failure;
                ui::Image loaded;
                loaded.SetName("Image1");
                const std::string text = foundation::LoadImageA(picture.spec, loaded, own, true);
                // Eight indexes mean the 4 x 2 PCX, six the 3 x 2 DEF frame.
                const int width = picture.indexes.size() == 8 ? 4 : 3;
                if (!text.empty())
                    failure = text;
                else if (loaded.Width() != width || loaded.Height() != 2 || !loaded.PictureBitmap())
                    failure = "wrong size";
                else
                    for (size_t i = 0; i < picture.indexes.size() && failure.empty(); ++i)
                        if (COLORREF(loaded.PictureBitmap()->Pixel(int(i) % width, int(i) / width)) !=
                            PaletteColor(picture.indexes[i]))
                            failure = "wrong pixel " + std::to_string(i);
                // Only failures are recorded, under the lock, since all threads push into one
                // vector.
                if (!failure.empty()) {
                    const std::lock_guard<std::mutex> guard(failuresLock);
                    failures.push_back(std::string(picture.spec) + " round " + std::to_string(round) + ": " + failure);
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    // The streamed message is evaluated only when the expectation fails, so front() is reached
    // only with at least one entry.
    EXPECT_TRUE(failures.empty()) << failures.size() << " loads failed, the first: " << failures.front();
    for (const auto& picture : pictures)
        EXPECT_FALSE(std::filesystem::exists(SystemTempFolder() + picture.tempName)) << picture.spec;
}

// What one load gives: the text and the picture, pixel for pixel.
struct Outcome {
    std::string text;
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    // The defaulted comparison checks the text, both sizes and every pixel, so any difference in a
    // batched load fails.
    bool operator==(const Outcome&) const = default;
};

class BatchedLoadTest : public LoadImageTest {
protected:
    // Resets the bounds before each load, so every outcome starts from the same 10 x 6 control.
    Outcome Load(const std::string& spec)
    {
        image->ClearPicture();
        image->SetBounds(0, 0, 10, 6);
        Outcome outcome;
        outcome.text = foundation::LoadImageA(spec, *image, reader, false);
        // A load that leaves no bitmap gives zero size and no pixels, which must also match.
        if (const ui::Bitmap* picture = image->PictureBitmap()) {
            outcome.width = picture->Width();
            outcome.height = picture->Height();
            outcome.pixels.assign(picture->Bits(), picture->Bits() + outcome.width * outcome.height);
        }
        return outcome;
    }

    // Archives found, missing, too short to hold a directory, and with broken entries, in turns, so
    // that a batch keeps several directories and changes between them.
    const std::vector<std::string> specs{
        "[LODPCX]k7sprite.lod;a.pcx;0;0",      "[LODPCX]gone.lod;a.pcx;0;0",
        "[LODDEF]k7sprite.lod;a.def;3;-1;-1",  "[LODPCX]tiny.lod;a.pcx;0;0",
        "[LODPCX]broken.lod;far.pcx;0;0",      "[LODPCX]k7sprite.lod;b.pcx;0;0",
        "[LODPCX]broken.lod;short.pcx;0;0",    "[LODDEF]broken.lod;far.def;1;0;0",
        "[LODDEF]k7sprite.lod;a.def;2;0;99999999999", "[LODPCX]k7sprite.lod;a.pcx;-1;255",
        "[LODDEF]gone.lod;a.def;1;0;0",        "[LODDEF]k7sprite.lod;a.def;007;-1;-1",
    };
};

TEST_F(BatchedLoadTest, BatchGivesTheTextsAndPicturesOfLoadsOnTheirOwn)
{
    // Written before the unbatched pass, so both passes see the same 1000 zero bytes.
    game.WriteArchive("tiny.lod", Bytes(1000, 0));
    std::vector<Outcome> alone;
    for (const std::string& spec : specs)
        alone.push_back(Load(spec));
    // The first spec must succeed and the second fail, so the comparison covers both results.
    ASSERT_EQ(alone[0].text, "");
    ASSERT_NE(alone[1].text, "");

    // Only its lifetime matters: the loads below take no batch argument and run while this object
    // exists.
    const foundation::PictureBatch batch;
    // The second round takes every directory from the batch.
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < specs.size(); ++i)
            EXPECT_EQ(Load(specs[i]), alone[i]) << specs[i] << " round " << round;
    // The last spec names k7sprite.lod, so the reader ends on it.
    EXPECT_EQ(reader.Lod().FileName, game.AppPath() + "\\Data\\k7sprite.lod");
}

TEST_F(BatchedLoadTest, BatchKeepsNoFailureAndNothingOutlivesIt)
{
    const std::string late = "[LODPCX]late.lod;a.pcx;0;0";
    {
        const foundation::PictureBatch batch;
        // late.lod does not exist yet, so this load fails inside the batch.
        EXPECT_NE(Load(late).text, "");
        ASSERT_EQ(Load("[LODPCX]k7sprite.lod;a.pcx;0;0").text, "");
        // An archive that could not be opened is tried again at the next picture.
        game.WriteArchive("late.lod", fixtures::LodBuilder().Add("a.pcx", SmallPcx()).Build());
        EXPECT_EQ(Load(late).text, "");
    }
    // The batch is gone once its scope ends.
    EXPECT_EQ(foundation::PictureBatch::Current(), nullptr);
    // Once the batch has gone, archives and the registry are read anew.
    game.WriteArchive("k7sprite.lod", fixtures::LodBuilder().Add("z.pcx", SmallPcx()).Build());
    EXPECT_EQ(Load("[LODPCX]k7sprite.lod;a.pcx;0;0").text,
              "<Utils; LoadImageA; line 651>\t<Utils; ExtractPCX; line 325>\tProblems at LOD extracting "
              "(LOD->FindNumberOfFile(a.pcx)=-1).");
    // With AppPath removed, the path starts with "?".
    picturetest::GameInstall::SetAppPathValue("");
    EXPECT_EQ(Load(late).text, "<Utils; LoadImageA; line 651>\t<Utils; ExtractPCX; line 338>\tProblems at LOD "
                               "opening. File name \"?\\Data\\late.lod\".");
}

TEST_F(LoadImageTest, TempFileNameKeepsItsFolder)
{
    // Separators and drive colons in a spec's fields become "_", so the file stays in the
    // temporary folder; the archive itself is still sought as named.
    const std::string text =
        foundation::ExtractPCX(reader, "..\\Data\\k7sprite.lod;a:b/c.pcx;-;0", *image, false);
    // For example, "..\\Data\\k7sprite.lod" becomes ".._Data_k7sprite.lod", "a:b/c.pcx" becomes
    // "a_b_c.pcx", and the field "-" adds "--".
    EXPECT_NE(text.find("\"" + SystemTempFolder() + "$.._Data_k7sprite.lod-a_b_c.pcx--$.bmp\""), std::string::npos)
        << text;
}

TEST_F(LoadImageTest, TransparencyCasesPlaceThePictureOnAFieldOfItsKey)
{
    // The key traced from the cases is the colour of the picture pixel named by x;y. "0;0" is
    // index 1, "-0;1" reads (0, 1), index 2, and "3;1" reads (3, 1), index 3. "-1;255" gives red.
    // Unfit, the 4 x 2 picture sits at (3, 2) in the 10 x 6 control; fit, the control shrinks to 4
    // x 2 with the picture at (0, 0).
    const struct {
        const char* xy;
        bool fit;
        int width, height;           // control afterwards
        COLORREF key;                // transparent colour
        int px, py;                  // where the picture's top-left pixel lands
    } cases[] = {
        {"0;0", false, 10, 6, PaletteColor(1), 3, 2},
        {"-0;1", false, 10, 6, PaletteColor(2), 3, 2},
        {"-1;255", false, 10, 6, Red, 3, 2},
        {"3;1", true, 4, 2, PaletteColor(3), 0, 0},
    };
    for (const auto& c : cases) {
        image->ClearPicture();
        image->SetBounds(0, 0, 10, 6);
        const std::string spec = std::string("k7sprite.lod;a.pcx;") + c.xy;
        ASSERT_EQ(foundation::ExtractPCX(reader, spec, *image, c.fit), "") << spec;
        EXPECT_EQ(image->Width(), c.width) << spec;
        EXPECT_EQ(image->Height(), c.height) << spec;
        EXPECT_TRUE(image->Transparent()) << spec;
        EXPECT_EQ(COLORREF(image->PictureBitmap()->TransparentColor()), c.key) << spec;
        // Picture pixels (0,0), (1,0) and (3,1) hold indexes 1, 2 and 3.
        EXPECT_EQ(At(c.px, c.py), PaletteColor(1)) << spec;
        EXPECT_EQ(At(c.px + 1, c.py), PaletteColor(2)) << spec;
        EXPECT_EQ(At(c.px + 3, c.py + 1), PaletteColor(3)) << spec;
        // Corners of the unfit control lie outside the picture and must show the key.
        if (!c.fit) {
            EXPECT_EQ(At(0, 0), c.key) << spec;
            EXPECT_EQ(At(9, 5), c.key) << spec;
        }
    }
}

TEST_F(LoadImageTest, OpaqueCaseCopiesThePictureAndKeepsTheTransparencySwitch)
{
    image->SetTransparent(false);
    ASSERT_EQ(foundation::ExtractPCX(reader, "k7sprite.lod;a.pcx;-1;-1", *image, false), "");
    EXPECT_FALSE(image->Transparent());
    // The control keeps its 10 width while the picture stays 4 wide: the picture is copied, not
    // placed on a field.
    EXPECT_EQ(image->Width(), 10);
    EXPECT_EQ(image->Picture()->Width(), 4);
    EXPECT_EQ(At(0, 0), PaletteColor(1));
    EXPECT_EQ(At(3, 1), PaletteColor(3));
}

TEST_F(LoadImageTest, PictureLargerThanItsControlIsShiftedByHalfTheExcess)
{
    // A 2-wide control against the 4-wide picture gives an excess of 2. As the checks show, the
    // picture's top-left lands at x = 1 and column 0 shows the red key.
    image->SetBounds(0, 0, 2, 2);
    ASSERT_EQ(foundation::ExtractPCX(reader, "k7sprite.lod;a.pcx;-1;255", *image, false), "");
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(1, 0), PaletteColor(1));
    EXPECT_EQ(At(1, 1), PaletteColor(2));
}

TEST_F(LoadImageTest, ErrorPictureIsRedCrossHatchedInBlack)
{
    // 40 x 40 = 1600 pixels, which the checks expect to be all red or black.
    image->SetBounds(0, 0, 40, 40);
    image->Hide();
    const std::string text = foundation::LoadImageA("[LODPCX]k7sprite.lod;b.pcx;0;0", *image, reader, false);
    EXPECT_TRUE(text.starts_with("<Utils; LoadImageA; line 651>\t<Utils; ExtractPCX; line 325>\tProblems")) << text;
    EXPECT_TRUE(image->Visible());
    const int red = Count(Red), black = Count(Black);
    EXPECT_EQ(red + black, 1600);
    EXPECT_GT(red, 800);
    EXPECT_GT(black, 200);
    int outline = 0;
    // Four sides of 40 count corners twice, so 160 means every border pixel is black.
    for (int i = 0; i < 40; ++i)
        outline += (At(i, 0) == Black) + (At(0, i) == Black) + (At(i, 39) == Black) + (At(39, i) == Black);
    EXPECT_EQ(outline, 160);
    // Both diagonals are hatched: black pixels with black neighbours down-right and up-right.
    int down = 0, up = 0;
    // The range 2..37 keeps x + 1 and y - 1 inside the picture and stays clear of the outline.
    for (int y = 2; y < 38; ++y)
        for (int x = 2; x < 38; ++x) {
            down += At(x, y) == Black && At(x + 1, y + 1) == Black;
            up += At(x, y) == Black && At(x + 1, y - 1) == Black;
        }
    EXPECT_GT(down, 50);
    EXPECT_GT(up, 50);
}

TEST_F(LoadImageTest, AppPathMissingOrNoFolderGivesTheQuestionMarkPathAndAnUnreadableOneRaises)
{
    // Both a missing value and a path to no folder give "?" as the install path.
    for (const std::string value : {"", "C:\\no such folder"}) {
        picturetest::GameInstall::SetAppPathValue(value);
        EXPECT_EQ(foundation::ExtractPCX(reader, "k7sprite.lod;a.pcx;0;0", *image, false),
                  "<Utils; ExtractPCX; line 338>\tProblems at LOD opening. File name \"?\\Data\\k7sprite.lod\".")
            << value;
    }
    // An unreadable value is no loader failure: it reaches the caller.
    picturetest::GameInstall::SetAppPathNumber(1);
    EXPECT_THROW(foundation::ExtractPCX(reader, "k7sprite.lod;a.pcx;0;0", *image, false), ui::Error);
}

TEST_F(LoadImageTest, PictureFilesLoadByTheirExtension)
{
    uitest::TempFolder folder;
    const uitest::PixelSource blue = [](int, int) { return RGB(0, 0, 255); };
    folder.Write("p.Bmp", uitest::BmpFile(5, 4, blue));
    uitest::WriteJpeg(folder.Path("p.jpeg"), 6, 5, blue);
    // 42 = 7 x 6 indexes, all 0, which is blue in the given palette.
    uitest::WriteGif(folder.Path("p.gif"), 7, 6, {RGB(0, 0, 255), RGB(255, 255, 255)}, {std::vector<uint8_t>(42, 0)}, -1, 10);
    // A BMP under a .png name, so only the extension decides.
    folder.Write("p.png", uitest::BmpFile(5, 4, blue));
    const struct {
        const char* name;
        int width, height;
    } cases[] = {{"p.Bmp", 5, 4}, {"p.jpeg", 6, 5}, {"p.gif", 7, 6}};
    for (const auto& c : cases) {
        image->ClearPicture();
        image->Hide();
        // A 1 x 1 control shows that with true the control grows to the picture's size.
        image->SetBounds(0, 0, 1, 1);
        EXPECT_EQ(foundation::LoadImageA(folder.Path(c.name), *image, reader, true), "") << c.name;
        EXPECT_TRUE(image->Visible()) << c.name;
        EXPECT_TRUE(image->AutoSize()) << c.name;
        EXPECT_EQ(image->Width(), c.width) << c.name;
        EXPECT_EQ(image->Height(), c.height) << c.name;
    }
    // Another extension: nothing loaded, nothing changed, no error.
    image->Hide();
    // The .png is skipped without error, and the hidden control stays hidden.
    EXPECT_EQ(foundation::LoadImageA(folder.Path("p.png"), *image, reader, false), "");
    EXPECT_FALSE(image->Visible());
    EXPECT_TRUE(image->AutoSize());
    // A picture in a folder named like one, reached with "/": the file's own name has no extension.
    CreateDirectoryA(folder.Path("x.bmp").c_str(), nullptr);
    folder.Write("x.bmp\\e", uitest::BmpFile(5, 4, blue));
    EXPECT_EQ(foundation::LoadImageA(folder.Path("x.bmp") + "/e", *image, reader, false), "");
    EXPECT_FALSE(image->Visible());
    // A damaged file raises to the caller.
    folder.Write("bad.bmp", "not a bitmap");
    EXPECT_THROW(foundation::LoadImageA(folder.Path("bad.bmp"), *image, reader, false), ui::Error);
}

TEST_F(LoadImageTest, DrawingOnAGifRaisesFromTheLoader)
{
    uitest::TempFolder folder;
    // 4 = 2 x 2 indexes for the GIF's pixels.
    uitest::WriteGif(folder.Path("p.gif"), 2, 2, {RGB(0, 0, 255), RGB(255, 255, 255)}, {std::vector<uint8_t>(4, 0)}, -1, 10);
    ASSERT_EQ(foundation::LoadImageA(folder.Path("p.gif"), *image, reader, false), "");
    EXPECT_THROW(foundation::ExtractPCX(reader, "k7sprite.lod;a.pcx;0;0", *image, false), ui::Error);
    // The same image still loads the "-1;-1" form without raising.
    EXPECT_EQ(foundation::ExtractPCX(reader, "k7sprite.lod;a.pcx;-1;-1", *image, false), "");
}

}
