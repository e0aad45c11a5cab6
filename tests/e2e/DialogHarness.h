#pragma once
// The skinned dialogs as a host meets them: a host window of the test's thread, a skin folder
// with strip cells of known colours, the dialog window found as a child of the host, its pixels,
// the error log, and the report box of a failed call.
#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TestFiles.h"

namespace e2e {

using namespace std::chrono_literals;

class Keyboard;

// The cells of the skin's "Btn1.bmp"; "Btn2.bmp" differs in its normal cell only.
constexpr COLORREF NormalCell = RGB(200, 30, 30);
constexpr COLORREF PressedCell = RGB(30, 200, 30);
constexpr COLORREF SecondNormalCell = RGB(200, 30, 200);

// The host's main window: a visible popup of the test's thread, with a 1000 x 700 client area.
class HostWindow {
public:
    HostWindow();
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    HWND Handle() const { return window_; }

private:
    HWND window_;
};

// A skin folder: "VudoVez1.Ini" with an empty "Common" section, the tile, "Btn1.bmp" and "Btn2.bmp".
class TestSkin {
public:
    TestSkin();
    const char* Path() const { return folder_.Path().c_str(); }
    std::string File(const std::string& name) const { return folder_.File(name); }

private:
    TempFolder folder_;
};

// A 24-bit BMP file with the colour of each pixel.
void WriteBmpFile(const std::string& path, int width, int height, const std::function<COLORREF(int x, int y)>& colour);

// The client area of a window as it shows on the screen.
class Snapshot {
public:
    explicit Snapshot(HWND window);
    int Width() const { return width_; }
    int Height() const { return height_; }
    COLORREF At(int x, int y) const;
    // The smallest rectangle holding every pixel of that colour; empty when there is none.
    RECT Find(COLORREF colour) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> pixels_;
};

SIZE ClientSize(HWND window);

// The library's error log, in the host program's folder.
std::string LogPath();
std::string ReadLog();
void ClearLog();

// The host's terminate flag, registered with the library at each call.
volatile int32_t& TerminateFlag();

// Calls open on this thread, which returns once the dialog has closed, while drive(dialog) runs on
// another thread as soon as the child window of host with that caption shows. A dialog that drive
// leaves open is closed by the host's terminate flag and fails the test.
void DriveDialog(HWND host, const char* caption, const std::function<void()>& open,
                 const std::function<void(HWND dialog)>& drive);
// A host that opens a dialog from its own key-down, as hosts do on Enter: open runs from the host
// window's WM_KEYDOWN of key, which a real key press gives (the host has the focus first); the
// test's thread handles the host's messages meanwhile. drive(dialog, keyboard) runs on another
// thread once the dialog shows, with the key still held on keyboard. A dialog that drive leaves
// open is closed by the host's terminate flag and fails the test.
void DriveDialogOpenedByKey(HWND host, const char* caption, WORD key, const std::function<void()>& open,
                            const std::function<void(HWND dialog, Keyboard& keyboard)>& drive);
// Calls open, which must fail: returns the text of the report box, closed as a user closes it.
std::string FailureReportOf(const std::function<void()>& open);

// A failure report from its Playsnd line on: all of it but the memory figures and addresses.
std::string ReportAfterPlaysnd(const std::string& report);
// Expects each text in the log, each after the one before it.
void ExpectInOrder(const std::string& log, const std::vector<std::string>& texts);

// Key down or up, posted to the window.
void PostKey(HWND window, WPARAM key, bool down);
// Mouse buttons at a point of the window's client area, posted to it.
void PostMouse(HWND window, int x, int y, bool down, bool right = false);
void PostClick(HWND window, int x, int y);

}
