// The GDI and USER objects that the setup dialog's rows take, from its first layout pass.
#include "VudoVez1Api.h"  // before the host header, which it configures
#include "SetupBench.h"

#include <cstdio>
#include <string>
#include <vector>

#include "FrameTestDialog.h"
#include "SetupTree.h"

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
