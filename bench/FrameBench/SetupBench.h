#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

namespace e2e {
class SetupTree;
}

// The benchmark's setup record: eight pages of four lists of that many rows, states 0 to 3 mixed,
// 20-character names.
void FillSetupBenchRecord(e2e::SetupTree& tree, int rows);

// Prints the GDI and USER objects per row of the setup dialog, run over host with the terminate
// flag that the caller registered.
void MeasureSetupRows(HWND host, volatile int32_t& flag, const std::string& skin);

// Prints the time of one layout pass run again on the open dialog with the benchmark's record, and
// the GDI and USER objects after those passes next to those after the first.
void MeasureSetupRelayout(HWND host, const std::string& skin);
