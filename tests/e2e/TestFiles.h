/*
 * Gives each test a uniquely named folder under the system temp path, removed with its contents
 * when the object ends. It also provides whole-file binary reads and writes, with no error
 * reporting.
 */
#pragma once
// Files for the tests: a fresh folder per test, removed with everything in it, and whole-file
// reads and writes. Header-only, so the in-process tests can share it.
#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace e2e {

class TempFolder {
public:
    TempFolder()
    {
        // Process id plus a counter shared by every TempFolder keeps names apart across parallel
        // test processes and within one.
        static std::atomic<int> counter{0};
        char base[MAX_PATH];
        GetTempPathA(MAX_PATH, base);
        path_ = std::string(base) + "vudo-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(counter++);
        CreateDirectoryA(path_.c_str(), nullptr);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // Read-only attributes are cleared first so remove_all can delete every file. The error
        // codes keep the destructor from throwing.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

inline bool FileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    // The temporary stream writes, flushes and closes by the end of this statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

}
