/*
 * Wraps the system's animation control for AVI clips. The class is registered before the
 * NativeControl base constructor needs it. Open sends the clip through Handle(), which creates the
 * window, and may resize the control to the frame size that FrameSize reads from the file's main
 * header. Close, Play and Stop act only when a window already exists.
 */
#include "ui/Animate.h"

#include <commctrl.h>
#include <mmsystem.h>

#include <cstdint>
#include <memory>
#include <type_traits>

#include "ui/Error.h"

namespace ui {

namespace {

// Called from the constructor's initializer, so the class exists before the base class needs its
// name.
const char* AnimationClass()
{
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_ANIMATE_CLASS};
    InitCommonControlsEx(&init);
    return ANIMATE_CLASSA;
}

struct MmioClose {
    void operator()(HMMIO file) const { mmioClose(file, 0); }
};

}

Animate::Animate() : NativeControl(AnimationClass()) {}

DWORD Animate::Style() const
{
    return (center_ ? ACS_CENTER : 0) | (transparent_ ? ACS_TRANSPARENT : 0);
}

void Animate::Open(const std::string& path)
{
    // The clip is opened in the window: it is made now if the control has none yet.
    const HWND hwnd = Handle();
    // `fileName_` changes only after the control has accepted the clip.
    if (!hwnd || !SendMessageA(hwnd, ACM_OPENA, 0, LPARAM(path.c_str())))
        throw Error("Cannot open AVI");  // the report names the path in its record dump
    fileName_ = path;
    // A file whose header gives no usable size leaves the bounds as they are.
    if (autoSize_)
        if (const std::optional<Size> frame = FrameSize(path))
            SetBounds(Left(), Top(), frame->width, frame->height);
}

std::optional<Size> Animate::FrameSize(const std::string& path)
{
    // The main header ("avih" in the list "hdrl" of the RIFF form "AVI "): its width and height
    // follow eight 32-bit fields.
    std::unique_ptr<std::remove_pointer_t<HMMIO>, MmioClose> file(
        mmioOpenA(const_cast<char*>(path.c_str()), nullptr, MMIO_READ | MMIO_DENYWRITE));
    if (!file)
        return std::nullopt;
    MMCKINFO riff{}, list{}, header{};
    riff.fccType = mmioFOURCC('A', 'V', 'I', ' ');
    list.fccType = mmioFOURCC('h', 'd', 'r', 'l');
    header.ckid = mmioFOURCC('a', 'v', 'i', 'h');
    uint32_t fields[10] = {};
    // Each mmioDescend returns nonzero on failure; a header chunk shorter than ten fields is
    // refused.
    if (mmioDescend(file.get(), &riff, nullptr, MMIO_FINDRIFF) || mmioDescend(file.get(), &list, &riff, MMIO_FINDLIST) ||
        mmioDescend(file.get(), &header, &list, MMIO_FINDCHUNK) || header.cksize < sizeof fields ||
        mmioRead(file.get(), reinterpret_cast<HPSTR>(fields), sizeof fields) != LONG(sizeof fields))
        return std::nullopt;
    const uint32_t width = fields[8], height = fields[9];
    // Refuses zero sizes and sizes above 32767 before they are cast to int.
    if (width == 0 || height == 0 || width > 0x7FFF || height > 0x7FFF)
        return std::nullopt;
    return Size{int(width), int(height)};
}

void Animate::Close()
{
    if (HandleAllocated())
        SendMessageA(Handle(), ACM_OPENA, 0, 0);
    fileName_.clear();
}

void Animate::Play(int from, int to, int repetitions)
{
    if (HandleAllocated())
        SendMessageA(Handle(), ACM_PLAY, WPARAM(repetitions == 0 ? -1 : repetitions),
                     MAKELPARAM(WORD(from), WORD(to)));
}

void Animate::Stop()
{
    if (HandleAllocated())
        SendMessageA(Handle(), ACM_STOP, 0, 0);
}

}
