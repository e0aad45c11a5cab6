// The setup-state exports: a raw block saved whole and loaded up to the buffer's length.
#include "BadHostMemory.h"
#include "HostLibrary.h"
#include "TestFiles.h"

namespace {

// Each test gets its own temporary folder and its own state.bin path in it, and the two exports
// are looked up once per test. Members are set up in declaration order, so folder exists before
// file is built from it.
class StateFile : public testing::Test {
protected:
    e2e::TempFolder folder;
    std::string file = folder.File("state.bin");
    decltype(&_SaveSetupState) save = HOST_EXPORT(_SaveSetupState);
    decltype(&_LoadSetupState) load = HOST_EXPORT(_LoadSetupState);
};

TEST_F(StateFile, SavesAndLoadsTheRawBlock)
{
    // Byte i holds i*7 modulo 256, so the block has no long runs of one value and starts with a
    // zero byte. For example, byte 40 holds 280 - 256 = 24.
    std::string block(1000, '\0');
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 7);
    ASSERT_EQ(save(file.c_str(), block.data(), 1000), 0);
    EXPECT_EQ(e2e::ReadWholeFile(file), block);

    std::string loaded(1000, '?');
    // A load returns the number of bytes it copied, here the whole 1000.
    EXPECT_EQ(load(file.c_str(), loaded.data(), 1000), 1000);
    EXPECT_EQ(loaded, block);

    // The second save replaces the old file with ten bytes. A load of length 4 then copies only
    // "0123", so the buffer's fifth '-' and its terminator are left as they were.
    ASSERT_EQ(save(file.c_str(), "0123456789", 10), 0);
    char four[6] = "-----";
    EXPECT_EQ(load(file.c_str(), four, 4), 4);
    EXPECT_STREQ(four, "0123-");
    char more[12] = "-----------";
    EXPECT_EQ(load(file.c_str(), more, 11), 10) << "a shorter file is no error";
}

TEST_F(StateFile, ResultCodes)
{
    char buffer[8] = {};
    // A null block of length 0 still creates the file, and it is empty.
    ASSERT_EQ(save(file.c_str(), nullptr, 0), 0);
    EXPECT_TRUE(e2e::FileExists(file));
    EXPECT_EQ(e2e::ReadWholeFile(file), "");
    // The same code -2 comes back for an empty file and for a zero length. A missing file on load,
    // or a missing folder on save, gives -1.
    EXPECT_EQ(load(file.c_str(), buffer, 8), -2) << "empty file";
    ASSERT_EQ(save(file.c_str(), "abc", 3), 0);
    EXPECT_EQ(load(file.c_str(), buffer, 0), -2) << "length 0";
    EXPECT_EQ(load(folder.File("missing.bin").c_str(), buffer, 8), -1);
    EXPECT_EQ(save(folder.File("missing\\state.bin").c_str(), "abc", 3), -1);
}

TEST_F(StateFile, BadLengthsAndBuffersLeaveFileAndBufferAlone)
{
    // The helper hands out pointers into, or just before, pages that cannot be touched.
    e2e::BadHostMemory bad;
    ASSERT_EQ(save(file.c_str(), "kept", 4), 0);
    char buffer[8] = "buffer";
    // The version text's storage is passed as the load's buffer, so the load is given a buffer it
    // cannot write.
    const auto readOnly = const_cast<char*>(VUDO_EXPECTED_VERSION);
    struct Case {
        const char* what;
        int32_t code;
        int32_t expected;
    } cases[] = {
        {"save, negative length", save(file.c_str(), "new", -1), 1},
        {"save, block in a no-access page", save(file.c_str(), bad.NoAccess(), 4), 1},
        {"save, block running into one", save(file.c_str(), bad.RoomBeforeNoAccess(2), 4), 1},
        {"load, negative length", load(file.c_str(), buffer, -1), -1},
        {"load, read-only buffer", load(file.c_str(), readOnly, 4), -1},
        {"load, buffer running into a no-access page", load(file.c_str(), bad.RoomBeforeNoAccess(2), 4), -1},
        {"save, null path", save(nullptr, "new", 3), -1},
        {"load, path running into a no-access page", load(bad.RunawayText(), buffer, 4), -1},
    };
    // Each code was taken when the array was built, in the order listed. Faults on save answer 1;
    // faults on load and a null path answer -1.
    for (const auto& c : cases)
        EXPECT_EQ(c.code, c.expected) << c.what;
    // None of the failed calls changed the file, the buffer, or the two bytes just before the
    // no-access page.
    EXPECT_EQ(e2e::ReadWholeFile(file), "kept");
    EXPECT_STREQ(buffer, "buffer");
    EXPECT_EQ(std::string(bad.RoomBeforeNoAccess(2), 2), "xx");
}

}
