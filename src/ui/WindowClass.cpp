#include "ui/WindowClass.h"

#include <map>

#include "ui/Error.h"

namespace ui {

std::shared_ptr<WindowClass> WindowClass::Acquire(const char* name, WNDPROC proc, UINT style)
{
    static std::map<std::string, std::weak_ptr<WindowClass>> registered;
    std::weak_ptr<WindowClass>& slot = registered[name];
    if (auto existing = slot.lock())
        return existing;

    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = Module();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    if (!RegisterClassExA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw Error(std::string("Cannot register the window class ") + name);
    std::shared_ptr<WindowClass> made(new WindowClass(name));
    slot = made;
    return made;
}

WindowClass::~WindowClass()
{
    UnregisterClassA(name_.c_str(), Module());
}

HINSTANCE WindowClass::Module()
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&WindowClass::Module), &module);
    return module;
}

}
