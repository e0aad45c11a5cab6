#include "ui/WindowClass.h"

#include <map>
#include <mutex>

#include "ui/Error.h"

namespace ui {

namespace {

// The classes of the process by name. One lock covers the lookup, the registration and the
// unregistration, so a holder that lets go on one thread cannot unregister a class that another
// thread has just taken.
struct Registry {
    std::mutex lock;
    std::map<std::string, std::weak_ptr<WindowClass>> classes;
};

Registry& Classes()
{
    static Registry registry;
    return registry;
}

}

std::shared_ptr<WindowClass> WindowClass::Acquire(const char* name, WNDPROC proc, UINT style, HICON icon)
{
    Registry& registry = Classes();
    const std::lock_guard<std::mutex> guard(registry.lock);
    std::weak_ptr<WindowClass>& slot = registry.classes[name];
    if (auto existing = slot.lock())
        return existing;

    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = Module();
    wc.hIcon = icon;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    // A class that a holder is letting go of at this moment is still registered: it is taken over.
    if (!RegisterClassExA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw Error(std::string("Cannot register the window class ") + name);
    std::shared_ptr<WindowClass> made(new WindowClass(name));
    slot = made;
    return made;
}

WindowClass::~WindowClass()
{
    Registry& registry = Classes();
    const std::lock_guard<std::mutex> guard(registry.lock);
    // A holder that took the class over after the last one let go keeps it registered.
    auto it = registry.classes.find(name_);
    if (it != registry.classes.end() && !it->second.expired())
        return;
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
