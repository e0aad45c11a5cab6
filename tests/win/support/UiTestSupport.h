#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "ui/Bitmap.h"
#include "ui/Container.h"
#include "ui/Form.h"

namespace uitest {

// A top-level window in the part of the host's main window. It counts the requests to close it
// (WM_SYSCOMMAND SC_CLOSE, WM_CLOSE) and never closes. One serves every test: hiding a top-level
// window costs Wine seconds without a window manager.
class HostWindow {
public:
    static HostWindow& Shared();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND Handle() const { return hwnd_; }
    int CloseRequests() const { return closeRequests_; }
    void ResetCloseRequests() { closeRequests_ = 0; }

private:
    HostWindow();
    ~HostWindow();
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    int closeRequests_ = 0;
};

// A shown child form of the host window at (0, 0).
std::unique_ptr<ui::Form> ShownForm(const HostWindow& host, int width, int height);

// Dispatches the queued messages, for at least milliseconds.
void Pump(int milliseconds = 0);

// The container's client area as it paints it (its windowless children included).
ui::Bitmap Snapshot(ui::Container& container);

// Sends a mouse message to a window at a point of its client area.
void SendMouse(HWND hwnd, UINT message, int x, int y, WPARAM keys = 0);

// A fresh folder under the temporary folder, removed with its files.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return path_ + "\\" + name; }
    void Write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

}
