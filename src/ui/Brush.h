#pragma once
#include "ui/Color.h"

namespace ui {

// Hatch styles paint only their lines: the background between them is left as it was.
enum class BrushStyle { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

struct Brush {
    Color color = Colors::White;
    BrushStyle style = BrushStyle::Solid;

    bool operator==(const Brush&) const = default;
};

}
