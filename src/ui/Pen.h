/*
 * Describes a pen by value: colour, dash style and width, black solid 1 by default.
 */
#pragma once
#include "ui/Color.h"

namespace ui {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };

struct Pen {
    Color color = Colors::Black;
    PenStyle style = PenStyle::Solid;
    int width = 1;

    /* Two pens are equal when all three fields match. */
    bool operator==(const Pen&) const = default;
};

}
