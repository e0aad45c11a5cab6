/*
 * Checks ProcessHostMemory against six pages that each carry their own protection. Reads and
 * writes the process may not make must raise an access violation that names the kind and the first
 * address refused. Permitted ones must return and store values and texts, including values that
 * straddle two pages or end on a page's last byte.
 */
#include "foundation/ProcessHostMemory.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>

#include "e2e/ExpectAccessViolation.h"

namespace {

// Six pages with one protection each, in this order.
class Pages {
public:
    // The final entry is 0, so page 5 is reserved but never committed.
    static constexpr DWORD Protections[] = {PAGE_READWRITE, PAGE_NOACCESS, PAGE_READONLY,
                                            PAGE_READWRITE, PAGE_READWRITE | PAGE_GUARD, 0 /* reserved only */};
    static constexpr int Count = sizeof Protections / sizeof Protections[0];

    Pages()
    {
        SYSTEM_INFO system;
        GetSystemInfo(&system);
        size = system.dwPageSize;
        // The whole range is reserved first, and each page is committed on its own, so every page
        // can carry its own protection.
        base_ = static_cast<char*>(VirtualAlloc(nullptr, Count * size, MEM_RESERVE, PAGE_NOACCESS));
        for (int i = 0; i < Count; ++i) {
            if (!Protections[i])
                continue;
            // Each page is committed read-write first, so it can be filled with 'a' + i ('a' for
            // page 0, 'c' for page 2, 'd' for page 3) before its final protection is set.
            VirtualAlloc(Page(i), size, MEM_COMMIT, PAGE_READWRITE);
            std::memset(Page(i), 'a' + i, size);
            DWORD old = 0;
            VirtualProtect(Page(i), size, Protections[i], &old);
        }
    }
    // MEM_RELEASE with a size of 0 frees the whole reservation at once.
    ~Pages() { VirtualFree(base_, 0, MEM_RELEASE); }

    char* Page(int index) const { return base_ + index * size; }
    // The offset may be negative and so reach into the page before.
    uintptr_t Address(int index, intptr_t offset = 0) const { return reinterpret_cast<uintptr_t>(Page(index)) + offset; }

    size_t size = 0;

private:
    char* base_ = nullptr;
};

TEST(ProcessHostMemory, RefusesWhatTheProcessCannotReadOrWrite)
{
    Pages pages;
    foundation::ProcessHostMemory memory;
    struct Case {
        const char* what;
        std::function<void()> access;
        const char* kind;
        uintptr_t address;
    } cases[] = {
        {"null", [&] { memory.Read32(0); }, "Read", 0},
        {"no-access page", [&] { memory.Read8(pages.Address(1)); }, "Read", pages.Address(1)},
        {"value running into it", [&] { memory.Read32(pages.Address(1), -2); }, "Read", pages.Address(1)},
        {"text running into it", [&] { memory.ReadText(pages.Address(0)); }, "Read", pages.Address(1)},
        {"guard page", [&] { memory.Read8(pages.Address(4)); }, "Read", pages.Address(4)},
        {"reserved page", [&] { memory.ReadText(pages.Address(5)); }, "Read", pages.Address(5)},
        {"read-only page", [&] { memory.Write8(pages.Address(2), 5, 0); }, "Write", pages.Address(2, 5)},
        {"text into a read-only page", [&] { memory.WriteText(pages.Address(1), -2, "abc"); }, "Write",
         pages.Address(1)},
        {"block across a read-only page", [&] { memory.CheckWrite(pages.Address(3), -1, 2); }, "Write",
         pages.Address(3, -1)},
    };
    // The address expected is the first byte refused. Read32 at page 1 minus 2 fails at page 1's
    // start. ReadText from page 0 finds no terminator among the 'a's and runs into page 1.
    // CheckWrite of 2 bytes from page 3 minus 1 fails on page 2's last, read-only byte.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::ExpectAccessViolation(c.access, c.kind, c.address);
    }
    MEMORY_BASIC_INFORMATION guard;
    VirtualQuery(pages.Page(4), &guard, sizeof guard);
    // The guard flag still being set shows the check did not touch the page, since touching a
    // guard page clears the flag.
    EXPECT_TRUE(guard.Protect & PAGE_GUARD) << "the guard page was touched";
}

TEST(ProcessHostMemory, ReadsAndWritesWhatItMay)
{
    Pages pages;
    foundation::ProcessHostMemory memory;
    EXPECT_EQ(memory.Read8(pages.Address(2)), 'c') << "read-only pages read";
    // Reads page 2's last byte 'c' and page 3's first byte 'd' as one little-endian value.
    EXPECT_EQ(memory.Read16(pages.Address(3), -1), 'c' | ('d' << 8)) << "one value across two regions";
    // The same four bytes read back as a signed 32-bit value give -2.
    memory.Write32(pages.Address(0), 16, 0xFFFFFFFE);
    EXPECT_EQ(memory.ReadInt32(pages.Address(0), 16), -2);
    // "end" and its terminator take 4 bytes, so the terminator lands on page 0's last byte.
    memory.WriteText(pages.Address(0), static_cast<intptr_t>(pages.size) - 4, "end");
    EXPECT_EQ(memory.ReadText(pages.Address(0), static_cast<intptr_t>(pages.size) - 4), "end")
        << "a text ending on a page's last byte";
    const char* here = "a text of the program";
    // Addresses outside the test pages, in the program's own data and on the stack, are read as
    // well.
    EXPECT_EQ(memory.ReadText(reinterpret_cast<uintptr_t>(here)), here);
    EXPECT_EQ(memory.ReadPointer(reinterpret_cast<uintptr_t>(&here)), reinterpret_cast<uintptr_t>(here));
}

}
