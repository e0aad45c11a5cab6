// Figures of the setup dialog's layout pass: a pass run again on the open dialog, as after a
// Listener answer 1, and the GDI and USER objects its rows take.
#include "SetupBench.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "VudoVez1Api.h"  // before the host header, which it configures
#include "FrameTestDialog.h"
#include "SetupTree.h"

namespace {

std::atomic<int> Calls{0};
std::atomic<LONGLONG> CalledAt{0};
std::atomic<LONGLONG> AnsweredAt{0};

LONGLONG Ticks()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double Milliseconds(LONGLONG from, LONGLONG to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to - from) * 1000.0 / double(frequency.QuadPart);
}

int32_t __cdecl AnswerOne(int32_t, int32_t, int32_t, int32_t)
{
    CalledAt = Ticks();
    ++Calls;
    AnsweredAt = Ticks();
    return 1;
}

struct Counts {
    DWORD gdi, user;
};

// Wine answers no GDI or USER count; its handles carry a table index, so the live ones are found
// by trying every index.
Counts Objects()
{
    Counts counts{GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)};
    if (!counts.gdi)
        for (uintptr_t index = 0x20; index < 0x10000; ++index)
            counts.gdi += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) ? 1 : 0;
    if (!counts.user)
        for (uintptr_t index = 0x20; index < 0x10000; index += 2)
            counts.user += IsWindow(reinterpret_cast<HWND>(index)) ? 1 : 0;
    return counts;
}

struct Run {
    Counts afterFirstPass{};
    Counts afterRelayouts{};
    std::vector<double> relayouts;
};

// Opens the dialog on the record, counts its objects, then clicks Button2 again and again; each
// answer 1 runs the pass again. A pass is timed from the answer to the Listener's next call, which
// the next click makes as soon as the dialog handles input again: the pass, the loop pass that
// frees the rows it retired and the next click's own handling, so an upper bound.
Run Open(HWND host, volatile int32_t& flag, DlgSetup* record, const char* skin, int relayouts)
{
    Run run;
    flag = 0;
    frametest::Later driver(0, [&] {
        HWND dialog = nullptr;
        // Found when made, but clicked only once shown: input queued during the build is dropped.
        for (int i = 0; i < 500 && !(dialog && IsWindowVisible(dialog)); ++i, Sleep(20))
            dialog = FindWindowExA(host, nullptr, nullptr, "Vorn: Setup Dialogue");
        Sleep(500);
        run.afterFirstPass = Objects();
        const HWND panel = GetWindow(dialog, GW_CHILD);
        const LPARAM button2 = MAKELPARAM(647 + 32, 526 + 15);
        LONGLONG answered = 0;
        for (int i = 0; i <= relayouts; ++i) {
            const int before = Calls;
            PostMessageA(panel, WM_MOUSEMOVE, 0, button2);
            PostMessageA(panel, WM_LBUTTONDOWN, MK_LBUTTON, button2);
            PostMessageA(panel, WM_LBUTTONUP, 0, button2);
            for (int wait = 0; Calls == before && wait < 5000; ++wait)
                Sleep(1);
            if (Calls == before) {
                std::printf("  (no Listener call after a click on Button2: panel %p enabled %d)\n", (void*)panel,
                            IsWindowEnabled(panel));
                break;
            }
            if (i > 0)
                run.relayouts.push_back(Milliseconds(answered, CalledAt));
            answered = AnsweredAt;
            DWORD_PTR ignored = 0;
            SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &ignored);
        }
        Sleep(1000);
        PostMessageA(panel, WM_MOUSEMOVE, 0, MAKELPARAM(400, 300));  // a loop pass frees the last retired rows
        Sleep(300);
        run.afterRelayouts = Objects();
        flag = 1;
    });
    _InvokeSetupDialogue(host, record, skin, 0);
    std::sort(run.relayouts.begin(), run.relayouts.end());
    return run;
}

// Eight pages of four lists of rows, states 0 to 3 mixed, 20-character names.
void Fill(e2e::SetupTree& tree, int rows)
{
    tree.Root().Listener = &AnswerOne;
    for (int n = 1; n <= 8; ++n) {
        tree.AddPage(n, "Page " + std::to_string(n));
        for (int slot = 0; slot < 4; ++slot) {
            std::vector<e2e::SetupItem> items;
            for (int j = 0; j < rows; ++j)
                items.emplace_back("Item name number " + std::to_string(100 + j), j % 4);
            tree.AddList(n, slot, "List", 1 + slot % 2, items);
        }
    }
}

}

void MeasureSetupLayout(HWND host, volatile int32_t& flag, const std::string& skin)
{
    constexpr int Rows = 40;
    e2e::SetupTree big, empty;
    Fill(big, Rows);
    Fill(empty, 0);
    Open(host, flag, big.Record(), skin.c_str(), 2);  // warm-up
    const Run full = Open(host, flag, big.Record(), skin.c_str(), 20);
    const Run none = Open(host, flag, empty.Record(), skin.c_str(), 20);
    const int rows = 8 * 4 * Rows;
    std::printf("setup dialog (_InvokeSetupDialogue, 8 pages x 4 lists x %d rows, sample skin)\n", Rows);
    std::printf("  GDI objects per row:           %.2f (%lu - %lu over %d rows); goal <= 3\n",
                double(long(full.afterFirstPass.gdi) - long(none.afterFirstPass.gdi)) / rows, full.afterFirstPass.gdi,
                none.afterFirstPass.gdi, rows);
    if (full.relayouts.empty() || none.relayouts.empty()) {
        std::printf("  re-layouts: no Listener call came of the clicks\n");
        return;
    }
    std::printf("  answer 1 to next call (%zu):    median %.1f ms, worst %.1f ms; goals <= 100 ms, <= 200 ms\n",
                full.relayouts.size(), full.relayouts[full.relayouts.size() / 2], full.relayouts.back());
    std::printf("    with every ItemCount 0:      median %.1f ms, worst %.1f ms\n",
                none.relayouts[none.relayouts.size() / 2], none.relayouts.back());
    std::printf("  after 20 re-layouts:           GDI %lu -> %lu, USER %lu -> %lu; goal equal\n",
                full.afterFirstPass.gdi, full.afterRelayouts.gdi, full.afterFirstPass.user, full.afterRelayouts.user);
    std::fflush(stdout);
}
