#include "foundation/TempFile.h"

#include <windows.h>

namespace foundation {

std::string TempFolder()
{
    // The first call asks for the length, so a folder of any length is had whole.
    const DWORD need = GetTempPathA(0, nullptr);
    if (need == 0)
        return {};
    std::string folder(need, '\0');
    const DWORD length = GetTempPathA(need, folder.data());
    if (length == 0 || length >= need)
        return {};
    folder.resize(length);
    if (folder.back() != '\\')
        folder += '\\';
    return folder;
}

TempFile::~TempFile()
{
    DeleteFileA(path_.c_str());
}

}
