#pragma once
// The negotiation board in process: a host record with its phrase table, a skin whose cells have
// colours of their own, and the dialog built through its steps as the frame runs them, on a shown
// form, so that handlers, timers and pixels can be watched without the loop.
#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "VudoVez1Api.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/negotiation/TDialogue04.h"
#include "fixtures/NegotiationHostRecord.h"

namespace negotiationtest {

// The skin's cells: each strip's normal cell in a colour of its own, pressed and disabled shared.
constexpr COLORREF Pressed = RGB(30, 200, 30);
constexpr COLORREF Disabled = RGB(30, 30, 200);
COLORREF NormalOf(const std::string& strip);
// The flags' cells; the strip's frame around them is Outline.
constexpr COLORREF FlagNormal = RGB(180, 20, 20);
constexpr COLORREF FlagHover = RGB(20, 180, 20);
constexpr COLORREF FlagPressed = RGB(20, 20, 180);
constexpr COLORREF Outline = RGB(255, 255, 0);
constexpr COLORREF Crown = RGB(250, 200, 0);   // the user's mark
constexpr COLORREF Absent = RGB(90, 90, 90);   // the absent mark
constexpr COLORREF Backdrop = RGB(10, 60, 10); // "Dialogue04BG.bmp"

// A skin folder with every file of the board and a text file of 51 lines ("line N", with names).
class BoardSkin {
public:
    BoardSkin();
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return folder_.Path(name); }
    void Write(const std::string& name, const std::string& bytes) const { folder_.Write(name, bytes); }
    void WriteTextLines(size_t count) const;

private:
    uitest::TempFolder folder_;
    std::string path_;
};

using HostRecord = fixtures::NegotiationHostRecord;

// The dialog after every build step of its profile, shown at (0, 0) of the test host.
class Board {
public:
    Board(const BoardSkin& skin, HostRecord& host);
    ~Board();

    dialogs::TDialogue04& Dialog() { return *dialog_; }
    ui::Form& Form() { return dialog_->Form(); }
    HWND Handle();
    template <typename T>
    T& Find(const char* name) { return Form().Find<T>(name); }

    // A press and release of any mouse button at a point of the form, or of the panel when the
    // control lies on it.
    void Press(const char* control, bool right = false);
    void Release(const char* control, bool right = false);
    void Click(const char* control, bool right = false);
    void MoveOver(const char* control, int dx = 2, int dy = 2);
    // The pixel at the control's point, as the form paints it.
    COLORREF PixelOf(const char* control, int dx = 5, int dy = 5);
    // After OK: the record written back, as the after-loop steps would.
    int32_t Finish();

private:
    void Mouse(const char* control, UINT message, int dx, int dy);

    int32_t result_ = -1000;
    std::unique_ptr<dialogs::FrameContext> frame_;
    std::unique_ptr<dialogs::TDialogue04> dialog_;
};

}
