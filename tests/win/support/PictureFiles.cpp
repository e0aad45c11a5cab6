/*
 * Builds test pictures from a pixel callback, where x counts from the left and y from the top: a
 * BMP held in memory, and JPEG and GIF files written with libjpeg and giflib.
 */
#include "PictureFiles.h"

#include <cstdio>
#include <stdexcept>

#include <gif_lib.h>
#include <jpeglib.h>

namespace uitest {

namespace {

// Little-endian, low byte first: 54 written with 4 bytes gives 36 00 00 00.
void PutLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

}

std::string BmpFile(int width, int height, const PixelSource& pixel)
{
    // Each row is padded to a multiple of 4 bytes: width 5 gives 15 bytes of colour and a stride
    // of 16; width 40 gives 120 with no padding.
    int stride = (width * 3 + 3) / 4 * 4;
    std::string out = "BM";
    // The file size is the 14-byte file header plus the 40-byte info header (54 in all), plus the
    // pixel rows.
    PutLe(out, 54 + stride * height, 4);
    PutLe(out, 0, 4);
    PutLe(out, 54, 4);
    PutLe(out, 40, 4);
    PutLe(out, std::uint32_t(width), 4);
    PutLe(out, std::uint32_t(height), 4);
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    PutLe(out, 0, 4);
    PutLe(out, std::uint32_t(stride * height), 4);
    PutLe(out, 0, 16);
    // A positive height means the rows are stored bottom-up, so y runs from height - 1 down to 0;
    // each pixel is stored as blue, green, red.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            COLORREF c = pixel(x, y);
            out += char(GetBValue(c));
            out += char(GetGValue(c));
            out += char(GetRValue(c));
        }
        out.append(size_t(stride - width * 3), '\0');
    }
    return out;
}

void WriteJpeg(const std::string& path, int width, int height, const PixelSource& pixel)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // A single row buffer is reused for every scanline, holding R, G, B per pixel to match JCS_RGB
    // with 3 components.
    std::vector<JSAMPLE> row(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            COLORREF c = pixel(x, y);
            row[size_t(x) * 3] = GetRValue(c);
            row[size_t(x) * 3 + 1] = GetGValue(c);
            row[size_t(x) * 3 + 2] = GetBValue(c);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

void WriteGif(const std::string& path, int width, int height, const std::vector<COLORREF>& palette,
              const std::vector<std::vector<std::uint8_t>>& frames, int transparentIndex, int delay)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif)
        throw std::runtime_error("cannot write " + path);
    // The palette always has four entries: colours past the fourth are ignored, and missing ones
    // stay zero, that is, black.
    std::vector<GifColorType> colors(4);
    for (size_t i = 0; i < palette.size() && i < colors.size(); ++i)
        colors[i] = {GetRValue(palette[i]), GetGValue(palette[i]), GetBValue(palette[i])};
    ColorMapObject* map = GifMakeMapObject(int(colors.size()), colors.data());
    // Selects GIF89, which the graphics control extension written before each frame needs.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    for (const auto& frame : frames) {
        // Each frame carries the same delay and transparent index; giflib treats -1 as no
        // transparent colour.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, delay, transparentIndex};
        GifByteType extension[4];
        size_t length = EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension);
        EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
        // Each frame must hold width * height indices, with row y starting at y * width.
        for (int y = 0; y < height; ++y)
            EGifPutLine(gif, const_cast<GifPixelType*>(frame.data() + size_t(y) * width), width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
}

}
