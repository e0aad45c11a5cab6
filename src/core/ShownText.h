#pragma once
#include <cstddef>
#include <string_view>

namespace core {

// The most of any one text that a control measures or draws: far more than a dialog window can
// show, and little enough for the system's text routines, whose time grows with the square of
// the length under Wine (a 1 MB caption held the host for most of a minute before it painted).
constexpr size_t MaxShownTextLength = 64 * 1024;

// The part of text that is measured and drawn.
constexpr std::string_view ShownText(std::string_view text)
{
    return text.substr(0, MaxShownTextLength);
}

}
