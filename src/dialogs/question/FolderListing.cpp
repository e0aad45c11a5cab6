#include "dialogs/question/FolderListing.h"

#include <algorithm>

#include "core/FileNameRules.h"

namespace dialogs {

namespace {

int CompareNames(const std::string& a, const std::string& b)
{
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), int(a.size()), b.c_str(),
                          int(b.size())) - CSTR_EQUAL;
}

// Calls take(name, attributes) for each entry a search of pattern finds.
template <class Take>
void Search(const std::string& pattern, Take take)
{
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
        take(std::string(found.cFileName), uint32_t(found.dwFileAttributes));
    while (FindNextFileA(search, &found));
    FindClose(search);
}

}

std::string ExpandFileName(const std::string& path)
{
    char buffer[MAX_PATH * 4];
    char* name = nullptr;
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof buffer, buffer, &name);
    if (length == 0 || length >= sizeof buffer)
        return path;
    return std::string(buffer, length);
}

bool FileExistsAt(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

FolderEntries ListFolder(const std::string& folder, int32_t fileTypes, const std::string& mask)
{
    const CriticalErrorsOff quiet;
    FolderEntries entries;
    const uint32_t folderSet = core::FolderPassSet(fileTypes);
    Search(folder + "\\*.*", [&](const std::string& name, uint32_t attributes) {
        if (!core::TakenAsFolder(name, attributes, folderSet))
            return;
        entries.names.push_back(name);
        entries.kinds += name == ".." ? '1' : '2';
    });

    const uint32_t fileSet = core::FilePassSet(fileTypes);
    std::vector<std::string> files;
    for (const std::string& pattern : core::MaskPatterns(mask)) {
        Search(folder + "\\" + pattern, [&](const std::string& name, uint32_t attributes) {
            if (core::TakenAsFile(attributes, fileSet))
                files.push_back(name);
        });
    }
    // One sort, duplicates (by the same comparison) dropped: a file that two patterns find shows once.
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) { return CompareNames(a, b) < 0; });
    files.erase(std::unique(files.begin(), files.end(),
                            [](const std::string& a, const std::string& b) { return CompareNames(a, b) == 0; }),
                files.end());
    entries.names.insert(entries.names.end(), files.begin(), files.end());
    entries.kinds.append(files.size(), '3');
    return entries;
}

std::vector<std::string> DriveNames()
{
    const CriticalErrorsOff quiet;
    std::vector<std::string> drives;
    const DWORD mask = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter)
        if (mask & (1u << letter))
            drives.push_back(std::string(1, char('A' + letter)) + ":");
    return drives;
}

}
