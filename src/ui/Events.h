#pragma once
#include <cstdint>
#include <functional>

#include "ui/Geometry.h"

namespace ui {

class Canvas;
class Component;
class Control;

enum class MouseButton { Left, Right, Middle };

// Keys and mouse buttons held while an event happened; Double marks the press of a double click.
enum class ShiftState : unsigned {
    None = 0,
    Shift = 1,
    Alt = 2,
    Ctrl = 4,
    Left = 8,
    Right = 16,
    Middle = 32,
    Double = 64,
};

constexpr ShiftState operator|(ShiftState a, ShiftState b) { return ShiftState(unsigned(a) | unsigned(b)); }
constexpr bool Has(ShiftState set, ShiftState flag) { return (unsigned(set) & unsigned(flag)) != 0; }

// Handlers are plain callables. The dispatcher copies one before calling it, so a handler may
// replace itself, or retire its control, while it runs.
using NotifyEvent = std::function<void(Component& sender)>;
using MouseEvent = std::function<void(Control& sender, MouseButton button, ShiftState shift, int x, int y)>;
using MouseMoveEvent = std::function<void(Control& sender, ShiftState shift, int x, int y)>;
// Setting key to 0 stops the key: nothing after the handler acts on it.
using KeyEvent = std::function<void(Control& sender, std::uint16_t& key, ShiftState shift)>;
using ContextPopupEvent = std::function<void(Control& sender, Point mousePos, bool& handled)>;
using DrawItemEvent =
    std::function<void(Control& sender, int index, Canvas& canvas, const Rect& rect, bool selected)>;

}
