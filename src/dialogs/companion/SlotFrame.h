#pragma once
#include "ui/Color.h"

namespace ui {
class Bitmap;
}

namespace dialogs {

class FrameContext;

// A slot's frame picture from the skin, or in its place a square of size with a diagonal cross-hatch
// and a dotted outline in colour; the missing file is logged at line.
void LoadSlotFrame(FrameContext& frame, ui::Bitmap& bitmap, const char* file, int size, ui::Color colour, int line);

}
