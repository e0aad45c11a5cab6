#pragma once
#include <cstdint>
#include <string>

#include "core/HostMemory.h"
#include "core/SetupRecordLayout.h"

namespace core {

// A list dumps at most this many items; a damaged count would otherwise grow the report without end.
constexpr int32_t SetupDumpItemCap = 256;

// The setup record tree as its failure report prints it, from ",\r\nDlgSetup:\r\n{Name=" to the
// closing "}". Every value is read from the root again under a guard of its own and prints
// "ERROR!" when anything on its way cannot be read; a list or page pointer that cannot be read
// while the items are counted ends the pages with "DlgSetup.Pages[i]=ERROR!".
std::string SetupRecordDump(const HostMemory& memory, uintptr_t root, const SetupRecordLayout& layout = HostSetupLayout);

}
