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
#include "SampleGame.h"
#include "SampleSetup.h"
#include "ScreenCapture.h"
#include "VudoVez1.h"

namespace {

using namespace std::chrono_literals;

struct Options {
    std::string skin;
    std::string shots;
    HWND host = nullptr;
};

template <typename Fn>
Fn As(FARPROC proc)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(proc));
}

std::string ArchivePicture(const char* kind, const char* entry, const char* rest)
{
    return std::string(kind) + preview::SampleArchive + ";" + entry + ";" + rest;
}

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
    As<decltype(&_InvokeMesBox)>(proc)(0, "VudoVez1 preview", ReportText);
}

void OpenText(FARPROC proc, const Options& o)
{
    As<decltype(&_InvokeDialogue01)>(proc)(o.host,
        "The gates of Highmoor stand open.\r\n"
        "Your scouts report a band of mercenaries camped by the river,\r\n"
        "willing to serve any lord who pays in gold.",
        o.skin.c_str(), 1);
}

void OpenTextWithPicture(FARPROC proc, const Options& o)
{
    const std::string picture = ArchivePicture("[LODPCX]", preview::LandscapePcx, "-1;-1");
    As<decltype(&_InvokeDialogue01a)>(proc)(o.host,
        "[<POSITION=L>]The valley of Oldmere lies before you.\r\n"
        "Its keep has not seen a banner for a hundred winters.",
        picture.c_str(), o.skin.c_str(), 1);
}

void OpenChoice(FARPROC proc, const Options& o)
{
    const std::string picture = ArchivePicture("[LODDEF]", preview::ShieldDef, "1;0;0");
    int32_t result = 0;
    As<decltype(&_InvokeDialogue01b)>(proc)(o.host,
        "A herald of House Varn asks for safe passage through your lands.\r\nWill you grant it?",
        picture.c_str(), &result, o.skin.c_str(), 1);
    std::printf("preview: the choice was %d\n", int(result));
}

void OpenAbout(FARPROC proc, const Options& o)
{
    As<decltype(&_AboutVudovez1)>(proc)(o.host, o.skin.c_str(), 1);
}

void OpenPicture(FARPROC proc, const Options& o)
{
    const std::string picture = ArchivePicture("[LODPCX]", preview::LandscapePcx, "-1;-1");
    const Intro intro{picture.c_str(), 0};
    As<decltype(&_InvokeDialogue07)>(proc)(o.host, &intro, o.skin.c_str(), 1);
}

void OpenMessage(FARPROC proc, const Options& o)
{
    const char* const strings[] = {"Week 3 of the Month of Embers", "",
                                   "Your treasury gained 4,500 gold.",
                                   "Two new recruits await you in the barracks.", nullptr};
    As<decltype(&_InvokeVORNMessageBox)>(proc)(o.host, strings, o.skin.c_str(), 1);
}

void OpenSetup(FARPROC proc, const Options& o)
{
    As<decltype(&_InvokeSetupDialogue)>(proc)(o.host, preview::SampleSetup(false), o.skin.c_str(), 1);
}

void OpenSetupIntro(FARPROC proc, const Options& o)
{
    As<decltype(&_InvokeSetupDialogue)>(proc)(o.host, preview::SampleSetup(true), o.skin.c_str(), 1);
}

// A dialog, the report box, or a dialog with a pop-up text opened by a right click at a point.
enum class Kind { Dialog, ReportBox, DialogWithPopUp };

struct Window {
    const char* name;
    const char* exportName;
    Kind kind;
    void (*open)(FARPROC proc, const Options& options);
};

const Window Windows[] = {
    {"text", "_InvokeDialogue01", Kind::Dialog, OpenText},
    {"text-picture", "_InvokeDialogue01a", Kind::Dialog, OpenTextWithPicture},
    {"text-choice", "_InvokeDialogue01b", Kind::Dialog, OpenChoice},
    {"about", "_AboutVudovez1", Kind::Dialog, OpenAbout},
    {"picture", "_InvokeDialogue07", Kind::Dialog, OpenPicture},
    {"message", "_InvokeVORNMessageBox", Kind::Dialog, OpenMessage},
    {"setup", "_InvokeSetupDialogue", Kind::Dialog, OpenSetup},
    {"setup-intro", "_InvokeSetupDialogue", Kind::Dialog, OpenSetupIntro},
    {"setup-popup", "_InvokeSetupDialogue", Kind::DialogWithPopUp, OpenSetup},
    {"mesbox", "_InvokeMesBox", Kind::ReportBox, OpenReportBox},
};

std::string ProgramFolder()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

volatile int32_t Terminate = 0;

// The window to save: a visible dialog on the host window, or the report box.
HWND Shown(const Window& shown, HWND host)
{
    HWND window = shown.kind != Kind::ReportBox ? FindWindowExA(host, nullptr, "VudoVez1.Form", nullptr)
                                                : FindWindowA("VudoVez1.TMesBox", "VudoVez1 preview");
    return window && IsWindowVisible(window) ? window : nullptr;
}

// Waits for the window, lets it paint, saves it and closes it.
void ShootAndClose(const Window& shown, const Options& options, std::atomic<bool>& stop)
{
    for (auto end = std::chrono::steady_clock::now() + 120s; !stop && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(50ms)) {
        const HWND window = Shown(shown, options.host);
        if (!window)
            continue;
        std::this_thread::sleep_for(1s);
        HWND saved = window;
        if (shown.kind == Kind::DialogWithPopUp) {
            // The setup dialog's caption text, right-clicked; the host window shows both.
            const HWND panel = GetWindow(window, GW_CHILD);
            PostMessageA(panel, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(400, 28));
            PostMessageA(panel, WM_RBUTTONUP, 0, MAKELPARAM(400, 28));
            std::this_thread::sleep_for(1500ms);
            saved = options.host;
        }
        const std::string path = options.shots + "\\" + shown.name + ".bmp";
        std::printf("preview: %s %s\n", preview::SaveWindowAsBmp(saved, path) ? "saved" : "could not save",
                    path.c_str());
        std::fflush(stdout);
        if (shown.kind != Kind::ReportBox) {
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
    Options options{ProgramFolder() + "skin", "", nullptr};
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
    preview::InstallSampleGame(ProgramFolder() + "sample-game");
    As<decltype(&_RegGlobalTerminate)>(GetProcAddress(library, "_RegGlobalTerminate"))(&Terminate);
    if (!options.shots.empty())
        CreateDirectoryA(options.shots.c_str(), nullptr);
    const preview::HostWindow host;
    options.host = host.Handle();

    int opened = 0;
    for (const Window& shown : Windows) {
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
