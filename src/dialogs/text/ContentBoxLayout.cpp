/*
 * Computes the geometry of a box that shows one content area above a centred button. ClientFor and
 * Area are inverses of each other: the area of the client that ClientFor returns is exactly the
 * content size again.
 */
#include "dialogs/text/ContentBoxLayout.h"

#include "ui/Control.h"

namespace dialogs::content_box {

namespace {

constexpr int Margin = 24;
// Between the content and the button.
constexpr int Gap = 10;

}

ui::Size SizeOf(const ui::Control& control)
{
    return {control.Width(), control.Height()};
}

ui::Size ClientFor(ui::Size content, ui::Size button)
{
    // With content 100x50 and a 64x30 button, the client is 148 wide and 50+30+24+10+24=138 high.
    return {content.width + 2 * Margin, content.height + button.height + Margin + Gap + Margin};
}

ui::Rect Area(ui::Size client, ui::Size button)
{
    // The rect holds edges, not a width and height. For a 148x138 client and a 30-high button it
    // is {24, 24, 124, 74}, so the content area is back to 100x50.
    return {Margin, Margin, client.width - Margin, client.height - button.height - Gap - Margin};
}

void PlaceButton(ui::Control& button, ui::Size client)
{
    button.SetBounds((client.width - button.Width()) / 2, client.height - button.Height() - Margin, button.Width(),
                     button.Height());
}

}
