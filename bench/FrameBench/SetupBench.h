#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

// Prints the setup dialog's re-layout times and object counts, run over host with the terminate
// flag that the caller registered.
void MeasureSetupLayout(HWND host, volatile int32_t& flag, const std::string& skin);
