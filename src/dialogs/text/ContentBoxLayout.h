#pragma once
#include "ui/Geometry.h"

namespace ui {
class Control;
}

namespace dialogs {

// The layout of the boxes that show one content area above one centred button: 24 pixels left,
// right and above the content, the button 10 pixels below it and 24 above the bottom edge.
namespace content_box {

// A control's width and height.
ui::Size SizeOf(const ui::Control& control);
// The client size that shows the content whole.
ui::Size ClientFor(ui::Size content, ui::Size button);
// The content area of a client of that size.
ui::Rect Area(ui::Size client, ui::Size button);
// The button centred, 24 pixels above the bottom edge.
void PlaceButton(ui::Control& button, ui::Size client);

}

}
