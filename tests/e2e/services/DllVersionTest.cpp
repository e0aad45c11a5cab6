// The version text comes from the library's own file, wherever it was loaded from and whatever
// it is called, not from a file that the system's search finds under the library's name.
#include "HostLibrary.h"
#include "TestFiles.h"

#include <algorithm>

namespace {

std::string Utf16(const std::string& text)
{
    std::string wide;
    for (char c : text + '\0') {
        wide += c;
        wide += '\0';
    }
    return wide;
}

TEST(DllVersion, StampsTheVersionOfTheLoadedFile)
{
    // A copy under another name whose version strings say something else (same length).
    std::string otherVersion = VUDO_EXPECTED_VERSION;
    std::transform(otherVersion.begin(), otherVersion.end(), otherVersion.begin(),
                   [](char c) { return c >= '0' && c <= '9' ? static_cast<char>('0' + (c - '0' + 1) % 10) : c; });
    std::string bytes = e2e::ReadWholeFile(e2e::Library().Path());
    const std::string from = Utf16(VUDO_EXPECTED_VERSION), to = Utf16(otherVersion);
    int replaced = 0;
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()), ++replaced)
        bytes.replace(at, from.size(), to);
    ASSERT_GT(replaced, 0) << "no version string in the file";

    e2e::TempFolder folder;
    const std::string copy = folder.File("Renamed.dll");
    e2e::WriteWholeFile(copy, bytes);
    const HMODULE module = LoadLibraryA(copy.c_str());
    ASSERT_NE(module, nullptr) << GetLastError();
    auto writeInt = reinterpret_cast<decltype(&_WriteIntToINI)>(
        reinterpret_cast<void*>(GetProcAddress(module, "_WriteIntToINI")));
    const std::string ini = folder.File("version.ini");
    EXPECT_EQ(writeInt(ini.c_str(), "S", "K", 1), 0);
    FreeLibrary(module);

    char stamp[64] = {};
    GetPrivateProfileStringA("$INFO$", "DLLVERSION", "", stamp, sizeof stamp, ini.c_str());
    EXPECT_EQ(stamp, otherVersion);
}

}
