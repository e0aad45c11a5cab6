/*
 * Creates the panel as a plain child window of a shared registered class and destroys it when the
 * panel goes.
 */
#include "ui/Panel.h"

#include "ui/WindowClass.h"

namespace ui {

Panel::Panel()
{
    SetColorDefault(Colors::BtnFace, false);
}

Panel::~Panel()
{
    // Destroys the window in this destructor, while the panel's members are still alive.
    DestroyHandle();
}

HWND Panel::CreateWindowHandle(HWND parent)
{
    windowClass_ = WindowClass::Acquire("VudoVez1.Panel", OwnWindowProc, CS_DBLCLKS);
    // this is passed as the creation parameter so the class's window procedure can find its panel.
    return CreateWindowExA(0, windowClass_->Name(), "", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, Left(), Top(),
                           Width(), Height(), parent, nullptr, WindowClass::Module(), this);
}

}
