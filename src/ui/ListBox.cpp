/*
 * ListBox wraps the system LISTBOX window. Its items live in items_ while no window exists;
 * HandleCreated copies them into a new window. SetItems replaces both the stored items and the
 * window's items. HandleNotification maps selection and double-click commands to OnClick and
 * OnDblClick. In owner-draw mode it paints each row through DrawItem, which uses OnDrawItem when
 * that handler is set, using a fixed row height from itemHeight_.
 */
#include "ui/ListBox.h"

#include "ui/Canvas.h"

namespace ui {

ListBox::ListBox() : NativeControl("LISTBOX")
{
    SetColorDefault(Colors::Window, false);
    SetTabStop(true);
}

void ListBox::SetItems(std::vector<std::string> items)
{
    const HWND hwnd = Handle();
    // With no window, only items_ changes (the handle passed is null); HandleCreated fills the
    // window later.
    if (!hwnd) {
        items_.Clear(hwnd);
        for (const std::string& item : items)
            items_.Add(hwnd, item);
        return;
    }
    WithoutSubclass([&] {
        // Redraw stays off while items are added, so the list repaints once instead of once per
        // item.
        SendMessageA(hwnd, WM_SETREDRAW, FALSE, 0);
        size_t bytes = 0;
        for (const std::string& item : items)
            bytes += item.size() + 1;
        items_.Clear(hwnd);
        // Room for all items is reserved at once: {"ab", "c"} reserves 2 items and 5 bytes,
        // counting one terminator for each string.
        SendMessageA(hwnd, LB_INITSTORAGE, WPARAM(items.size()), LPARAM(bytes));
        for (const std::string& item : items)
            items_.Add(hwnd, item);
        SendMessageA(hwnd, WM_SETREDRAW, TRUE, 0);
    });
    // Drawing was switched off during the adds, so the whole box is invalidated once they are
    // done.
    InvalidateRect(hwnd, nullptr, TRUE);
}

DWORD ListBox::Style() const
{
    DWORD style = WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    // LBS_HASSTRINGS keeps the strings stored in the window even though the control paints the
    // rows itself.
    if (ownerDraw_)
        style |= LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
    return style;
}

DWORD ListBox::ExStyle() const
{
    return border_ ? WS_EX_CLIENTEDGE : 0;
}

void ListBox::HandleCreated()
{
    // The row height is sent before the items are filled, and only in owner-draw mode, where the
    // box uses one fixed height.
    if (ownerDraw_)
        SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, itemHeight_);
    items_.Fill(Handle());
}

int ListBox::ItemAtPos(Point p) const
{
    if (!HandleAllocated())
        return -1;
    LRESULT hit = SendMessageA(Handle(), LB_ITEMFROMPOINT, 0, MAKELPARAM(p.x, p.y));
    // A nonzero high word means the point lies outside the client area; the low word is then only
    // the nearest item.
    if (HIWORD(hit))
        return -1;
    return LOWORD(hit);
}

void ListBox::SetItemHeight(int itemHeight)
{
    itemHeight_ = itemHeight;
    // The height is always stored; it reaches the window here only when one exists, and otherwise
    // through HandleCreated.
    if (HandleAllocated() && ownerDraw_)
        SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, itemHeight_);
}

bool ListBox::HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_COMMAND) {
        NotifyEvent handler;
        if (HIWORD(wParam) == LBN_SELCHANGE)
            handler = OnClick;
        else if (HIWORD(wParam) == LBN_DBLCLK)
            handler = OnDblClick;
        if (handler)
            handler(*this);
        return false;
    }
    if (message == WM_DRAWITEM) {
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        // WM_DRAWITEM is answered TRUE and kept from the base class.
        result = TRUE;
        return true;
    }
    return NativeControl::HandleNotification(message, wParam, lParam, result);
}

void ListBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    Canvas canvas(item.hDC);
    canvas.SetFont(Font());
    canvas.Brush() = {Color(), BrushStyle::Solid};
    // itemID is -1 for an empty list box, which still asks for its focus rectangle.
    int index = int(item.itemID);
    bool selected = (item.itemState & ODS_SELECTED) != 0;
    // Highlight colours apply only to a real item that is selected.
    if (index >= 0 && selected) {
        canvas.Brush().color = Colors::Highlight;
        canvas.Font().SetColor(Colors::HighlightText);
    }
    Rect rect{item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom};
    if (index >= 0 && index < Count()) {
        if (auto handler = OnDrawItem) {
            handler(*this, index, canvas, rect, selected);
        } else {
            canvas.FillRect(rect);
            canvas.TextOut(rect.left + 2, rect.top, Item(index));
        }
    } else {
        // Indexes outside the items get only the background.
        canvas.FillRect(rect);
    }
    // The focus rectangle is drawn last, over whatever the handler painted.
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(item.hDC, &item.rcItem);
}

}
