/*
 * Both tests use the path's attributes. INVALID_FILE_ATTRIBUTES covers a missing path and one that
 * cannot be queried, and both count as absent.
 */
#include "foundation/FileExists.h"

#include <windows.h>

namespace foundation {

bool FileExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}
