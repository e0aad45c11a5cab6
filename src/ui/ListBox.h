#pragma once
#include <string>
#include <vector>

#include "ui/ListItems.h"
#include "ui/NativeControl.h"

namespace ui {

// A list of texts. OnClick runs when the selection changes, OnDblClick on a double click of an
// entry. Owner-drawn lists draw every entry through OnDrawItem, on a canvas that holds the list's
// font and colour (the highlight colours for a selected entry).
class ListBox : public NativeControl {
public:
    ListBox();

    void AddItem(const std::string& text) { items_.Add(Handle(), text); }
    void ClearItems() { items_.Clear(Handle()); }
    // All entries at once, drawn once at the end: a long list fills without a redraw per entry.
    void SetItems(std::vector<std::string> items);
    int Count() const { return items_.Count(); }
    const std::string& Item(int index) const { return items_.At(index); }

    // -1: none selected. Setting it runs no OnClick.
    int ItemIndex() const { return items_.Index(Handle()); }
    void SetItemIndex(int index) { items_.SetIndex(Handle(), index); }
    // The entry at p in client coordinates, -1 below the last one.
    int ItemAtPos(Point p) const;

    // Owner drawing, border and entry height take effect when the window is made.
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool ownerDraw) { ownerDraw_ = ownerDraw; }
    bool Border() const { return border_; }
    void SetBorder(bool border) { border_ = border; }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int itemHeight);

    DrawItemEvent OnDrawItem;

protected:
    DWORD Style() const override;
    DWORD ExStyle() const override;
    void HandleCreated() override;
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void DrawItem(const DRAWITEMSTRUCT& item);

    ListItems items_{{LB_ADDSTRING, LB_RESETCONTENT, LB_GETCURSEL, LB_SETCURSEL}};
    bool ownerDraw_ = false;
    bool border_ = true;
    int itemHeight_ = 16;
};

}
