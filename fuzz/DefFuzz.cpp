// Converts one frame of a DEF entry: the input's first two bytes name the frame, the rest is the
// entry.
#include "core/CoreError.h"
#include "core/DefFrame.h"
#include "core/DefSprite.h"

#include <cstdlib>
#include <span>

constexpr int64_t MaxFuzzCanvas = 1 << 20;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint16_t frame = uint16_t(data[0] | data[1] << 8);
    try {
        const core::DefSprite sprite(std::span<const uint8_t>(data + 2, size - 2));
        const core::DefFrame defFrame(sprite, frame);
        // Large canvases draw the same way as small ones, only slower; the fuzzer learns more from
        // many small ones.
        if (int64_t(sprite.Width()) * sprite.Height() > MaxFuzzCanvas)
            return 0;
        const auto bmp = defFrame.Bmp();
        if (!bmp.empty() && bmp.size() < 1078)
            std::abort();
    } catch (const core::CoreError&) {
    }
    return 0;
}
