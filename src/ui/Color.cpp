/*
 * Turns a Color into a COLORREF, looking system colours up through GetSysColor.
 */
#include "ui/Color.h"

namespace ui {

COLORREF ColorToRgb(Color color)
{
    if ((std::uint32_t(color) & 0xFF000000u) == 0x80000000u)
        return GetSysColor(color & 0xFF);
    return COLORREF(color) & 0xFFFFFF;
}

}
