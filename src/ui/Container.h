#pragma once
#include <memory>
#include <vector>

#include "ui/WinControl.h"

namespace ui {

// A windowed control that holds others: it owns its children, paints the windowless ones in vector
// order (z-order is the position in the vector) and passes its mouse input to its form's router.
class Container : public WinControl {
public:
    ~Container() override;

    // Takes the control in as the topmost child.
    template <class T>
    T& Add(std::unique_ptr<T> control)
    {
        T& added = *control;
        Adopt(std::move(control));
        return added;
    }
    const std::vector<std::unique_ptr<Control>>& Children() const { return children_; }

    // The control that takes the mouse at p, in this container's client coordinates: windowed
    // children lie above windowless ones, later ones above earlier ones; hidden and disabled
    // controls let the mouse through to what lies beneath, at last to this container.
    Control* ControlAt(Point p);
    // Paints the background and the windowless children that meet area.
    void PaintTo(HDC dc, const Rect& area);

protected:
    Container() = default;

    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void HandleCreated() override;
    void ShowingStarted() override { MakeDueWindows(); }
    bool WindowOnJoining() const override;
    void FontChanged() override;
    void ColorChanged() override;
    void EnabledChanged() override;

    // Makes the windows that are due and missing while this container has its window: those of
    // the children made on joining, and, while it shows, of the visible windowed children that no
    // later sibling panel covers whole; then the same inside each child that has one. Windows are
    // never taken back.
    void MakeDueWindows();

private:
    friend class Control;
    friend class Form;
    friend class WinControl;

    void Adopt(std::unique_ptr<Control> control);
    std::unique_ptr<Control> Release(Control& control);
    void Restack(Control& control, bool front);
    void InvalidateArea(const Rect& area);
    bool RouteMouse(UINT message, WPARAM wParam, LPARAM lParam);
    bool SetCursorFor(LPARAM lParam);
    WinControl* ChildWindow(HWND hwnd) const;
    bool Covered(const Control& child) const;

    std::vector<std::unique_ptr<Control>> children_;
};

}
