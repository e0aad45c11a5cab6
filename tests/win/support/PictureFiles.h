#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace uitest {

using PixelSource = std::function<COLORREF(int x, int y)>;

// A 24-bit BMP file's bytes.
std::string BmpFile(int width, int height, const PixelSource& pixel);

// Writes a JPEG file with libjpeg (quality 95).
void WriteJpeg(const std::string& path, int width, int height, const PixelSource& pixel);

// Writes a GIF file with giflib: frames of palette indices, row by row, each shown delay
// hundredths of a second; transparentIndex -1 means none.
void WriteGif(const std::string& path, int width, int height, const std::vector<COLORREF>& palette,
              const std::vector<std::vector<std::uint8_t>>& frames, int transparentIndex, int delay);

}
