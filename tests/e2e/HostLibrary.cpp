/*
 * Finds the test program's folder and loads the library from it, once per program.
 */
#include "HostLibrary.h"

namespace e2e {

std::string ProgramFolder()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n);
    // Keeps the trailing separator; for a path with none, find_last_of gives npos, and npos + 1
    // wraps to 0, an empty folder.
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

HostLibrary::HostLibrary()
{
    module_ = LoadLibraryA((ProgramFolder() + "VudoVez1.dll").c_str());
}

HostLibrary::~HostLibrary()
{
    if (module_)
        FreeLibrary(module_);
}

std::string HostLibrary::Path() const
{
    char path[MAX_PATH];
    DWORD n = module_ ? GetModuleFileNameA(module_, path, MAX_PATH) : 0;
    return std::string(path, n);
}

HostLibrary& Library()
{
    static HostLibrary library;
    return library;
}

}
