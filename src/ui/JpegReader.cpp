/*
 * ReadJpegFile loads the whole file into memory and passes it to Decode, which runs libjpeg on
 * that buffer. libjpeg's fatal errors go to FatalError, which formats the message and jumps back
 * into Decode, so Decode can report failure with a return value. Pixels are decoded straight into
 * the rows of the Bitmap, and the caller then clears each pixel's fourth byte. Any failure becomes
 * a ui::Error that carries the message.
 */
#include "ui/JpegReader.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "ui/Error.h"
#include "ui/FileBytes.h"

namespace ui {

namespace {

struct ErrorManager {
    // base must stay the first member: FatalError casts libjpeg's pointer to it back to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg cannot return from a fatal error: it jumps back to Decode, across C frames only.
void FatalError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    manager->base.format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings and trace messages are dropped, so only a fatal error stops the decode.
void IgnoreMessage(j_common_ptr) {}

bool Resize(Bitmap& bitmap, JDIMENSION width, JDIMENSION height) noexcept
{
    // An exception thrown here would skip jpeg_destroy_decompress, so this reports failure as
    // false instead.
    try {
        bitmap.SetSize(int(width), int(height));
        return true;
    } catch (...) {
        return false;
    }
}

// Plain C state only between setjmp and the last libjpeg call, so the jump skips no destructor.
bool Decode(const unsigned char* data, size_t size, Bitmap& bitmap, ErrorManager& errors)
{
    jpeg_decompress_struct info;
    // The error manager is set up before jpeg_create_decompress, since that call can already
    // report errors through it.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = FatalError;
    errors.base.output_message = IgnoreMessage;
    errors.message[0] = 0;
    // setjmp returns nonzero only when FatalError has jumped back; the decompress object is then
    // destroyed.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Four bytes per pixel, so each output row matches one row of the bitmap's 32-bit pixels.
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    // Zero sizes fail, and so does any side above 0x7FFF.
    if (info.output_width == 0 || info.output_height == 0 || info.output_width > 0x7FFF ||
        info.output_height > 0x7FFF || !Resize(bitmap, info.output_width, info.output_height)) {
        std::snprintf(errors.message, sizeof(errors.message), "JPEG image is too large");
        jpeg_destroy_decompress(&info);
        return false;
    }
    std::uint32_t* bits = bitmap.Bits();
    while (info.output_scanline < info.output_height) {
        // Row y starts y times width pixels into the bits, so libjpeg writes each scanline in
        // place.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(bits + size_t(info.output_scanline) * info.output_width);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}

Bitmap ReadJpegFile(const std::string& path)
{
    const std::vector<unsigned char> data = ReadFileBytes(path);
    // An empty file is rejected before libjpeg ever sees it.
    if (data.empty())
        throw Error("JPEG image is not valid: the file is empty");
    Bitmap bitmap;
    ErrorManager errors;
    if (!Decode(data.data(), data.size(), bitmap, errors))
        throw Error(std::string("JPEG image is not valid: ") + errors.message);
    // The fourth byte of every pixel stays 0, as in every other bitmap of ours.
    std::uint32_t* bits = bitmap.Bits();
    for (size_t i = 0, n = size_t(bitmap.Width()) * bitmap.Height(); i < n; ++i)
        bits[i] &= 0xFFFFFF;
    return bitmap;
}

}
