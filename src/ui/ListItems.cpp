/*
 * Holds a list's entries and chosen index in memory and mirrors each change into the control's
 * window when one is given. A null window only updates the copy, which Fill later sends in one
 * pass.
 */
#include "ui/ListItems.h"

namespace ui {

void ListItems::Add(HWND hwnd, const std::string& text)
{
    items_.push_back(text);
    // The stored copy changes first, so a window made later gets this entry from Fill.
    if (hwnd)
        SendMessageA(hwnd, messages_.add, 0, LPARAM(text.c_str()));
}

void ListItems::Clear(HWND hwnd)
{
    items_.clear();
    index_ = -1;
    if (hwnd)
        SendMessageA(hwnd, messages_.reset, 0, 0);
}

int ListItems::Index(HWND hwnd) const
{
    return hwnd ? int(SendMessageA(hwnd, messages_.getSelection, 0, 0)) : index_;
}

void ListItems::SetIndex(HWND hwnd, int index)
{
    // Out-of-range values become -1; for example index 5 with three entries selects nothing.
    index_ = index >= 0 && index < Count() ? index : -1;
    if (hwnd)
        SendMessageA(hwnd, messages_.setSelection, WPARAM(index_), 0);
}

void ListItems::Fill(HWND hwnd) const
{
    for (const std::string& item : items_)
        SendMessageA(hwnd, messages_.add, 0, LPARAM(item.c_str()));
    // Restores the stored choice after filling, since a new window starts with none selected.
    SendMessageA(hwnd, messages_.setSelection, WPARAM(index_), 0);
}

}
