#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "core/ByteReader.h"

namespace core {

// A PCX picture of the host game's archives: a 12-byte header (pixel byte count, width, height),
// the pixels from the top row, and a 768-byte palette when the entry is longer than its pixels.
class PcxPicture {
public:
    enum class Kind { None, Indexed8, Rgb24 };

    // Raises CoreError when the header's sizes cannot describe the pixels the entry holds.
    explicit PcxPicture(std::span<const uint8_t> entry);
    // The picture reads the entry where it lies: it must outlive the picture.
    explicit PcxPicture(std::vector<uint8_t>&&) = delete;

    Kind Format() const { return Type; }
    // The BMP file; empty for Kind::None (an entry shorter than its own pixel count).
    std::vector<uint8_t> Bmp() const;
    // Where the reader's read position stands after a conversion.
    int32_t ReadPosAfter() const;

private:
    std::vector<uint8_t> Indexed8Bmp() const;
    std::vector<uint8_t> Rgb24Bmp() const;

    ByteReader Entry;
    Kind Type = Kind::None;
    int32_t PixelBytes = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

}
