// One table for every dialog export, each opened with the preview host's sample record (the setup
// dialog also with 8 pages x 4 lists x 40 rows) through the built library, as a host loads it:
//   call to the end of the first paint (median and worst of 20 calls),
//   terminate flag to return (median and worst of 50; the flag is set a few ms after the first paint,
//   so that no part of the build counts),
//   processor time of the open dialog while idle, next to a bare wait loop,
//   GDI / USER objects of the process after the first call and after 100 more,
//   the floor under the first two: the dialog's own windows made, painted, left in the bare wait
//   loop and destroyed by plain calls, 50 times, once every dialog's rows are done.
// The idle figures come from one process per dialog (and one for the bare loop), all open at once
// and measured over the same 30 s by their own process times, so the table takes half a minute for
// them instead of ten. A process measures only between two events that the benchmark sets for all.
//   dialog_bench.exe [SAMPLE...]              the table, of the samples named or of all
//   dialog_bench.exe --idle SAMPLE PID N GAME FILE  (inner) that sample open, its idle figure written to FILE
//   dialog_bench.exe --floor                  (inner) the floor of bare windows, printed
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "BareTwin.h"
#include "FirstPaint.h"
#include "HostWindow.h"
#include "ObjectCounts.h"
#include "SampleDialogs.h"
#include "SampleGame.h"
#include "VudoVez1.h"
#include "win/pictures/GameInstall.h"

namespace {

constexpr int PaintCalls = 20;
constexpr int FlagCalls = 50;
constexpr int ObjectCalls = 100;
// Over 30 s: the process clock moves in 10 ms steps. VUDO_BENCH_IDLE_SECONDS shortens it for a try.
int IdleSeconds()
{
    const char* set = std::getenv("VUDO_BENCH_IDLE_SECONDS");
    return set && std::atoi(set) > 0 ? std::atoi(set) : 30;
}
// The dialog loop's longest wait, which the bare loop copies.
constexpr DWORD LoopWaitMilliseconds = 10;
// The events of one benchmark and its inner processes, named after the benchmark's process, so that
// two benchmarks (of two builds) can run side by side.
std::string EventName(DWORD benchmark, const std::string& what)
{
    return "VudoDialogBench" + std::to_string(benchmark) + what;
}

volatile int32_t Flag = 0;

template <typename Fn>
Fn As(FARPROC proc)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(proc));
}

std::string ProgramFolder()
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string full(path, n);
    return full.substr(0, full.find_last_of("\\/"));
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    return bench::Seconds(from, to);
}

double ProcessCpuSeconds()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ticks = [](FILETIME t) { return (uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return double(ticks(kernel) + ticks(user)) / 1e7;
}

// One row of the table: a dialog and how to call it once.
struct Subject {
    std::string exportName;
    std::string sample;
    std::function<void()> run;
};

// What every subject needs: the loaded library, the host window, the sample game and skin.
class Bench {
public:
    explicit Bench(const std::string& game) : library_(LoadLibraryA((ProgramFolder() + "\\VudoVez1.dll").c_str()))
    {
        if (!library_)
            return;
        call_.host = host_.Handle();
        call_.skin = ProgramFolder() + "\\skin";
        call_.game = game;
        As<decltype(&_RegGlobalTerminate)>(GetProcAddress(library_, "_RegGlobalTerminate"))(&Flag);
        // Each export with its plain sample, and the setup dialog at its largest too.
        for (const preview::Sample& sample : preview::Samples()) {
            const bool largest = std::string(sample.name) == "setup-rows";
            if (sample.kind != preview::SampleKind::Dialog || (Has(sample.exportName) && !largest))
                continue;
            if (const FARPROC proc = GetProcAddress(library_, sample.exportName))
                subjects_.push_back({sample.exportName, sample.name, [this, &sample, proc] { sample.open(proc, call_); }});
        }
    }
    ~Bench()
    {
        if (!library_)
            return;
        As<decltype(&_RegGlobalTerminate)>(GetProcAddress(library_, "_RegGlobalTerminate"))(nullptr);
        FreeLibrary(library_);
    }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    bool Loaded() const { return library_ != nullptr; }
    // Keeps only the samples named; none named keeps all.
    void Keep(const std::vector<std::string>& names)
    {
        if (names.empty())
            return;
        std::erase_if(subjects_, [&](const Subject& s) {
            return std::find(names.begin(), names.end(), s.sample) == names.end();
        });
    }
    HWND Host() const { return call_.host; }
    const std::vector<Subject>& Subjects() const { return subjects_; }

private:
    bool Has(const std::string& exportName) const
    {
        return std::any_of(subjects_.begin(), subjects_.end(),
                           [&](const Subject& s) { return s.exportName == exportName; });
    }

    HMODULE library_;
    preview::HostWindow host_;
    preview::SampleCall call_;
    std::vector<Subject> subjects_;
};

struct Spread {
    double median = 0, worst = 0;
    size_t count = 0;
};

Spread SpreadOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.back(), values.size()};
}

struct Row {
    Spread paint, flag;
    // The dialog's windows, and the same windows by plain calls: the floor under paint and flag.
    bench::WindowTree tree;
    Spread barePaint, bareFlag;
    e2e::ObjectCounts first{}, after{};
    double idle = -1;
};

// One call with the paint watch on: the flag is set from another thread a few ms (0 to 12, so that
// it falls at every point of the loop's wait) after the first paint ended. Gives the time from the
// call to that paint and from the flag to the return.
// With tree, the setter also reads the dialog's windows once it has painted.
void TimedCall(const Bench& bench, const Subject& subject, int round, std::vector<double>& paints,
               std::vector<double>& flags, bench::WindowTree* tree = nullptr)
{
    Flag = 0;
    std::atomic<bool> returned{false};
    LARGE_INTEGER setAt{};
    // Armed before the setter starts, so that it cannot see the previous call's paint.
    bench::WatchFirstPaint(bench.Host());
    std::thread setter([&] {
        for (int i = 0; i < 5000 && !bench::FirstPaintSeen() && !returned; ++i)
            Sleep(1);
        if (tree && bench::FirstPaintSeen())
            *tree = bench::WindowTree::Of(FindWindowExA(bench.Host(), nullptr, "VudoVez1.Form", nullptr));
        Sleep(DWORD(round * 5 % 13));
        setAt = bench::Now();
        Flag = 1;
    });
    const LARGE_INTEGER called = bench::Now();
    subject.run();
    const LARGE_INTEGER back = bench::Now();
    returned = true;
    setter.join();
    const LARGE_INTEGER painted = bench::FirstPaintEnd();
    if (!painted.QuadPart)
        return;
    if (int(paints.size()) < PaintCalls)
        paints.push_back(Seconds(called, painted) * 1000);
    flags.push_back(Seconds(setAt, back) * 1000);
}

Row Measure(const Bench& bench, const Subject& subject)
{
    Row row;
    Flag = 1;
    subject.run();  // the first call: classes, fonts, what a process makes once
    row.first = e2e::CountObjects();
    for (int i = 0; i < ObjectCalls; ++i) {
        Flag = 1;
        subject.run();
    }
    row.after = e2e::CountObjects();
    std::vector<double> paints, flags;
    bench::WindowTree tree;
    for (int i = 0; i < FlagCalls; ++i)
        TimedCall(bench, subject, i, paints, flags, i == 0 ? &tree : nullptr);
    row.paint = SpreadOf(paints);
    row.flag = SpreadOf(flags);
    row.tree = std::move(tree);
    return row;
}

// The inner process: the sample named (or "bare", the bare wait loop) idle between the two events of
// the benchmark, as its index-th inner process; writes "cpu wall" in seconds to file.
int IdleInner(const std::string& name, DWORD benchmark, int index, const std::string& game, const std::string& file)
{
    const HANDLE start = OpenEventA(SYNCHRONIZE, FALSE, EventName(benchmark, "Start").c_str());
    const HANDLE stop = OpenEventA(SYNCHRONIZE, FALSE, EventName(benchmark, "Stop").c_str());
    const HANDLE ready =
        OpenEventA(EVENT_MODIFY_STATE, FALSE, EventName(benchmark, "Ready" + std::to_string(index)).c_str());
    if (!start || !stop || !ready)
        return 2;
    Bench bench(game);
    const bool bare = name.starts_with("bare");
    bench.Keep({name});
    // The floor of a dialog with a text box: the system's caret blinks in it.
    HWND edit = nullptr;
    if (name == "bare-edit") {
        edit = CreateWindowExA(0, "EDIT", "text", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24, bench.Host(),
                               nullptr, nullptr, nullptr);
        SetFocus(edit);
    }
    // The floor of the question's clip: the system's animation control playing the sample clip
    // without end, at the size and with the styles of the dialog's clip slot.
    HWND clip = nullptr;
    if (name == "bare-clip") {
        INITCOMMONCONTROLSEX init{sizeof init, ICC_ANIMATE_CLASS};
        InitCommonControlsEx(&init);
        clip = CreateWindowExA(0, ANIMATE_CLASSA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ACS_CENTER, 10, 10,
                               100, 100, bench.Host(), nullptr, nullptr, nullptr);
        const std::string path = game + "\\" + preview::SampleClip;
        if (!clip || !SendMessageA(clip, ACM_OPENA, 0, LPARAM(path.c_str())))
            return 2;
        SendMessageA(clip, ACM_PLAY, WPARAM(-1), MAKELPARAM(0, WORD(-1)));
    }
    if (!bench.Loaded() || (!bare && bench.Subjects().empty()))
        return 2;
    double cpu = 0, wall = 0;
    std::atomic<bool> measured{false};
    // Waits for the dialog to paint, tells the benchmark, then measures between the events.
    std::thread measure([&] {
        if (!bare)
            for (int i = 0; i < 3000 && !bench::FirstPaintSeen(); ++i)
                Sleep(10);
        Sleep(300);
        SetEvent(ready);
        WaitForSingleObject(start, INFINITE);
        const double cpu0 = ProcessCpuSeconds();
        const LARGE_INTEGER wall0 = bench::Now();
        WaitForSingleObject(stop, INFINITE);
        cpu = ProcessCpuSeconds() - cpu0;
        wall = Seconds(wall0, bench::Now());
        measured = true;
        Flag = 1;
    });
    Flag = 0;
    if (!bare) {
        bench::WatchFirstPaint(bench.Host());
        bench.Subjects().front().run();
        bench::FirstPaintEnd();
    } else {
        while (!measured) {
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&message);
            MsgWaitForMultipleObjectsEx(0, nullptr, LoopWaitMilliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
    }
    measure.join();
    if (edit)
        DestroyWindow(edit);
    if (clip)
        DestroyWindow(clip);
    std::ofstream(file) << cpu << ' ' << wall << '\n';
    return 0;
}

struct Idle {
    double cpu = -1, wall = 0;
    double Core() const { return cpu < 0 || wall <= 0 ? -1 : cpu / wall; }
};

// Waits while keeping the host window's thread answering: a window left without its messages for
// seconds is taken as hung by the system, which slows every dialog shown over it afterwards.
void PumpFor(DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(end - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

// The loops that the dialogs' idle figures are set against: the wait alone, the wait with a focused
// text box of the system's own, and the wait with the system's animation control playing a clip.
constexpr const char* Baselines[] = {"bare", "bare-edit", "bare-clip"};
constexpr int BaselineCount = int(std::size(Baselines));

// Starts one inner process per baseline and per subject, lets them measure the same seconds, and
// gathers their figures: the baselines first, then entry BaselineCount + i subject i.
std::vector<Idle> MeasureIdle(const std::vector<Subject>& subjects, const std::string& game)
{
    const DWORD self = GetCurrentProcessId();
    const HANDLE start = CreateEventA(nullptr, TRUE, FALSE, EventName(self, "Start").c_str());
    const HANDLE stop = CreateEventA(nullptr, TRUE, FALSE, EventName(self, "Stop").c_str());
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::vector<HANDLE> processes, readies;
    std::vector<std::string> files;
    for (int index = -BaselineCount; index < int(subjects.size()); ++index) {
        const std::string name = index < 0 ? Baselines[index + BaselineCount] : subjects[size_t(index)].sample;
        const std::string number = std::to_string(index + BaselineCount);
        readies.push_back(CreateEventA(nullptr, TRUE, FALSE, EventName(self, "Ready" + number).c_str()));
        files.push_back(std::string(temp) + "vudo-dialog-bench-idle-" + std::to_string(self) + "-" + number + ".txt");
        // Appended piece by piece: the compiler warns of a false overlap in a chain of + here.
        std::string command;
        for (const std::string& part : {std::string(1, '"'), std::string(program), std::string("\" --idle "), name,
                                        std::string(" "), std::to_string(self),
                                        std::string(" "), number, std::string(" \""), game, std::string("\" \""),
                                        files.back(), std::string(1, '"')})
            command += part;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        if (!CreateProcessA(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
            std::printf("dialog benchmark: cannot start the idle process %s (system error %lu)\n", name.c_str(),
                        GetLastError());
            processes.push_back(nullptr);
            continue;
        }
        CloseHandle(info.hThread);
        processes.push_back(info.hProcess);
    }
    // Every process open and painted (or ended, or a minute gone), then the same seconds for all.
    for (size_t i = 0; i < readies.size(); ++i) {
        if (!processes[i])
            continue;
        const HANDLE either[2] = {readies[i], processes[i]};
        WaitForMultipleObjects(2, either, FALSE, 60000);
    }
    PumpFor(500);
    SetEvent(start);
    PumpFor(DWORD(IdleSeconds()) * 1000);
    SetEvent(stop);
    std::vector<Idle> idle(subjects.size() + BaselineCount);
    for (size_t i = 0; i < processes.size(); ++i) {
        if (!processes[i])
            continue;
        WaitForSingleObject(processes[i], 60000);
        DWORD code = 0;
        if (GetExitCodeProcess(processes[i], &code) && code != 0)
            std::printf("dialog benchmark: the idle process %zu ended with %lu\n", i, code);
        CloseHandle(processes[i]);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        std::ifstream(files[i]) >> idle[i].cpu >> idle[i].wall;
        DeleteFileA(files[i].c_str());
    }
    for (HANDLE ready : readies)
        CloseHandle(ready);
    CloseHandle(start);
    CloseHandle(stop);
    return idle;
}

// The floor of the setup dialog's windows: as many bare child windows, nested as its form nests its
// panels (form, main panel, eight pages of four lists each, the intro page), made, shown and painted,
// then destroyed, by plain calls.
void PrintWindowFloor(HWND host, const char* when)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "VudoBenchPanel";
    RegisterClassA(&windowClass);
    const auto child = [](HWND parent, int x, int y, int w, int h) {
        return CreateWindowExA(0, "VudoBenchPanel", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, x,
                               y, w, h, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    };
    std::vector<double> made, destroyed;
    int windows = 0;
    for (int round = 0; round < 21; ++round) {
        const LARGE_INTEGER start = bench::Now();
        const HWND form = CreateWindowExA(0, "VudoBenchPanel", "", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 50,
                                          30, 800, 600, host, nullptr, GetModuleHandleA(nullptr), nullptr);
        const HWND main = child(form, 0, 0, 800, 600);
        windows = 2;
        for (int page = 0; page < 8; ++page) {
            const HWND panel = child(main, 190, 80, 590, 450);
            ++windows;
            for (int list = 0; list < 4; ++list, ++windows)
                child(panel, 10 + 290 * (list / 2), 10 + 220 * (list % 2), 280, 210);
        }
        child(main, 190, 80, 590, 450);
        ++windows;
        ShowWindow(form, SW_SHOW);
        UpdateWindow(form);
        const LARGE_INTEGER shown = bench::Now();
        DestroyWindow(form);
        const LARGE_INTEGER gone = bench::Now();
        if (round > 0) {
            made.push_back(Seconds(start, shown) * 1000);
            destroyed.push_back(Seconds(shown, gone) * 1000);
        }
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }
    UnregisterClassA("VudoBenchPanel", GetModuleHandleA(nullptr));
    std::printf("floor of the setup dialog's %d windows (bare child windows, median of 20), %s: made, shown and "
                "painted %.1f ms, destroyed %.1f ms\n",
                windows, when, SpreadOf(made).median, SpreadOf(destroyed).median);
}

// The floor of a dialog that shows archive pictures: each goes through a temporary BMP file, written,
// read back and deleted. The same for 14 files of 20 KB (the companion sample's pictures) by plain
// calls, each step summed over the files; median of 20.
void PrintTempFileFloor()
{
    constexpr int Files = 14;
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const std::vector<char> bytes(20 * 1024, 'x');
    std::vector<char> back(bytes.size());
    std::vector<double> writes, reads, deletes;
    for (int round = 0; round < 21; ++round) {
        double write = 0, read = 0, erase = 0;
        for (int i = 0; i < Files; ++i) {
            const std::string path = std::string(folder) + "vudo-bench-floor-" + std::to_string(i) + ".bmp";
            LARGE_INTEGER mark = bench::Now();
            const auto lap = [&mark](double& sum) {
                const LARGE_INTEGER now = bench::Now();
                sum += Seconds(mark, now) * 1000;
                mark = now;
            };
            DWORD done = 0;
            HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            WriteFile(file, bytes.data(), DWORD(bytes.size()), &done, nullptr);
            CloseHandle(file);
            lap(write);
            file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
            ReadFile(file, back.data(), DWORD(back.size()), &done, nullptr);
            CloseHandle(file);
            lap(read);
            DeleteFileA(path.c_str());
            lap(erase);
        }
        if (round > 0) {
            writes.push_back(write);
            reads.push_back(read);
            deletes.push_back(erase);
        }
    }
    std::printf("floor of %d archive pictures' temporary files (20 KB each, plain calls, median of 20): written "
                "%.1f ms, read %.1f ms, deleted %.1f ms\n",
                Files, SpreadOf(writes).median, SpreadOf(reads).median, SpreadOf(deletes).median);
}

// The window floor measured by a copy of this program, into the same output.
void RunFloorProcess()
{
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string command = std::string("\"") + program + "\" --floor";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(program, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info)) {
        std::printf("dialog benchmark: cannot start the floor process (system error %lu)\n", GetLastError());
        return;
    }
    WaitForSingleObject(info.hProcess, 120000);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
}

void PrintTable(const std::vector<Subject>& subjects, const std::vector<Row>& rows, const Idle& bare,
                const Idle& bareEdit, const Idle& bareClip)
{
    std::printf("%-22s %-16s %17s %17s %16s %23s %21s\n", "export", "sample record", "call to paint", "flag to return",
                "idle, of a core", "GDI / USER objects", "its windows, bare:");
    std::printf("%-22s %-16s %17s %17s %16s %23s %21s\n", "", "", "median  worst", "median  worst", "(x bare loop)",
                "1st call -> 100 more", "n  paint   flag");
    for (size_t i = 0; i < subjects.size(); ++i) {
        const Row& r = rows[i];
        char idle[32] = "    -";
        if (r.idle >= 0)
            std::snprintf(idle, sizeof idle, "%.4f (%.2fx)", r.idle, bare.Core() > 0 ? r.idle / bare.Core() : 0.0);
        std::printf("%-22s %-16s %8.1f %7.1f %8.1f %7.1f %16s %6lu/%-4lu -> %5lu/%-4lu %6zu %6.1f %6.1f%s\n",
                    subjects[i].exportName.c_str(), subjects[i].sample.c_str(), r.paint.median, r.paint.worst,
                    r.flag.median, r.flag.worst, idle, r.first.gdi, r.first.user, r.after.gdi, r.after.user, r.tree.Count(),
                    r.barePaint.median, r.bareFlag.median,
                    r.paint.count < size_t(PaintCalls) ? "  (some calls painted nothing)" : "");
    }
    std::printf("bare wait loop (%lu ms waits, no window): %.4f of a core (%.3f s in %.1f s)\n", LoopWaitMilliseconds,
                bare.Core(), bare.cpu, bare.wall);
    std::printf("the same with a focused system text box (its caret blinks): %.4f of a core (%.2fx the bare loop)\n",
                bareEdit.Core(), bare.Core() > 0 ? bareEdit.Core() / bare.Core() : 0.0);
    std::printf("the same with a system animation control playing the question's clip: %.4f of a core (%.2fx the bare "
                "loop)\n",
                bareClip.Core(), bare.Core() > 0 ? bareClip.Core() / bare.Core() : 0.0);
    std::printf("its windows, bare: the dialog's windows (n, with its form) made, shown and painted by plain calls "
                "(paint), and destroyed after the same flag in the bare wait loop (flag), medians of %d\n",
                FlagCalls);
    std::printf("goals: paint median <= 20 ms (setup, 8 x 4 x 40 rows: <= 60 ms); flag to return median <= 10 ms, "
                "worst <= 20 ms; idle <= 1.25x the bare loop; objects after 100 calls equal to the first\n");
}

}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--floor") == 0) {
        const preview::HostWindow host;
        PrintWindowFloor(host.Handle(), "before the table");
        return 0;
    }
    if (argc == 7 && std::strcmp(argv[1], "--idle") == 0)
        return IdleInner(argv[2], DWORD(std::strtoul(argv[3], nullptr, 10)), std::atoi(argv[4]), argv[5], argv[6]);
    const std::vector<std::string> wanted(argv + 1, argv + argc);

    // The sample game in a folder of its own, named by "AppPath" for as long as the benchmark runs.
    const picturetest::GameInstall install;
    const std::string game = install.AppPath();
    if (!preview::InstallSampleGame(game))
        return 1;
    std::printf("dialog benchmark (%s, the built library through its exports; ms unless said; one shared "
                "machine: compare runs of one time window)\n",
                sizeof(void*) == 8 ? "x86-64" : "i386");
    std::fflush(stdout);
    Bench bench(game);
    bench.Keep(wanted);
    if (!bench.Loaded()) {
        std::printf("dialog benchmark: cannot load VudoVez1.dll\n");
        return 1;
    }
    // The same work by bare calls before and after the table: what the machine's window server costs
    // in this run. On a virtual machine whose other cores sit idle, each round trip to it can cost
    // several times what it costs while they are busy, and every figure of the table moves with it.
    // In a process of its own, so that the window server's caches it fills do not count as the
    // dialogs' objects.
    std::fflush(stdout);
    RunFloorProcess();
    const std::vector<Idle> idle = MeasureIdle(bench.Subjects(), game);
    std::vector<Row> rows;
    for (size_t i = 0; i < bench.Subjects().size(); ++i) {
        rows.push_back(Measure(bench, bench.Subjects()[i]));
        rows.back().idle = idle[i + BaselineCount].Core();
    }
    // After every dialog's rows: the bare windows fill the window system's caches of their own,
    // which would count as a later dialog's objects if measured between them.
    for (Row& row : rows) {
        const bench::BareFigures bare = bench::MeasureTwin(row.tree, bench.Host(), FlagCalls, LoopWaitMilliseconds);
        row.barePaint = SpreadOf(bare.paints);
        row.bareFlag = SpreadOf(bare.flags);
    }
    PrintTable(bench.Subjects(), rows, idle[0], idle[1], idle[2]);
    PrintWindowFloor(bench.Host(), "after the table");
    PrintTempFileFloor();
    return 0;
}
