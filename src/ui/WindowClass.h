#pragma once
#include <windows.h>

#include <memory>
#include <string>

namespace ui {

// One registered window class of this module. It is registered when first wanted and unregistered
// when its last holder lets go, so no class outlives the code of its window procedure. Holders on
// several threads share one registration: a class is never unregistered under a window that
// another thread is about to create.
class WindowClass {
public:
    static std::shared_ptr<WindowClass> Acquire(const char* name, WNDPROC proc, UINT style, HICON icon = nullptr);
    ~WindowClass();
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    const char* Name() const { return name_.c_str(); }
    // The module (DLL or program) this code lives in.
    static HINSTANCE Module();

private:
    explicit WindowClass(std::string name) : name_(std::move(name)) {}

    std::string name_;
};

}
