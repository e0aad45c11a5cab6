#include "ui/Animate.h"

#include <commctrl.h>

#include "ui/Error.h"

namespace ui {

namespace {

const char* AnimationClass()
{
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_ANIMATE_CLASS};
    InitCommonControlsEx(&init);
    return ANIMATE_CLASSA;
}

}

Animate::Animate() : NativeControl(AnimationClass()) {}

DWORD Animate::Style() const
{
    return (center_ ? ACS_CENTER : 0) | (transparent_ ? ACS_TRANSPARENT : 0);
}

void Animate::Open(const std::string& path)
{
    if (!HandleAllocated() || !SendMessageA(Handle(), ACM_OPENA, 0, LPARAM(path.c_str())))
        throw Error("Cannot open AVI \"" + path + "\"");
    fileName_ = path;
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
