// The preview host: loads VudoVez1.dll as a host does and shows its windows with sample contents
// over a host window of its own.
//   preview.exe [--skin FOLDER] [--shots FOLDER] [NAME...]
// With no name, every window opens in turn. With --shots (used under Xvfb, where nobody can close
// a window), each is saved as NAME.bmp in that folder, then closed: the dialogs by the terminate
// flag, the report box by Enter.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "HostWindow.h"
#include "SampleDialogs.h"
#include "SampleGame.h"
#include "ScreenCapture.h"
#include "VudoVez1.h"

namespace {

using namespace std::chrono_literals;

struct Options : preview::SampleCall {
    std::string shots;
};

template <typename Fn>
Fn As(FARPROC proc)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(proc));
}

std::string ProgramFolder()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

volatile int32_t Terminate = 0;

// The window to save: a visible dialog on the host window, or the report box.
HWND Shown(const preview::Sample& shown, HWND host)
{
    HWND window = shown.kind == preview::SampleKind::Dialog
                      ? FindWindowExA(host, nullptr, "VudoVez1.Form", nullptr)
                      : FindWindowA("VudoVez1.TMesBox", "VudoVez1 preview");
    return window && IsWindowVisible(window) ? window : nullptr;
}

// Waits for the window, lets it paint, saves it and closes it.
void ShootAndClose(const preview::Sample& shown, const Options& options, std::atomic<bool>& stop)
{
    for (auto end = std::chrono::steady_clock::now() + 120s; !stop && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(50ms)) {
        const HWND window = Shown(shown, options.host);
        if (!window)
            continue;
        std::this_thread::sleep_for(1s);
        if (shown.prepare) {
            shown.prepare(window);
            std::this_thread::sleep_for(1s);
        }
        const std::string path = options.shots + "\\" + shown.name + ".bmp";
        std::printf("preview: %s %s\n", preview::SaveWindowAsBmp(window, path) ? "saved" : "could not save",
                    path.c_str());
        std::fflush(stdout);
        if (shown.kind == preview::SampleKind::Dialog) {
            Terminate = 1;
        } else {
            const HWND memo = FindWindowExA(window, nullptr, "Edit", nullptr);
            const HWND target = memo ? memo : window;
            PostMessageA(target, WM_KEYDOWN, VK_RETURN, 1);
            PostMessageA(target, WM_KEYUP, VK_RETURN, 1 | (LPARAM(3) << 30));
        }
        return;
    }
}

}

int main(int argc, char** argv)
{
    Options options;
    options.skin = ProgramFolder() + "skin";
    options.report = [](const std::string& text) {
        std::printf("preview: %s", text.c_str());
        std::fflush(stdout);
    };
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
    options.game = ProgramFolder() + "sample-game";
    preview::InstallSampleGame(options.game);
    As<decltype(&_RegGlobalTerminate)>(GetProcAddress(library, "_RegGlobalTerminate"))(&Terminate);
    if (!options.shots.empty())
        CreateDirectoryA(options.shots.c_str(), nullptr);
    const preview::HostWindow host;
    options.host = host.Handle();

    int opened = 0;
    for (const preview::Sample& shown : preview::Samples()) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), shown.name) == wanted.end())
            continue;
        FARPROC proc = GetProcAddress(library, shown.exportName);
        if (!proc)
            continue;
        std::printf("preview: %s\n", shown.name);
        std::fflush(stdout);
        Terminate = 0;
        std::atomic<bool> stop{false};
        std::thread shooter;
        if (!options.shots.empty())
            shooter = std::thread(ShootAndClose, std::cref(shown), std::cref(options), std::ref(stop));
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
