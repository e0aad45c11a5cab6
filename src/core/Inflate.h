#pragma once
#include <cstddef>
#include <cstdint>

namespace core {

class InputFile;

// Inflates one zlib stream (RFC 1950) read from the file's current position into exactly size
// bytes. False when the stream is damaged, or when it or the file ends before size bytes came out;
// bytes past size are never asked for.
bool InflateFromFile(InputFile& in, uint8_t* out, size_t size);

}
