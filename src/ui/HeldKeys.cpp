#include "ui/HeldKeys.h"

#include <bitset>

namespace ui::HeldKeys {

namespace {

constexpr int KeyCount = 256;
// The key message's previous-state bit: set on the repeats of a key held down.
constexpr LPARAM WasDownBit = LPARAM(1) << 30;

thread_local std::bitset<KeyCount> HeldOver;

bool IsMouseButton(int key)
{
    return key == VK_LBUTTON || key == VK_RBUTTON || key == VK_MBUTTON || key == VK_XBUTTON1 || key == VK_XBUTTON2;
}

// The thread's keyboard state or the system's: either may already show a key up whose release
// is still on its way (Wine resets the thread's state when the focus moves between windows).
std::bitset<KeyCount> HeldNow()
{
    BYTE state[KeyCount] = {};
    GetKeyboardState(state);
    std::bitset<KeyCount> held;
    for (int key = 1; key < KeyCount; ++key) {
        if (!IsMouseButton(key) && ((state[key] & 0x80) || GetAsyncKeyState(key) < 0))
            held.set(size_t(key));
    }
    return held;
}

}

void Restart()
{
    HeldOver = HeldNow();
}

void Mark()
{
    HeldOver |= HeldNow();
}

bool Owned(bool down, WPARAM key, LPARAM keyData)
{
    const size_t code = size_t(key & 0xFF);
    if (!HeldOver.test(code))
        return true;
    if (down && !(keyData & WasDownBit)) {
        HeldOver.reset(code);
        return true;
    }
    if (!down)
        HeldOver.reset(code);
    return false;
}

}
