#pragma once
#include <vector>

#include "ui/Geometry.h"

namespace ui {

class Control;

// The rule of the dialogs' on-screen tests: a point of the screen counts when it lies on one of
// the desktop's monitors, but not in the first row or column of the whole desktop.
bool OnDesktop(Point screen, const std::vector<Rect>& monitors);
// The same over the system's monitors as they are now.
bool OnDesktop(Point screen);
// The centre of a control, placed in its parent, by that rule.
bool CentreOnDesktop(const Control& control);

}
