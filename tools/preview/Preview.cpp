// The preview host: loads VudoVez1.dll as a host does and shows its windows with sample contents.
//   preview.exe [--skin FOLDER] [--shots FOLDER] [NAME...]
// With no name, every built window opens in turn. With --shots (used under Xvfb, where nobody can
// close a window), each window is saved as NAME.bmp in that folder and then closed as a user would.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "VudoVez1.h"

namespace {

struct Options {
    std::string skin;
    std::string shots;
};

struct Window {
    const char* name;
    const char* exportName;
    const char* className;  // what the shot waits for
    const char* caption;
    void (*open)(FARPROC proc, const Options& options);
};

const char ReportText[] =
    "VudoVez1 report box\r\n"
    "\r\n"
    "The library shows its failure reports here:\r\n"
    "\tmemory status, the exception and its address,\r\n"
    "\tthe arguments of the call and the host record, field by field.\r\n"
    "\r\n"
    "Enter or \"Close\" closes the box; \"Copy\" puts the whole text on the clipboard.";

void OpenReportBox(FARPROC proc, const Options&)
{
    reinterpret_cast<decltype(&_InvokeMesBox)>(reinterpret_cast<void*>(proc))(0, "VudoVez1 preview", ReportText);
}

// Windows join this table as they are built.
const Window Windows[] = {
    {"mesbox", "_InvokeMesBox", "VudoVez1.TMesBox", "VudoVez1 preview", OpenReportBox},
};

std::string ProgramFolder()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

bool SaveWindowAsBmp(HWND window, const std::string& path)
{
    RECT box{};
    GetWindowRect(window, &box);
    const int width = box.right - box.left, height = box.bottom - box.top;
    if (width <= 0 || height <= 0)
        return false;
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits,
                                      nullptr, 0);
    bool saved = false;
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
        SelectObject(memory, old);
        GdiFlush();
        const DWORD stride = (width * 3 + 3) & ~3u, size = stride * height;
        BITMAPFILEHEADER file{};
        file.bfType = 0x4D42;
        file.bfOffBits = DWORD(sizeof(BITMAPFILEHEADER) + sizeof header);
        file.bfSize = file.bfOffBits + size;
        if (FILE* out = std::fopen(path.c_str(), "wb")) {
            saved = std::fwrite(&file, sizeof file, 1, out) == 1 && std::fwrite(&header, sizeof header, 1, out) == 1 &&
                    std::fwrite(bits, size, 1, out) == 1;
            saved = std::fclose(out) == 0 && saved;
        }
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return saved;
}

// Waits for the window, lets it paint, saves it and presses Enter in it.
void ShootAndClose(const Window& shown, const std::string& folder, std::atomic<bool>& stop)
{
    using namespace std::chrono_literals;
    for (auto end = std::chrono::steady_clock::now() + 120s; !stop && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(50ms)) {
        HWND window = FindWindowA(shown.className, shown.caption);
        if (!window || !IsWindowVisible(window))
            continue;
        std::this_thread::sleep_for(1s);
        const std::string path = folder + "\\" + shown.name + ".bmp";
        std::printf("preview: %s %s\n", SaveWindowAsBmp(window, path) ? "saved" : "could not save", path.c_str());
        HWND focus = FindWindowExA(window, nullptr, "Edit", nullptr);
        HWND target = focus ? focus : window;
        PostMessageA(target, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageA(target, WM_KEYUP, VK_RETURN, 1 | (LPARAM(3) << 30));
        return;
    }
}

}

int main(int argc, char** argv)
{
    Options options{ProgramFolder() + "skin", ""};
    std::vector<std::string> wanted;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--skin") && i + 1 < argc)
            options.skin = argv[++i];
        else if (!std::strcmp(argv[i], "--shots") && i + 1 < argc)
            options.shots = argv[++i];
        else
            wanted.push_back(argv[i]);
    }

    HMODULE library = LoadLibraryA((ProgramFolder() + "VudoVez1.dll").c_str());
    if (!library) {
        std::fprintf(stderr, "preview: cannot load VudoVez1.dll (error %lu)\n", GetLastError());
        return 1;
    }
    if (!options.shots.empty())
        CreateDirectoryA(options.shots.c_str(), nullptr);

    int opened = 0;
    for (const Window& shown : Windows) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), shown.name) == wanted.end())
            continue;
        FARPROC proc = GetProcAddress(library, shown.exportName);
        if (!proc)
            continue;
        std::printf("preview: %s\n", shown.name);
        std::fflush(stdout);
        std::atomic<bool> stop{false};
        std::thread shooter;
        if (!options.shots.empty())
            shooter = std::thread(ShootAndClose, std::cref(shown), std::cref(options.shots), std::ref(stop));
        shown.open(proc, options);
        stop = true;
        if (shooter.joinable())
            shooter.join();
        ++opened;
    }
    if (!opened)
        std::printf("preview: nothing to show\n");
    FreeLibrary(library);
    return 0;
}
