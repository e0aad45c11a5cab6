// Figures of an open frame-based dialog: processor time while idle, the time from a terminate
// flag set on another thread to the return, and the time from the call to the first paint.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "FrameTestDialog.h"
#include "VudoVez1Api.h"
#include "dialogs/frame/DialogFrame.h"

namespace {

volatile int32_t Flag = 0;
LARGE_INTEGER FirstPaint{};

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

LARGE_INTEGER Now()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

double ProcessCpuSeconds()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ticks = [](FILETIME t) { return (uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return double(ticks(kernel) + ticks(user)) / 1e7;
}

LRESULT CALLBACK PaintWatch(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code >= 0 && message->message == WM_PAINT && message->hwnd == frametest::FrameTestDialog::LastWindow &&
        FirstPaint.QuadPart == 0)
        FirstPaint = Now();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void RunDialog(const std::string& skin)
{
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue01"),
                            frametest::TestCall(frametest::HostWindow(), skin.c_str()));
}

}

int main()
{
    frametest::Folder skin;
    skin.Write("VudoVez1.Ini", "[Common]\r\nWriteErrLog=0\r\n");
    _RegGlobalTerminate(&Flag);
    Flag = 1;
    RunDialog(skin.Path());  // warm-up, one pass: classes, fonts, the first window of the process

    // Idle: two seconds of an open dialog, measured from another thread.
    double idleCpu = 0, idleWall = 0;
    {
        Flag = 0;
        frametest::Later measure(0, [&] {
            Sleep(300);
            const double cpu0 = ProcessCpuSeconds();
            const LARGE_INTEGER wall0 = Now();
            Sleep(2000);
            idleCpu = ProcessCpuSeconds() - cpu0;
            idleWall = Seconds(wall0, Now());
            Flag = 1;
        });
        RunDialog(skin.Path());
    }

    // Flag to return, 50 times.
    std::vector<double> latencies;
    for (int i = 0; i < 50; ++i) {
        Flag = 0;
        LARGE_INTEGER setAt{};
        {
            frametest::Later setter(40 + (i * 7) % 23, [&] {
                setAt = Now();
                Flag = 1;
            });
            RunDialog(skin.Path());
            latencies.push_back(Seconds(setAt, Now()) * 1000);
        }
    }
    std::sort(latencies.begin(), latencies.end());

    // Call to first paint of the dialog window.
    std::vector<double> paints;
    const HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, &PaintWatch, nullptr, GetCurrentThreadId());
    for (int i = 0; i < 10; ++i) {
        Flag = 0;
        FirstPaint = {};
        const LARGE_INTEGER called = Now();
        frametest::Later closer(100, [] { Flag = 1; });
        RunDialog(skin.Path());
        if (FirstPaint.QuadPart)
            paints.push_back(Seconds(called, FirstPaint) * 1000);
    }
    UnhookWindowsHookEx(hook);
    std::sort(paints.begin(), paints.end());
    _RegGlobalTerminate(nullptr);

    std::printf("frame benchmark (test dialog on the frame, in process, %s)\n", sizeof(void*) == 8 ? "x86-64" : "i386");
    std::printf("idle open dialog:         %.4f of a core (%.3f s CPU in %.3f s); goal <= 0.005\n", idleCpu / idleWall,
                idleCpu, idleWall);
    std::printf("  the never-waiting loop: 1.0000 of a core (it polls without pause)\n");
    std::printf("flag to return (50):      median %.2f ms, worst %.2f ms; goals <= 10 ms, <= 20 ms\n",
                latencies[latencies.size() / 2], latencies.back());
    if (!paints.empty())
        std::printf("call to first paint (%zu): median %.2f ms, worst %.2f ms; goal <= 20 ms\n", paints.size(),
                    paints[paints.size() / 2], paints.back());
    else
        std::printf("call to first paint:      no paint seen\n");
    return 0;
}
