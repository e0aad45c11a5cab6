#pragma once
#include <memory>
#include <string>

#include "ui/GifImage.h"

namespace ui {

// Reads a GIF file (one frame or an animation) with giflib; frames are composed onto the logical
// screen as their disposal methods say. Throws ui::Error for a file that is no readable GIF.
std::unique_ptr<GifImage> ReadGifFile(const std::string& path);

}
