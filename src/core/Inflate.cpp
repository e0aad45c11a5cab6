/*
 * Inflates a zlib stream straight from a file into a caller's buffer, reading 64 KiB at a time
 * into a scratch chunk. InflateState ends the stream on every return.
 */
#include "core/Inflate.h"

#include "core/InputFile.h"

#include <memory>
#include <zlib.h>

namespace core {

namespace {

constexpr size_t ChunkSize = 64 * 1024;

struct InflateState {
    z_stream Stream{};
    bool Ready = false;
    InflateState() { Ready = inflateInit(&Stream) == Z_OK; }
    ~InflateState()
    {
        if (Ready)
            inflateEnd(&Stream);
    }
};

}

bool InflateFromFile(InputFile& in, uint8_t* out, size_t size)
{
    if (size == 0)
        return true;
    InflateState state;
    if (!state.Ready)
        return false;
    z_stream& z = state.Stream;
    const auto chunk = std::make_unique_for_overwrite<uint8_t[]>(ChunkSize);
    z.next_out = out;
    z.avail_out = uInt(size);
    while (z.avail_out > 0) {
        if (z.avail_in == 0) {
            z.avail_in = uInt(in.Read(chunk.get(), ChunkSize));
            z.next_in = chunk.get();
            if (z.avail_in == 0)
                return false;
        }
        const int status = inflate(&z, Z_NO_FLUSH);
        if (status == Z_STREAM_END)
            return z.avail_out == 0;
        // Z_BUF_ERROR with all input used only means more input is needed, so the loop reads the
        // next chunk; if the file has ended, that read then fails.
        if (status != Z_OK && !(status == Z_BUF_ERROR && z.avail_in == 0))
            return false;
    }
    return true;
}

}
