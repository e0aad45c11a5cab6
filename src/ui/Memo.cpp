/*
 * Builds a multi-line edit window's style from the word-wrap and scroll-bar settings.
 */
#include "ui/Memo.h"

namespace ui {

Memo::Memo() : Edit(true) {}

DWORD Memo::Style() const
{
    // Edit's horizontal autoscroll is cleared here because a multi-line edit without it wraps long
    // lines; it is added back only when wrapping is off.
    DWORD style = (Edit::Style() & ~DWORD(ES_AUTOHSCROLL)) | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    if (!wordWrap_)
        style |= ES_AUTOHSCROLL;
    if (scrollBars_ == ui::ScrollBars::Vertical || scrollBars_ == ui::ScrollBars::Both)
        style |= WS_VSCROLL;
    if (scrollBars_ == ui::ScrollBars::Horizontal || scrollBars_ == ui::ScrollBars::Both)
        style |= WS_HSCROLL;
    return style;
}

}
