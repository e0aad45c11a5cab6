#pragma once
#include <cstdint>

namespace foundation {

// Appends one line (":::>>>" TAB time TAB version TAB text CR LF) to the log at path when
// enabled is non-zero. The text is written byte for byte. Results: 0 written or logging off;
// -1 no text; -2 no memory for the text; -3 the log cannot be opened; -4 the line cannot be made.
int32_t LogError(uint8_t enabled, const char* path, const char* text);

}
