#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dialogs {

// While it lives, a drive without a medium fails its call instead of asking the user.
class CriticalErrorsOff {
public:
    CriticalErrorsOff() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
    ~CriticalErrorsOff() { SetErrorMode(previous_); }
    CriticalErrorsOff(const CriticalErrorsOff&) = delete;
    CriticalErrorsOff& operator=(const CriticalErrorsOff&) = delete;

private:
    UINT previous_;
};

// The full path of a path relative to the process's current folder; the path itself when the
// system cannot expand it.
std::string ExpandFileName(const std::string& path);

// One folder's listing: its parent entry and folders in the search's order, then its files sorted
// by the locale's order without regard to letter case, each once.
struct FolderEntries {
    std::vector<std::string> names;
    std::string kinds;  // one per name: '1' "..", '2' a folder, '3' a file
};
FolderEntries ListFolder(const std::string& folder, int32_t fileTypes, const std::string& mask);

// "A:", "C:" ... for each drive the system has.
std::vector<std::string> DriveNames();

}
