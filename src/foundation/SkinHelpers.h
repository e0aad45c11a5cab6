#pragma once
#include <cstdint>
#include <string>

#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Screen.h"

namespace foundation {

// Paints the control with the skin's tile, then (mode 0, or mode 1 with the "=" bottom pieces) the
// eight border pieces on the 64-pixel grid; mode 2 or more paints the tile only. Missing files are
// logged and replaced; a file that is no readable bitmap throws.
void BGTiling(uint8_t writeLog, const std::string& tileName, int32_t mode, const std::string& logPath,
              ui::Image& control, const std::string& skinFolder);

// Installs the skin's arrow and wait cursors (or the library's own) and gives every control of the
// form the arrow; the screen then shows the wait cursor while the dialog is built.
void SetCursors(int arrowSlot, int waitSlot, ui::Screen& screen, ui::Form& form, const std::string& skinFolder);

// Gives every control inside parent, at any depth, the cursor of that slot.
void GiveCursor(const ui::Container& parent, int slot);

// Starts the WAV file playing and returns at once; a missing file stays silent.
void PlaySoundFile(const std::string& path);

}
