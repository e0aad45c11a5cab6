// The product DLL as a file: machine type, export table, imports and version resource, read from
// its bytes and through the version API, so a 64-bit test program can check the 32-bit file.
//   dll_file_check.exe DLLPATH [gtest flags]
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "BuiltExports.h"

namespace {

// Set once by main from the first argument left after gtest has removed its own flags, before any
// test runs; every test opens the file through this path.
std::string DllPath;

// Every name the library may export. A built export must be one of these, spelled exactly.
const std::set<std::string> SpecifiedExports = {
    "_InvokeDialogue01", "_InvokeDialogue01a", "_InvokeDialogue01b", "_AboutVudovez1",
    "_InvokeDialogue07", "_InvokeVORNMessageBox", "_InvokeSetupDialogue",
    "_InvokeDialogue02", "_InvokeDialogue06", "_InvokeDialogue08", "_InvokeDialogue10",
    "_InvokeDialogue12", "_InvokeDialogue051", "_InvokeDialogue11", "_InvokeDialogue09",
    "_InvokeDialogue14", "_InvokeDialogue03", "_InvokeDialogue15", "_InvokeDialogue04",
    "_ReadIntFromINI", "_ReadStrFromINI", "_WriteIntToINI", "_WriteStrToINI", "_Play_Sound",
    "_OpenHLP", "_ShellExec", "_SaveSetupState", "_LoadSetupState", "_InvokeMesBox",
    "_RegGlobalTerminate",
};

// Only system DLLs may be imported: the file must work on its own beside the host.
const std::set<std::string> SystemDlls = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "comdlg32.dll", "winmm.dll",
    "shell32.dll", "advapi32.dll", "version.dll", "msimg32.dll", "msvcrt.dll", "ole32.dll",
};

// Brings import names to lower case so a name stored as "KERNEL32.dll" still matches the
// lower-case SystemDlls set. The cast to unsigned char keeps tolower defined for bytes above 127.
std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// A PE32 file read whole; every offset is checked against its size.
class PeFile {
public:
    // Nt() stays null when the file is missing or too short, lacks the DOS signature, has its NT
    // headers beyond the end, or lacks the PE signature. Every test asserts on Nt() before using
    // AtRva or Directory, which dereference it.
    explicit PeFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened leaves bytes_ empty, so the first At fails and Nt() stays
        // null.
        bytes_.assign(std::istreambuf_iterator<char>(in), {});
        auto dos = At<IMAGE_DOS_HEADER>(0);
        if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE)
            return;
        // The headers are read in the 32-bit layout whatever the file holds; the Machine and Magic
        // checks in the first test tell whether that layout was right.
        nt_ = At<IMAGE_NT_HEADERS32>(dos->e_lfanew);
        if (nt_ && nt_->Signature != IMAGE_NT_SIGNATURE)
            nt_ = nullptr;
    }

    const IMAGE_NT_HEADERS32* Nt() const { return nt_; }

    template <typename T>
    const T* At(size_t offset) const
    {
        // Returns a pointer only when the whole T fits inside the file. For example, in a 100-byte
        // file At<DWORD>(97) needs bytes 97 to 100, and 97 + 4 > 100 gives null.
        return offset + sizeof(T) <= bytes_.size() ? reinterpret_cast<const T*>(&bytes_[offset]) : nullptr;
    }

    // Maps a relative virtual address to a file offset through the first section whose range from
    // VirtualAddress covering SizeOfRawData bytes holds it. A section at 0x2000 with raw data at
    // 0x800 maps rva 0x2010 to offset 0x810; an address in no section gives null.
    template <typename T>
    const T* AtRva(DWORD rva) const
    {
        auto section = IMAGE_FIRST_SECTION(nt_);
        for (int i = 0; i < nt_->FileHeader.NumberOfSections; ++i, ++section) {
            DWORD start = section->VirtualAddress;
            if (rva >= start && rva < start + section->SizeOfRawData)
                return At<T>(section->PointerToRawData + (rva - start));
        }
        return nullptr;
    }

    // An unmapped address gives an empty string. strnlen stops at the end of the file, so a name
    // with no terminating zero ends at the last byte.
    std::string TextAtRva(DWORD rva) const
    {
        const char* text = AtRva<char>(rva);
        if (!text)
            return {};
        size_t limit = bytes_.data() + bytes_.size() - text;
        return std::string(text, strnlen(text, limit));
    }

    // Indexes the optional header's data directory; it requires a non-null Nt().
    const IMAGE_DATA_DIRECTORY& Directory(int index) const
    {
        return nt_->OptionalHeader.DataDirectory[index];
    }

private:
    std::vector<char> bytes_;
    const IMAGE_NT_HEADERS32* nt_ = nullptr;
};

TEST(DllFile, IsA32BitWindowsDll)
{
    PeFile file(DllPath);
    ASSERT_NE(file.Nt(), nullptr) << DllPath << " is not a PE file";
    EXPECT_EQ(file.Nt()->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(file.Nt()->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
    EXPECT_TRUE(file.Nt()->FileHeader.Characteristics & IMAGE_FILE_DLL);
}

TEST(DllFile, ExportsExactlyTheBuiltNames)
{
    PeFile file(DllPath);
    ASSERT_NE(file.Nt(), nullptr);
    const auto& dir = file.Directory(IMAGE_DIRECTORY_ENTRY_EXPORT);
    auto exports = file.AtRva<IMAGE_EXPORT_DIRECTORY>(dir.VirtualAddress);
    ASSERT_NE(exports, nullptr);
    // Equal counts mean, as the message says, that no exported function lacks a name.
    EXPECT_EQ(exports->NumberOfFunctions, exports->NumberOfNames) << "exports without a name";

    std::set<std::string> found;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        // AddressOfNames is an array of 4-byte RVAs, one per name, each pointing at a
        // zero-terminated name.
        auto rva = file.AtRva<DWORD>(exports->AddressOfNames + 4 * i);
        ASSERT_NE(rva, nullptr);
        found.insert(file.TextAtRva(*rva));
    }
    const std::set<std::string> built(std::begin(BuiltExports), std::end(BuiltExports));
    // The names must equal BuiltExports as a set, so extra and missing exports both fail; each
    // must also be a name the host calls.
    EXPECT_EQ(found, built);
    for (const auto& name : found)
        EXPECT_TRUE(SpecifiedExports.count(name)) << name << " is not a name the host calls";
}

TEST(DllFile, ImportsOnlySystemDlls)
{
    PeFile file(DllPath);
    ASSERT_NE(file.Nt(), nullptr);
    const auto& dir = file.Directory(IMAGE_DIRECTORY_ENTRY_IMPORT);
    std::set<std::string> imported;
    // The descriptor array ends at the first entry whose Name is zero. A descriptor outside every
    // section fails the assert instead of reading past the file.
    for (DWORD rva = dir.VirtualAddress;; rva += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        auto desc = file.AtRva<IMAGE_IMPORT_DESCRIPTOR>(rva);
        ASSERT_NE(desc, nullptr);
        if (!desc->Name)
            break;
        imported.insert(Lower(file.TextAtRva(desc->Name)));
    }
    for (const auto& dll : imported)
        EXPECT_TRUE(SystemDlls.count(dll)) << "imports " << dll;
    // Besides being limited to system DLLs, the imports must include kernel32.
    EXPECT_TRUE(imported.count("kernel32.dll"));
}

TEST(DllFile, VersionResourceReadsBack)
{
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(DllPath.c_str(), &handle);
    ASSERT_GT(size, 0u);
    std::string block(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(DllPath.c_str(), 0, size, block.data()));

    WORD* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // Four bytes is one WORD pair, so the resource holds exactly one translation.
    ASSERT_EQ(length, 4u) << "one translation";
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 0x04E4);

    char* version = nullptr;
    // The block name "040904E4" is built from the two WORDs checked just above, so this query
    // succeeds only under that translation.
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904E4\\FileVersion",
                               reinterpret_cast<void**>(&version), &length));
    EXPECT_TRUE(std::regex_match(version, std::regex(R"(\d+\.\d+\.\d+\.\d+)"))) << version;
    EXPECT_STREQ(version, VUDO_EXPECTED_VERSION);
}

}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed gtest flags, so argv[1] is the DLL path wherever the
    // flags stood; without a path the program exits with 2 and runs no tests.
    if (argc < 2) {
        std::fprintf(stderr, "usage: dll_file_check DLLPATH [gtest flags]\n");
        return 2;
    }
    DllPath = argv[1];
    return RUN_ALL_TESTS();
}
