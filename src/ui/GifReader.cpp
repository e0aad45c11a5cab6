/*
 * Decodes a GIF with giflib from an in-memory copy of the file and flattens its animation into
 * whole frames. DGifSlurp loads every image. Each image is then painted onto a running screen
 * buffer and snapshotted as a premultiplied bitmap. The screen is then disposed as the frame's
 * control block asks, before the next frame is painted. The size caps are checked before the
 * screen buffer is allocated.
 */
#include "ui/GifReader.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ui/Error.h"
#include "ui/FileBytes.h"

namespace ui {

namespace {

// Every frame is a whole picture, so an animation's size is capped as a whole.
constexpr long long MaxScreenPixels = 1LL << 24;
// For example, a 1024×1024 screen (2^20 pixels) may have at most 64 frames.
constexpr long long MaxAnimationPixels = 1LL << 26;
constexpr unsigned DefaultDelay = 100;
constexpr unsigned MinimumDelay = 20;

struct MemoryReader {
    const std::vector<unsigned char>* data;
    size_t position;
};

int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length)
{
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    // Returning fewer bytes than asked at the end of the data lets giflib see a short file; a
    // negative length reads nothing.
    size_t left = reader->data->size() - reader->position;
    size_t count = std::min(left, size_t(length < 0 ? 0 : length));
    std::memcpy(buffer, reader->data->data() + reader->position, count);
    reader->position += count;
    return int(count);
}

// Lets unique_ptr close the giflib handle on every exit, thrown errors included.
struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Paints one frame's pixels onto the screen, leaving its transparent pixels alone.
void PaintFrame(const GifFileType& gif, const SavedImage& image, int transparentIndex,
                std::vector<std::uint32_t>& screen)
{
    // A frame's own colour table wins over the global one. Without either table, or without pixel
    // data, the file is refused.
    const ColorMapObject* colors = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif.SColorMap;
    if (!colors || !image.RasterBits)
        throw Error("GIF image is not valid");
    const GifImageDesc& desc = image.ImageDesc;
    for (int y = 0; y < desc.Height; ++y) {
        int screenY = desc.Top + y;
        if (screenY < 0 || screenY >= gif.SHeight)
            continue;
        for (int x = 0; x < desc.Width; ++x) {
            int screenX = desc.Left + x;
            int index = image.RasterBits[size_t(y) * desc.Width + x];
            // Skipped pixels keep what the screen already held: those off the screen, of the
            // transparent index, or past the colour table.
            if (screenX < 0 || screenX >= gif.SWidth || index == transparentIndex || index >= colors->ColorCount)
                continue;
            const GifColorType& c = colors->Colors[index];
            screen[size_t(screenY) * gif.SWidth + screenX] = 0xFF000000u | (c.Red << 16) | (c.Green << 8) | c.Blue;
        }
    }
}

void ClearRect(const GifFileType& gif, const GifImageDesc& desc, std::vector<std::uint32_t>& screen)
{
    // Clipped to the screen, so a frame hanging over an edge clears only its visible part; cleared
    // pixels become 0, which is transparent.
    for (int y = std::max(0, desc.Top); y < std::min(gif.SHeight, desc.Top + desc.Height); ++y) {
        for (int x = std::max(0, desc.Left); x < std::min(gif.SWidth, desc.Left + desc.Width); ++x)
            screen[size_t(y) * gif.SWidth + x] = 0;
    }
}

std::shared_ptr<const Bitmap> ToBitmap(const GifFileType& gif, const std::vector<std::uint32_t>& screen)
{
    auto bitmap = std::make_shared<Bitmap>(gif.SWidth, gif.SHeight);
    std::uint32_t* bits = bitmap->Bits();
    // Premultiplied: a transparent pixel is all zero.
    for (size_t i = 0; i < screen.size(); ++i)
        bits[i] = screen[i] >> 24 ? screen[i] : 0;
    return bitmap;
}

}

std::unique_ptr<GifImage> ReadGifFile(const std::string& path)
{
    std::vector<unsigned char> data = ReadFileBytes(path);
    MemoryReader reader{&data, 0};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, ReadFromMemory, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1)
        throw Error("GIF image is not valid");
    long long screenPixels = (long long)gif->SWidth * gif->SHeight;
    // screenPixels is a long long, so width times height cannot overflow int before the caps are
    // compared.
    if (gif->SWidth <= 0 || gif->SHeight <= 0 || screenPixels > MaxScreenPixels ||
        screenPixels * gif->ImageCount > MaxAnimationPixels)
        throw Error("GIF image is too large");

    std::vector<std::uint32_t> screen(size_t(screenPixels), 0);
    std::vector<GifImage::Frame> frames;
    bool transparent = false;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // Starting values for a frame without a control block: no disposal, no delay, no
        // transparent colour.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif.get(), i, &control);
        std::vector<std::uint32_t> previous;
        // Restoring to the previous state needs the screen as it was before this frame, so it is
        // copied before painting.
        if (control.DisposalMode == DISPOSE_PREVIOUS)
            previous = screen;
        PaintFrame(*gif, image, control.TransparentColor, screen);
        // One frame that leaves any pixel unpainted makes the whole GIF transparent, and so
        // alpha-blended.
        transparent = transparent || std::find(screen.begin(), screen.end(), 0u) != screen.end();
        unsigned delay =
            control.DelayTime > 0 ? std::max(MinimumDelay, unsigned(control.DelayTime) * 10) : DefaultDelay;
        frames.push_back({ToBitmap(*gif, screen), delay});
        // Disposal acts after the snapshot, so it changes only what the next frame is painted
        // over.
        if (control.DisposalMode == DISPOSE_BACKGROUND)
            ClearRect(*gif, image.ImageDesc, screen);
        else if (control.DisposalMode == DISPOSE_PREVIOUS)
            screen = std::move(previous);
    }
    return std::make_unique<GifImage>(gif->SWidth, gif->SHeight, std::move(frames), transparent);
}

}
