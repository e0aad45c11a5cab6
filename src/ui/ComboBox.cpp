/*
 * Wraps the system combo box. Its entries live in a ListItems, which fills the window once it
 * exists. After creation the control takes the field height the system chose and extends the
 * window downward so the dropped list has room. Selection and edit notifications reach OnChange.
 */
#include "ui/ComboBox.h"

namespace ui {

namespace {

// The dropped list shows this many entries before it scrolls.
constexpr int DroppedEntries = 8;

}

ComboBox::ComboBox() : NativeControl("COMBOBOX")
{
    SetColorDefault(Colors::Window, false);
    SetTabStop(true);
}

DWORD ComboBox::Style() const
{
    return WS_VSCROLL | CBS_AUTOHSCROLL | (kind_ == ComboKind::DropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN);
}

void ComboBox::HandleCreated()
{
    // Entries added before the window existed are loaded into it now.
    items_.Fill(Handle());
    FitHeight();
}

void ComboBox::FitHeight()
{
    RECT field{};
    GetWindowRect(Handle(), &field);
    if (field.bottom - field.top != Height())
        SetBounds(Left(), Top(), Width(), field.bottom - field.top);
    else
        BoundsChanged(BoundsRect());
}

void ComboBox::BoundsChanged(const Rect&)
{
    if (!HandleAllocated())
        return;
    // The window's height includes the dropped list; the control's is the field's alone.
    int entry = int(SendMessageA(Handle(), CB_GETITEMHEIGHT, 0, 0));
    // For example, a 21-pixel field with 16-pixel entries gives a window 21 + 128 + 2 = 151 pixels
    // high.
    MoveWindow(Handle(), Left(), Top(), Width(), Height() + DroppedEntries * entry + 2, TRUE);
}

std::string ComboBox::Text() const
{
    // Without a window, the chosen entry's text, or an empty string when none is chosen.
    if (!HandleAllocated())
        return ItemIndex() >= 0 ? Item(ItemIndex()) : std::string();
    // One extra character for the terminating null; the string is then cut to the length actually
    // copied.
    std::string text(size_t(GetWindowTextLengthA(Handle())) + 1, '\0');
    text.resize(size_t(GetWindowTextA(Handle(), text.data(), int(text.size()))));
    return text;
}

bool ComboBox::HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_COMMAND) {
        WORD code = HIWORD(wParam);
        if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) {
            if (auto handler = OnChange)
                handler(*this);
        }
        return false;
    }
    return NativeControl::HandleNotification(message, wParam, lParam, result);
}

}
