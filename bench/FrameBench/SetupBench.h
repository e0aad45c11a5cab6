#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

// Prints the GDI and USER objects per row of the setup dialog, run over host with the terminate
// flag that the caller registered.
void MeasureSetupRows(HWND host, volatile int32_t& flag, const std::string& skin);

// Prints the time of one layout pass run again on the open dialog with the benchmark's record, and
// the GDI and USER objects after those passes next to those after the first.
void MeasureSetupRelayout(HWND host, const std::string& skin);

// Prints the time of each step of the setup dialog's build and teardown, with no rows and with the
// benchmark's record.
void MeasureSetupSteps(HWND host, const std::string& skin);
