#pragma once
#include <string>

#include "ui/ListItems.h"
#include "ui/NativeControl.h"

namespace ui {

enum class ComboKind { DropDown, DropDownList };

// A drop-down box. Its height is the height of its selection field, which the system sets from the
// font; OnChange runs when the user picks an entry (or, in a DropDown box, edits the text).
class ComboBox : public NativeControl {
public:
    ComboBox();

    // Takes effect when the window is made.
    void SetKind(ComboKind kind) { kind_ = kind; }

    void AddItem(const std::string& text) { items_.Add(Handle(), text); }
    void ClearItems() { items_.Clear(Handle()); }
    int Count() const { return items_.Count(); }
    const std::string& Item(int index) const { return items_.At(index); }
    // -1: none chosen. Setting it runs no OnChange.
    int ItemIndex() const { return items_.Index(Handle()); }
    void SetItemIndex(int index) { items_.SetIndex(Handle(), index); }
    std::string Text() const;

    NotifyEvent OnChange;

protected:
    DWORD Style() const override;
    void HandleCreated() override;
    void BoundsChanged(const Rect& oldBounds) override;
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void FitHeight();

    ComboKind kind_ = ComboKind::DropDownList;
    ListItems items_{{CB_ADDSTRING, CB_RESETCONTENT, CB_GETCURSEL, CB_SETCURSEL}};
};

}
