/*
 * Exercises a simulated host address space: byte ranges are mapped at addresses, and typed
 * little-endian values are read and written at an address plus a signed offset. Any access that
 * touches an unmapped or read-only byte, or wraps around the address range, must raise an access
 * violation that names the access kind and the first byte it could not use. Text reads scan until
 * a NUL, and bounded text reads stop at a limit. Block copies and the eight-digit hex form of an
 * address are checked as well.
 */
#include "core/HostMemoryMap.h"

#include <gtest/gtest.h>

#include <functional>

#include "e2e/ExpectAccessViolation.h"

namespace {

using core::HostMemoryMap;

// Each byte holds its own index modulo 256, so a read's result shows exactly which bytes it
// touched.
std::vector<uint8_t> Counting(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i);
    return bytes;
}

TEST(HostMemory, ReadsAndWritesValuesAtAddressPlusOffset)
{
    HostMemoryMap memory;
    memory.Map(0x1000, Counting(64));
    EXPECT_EQ(memory.Read8(0x1000, 5), 5);
    // 0x1010 - 14 is 0x1002, so the read takes bytes 2 and 3, low byte first.
    EXPECT_EQ(memory.Read16(0x1010, -14), 0x0302);
    EXPECT_EQ(memory.Read32(0x1000, 4), 0x07060504u);
    EXPECT_EQ(memory.ReadInt32(0x1000, 60), 0x3F3E3D3C);
    // A pointer read takes 8 bytes on 64-bit builds and 4 on 32-bit builds.
    EXPECT_EQ(memory.ReadPointer(0x1000), sizeof(uintptr_t) == 8 ? 0x0706050403020100u : 0x03020100u);

    memory.Write8(0x1000, 0, 0xAA);
    memory.Write16(0x1000, 2, 0xBBCC);
    memory.Write32(0x1004, 0, 0xFFFFFFFB);
    // The 32-bit pattern 0xFFFFFFFB read as signed is -5.
    EXPECT_EQ(memory.ReadInt32(0x1004), -5);
    const std::vector<uint8_t> head(memory.Bytes(0x1000).begin(), memory.Bytes(0x1000).begin() + 8);
    // Write16 stores the low byte first, so 0xBBCC lands as CC BB.
    EXPECT_EQ(head, (std::vector<uint8_t>{0xAA, 1, 0xCC, 0xBB, 0xFB, 0xFF, 0xFF, 0xFF}));
}

TEST(HostMemory, RefusesEveryAccessThatLeavesTheMappedBytes)
{
    HostMemoryMap memory;
    memory.Map(0x1000, Counting(16));
    memory.Map(0x1010, Counting(16));  // adjacent: one readable stretch of 32 bytes
    // The false argument maps these bytes as read-only, which makes the Write8 case below fail.
    memory.Map(0x2000, "read-only", false);
    // The highest address lets the wrap cases go past the top and below zero.
    const uintptr_t top = ~uintptr_t(0);
    struct Case {
        const char* what;
        std::function<void()> access;
        const char* kind;
        uintptr_t address;
    } cases[] = {
        {"null pointer", [&] { memory.Read32(0); }, "Read", 0},
        {"null plus offset", [&] { memory.Read8(0, 12); }, "Read", 12},
        {"last bytes missing", [&] { memory.Read32(0x101E); }, "Read", 0x1020},
        {"before the range", [&] { memory.Read16(0x1000, -1); }, "Read", 0xFFF},
        {"offset wraps around", [&] { memory.Read8(top, 2); }, "Read", 1},
        {"negative offset wraps", [&] { memory.Read8(1, -2); }, "Read", top},
        {"block runs out", [&] { memory.ReadBytes(0x1000, 0, 33); }, "Read", 0x1020},
        {"read-only value", [&] { memory.Write8(0x2000, 3, 0); }, "Write", 0x2003},
        {"unmapped value", [&] { memory.Write32(0x3000, 0, 0); }, "Write", 0x3000},
        {"text without room for its NUL", [&] { memory.WriteText(0x1000, 16, std::string(16, 'x')); }, "Write",
         0x1020},
        {"check of a host buffer", [&] { memory.CheckWrite(0x1000, 0, 40); }, "Write", 0x1020},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case expects the fault address to be the first byte the access could not use. For
        // example, Read32 at 0x101E needs bytes up to 0x1021, and 0x1020 is the first byte not
        // mapped.
        e2e::ExpectAccessViolation(c.access, c.kind, c.address);
    }
    EXPECT_EQ(memory.Bytes(0x1000), Counting(16)) << "a refused write changed nothing";
    // The two adjacent ranges read as one stretch: a 32-byte check and a Read32 across their seam
    // at 0x100E both pass.
    EXPECT_NO_THROW(memory.CheckRead(0x1000, 0, 32));
    EXPECT_NO_THROW(memory.Read32(0x100E));
}

TEST(HostMemory, ScansTextsPageByPage)
{
    HostMemoryMap memory;
    // A text across a page boundary and two adjacent ranges, ending on the last mapped byte:
    // nothing after its NUL may be looked at.
    std::string first(HostMemoryMap::PageSize - 8, 'a');
    memory.Map(0x10008, first);
    memory.Map(0x11000, std::string("tail\0", 5));
    EXPECT_EQ(memory.ReadText(0x10008), first + "tail");
    // The offset 2 skips "ta", so the text starts at "il".
    EXPECT_EQ(memory.ReadText(0x11000, 2), "il");
    // A null address gives an empty text, but an unmapped nonzero address throws core::Exception.
    EXPECT_EQ(memory.ReadTextOrEmpty(0), "");

    memory.Map(0x20000, "no terminator");
    // "no terminator" has 13 bytes and no NUL, so the scan faults at 0x2000D, just past them.
    e2e::ExpectAccessViolation([&] { memory.ReadText(0x20000); }, "Read", 0x2000D);
    EXPECT_THROW(memory.ReadTextOrEmpty(0x30000), core::Exception);

    memory.Map(0x40000, std::vector<uint8_t>(8, 0xEE));
    // WriteText stores the text and a NUL. "hello" at offset 2 fills bytes 2 to 6, and byte 7
    // becomes 0.
    memory.WriteText(0x40000, 2, "hello");
    EXPECT_EQ(memory.ReadText(0x40000, 2), "hello");
    EXPECT_EQ(memory.Read8(0x40000, 7), 0);
}

TEST(HostMemory, BoundedTextStopsAtItsNulOrItsLimitAndReadsNothingBeyond)
{
    // Each buffer ends on the last mapped byte, so a read past the limit or the NUL would fault.
    HostMemoryMap memory;
    memory.Map(0x10000, std::string("name\0", 5));
    memory.Map(0x20000, std::string(HostMemoryMap::PageSize - 2, 'x') + "yz");  // no NUL, across nothing
    memory.Map(0x31FFE, std::string("ab"));                                  // up to a page end
    memory.Map(0x32000, std::string("c\0", 2));
    const struct {
        uintptr_t address;
        size_t limit;
        std::string text;
        bool terminated;
    } cases[] = {
        {0x10000, 5, "name", true},    // NUL at the last byte of the limit
        {0x10000, 9, "name", true},    // limit beyond the mapped bytes: the NUL comes first
        {0x10000, 4, "name", false},   // the span without its NUL
        {0x10000, 1, "n", false},
        {0x20000, HostMemoryMap::PageSize, std::string(HostMemoryMap::PageSize - 2, 'x') + "yz", false},
        {0x31FFE, 8, "abc", true},     // across a page boundary
    };
    for (const auto& c : cases) {
        // The result carries the bytes read and whether a NUL ended them before the limit ran out.
        const auto read = memory.ReadTextWithin(c.address, c.limit);
        EXPECT_EQ(read.text, c.text) << std::hex << c.address << " " << c.limit;
        EXPECT_EQ(read.terminated, c.terminated) << std::hex << c.address << " " << c.limit;
    }
    // A limit one past the mapped run faults at the first unmapped byte instead of returning a
    // short text.
    e2e::ExpectAccessViolation([&] { memory.ReadTextWithin(0x20000, HostMemoryMap::PageSize + 1); }, "Read",
                               0x21000);
    // An unmapped start is expected to throw core::Exception.
    EXPECT_THROW(memory.ReadTextWithin(0x50000, 1), core::Exception);
}

TEST(HostMemory, BlocksAndAddressTexts)
{
    HostMemoryMap memory;
    memory.Map(0x5000, Counting(8));
    EXPECT_EQ(memory.ReadBytes(0x5000, 2, 3), (std::vector<uint8_t>{2, 3, 4}));
    // A zero-length block at the null address is allowed and comes back empty.
    EXPECT_TRUE(memory.ReadBytes(0, 0, 0).empty());
    const uint8_t block[] = {9, 8, 7};
    memory.WriteBytes(0x5000, 5, block, sizeof block);
    EXPECT_EQ(memory.ReadBytes(0x5000, 5, 3), (std::vector<uint8_t>{9, 8, 7}));

    // Addresses are written as eight uppercase hex digits, padded with leading zeros.
    EXPECT_EQ(core::HexAddress(0x1F), "0000001F");
    EXPECT_EQ(core::HexAddress(0xDEADBEEF), "DEADBEEF");
}

}
