// The INI exports through the test host: real files in the system's private profile format.
#include "BadHostMemory.h"
#include "HostLibrary.h"
#include "TestFiles.h"

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Reads the key straight through the system's profile API rather than the exports, so each test
// checks the file the exports left behind. An absent key or file gives "<missing>", which keeps it
// apart from an empty value.
std::string Profile(const std::string& ini, const char* section, const char* key)
{
    char value[4096];
    GetPrivateProfileStringA(section, key, "<missing>", value, sizeof value, ini.c_str());
    return value;
}

// Today's date in the user's short format; the stamp test compares only this prefix, followed by a
// space, and not the time after it.
std::string TodayShortDate()
{
    char date[128];
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, sizeof date);
    return date;
}

// Each test gets a fresh temporary folder. ini is declared after folder, so folder already exists
// when ini is built from it. The four export pointers are fetched once per test.
class IniExports : public testing::Test {
protected:
    e2e::TempFolder folder;
    std::string ini = folder.File("host.ini");
    decltype(&_WriteIntToINI) writeInt = HOST_EXPORT(_WriteIntToINI);
    decltype(&_WriteStrToINI) writeStr = HOST_EXPORT(_WriteStrToINI);
    decltype(&_ReadIntFromINI) readInt = HOST_EXPORT(_ReadIntFromINI);
    decltype(&_ReadStrFromINI) readStr = HOST_EXPORT(_ReadStrFromINI);
};

TEST_F(IniExports, WriteIntStampsTheInfoSectionFirst)
{
    ASSERT_EQ(writeInt(ini.c_str(), "Main", "Value", -5), 0);
    EXPECT_EQ(Profile(ini, "Main", "Value"), "-5");
    EXPECT_EQ(Profile(ini, "$INFO$", "DLLVERSION"), VUDO_EXPECTED_VERSION);
    EXPECT_EQ(Profile(ini, "$INFO$", "LASTOPERATION"), "WriteIntToINI");
    const std::string stamp = Profile(ini, "$INFO$", "WRITEDATETIME");
    // rfind with position 0 is a starts-with check: the stamp must begin with today's date and a
    // space.
    EXPECT_EQ(stamp.rfind(TodayShortDate() + " ", 0), 0u) << stamp;

    // The profile API cannot show the order of keys, so the raw text is searched. DLLVERSION must
    // come right after the [$INFO$] header, then WRITEDATETIME, then LASTOPERATION.
    const std::string text = e2e::ReadWholeFile(ini);
    const size_t info = text.find("[$INFO$]\r\nDLLVERSION=");
    ASSERT_NE(info, std::string::npos) << text;
    EXPECT_LT(info, text.find("WRITEDATETIME="));
    EXPECT_LT(text.find("WRITEDATETIME="), text.find("LASTOPERATION=WriteIntToINI"));
    EXPECT_NE(text.find("[Main]\r\nValue=-5"), std::string::npos) << text;
}

TEST_F(IniExports, EveryExportNamesItselfAsTheLastOperation)
{
    int32_t number = 0;
    char buffer[16];
    // The write comes first so the reads find a key that exists. Each call, reads included, must
    // overwrite LASTOPERATION with its own name. buffer has 16 bytes, so 15 characters plus a
    // terminator.
    const std::pair<const char*, std::function<int32_t()>> calls[] = {
        {"WriteStrToINI", [&] { return writeStr(ini.c_str(), "S", "K", "v"); }},
        {"ReadIntFromINI", [&] { return readInt(ini.c_str(), "S", "K", &number, 0); }},
        {"ReadStrFromINI", [&] { return readStr(ini.c_str(), "S", "K", buffer, 15, ""); }},
        {"WriteIntToINI", [&] { return writeInt(ini.c_str(), "S", "K", 1); }},
    };
    for (const auto& [operation, call] : calls) {
        EXPECT_EQ(call(), 0) << operation;
        EXPECT_EQ(Profile(ini, "$INFO$", "LASTOPERATION"), operation);
    }
}

// A "0x", "0X" or "$" prefix reads as hex, which wraps to 32 bits, so "0xFFFFFFFF" gives -1. A
// decimal value may carry a sign. Trailing junk, decimal overflow, more than eight hex digits or
// an empty value give the default 77, and the code is still 0.
TEST_F(IniExports, ReadIntAcceptsDecimalAndHexElseTheDefault)
{
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"0x1F", 31}, {"0X10", 16}, {"$ff", 255}, {"-12", -12}, {"+7", 7}, {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN}, {"0xFFFFFFFF", -1}, {"abc", 77}, {"12abc", 77}, {"2147483648", 77},
        {"0x", 77}, {"0x123456789", 77}, {"", 77},
    };
    for (const auto& c : cases) {
        // The system API writes the exact text, so each case controls what the export parses.
        WritePrivateProfileStringA("Numbers", "Key", c.text, ini.c_str());
        int32_t result = 0;
        EXPECT_EQ(readInt(ini.c_str(), "Numbers", "Key", &result, 77), 0) << c.text;
        EXPECT_EQ(result, c.expected) << c.text;
    }
    int32_t result = 0;
    EXPECT_EQ(readInt(ini.c_str(), "Numbers", "Missing", &result, 77), 0);
    EXPECT_EQ(result, 77);
}

// Reading from a file that does not exist still creates it, holding the stamp and no other
// section.
TEST_F(IniExports, ReadIntOnANewFileCreatesOnlyTheStamp)
{
    int32_t result = 0;
    ASSERT_EQ(readInt(ini.c_str(), "Main", "Value", &result, 42), 0);
    EXPECT_EQ(result, 42);
    char sections[256] = {};
    GetPrivateProfileSectionNamesA(sections, sizeof sections, ini.c_str());
    EXPECT_STREQ(sections, "$INFO$");
    // The section list is a series of NUL-terminated names ended by an extra NUL. A NUL right
    // after the first name therefore proves there is just one section.
    EXPECT_EQ(sections[std::strlen(sections) + 1], '\0') << "a second section";
}

TEST_F(IniExports, UnwritableFilesGiveCode2AndKeepTheDefault)
{
    // A read-only attribute does not stop a process running as root under Wine, so the file is
    // made unwritable by another program holding it.
    WritePrivateProfileStringA("Main", "Value", "5", ini.c_str());
    // Share mode 0 makes any other open of the file fail while this handle is held.
    const HANDLE held = CreateFileA(ini.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    const std::string missingFolder = folder.File("missing\\host.ini");
    // A file held open and a path in a missing folder must both give code 2. The result and the
    // buffer keep what they held before the call.
    for (const std::string& path : {ini, missingFolder}) {
        int32_t result = 0;
        EXPECT_EQ(readInt(path.c_str(), "Main", "Value", &result, 9), 2) << path;
        EXPECT_EQ(result, 9) << path;
        char buffer[8] = "keep";
        EXPECT_EQ(readStr(path.c_str(), "Main", "Value", buffer, 7, ""), 2) << path;
        EXPECT_STREQ(buffer, "keep");
        EXPECT_EQ(writeInt(path.c_str(), "Main", "Value", 1), 2) << path;
    }
    CloseHandle(held);
    EXPECT_EQ(Profile(ini, "Main", "Value"), "5");
    EXPECT_FALSE(e2e::FileExists(missingFolder));
}

// maxChars counts characters without the terminator. "abcde" fits in 5 but not in 4, and "default"
// fits in 8 but not in 6. A failing read gives code 3 and leaves an empty string.
TEST_F(IniExports, ReadStrCopiesWhatFitsElseCode3)
{
    const std::string longValue(5000, 'L');  // beyond what one profile read of the system gives
    ASSERT_EQ(writeStr(ini.c_str(), "Main", "Name", "abcde"), 0);
    ASSERT_EQ(writeStr(ini.c_str(), "Main", "Long", longValue.c_str()), 0);
    struct Case {
        const char* key;
        int32_t maxChars;
        const char* fallback;
        int32_t code;
        std::string text;
    } cases[] = {
        {"Name", 5, "", 0, "abcde"},
        {"Name", 4, "", 3, ""},
        {"Name", 0, "", 3, ""},
        {"Missing", 8, "default", 0, "default"},
        {"Missing", 6, "default", 3, ""},
        {"Long", 5000, "", 0, longValue},
        {"Long", 4999, "", 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " max " + std::to_string(c.maxChars));
        // The buffer has two spare '#' bytes past maxChars. The last one must survive, so the most
        // the export may write is the text plus its terminator.
        std::vector<char> buffer(c.maxChars + 2, '#');
        EXPECT_EQ(readStr(ini.c_str(), "Main", c.key, buffer.data(), c.maxChars, c.fallback), c.code);
        EXPECT_EQ(std::string(buffer.data()), c.text);
        EXPECT_EQ(buffer[c.maxChars + 1], '#') << "written past maxChars + 1";
    }
    char untouched[4] = "abc";
    EXPECT_EQ(readStr(ini.c_str(), "Main", "Name", untouched, -1, ""), 3);
    EXPECT_STREQ(untouched, "abc") << "a negative maximum leaves no room to write";
}

// Every call runs while the array is built, before any check. A bad input pointer gives 1; a bad
// destination gives 2.
TEST_F(IniExports, BadHostPointersGiveFailureCodes)
{
    e2e::BadHostMemory bad;
    const char* noAccess = bad.NoAccess();
    const char* runaway = bad.RunawayText();
    const char* path = ini.c_str();
    int32_t result = 0;
    char buffer[16];
    // Points the result at the version string literal, which is read-only memory.
    const auto readOnly = reinterpret_cast<int32_t*>(const_cast<char*>(VUDO_EXPECTED_VERSION));
    struct Case {
        const char* what;
        int32_t code;
        int32_t expected;
    } cases[] = {
        {"null path", writeInt(nullptr, "S", "K", 1), 1},
        {"section in a no-access page", writeInt(path, noAccess, "K", 1), 1},
        {"key running into one", writeStr(path, "S", runaway, "v"), 1},
        {"null value", writeStr(path, "S", "K", nullptr), 1},
        {"null result", readInt(path, "S", "K", nullptr, 0), 1},
        {"read-only result", readInt(path, "S", "K", readOnly, 0), 1},
        {"default running into a no-access page", readStr(path, "S", "K", buffer, 15, runaway), 1},
        {"null destination", readStr(path, "S", "K", nullptr, 15, "value"), 2},
        {"destination too small before a no-access page",
         readStr(path, "S", "K", bad.RoomBeforeNoAccess(3), 15, "value"), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code, c.expected) << c.what;
    // The three bytes before the no-access page still hold "xxx", so the export writes nothing
    // rather than part of the value.
    EXPECT_EQ(std::string(bad.RoomBeforeNoAccess(3), 3), "xxx") << "nothing written when it does not all fit";
    // A normal call made afterwards must still work.
    EXPECT_EQ(readInt(path, "S", "K", &result, 3), 0) << "the host survived";
}

}
