// Figures of the file chooser's listing over a folder of 10,000 files (two extensions) and 20
// sub-folders: a bare search walk of it, the call to the first painted list for it and for an empty
// folder, and the re-listing after a filter change (to all files, and back to one extension) until
// the list has painted again. Each in ms and as a ratio to the walk.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FirstPaint.h"
#include "FrameTestDialog.h"
#include "VudoVez1Api.h"

namespace {

volatile int32_t Flag = 0;
HWND Host = nullptr;
HHOOK CreationHook = nullptr;
WNDPROC ListProc = nullptr;
HWND List = nullptr;
std::atomic<int> Paints{0};
std::atomic<int64_t> LastPaint{0};

int64_t Ticks()
{
    return bench::Now().QuadPart;
}

double Ms(int64_t from, int64_t to)
{
    LARGE_INTEGER a, b;
    a.QuadPart = from;
    b.QuadPart = to;
    return bench::Seconds(a, b) * 1000;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The list box's own procedure, counting the paints it ends.
LRESULT CALLBACK PaintWatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallWindowProcA(ListProc, window, message, wParam, lParam);
    if (message == WM_PAINT) {
        LastPaint = Ticks();
        ++Paints;
    }
    return result;
}

// Puts the paint watch in front of the list box's procedure as the chooser makes it.
LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA& create = *reinterpret_cast<const CBT_CREATEWNDA*>(lParam)->lpcs;
        if (!IS_INTRESOURCE(create.lpszClass) && _stricmp(create.lpszClass, "LISTBOX") == 0) {
            List = reinterpret_cast<HWND>(wParam);
            ListProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(List, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintWatch)));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct Chooser {
    std::string folder;
    std::string skin;
    // Runs on another thread while the chooser shows; the chooser closes when it returns.
    std::function<void()> whileOpen;
};

// Opens the chooser; returns the time from the call to the list's first paint.
double OpenChooser(const Chooser& chooser)
{
    char buffer[261] = "";
    ChooseFile record{};
    record.Directory = chooser.folder.c_str();
    record.FileMask = "Saved games|*.sav|All files|*.*";
    record.Buf = buffer;
    record.Buflen = 260;
    record.FileTypes = 0x30;
    record.ShowCancel = 1;
    Paints = 0;
    LastPaint = 0;
    Flag = 0;
    frametest::Later closer(0, [&] {
        while (Paints == 0)
            Sleep(1);
        if (chooser.whileOpen)
            chooser.whileOpen();
        Flag = 1;
    });
    CreationHook = SetWindowsHookExA(WH_CBT, &WatchCreation, nullptr, GetCurrentThreadId());
    const int64_t called = Ticks();
    int64_t firstPaint = 0;
    {
        // The first paint is read before the closer's work adds others.
        std::atomic<bool> done{false};
        frametest::Later first(0, [&] {
            while (Paints == 0 && !done)
                Sleep(0);
            firstPaint = LastPaint;
        });
        _InvokeDialogue11(Host, &record, chooser.skin.c_str(), 0);
        done = true;
    }
    UnhookWindowsHookEx(std::exchange(CreationHook, nullptr));
    return Ms(called, firstPaint);
}

// Picks the filter at index in the filter box and waits for the list's next paint.
double Relist(HWND list, int index)
{
    HWND filter = nullptr;
    for (HWND child = nullptr; (child = FindWindowExA(GetParent(list), child, "ComboBox", nullptr));) {
        RECT r, l;
        GetWindowRect(child, &r);
        GetWindowRect(list, &l);
        if (r.top > l.top)
            filter = child;
    }
    const int before = Paints;
    SendMessageA(filter, CB_SETCURSEL, WPARAM(index), 0);
    const int64_t asked = Ticks();
    PostMessageA(GetParent(filter), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(filter), CBN_SELCHANGE), LPARAM(filter));
    while (Paints == before)
        Sleep(0);
    return Ms(asked, LastPaint);
}

double Walk(const std::string& folder)
{
    const int64_t start = Ticks();
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((folder + "\\*.*").c_str(), &found);
    int count = 0;
    if (search != INVALID_HANDLE_VALUE) {
        do
            ++count;
        while (FindNextFileA(search, &found));
        FindClose(search);
    }
    return Ms(start, Ticks());
}

}

int main()
{
    Host = frametest::HostWindow();
    _RegGlobalTerminate(&Flag);
    std::printf("file chooser listing benchmark (in process, %s)\n", sizeof(void*) == 8 ? "x86-64" : "i386");

    frametest::Folder big;
    for (int i = 0; i < 20; ++i)
        CreateDirectoryA(big.File("folder " + std::to_string(i)).c_str(), nullptr);
    for (int i = 0; i < 10000; ++i)
        big.Write("game " + std::to_string(i) + (i % 2 ? ".sav" : ".txt"), "");
    frametest::Folder empty;
    const std::string skin = frametest::ProgramFolder() + "\\skin";

    // The walk is taken again beside every measure, so that a machine whose load changes
    // compares like with like.
    std::vector<double> walks;
    OpenChooser({empty.Path(), skin, {}});  // warm-up: classes, fonts, the first window of the process
    std::vector<double> bigOpen, emptyOpen, relists, relistsSaved;
    for (int i = 0; i < 5; ++i) {
        walks.push_back(Walk(big.Path()));
        bigOpen.push_back(OpenChooser({big.Path(), skin, {}}));
        emptyOpen.push_back(OpenChooser({empty.Path(), skin, {}}));
    }
    OpenChooser({big.Path(), skin, [&] {
                     for (int i = 0; i < 5; ++i) {
                         walks.push_back(Walk(big.Path()));
                         relists.push_back(Relist(List, 1));       // "*.*": all 10,000 files, one search
                         relistsSaved.push_back(Relist(List, 0));  // "*.sav": 5,000 files, two searches
                     }
                 }});
    const double walk = Median(walks);

    const double listing = Median(bigOpen) - Median(emptyOpen);
    std::printf("  bare search walk (10,020 entries, median of 10): %.1f ms\n", walk);
    std::printf("  call to first painted list, 10,000 files:       %.1f ms (%.2fx the walk)\n", Median(bigOpen),
                Median(bigOpen) / walk);
    std::printf("  call to first painted list, empty folder:       %.1f ms\n", Median(emptyOpen));
    std::printf("  listing cost (the difference):                  %.1f ms (%.2fx the walk); goal <= 3x\n", listing,
                listing / walk);
    std::printf("  re-listing to \"*.*\" (10,000 files, median of 5): %.1f ms (%.2fx the walk); goal <= 3x\n",
                Median(relists), Median(relists) / walk);
    std::printf("  re-listing to \"*.sav\" (5,000 files, median of 5): %.1f ms (%.2fx the walk); goal <= 3x\n",
                Median(relistsSaved), Median(relistsSaved) / walk);
    _RegGlobalTerminate(nullptr);
    return 0;
}
