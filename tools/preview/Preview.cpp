// The preview host: loads VudoVez1.dll as a host does and opens its dialogs with sample records.
//   preview.exe [--skin FOLDER] [DIALOG...]
// With no dialog named, every built dialog opens in turn.
#include <windows.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "VudoVez1.h"

namespace {

struct Dialog {
    const char* name;
    const char* exportName;
    void (*open)(FARPROC proc, HWND host, const std::string& skin);
};

// Dialogs join this table as they are built.
const Dialog Dialogs[] = {
    {nullptr, nullptr, nullptr},
};

std::string ProgramFolder()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

}

int main(int argc, char** argv)
{
    std::string skin = ProgramFolder() + "skin";
    std::vector<std::string> wanted;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--skin") && i + 1 < argc)
            skin = argv[++i];
        else
            wanted.push_back(argv[i]);
    }

    HMODULE library = LoadLibraryA((ProgramFolder() + "VudoVez1.dll").c_str());
    if (!library) {
        std::fprintf(stderr, "preview: cannot load VudoVez1.dll (error %lu)\n", GetLastError());
        return 1;
    }

    int opened = 0;
    for (const Dialog& dialog : Dialogs) {
        if (!dialog.name)
            continue;
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), dialog.name) == wanted.end())
            continue;
        FARPROC proc = GetProcAddress(library, dialog.exportName);
        if (!proc)
            continue;
        std::printf("preview: %s\n", dialog.name);
        dialog.open(proc, GetDesktopWindow(), skin);
        ++opened;
    }
    if (!opened)
        std::printf("preview: VudoVez1.dll loaded; it has no dialog to show yet\n");
    FreeLibrary(library);
    return 0;
}
