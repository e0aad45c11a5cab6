/*
 * Registers a window class and opens a fixed-size window at the top-left of the screen. Its client
 * area is painted with a vertical gradient of 4-pixel bands and a caption. The destructor takes
 * down the window and then the class.
 */
#include "HostWindow.h"

namespace preview {

namespace {

constexpr char ClassName[] = "VudoVez1PreviewHost";

void PaintGround(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    for (int y = 0; y < client.bottom; y += 4) {
        // The divisor guards a zero-height client area. For a height of 660 the shade runs from 24
        // at the top to 47 at y = 656, so y = 330 gives 36 and the colour (18, 30, 36).
        const int shade = 24 + 24 * y / (client.bottom ? client.bottom : 1);
        HBRUSH band = CreateSolidBrush(RGB(shade / 2, shade - 6, shade));
        RECT row{0, y, client.right, y + 4};
        FillRect(dc, &row, band);
        // Each band's brush is deleted as soon as it has filled its row.
        DeleteObject(band);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(120, 132, 150));
    RECT caption{12, client.bottom - 24, client.right, client.bottom};
    DrawTextA(dc, "VudoVez1 preview host", -1, &caption, DT_LEFT | DT_SINGLELINE);
    EndPaint(window, &paint);
}

}

HostWindow::HostWindow()
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    RegisterClassA(&windowClass);
    RECT frame{0, 0, 900, 660};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    // Grows the 900 x 660 client rectangle to the outer frame size for this style, so the client
    // area itself comes out at 900 x 660.
    AdjustWindowRect(&frame, style, FALSE);
    window_ = CreateWindowExA(0, ClassName, "VudoVez1 preview", style | WS_VISIBLE, 0, 0, frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // Paints the window at once instead of waiting for the message queue.
    UpdateWindow(window_);
}

HostWindow::~HostWindow()
{
    // The window goes before the class, since a class still in use by a window can't be
    // unregistered.
    DestroyWindow(window_);
    UnregisterClassA(ClassName, GetModuleHandleA(nullptr));
}

LRESULT CALLBACK HostWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PaintGround(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}
