#pragma once
// Metafiles of one filled square, drawn through the system's own recorder. Header-only, shared with
// the in-process tests.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "TestFiles.h"

namespace e2e {

inline void FillSquare(HDC dc, int width, int height, COLORREF colour)
{
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
}

// A Windows metafile behind the placeable header that gives its size at 96 units per inch.
inline void WriteWmf(const std::string& path, int width, int height, COLORREF colour)
{
    const HDC dc = CreateMetaFileA(nullptr);
    FillSquare(dc, width, height, colour);
    const HMETAFILE metafile = CloseMetaFile(dc);
    std::string bits(GetMetaFileBitsEx(metafile, 0, nullptr), '\0');
    GetMetaFileBitsEx(metafile, UINT(bits.size()), bits.data());
    DeleteMetaFile(metafile);
    const uint16_t header[10] = {0xCDD7, 0x9AC6, 0, 0, 0, uint16_t(width), uint16_t(height), 96, 0, 0};
    uint16_t sum = 0;
    for (const uint16_t word : header)
        sum ^= word;
    std::string placeable(reinterpret_cast<const char*>(header), sizeof header);
    placeable.append(reinterpret_cast<const char*>(&sum), sizeof sum);
    WriteWholeFile(path, placeable + bits);
}

// An enhanced metafile whose frame is that many pixels at 96 per inch.
inline void WriteEmf(const std::string& path, int width, int height, COLORREF colour)
{
    const RECT frame{0, 0, width * 2540 / 96, height * 2540 / 96};
    const HDC dc = CreateEnhMetaFileA(nullptr, path.c_str(), &frame, nullptr);
    FillSquare(dc, width, height, colour);
    DeleteEnhMetaFile(CloseEnhMetaFile(dc));
}

}
