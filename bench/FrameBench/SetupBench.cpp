// The GDI and USER objects that the setup dialog's rows take, from its first layout pass.
#include "VudoVez1Api.h"  // before the host header, which it configures
#include "SetupBench.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "FirstPaint.h"
#include "FrameTestDialog.h"
#include "SetupTree.h"
#include "dialogs/frame/DialogProfile.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/setup/TSetupDialogue.h"
#include "foundation/HostAddress.h"
#include "ui/Form.h"

namespace {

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

// The objects of the process while the dialog is open on the record, after its first pass.
Counts OpenCounts(HWND host, volatile int32_t& flag, DlgSetup* record, const char* skin)
{
    Counts counts{};
    flag = 0;
    frametest::Later driver(0, [&] {
        HWND dialog = nullptr;
        for (int i = 0; i < 500 && !(dialog && IsWindowVisible(dialog)); ++i, Sleep(20))
            dialog = FindWindowExA(host, nullptr, nullptr, "Vorn: Setup Dialogue");
        Sleep(500);
        counts = Objects();
        flag = 1;
    });
    _InvokeSetupDialogue(host, record, skin, 0);
    return counts;
}

// Handles every waiting message, as a pass of the dialog loop does, then frees the retired rows.
void Pump(ui::Form& form)
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    form.FreeRetired();
}

void PumpFor(ui::Form& form, DWORD milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    while (int(end - GetTickCount()) > 0) {
        Pump(form);
        MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

}

void FillSetupBenchRecord(e2e::SetupTree& tree, int rows)
{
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

void MeasureSetupRows(HWND host, volatile int32_t& flag, const std::string& skin)
{
    constexpr int Rows = 40;
    e2e::SetupTree big, empty;
    FillSetupBenchRecord(big, Rows);
    FillSetupBenchRecord(empty, 0);
    OpenCounts(host, flag, big.Record(), skin.c_str());  // warm-up
    const Counts full = OpenCounts(host, flag, big.Record(), skin.c_str());
    const Counts none = OpenCounts(host, flag, empty.Record(), skin.c_str());
    const int rows = 8 * 4 * Rows;
    std::printf("setup dialog rows (8 pages x 4 lists x %d rows against none, sample skin)\n", Rows);
    std::printf("  GDI objects per row:       %.2f (%lu - %lu over %d rows); goal <= 3\n",
                double(long(full.gdi) - long(none.gdi)) / rows, full.gdi, none.gdi, rows);
    std::printf("  USER objects per row:      %.2f\n", double(long(full.user) - long(none.user)) / rows);
    std::fflush(stdout);
}

void MeasureSetupRelayout(HWND host, const std::string& skin)
{
    constexpr int Passes = 20;
    e2e::SetupTree tree;
    FillSetupBenchRecord(tree, 40);
    dialogs::FrameContext frame(dialogs::ProfileOf("_InvokeSetupDialogue"), skin, skin, 0);
    dialogs::TSetupDialogue dialog(host, frame, foundation::HostAddress(tree.Record()));
    ui::Form& form = dialog.Form();
    frame.LoadStrips(form);
    dialog.BuildOwnStep(0, frame);
    dialog.DlgDesign(dialog.SetupRecord);
    form.Show();
    PumpFor(form, 500);
    const Counts first = Objects();

    // The pass alone, and the pass with the loop step after it that frees the old rows and paints.
    std::vector<double> passes, painted;
    for (int i = 0; i < Passes; ++i) {
        const LARGE_INTEGER start = bench::Now();
        dialog.DlgDesign(dialog.SetupRecord);
        passes.push_back(bench::Seconds(start, bench::Now()) * 1000);
        Pump(form);
        UpdateWindow(form.Handle());
        painted.push_back(bench::Seconds(start, bench::Now()) * 1000);
        PumpFor(form, 50);
    }
    PumpFor(form, 300);
    const Counts after = Objects();
    std::sort(passes.begin(), passes.end());
    std::sort(painted.begin(), painted.end());

    std::printf("setup dialog re-layout (8 pages x 4 lists x 40 rows, the pass run again in process)\n");
    std::printf("  pass (%d):                 median %.2f ms, worst %.2f ms; goals <= 100 ms, <= 200 ms\n", Passes,
                passes[passes.size() / 2], passes.back());
    std::printf("  pass, rows freed, painted: median %.2f ms, worst %.2f ms\n", painted[painted.size() / 2],
                painted.back());
    std::printf("  GDI / USER objects:        %lu / %lu after the first pass, %lu / %lu after %d more; goal equal\n",
                first.gdi, first.user, after.gdi, after.user, Passes);

    std::fflush(stdout);
}
