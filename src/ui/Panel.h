#pragma once
#include <memory>

#include "ui/Container.h"

namespace ui {

class WindowClass;

// A windowed container without bevel or caption. Hiding or disabling it hides or disables
// everything in it.
class Panel : public Container {
public:
    Panel();
    ~Panel() override;

protected:
    HWND CreateWindowHandle(HWND parent) override;
    const char* WindowClassName() const override { return "VudoVez1.Panel"; }

private:
    std::shared_ptr<WindowClass> windowClass_;
};

}
