#include "dialogs/question/FolderListing.h"

#include <algorithm>

#include "core/FileNameRules.h"

namespace dialogs {

namespace {

// The locale's sort key of a name, letter case ignored: keys compare as the names do under the
// locale's comparison, so one key per name replaces a comparison call per pair.
std::string SortKey(const std::string& name)
{
    const int size = LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | NORM_IGNORECASE, name.c_str(),
                                  int(name.size()), nullptr, 0);
    std::string key(size_t(std::max(size, 0)), '\0');
    if (size > 0)
        LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | NORM_IGNORECASE, name.c_str(), int(name.size()),
                     key.data(), size);
    return key;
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

FolderEntries ListFolder(const std::string& folder, int32_t fileTypes, const std::string& mask)
{
    const CriticalErrorsOff quiet;
    FolderEntries entries;
    const std::vector<std::string> patterns = core::MaskPatterns(mask);
    // A pattern that matches every name finds what the folder pass finds: that search serves both.
    const auto everyName = [](const std::string& pattern) { return pattern == "*.*" || pattern == "*"; };
    const bool allFiles = std::any_of(patterns.begin(), patterns.end(), everyName);
    const uint32_t folderSet = core::FolderPassSet(fileTypes);
    const uint32_t fileSet = core::FilePassSet(fileTypes);
    std::vector<std::string> files;
    Search(folder + "\\*.*", [&](const std::string& name, uint32_t attributes) {
        if (allFiles && core::TakenAsFile(attributes, fileSet))
            files.push_back(name);
        if (!core::TakenAsFolder(name, attributes, folderSet))
            return;
        entries.names.push_back(name);
        entries.kinds += name == ".." ? '1' : '2';
    });
    for (const std::string& pattern : patterns) {
        if (allFiles)
            break;
        Search(folder + "\\" + pattern, [&](const std::string& name, uint32_t attributes) {
            if (core::TakenAsFile(attributes, fileSet))
                files.push_back(name);
        });
    }
    // One sort, duplicates (by the same comparison) dropped: a file that two patterns find shows once.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(files.size());
    for (std::string& name : files)
        keyed.emplace_back(SortKey(name), std::move(name));
    std::sort(keyed.begin(), keyed.end());
    keyed.erase(std::unique(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                keyed.end());
    files.clear();
    for (auto& [key, name] : keyed)
        files.push_back(std::move(name));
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
