#include "foundation/TempFile.h"

#include <windows.h>

#include "core/CoreError.h"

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

void TempFile::Write(std::span<const uint8_t> bytes)
{
    file_.reset();
    // Others may read it meanwhile; the share of delete lets the closing delete go through.
    file_ = OwnFile(CreateFileA(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                                nullptr));
    if (!file_)
        throw core::FileError("Cannot create file \"" + path_ + "\".");
    DWORD written = 0;
    if (!bytes.empty() && (!WriteFile(file_.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) ||
                           written != bytes.size()))
        throw core::FileError("Cannot write file \"" + path_ + "\".");
}

TempFile::~TempFile()
{
    // A file this holder wrote goes as it closes; one it did not write (left behind by a holder
    // that ended before its turn was over) is deleted by name.
    if (file_)
        file_.reset();
    else
        DeleteFileA(path_.c_str());
}

}
