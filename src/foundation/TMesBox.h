#pragma once
#include <windows.h>

#include <exception>
#include <memory>
#include <string>

#include "foundation/UniqueHandles.h"
#include "ui/WindowClass.h"

namespace foundation {

// The report box: a plain always-on-top tool window with a read-only fixed-pitch editor over a
// tool bar with "Close" and "Copy". It uses no skin and ignores the terminate flag; only "Close"
// and Enter close it.
class TMesBox {
public:
    TMesBox();
    ~TMesBox();
    TMesBox(const TMesBox&) = delete;
    TMesBox& operator=(const TMesBox&) = delete;

    void SetCaption(const std::string& caption);
    void SetText(const std::string& text);
    void SetClientSize(int width, int height);
    // Centred on the desktop, with the thread's other windows disabled, until closed. A WM_QUIT
    // that arrives meanwhile closes the box and is posted again for the host's own loop.
    void ShowModal();

private:
    void ToolButton1Click();
    void ToolButton2Click();
    // Sees every key before the editor does; a key set to 0 is swallowed.
    void FormKeyDown(WPARAM& key, bool alt);

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool PreviewKey(const MSG& message);
    void CreateControls();
    void DestroyForm();
    void Layout();
    void EraseBackground(HDC dc);
    void PaintToolBarEdge(HDC dc);

    // Registered for the box's lifetime: a class left behind would point into a library that the
    // host may unload.
    struct WindowClass {
        WindowClass();
        std::shared_ptr<ui::WindowClass> registration;
    };

    WindowClass windowClass_;
    UniqueGdiObject<HFONT> font_;
    UniqueGdiObject<HBITMAP> Image1;
    UniqueGdiObject<HBRUSH> tileBrush_;
    UniqueImageList ImageList1;
    // Declared last so the window (and its controls) go before what they draw with.
    UniqueWindow form_;
    HWND Memo1 = nullptr;
    HWND ToolBar1 = nullptr;
    bool closing_ = false;
    std::exception_ptr failure_;
};

}
