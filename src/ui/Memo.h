#pragma once
#include "ui/Edit.h"

namespace ui {

enum class ScrollBars { None, Horizontal, Vertical, Both };

// A multi-line edit field whose text holds CR LF line ends and may be of any length. Scroll bars
// and word wrap take effect when the window is made.
class Memo : public Edit {
public:
    Memo();

    ui::ScrollBars ScrollBars() const { return scrollBars_; }
    void SetScrollBars(ui::ScrollBars scrollBars) { scrollBars_ = scrollBars; }
    // Without word wrap long lines scroll sideways.
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap) { wordWrap_ = wordWrap; }

protected:
    DWORD Style() const override;

private:
    ui::ScrollBars scrollBars_ = ui::ScrollBars::None;
    bool wordWrap_ = true;
};

}
