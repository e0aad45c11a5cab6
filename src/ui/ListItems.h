#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace ui {

// The entries and the chosen entry of a list box or combo box. They are kept here and mirrored into
// the control's window while it exists, so they can be filled before the window is made.
class ListItems {
public:
    // The control's messages for adding, emptying, and reading and setting the chosen entry.
    struct Messages {
        UINT add;
        UINT reset;
        UINT getSelection;
        UINT setSelection;
    };

    explicit ListItems(Messages messages) : messages_(messages) {}

    void Add(HWND hwnd, const std::string& text);
    void Clear(HWND hwnd);
    int Count() const { return int(items_.size()); }
    // Throws std::out_of_range outside the list.
    const std::string& At(int index) const { return items_.at(size_t(index)); }
    // -1: none chosen. Setting it sends no change notice.
    int Index(HWND hwnd) const;
    void SetIndex(HWND hwnd, int index);
    // Copies the entries into a window just made.
    void Fill(HWND hwnd) const;

private:
    Messages messages_;
    std::vector<std::string> items_;
    int index_ = -1;
};

}
