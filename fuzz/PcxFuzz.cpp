// Converts the input as a PCX entry and checks the BMP against its own headers.
#include "core/CoreError.h"
#include "core/PcxPicture.h"

#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const core::PcxPicture picture(std::span<const uint8_t>(data, size));
        const auto bmp = picture.Bmp();
        // An entry read as no format must give an empty BMP, and the check ends there.
        if (picture.Format() == core::PcxPicture::Kind::None) {
            if (!bmp.empty())
                std::abort();
            return 0;
        }
        // The little-endian size field at bytes 2 to 5 must equal the BMP's real length, which may
        // reach at most four bytes per input byte plus 1078.
        const uint32_t fileSize = uint32_t(bmp.at(2)) | uint32_t(bmp.at(3)) << 8 | uint32_t(bmp.at(4)) << 16 |
                                  uint32_t(bmp.at(5)) << 24;
        if (fileSize != bmp.size() || bmp.size() > 4 * size + 1078)
            std::abort();
    } catch (const core::CoreError&) {
    }
    return 0;
}
