/*
 * Appends the unit, function and line between fixed separators; the line prints in decimal through
 * std::to_string.
 */
#include "core/ErrorHead.h"

namespace core {

std::string ErrorHead(std::string_view unit, std::string_view function, int line)
{
    std::string head = "<";
    head += unit;
    head += "; ";
    head += function;
    head += "; line ";
    head += std::to_string(line);
    head += '>';
    return head;
}

}
