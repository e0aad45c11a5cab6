#pragma once
#include <windows.h>

#include <string>

namespace preview {

// Saves what the screen shows of the window (frame included) as a 24-bit BMP file.
bool SaveWindowAsBmp(HWND window, const std::string& path);

}
