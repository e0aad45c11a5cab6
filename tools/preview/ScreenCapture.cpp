/*
 * Copies the screen pixels under a window's whole rectangle into a 24-bit DIB section through a
 * memory DC. It then moves them row by row into a core::BmpWriter and writes the bytes it hands
 * back to a file. The GDI objects it takes are released on every path that gets past the size
 * check.
 */
#include "ScreenCapture.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/BmpWriter.h"

namespace preview {

bool SaveWindowAsBmp(HWND window, const std::string& path)
{
    RECT box{};
    // GetWindowRect gives screen coordinates, frame included, so the blit below reads from the
    // desktop DC at box.left, box.top and picks up whatever is on screen there.
    GetWindowRect(window, &box);
    const int width = box.right - box.left, height = box.bottom - box.top;
    if (width <= 0 || height <= 0)
        return false;
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits,
                                      nullptr, 0);
    bool saved = false;
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
        SelectObject(memory, old);
        // Makes the blit finish before the pixels are read through the bits pointer.
        GdiFlush();
        // Both are bottom-up with rows padded to 4 bytes.
        core::BmpWriter bmp({.Width = width, .Height = height, .BitsPerPixel = 24, .RowBytes = width * 3});
        const auto* rows = static_cast<const uint8_t*>(bits);
        for (int row = 0; row < height; ++row)
            std::memcpy(bmp.Row(row), rows + core::BmpWriter::Stride(width * 3) * row, size_t(width) * 3);
        const std::vector<uint8_t> bytes = bmp.Take();
        if (FILE* out = std::fopen(path.c_str(), "wb")) {
            saved = std::fwrite(bytes.data(), bytes.size(), 1, out) == 1;
            // fclose runs even after a failed fwrite, and both must succeed for the result to be
            // true.
            saved = std::fclose(out) == 0 && saved;
        }
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return saved;
}

}
