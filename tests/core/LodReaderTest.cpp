/*
 * Exercises core::TLOD, which reads LOD archives built by LodBuilder and written to a temporary
 * folder. Each test sets FileName and calls OpenLOD before any FindNumberOfFile or
 * ExtractSomeFile. The tests cover how lookups trim names and fold their case, how the count field
 * and the directory bound which entries are visible, how stored and zlib-packed entries extract to
 * memory or to a file, how damaged entries fail, how ReadData moves its cursor, and how much
 * memory the reader holds.
 */
#include "core/LOD.h"

#include "fixtures/LodBuilder.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using fixtures::ByteWriter;
using fixtures::Bytes;
using fixtures::LodBuilder;
using fixtures::TempDir;

// The extra step every 251 bytes keeps the pattern from repeating every 256 bytes, so a misplaced
// chunk does not compare equal.
Bytes Sequence(size_t size, uint8_t seed = 0)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(seed + i * 7 + i / 251);
    return bytes;
}

// Open rewrites test.lod on every call and reopens Reader on it, so each case starts from the
// archive it just built.
class LodReader : public ::testing::Test {
protected:
    // Writes the archive and opens a reader on it.
    bool Open(const Bytes& archive)
    {
        Reader.FileName = Dir.Write("test.lod", archive);
        return Reader.OpenLOD();
    }

    TempDir Dir;
    core::TLOD Reader;
};

TEST_F(LodReader, FindsNamesAsTheDirectoryTrimsAndFoldsThem)
{
    LodBuilder lod;
    lod.Add("ABC.PCX", {1})
        .Add("BOX.PCXABCDEFGH", {2})   // no NUL in the first 12 bytes: cut after the dot's 3 letters
        .Add("ABCDEFGHIJKLMNOP", {3})  // no dot: the first 12 bytes count
        .Add("SHORT", {4})
        .Add("abc.pcx", {5})           // a later equal name never wins
        .Add(std::string("\xE9T\xC9.DEF"), {6})
        .Add("LAST.DEF", {7});
    // Lookups compare at most 12 bytes, cut after three letters following the dot, and fold only a
    // to z. An exact 12-byte query matches an untrimmed 16-byte name, while 11 or 13 characters,
    // or a trailing space, never do. With duplicates, the first record wins.
    ASSERT_TRUE(Open(lod.Build()));
    EXPECT_EQ(Reader.EntryCount(), 7);

    const struct {
        std::string name;
        int32_t index;
    } cases[] = {
        {"abc.pcx", 0},
        {"ABC.PCX", 0},
        {"Abc.Pcx", 0},
        {"box.pcx", 1},
        {"BOX.PCXABCDE", -1},
        {"abcdefghijkl", 2},
        {"ABCDEFGHIJKLM", -1},  // 13 characters never match
        {"ABCDEFGHIJK", -1},
        {"short", 3},
        {"SHORT ", -1},
        {std::string("\xE9T\xC9.DEF"), 5},
        {std::string("\xC9T\xC9.DEF"), -1},  // only a to z fold
        {"last.def", 6},
        {"missing.pcx", -1},
        {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Reader.FindNumberOfFile(c.name), c.index) << c.name;
}

TEST_F(LodReader, LooksUpAndExtractsOnlyBelowTheCountAndTheDirectory)
{
    LodBuilder lod;
    lod.Add("A.PCX", {1, 2}).Add("B.PCX", {3, 4}).Add("C.PCX", {5, 6});
    struct Case {
        int32_t count;
        int32_t findC;
        bool extractLast;
    };
    // The count field hides records beyond it: 2 hides C.PCX, and 0 or a negative count hides
    // everything. Index 3 is always refused because only three records exist.
    for (const Case& c : {Case{3, 2, true}, Case{2, -1, false}, Case{0, -1, false}, Case{-5, -1, false}}) {
        lod.Count(c.count);
        ASSERT_TRUE(Open(lod.Build()));
        EXPECT_EQ(Reader.FindNumberOfFile("C.PCX"), c.findC) << c.count;
        EXPECT_EQ(Reader.ExtractSomeFile(2, 0, ""), c.extractLast) << c.count;
        EXPECT_FALSE(Reader.ExtractSomeFile(3, 0, ""));
    }
}

TEST_F(LodReader, CountBeyondTheDirectoryStopsAtRecord9999)
{
    LodBuilder lod;
    for (int i = 0; i < 10000; ++i)
        lod.Add("E" + std::to_string(i), {uint8_t(i)});
    lod.Count(20000);
    ASSERT_TRUE(Open(lod.Build()));
    EXPECT_EQ(Reader.FindNumberOfFile("e9999"), 9999);
    EXPECT_TRUE(Reader.ExtractSomeFile(9999, 0, ""));
    // The entry holds the single byte uint8_t(9999), which is 15.
    EXPECT_EQ(Reader.Entry()[0], uint8_t(9999));
    EXPECT_FALSE(Reader.ExtractSomeFile(10000, 0, ""));
}

TEST_F(LodReader, OpensOnlyFilesThatHoldTheWholeDirectory)
{
    Bytes archive = LodBuilder().Count(0).Build();
    // A zero-count archive of this size still opens; cutting one byte makes the directory
    // incomplete, and the failed open leaves the entry count at 0.
    ASSERT_EQ(archive.size(), 320092u);
    EXPECT_TRUE(Open(archive));
    archive.pop_back();
    EXPECT_FALSE(Open(archive));
    EXPECT_EQ(Reader.EntryCount(), 0);

    // A missing file and an empty name both fail to open.
    Reader.FileName = Dir.Path("missing.lod");
    EXPECT_FALSE(Reader.OpenLOD());
    Reader.FileName = "";
    EXPECT_FALSE(Reader.OpenLOD());
}

TEST_F(LodReader, AFailedOpenLeavesNoDirectoryBehind)
{
    ASSERT_TRUE(Open(LodBuilder().Add("A.PCX", {1}).Build()));
    Reader.FileName = Dir.Path("missing.lod");
    // The failed open also drops the directory from the earlier success, so the old entry can no
    // longer be found or extracted.
    EXPECT_FALSE(Reader.OpenLOD());
    EXPECT_EQ(Reader.FindNumberOfFile("A.PCX"), -1);
    EXPECT_FALSE(Reader.ExtractSomeFile(0, 0, ""));
}

TEST_F(LodReader, ExtractsStoredAndPackedEntriesByTheirUnpackedSize)
{
    const Bytes stored = Sequence(1000, 1);
    const Bytes packed = Sequence(70000, 2);  // more than one read chunk of packed input
    LodBuilder lod;
    lod.Add("S.PCX", stored).Add("P.PCX", packed, true).Add("EMPTY.PCX", {}).Add("EMPTYP.PCX", {}, true);
    Bytes archive = lod.Build();
    // The packed size says nothing about the length.
    ByteWriter::PutU32(archive, LodBuilder::PackedSizeField(1), 1);
    ASSERT_TRUE(Open(archive));

    ASSERT_TRUE(Reader.ExtractSomeFile(0, 0, ""));
    EXPECT_EQ(Bytes(Reader.Entry().begin(), Reader.Entry().end()), stored);
    ASSERT_TRUE(Reader.ExtractSomeFile(1, 0, ""));
    EXPECT_EQ(Reader.DataLen(), packed.size());
    EXPECT_EQ(Bytes(Reader.Entry().begin(), Reader.Entry().end()), packed);
    // Empty entries, stored or packed, extract successfully with a data length of 0.
    EXPECT_TRUE(Reader.ExtractSomeFile(2, 0, ""));
    EXPECT_EQ(Reader.DataLen(), 0u);
    EXPECT_TRUE(Reader.ExtractSomeFile(3, 0, ""));
    EXPECT_EQ(Reader.DataLen(), 0u);
}

TEST_F(LodReader, ModeOneWritesExactlyTheEntryAndModeZeroWritesNothing)
{
    const Bytes packed = Sequence(3000, 3);
    ASSERT_TRUE(Open(LodBuilder().Add("P.PCX", packed, true).Build()));

    const std::string out = Dir.Write("out.bin", Bytes(10000, 0xAA));
    // Mode 1 replaces the existing 10000-byte file with exactly the 3000 entry bytes.
    ASSERT_TRUE(Reader.ExtractSomeFile(0, 1, out));
    EXPECT_EQ(TempDir::Read(out), packed);

    const std::string none = Dir.Path("none.bin");
    ASSERT_TRUE(Reader.ExtractSomeFile(0, 0, none));
    ASSERT_TRUE(Reader.ExtractSomeFile(0, 2, none));
    // Modes 0 and 2 extract without creating the output file.
    EXPECT_FALSE(TempDir::Exists(none));

    // With mode 1, an unreachable folder or an empty path makes the extraction fail.
    EXPECT_FALSE(Reader.ExtractSomeFile(0, 1, Dir.Path("no/such/folder/out.bin")));
    EXPECT_FALSE(Reader.ExtractSomeFile(0, 1, ""));
}

// Each damage must fail the extraction and nothing else: the next entry still extracts.
TEST_F(LodReader, DamagedEntriesFailCleanly)
{
    const Bytes data = Sequence(4000, 4);
    // apply receives the archive, the position of the entry's data and the size of its stored
    // bytes.
    struct Damage {
        const char* what;
        bool packed;
        void (*apply)(Bytes& archive, size_t dataPos, size_t storedSize);
    } damages[] = {
        {"stored entry runs past the file", false, [](Bytes& a, size_t, size_t) { a.resize(a.size() - 1); }},
        {"offset beyond the file", false,
         [](Bytes& a, size_t, size_t) { ByteWriter::PutU32(a, LodBuilder::OffsetField(0), 0xFFFFFFF0u); }},
        {"size over 5,000,000", false,
         [](Bytes& a, size_t, size_t) { ByteWriter::PutU32(a, LodBuilder::SizeField(0), 5000001); }},
        {"packed stream cut short", true, [](Bytes& a, size_t p, size_t s) { a.resize(p + s / 2); }},
        {"packed stream damaged", true, [](Bytes& a, size_t, size_t) { LodBuilder::BreakPackedEntry(a, 0); }},
        {"not a zlib stream", true, [](Bytes& a, size_t p, size_t) { a[p] = 0x00; }},
        {"stream ends before the size", true,
         [](Bytes& a, size_t, size_t) { ByteWriter::PutU32(a, LodBuilder::SizeField(0), 4001); }},
        {"packed size over 5,000,000", true,
         [](Bytes& a, size_t, size_t) { ByteWriter::PutU32(a, LodBuilder::SizeField(0), 0xFFFFFFFFu); }},
    };
    for (const Damage& d : damages) {
        Bytes archive = LodBuilder().Add("D.PCX", data, d.packed).Build();
        // The only entry's bytes run from DataPos to the end of the file.
        const size_t storedSize = archive.size() - LodBuilder::DataPos;
        d.apply(archive, LodBuilder::DataPos, storedSize);
        ASSERT_TRUE(Open(archive)) << d.what;
        EXPECT_FALSE(Reader.ExtractSomeFile(0, 1, Dir.Path("out.bin"))) << d.what;
        // After a failed extraction the data length is 0, so no partial entry remains.
        EXPECT_EQ(Reader.DataLen(), 0u) << d.what;
    }
}

TEST_F(LodReader, StreamLongerThanTheSizeGivesTheFirstBytes)
{
    Bytes archive = LodBuilder().Add("P.PCX", Sequence(5000, 5), true).Build();
    // A size field smaller than the stream still succeeds and keeps only the first 100 unpacked
    // bytes.
    ByteWriter::PutU32(archive, LodBuilder::SizeField(0), 100);
    ASSERT_TRUE(Open(archive));
    ASSERT_TRUE(Reader.ExtractSomeFile(0, 0, ""));
    const Bytes whole = Sequence(5000, 5);
    EXPECT_EQ(Bytes(Reader.Entry().begin(), Reader.Entry().end()), Bytes(whole.begin(), whole.begin() + 100));
}

TEST_F(LodReader, ReadDataMovesByCountAndReadsZerosOutsideTheEntry)
{
    ASSERT_TRUE(Open(LodBuilder().Add("A", {10, 11, 12, 13}).Build()));
    ASSERT_TRUE(Reader.ExtractSomeFile(0, 0, ""));

    uint8_t out[6] = {99, 99, 99, 99, 99, 99};
    // A count of 0 neither moves ReadPos nor writes to the buffer.
    Reader.ReadData(out, 0);
    EXPECT_EQ(Reader.ReadPos, 0);
    EXPECT_EQ(out[0], 99);

    Reader.ReadData(out, 2);
    EXPECT_EQ(Reader.ReadPos, 2);
    // Reading 6 from position 2 gives 12 and 13, then four zeros, and moves ReadPos to 8.
    Reader.ReadData(out, 6);  // straddles the end
    EXPECT_EQ(Reader.ReadPos, 8);
    EXPECT_EQ(Bytes(out, out + 6), (Bytes{12, 13, 0, 0, 0, 0}));

    // A negative count only moves ReadPos back: 8 - 7 is 1, and the next move of -3 leaves it at
    // -2.
    Reader.ReadData(out, -7);
    EXPECT_EQ(Reader.ReadPos, 1);
    Reader.ReadData(out, -3);
    // Reading 3 from position -2 gives two zeros, then the first entry byte, 10.
    Reader.ReadData(out, 3);  // starts before the entry
    EXPECT_EQ(Bytes(out, out + 3), (Bytes{0, 0, 10}));

    // Reading from INT32_MAX must yield zeros and not wrap into the entry.
    Reader.ReadPos = INT32_MAX;
    Reader.ReadData(out, 6);
    EXPECT_EQ(Bytes(out, out + 6), Bytes(6, 0));
}

TEST_F(LodReader, HoldsLittleMoreThanItsEntry)
{
    LodBuilder lod;
    for (int i = 0; i < 2000; ++i)
        lod.Add("E" + std::to_string(i) + ".PCX", Sequence(i == 1999 ? 200000 : 10), true);
    ASSERT_TRUE(Open(lod.Build()));
    ASSERT_TRUE(Reader.ExtractSomeFile(0, 0, ""));
    // After extraction the reader holds at most the entry plus 64 KiB, even with a 2000-record
    // directory loaded.
    EXPECT_LE(Reader.Footprint(), 10u + 64 * 1024);
    ASSERT_TRUE(Reader.ExtractSomeFile(1999, 0, ""));
    EXPECT_LE(Reader.Footprint(), 200000u + 64 * 1024);
}

}
