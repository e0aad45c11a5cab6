/*
 * Builds a modal report box, a captioned pop-up with a read-only editor above a two-button tool
 * bar, and runs it with its own message loop. The constructor loads the font, the tile bitmap and
 * the button images, then creates the form with the box's own pointer as its creation parameter,
 * and then the two child controls. Callers set the caption, text and client size, then call
 * ShowModal, which loops until `closing_` or `failure_` is set. WindowProc finds the box through
 * the window's user data and hands messages to HandleMessage. Key presses for the form or its
 * children pass through PreviewKey before they are dispatched.
 */
#include "foundation/TMesBox.h"
#include "core/Exception.h"
#include "foundation/Clipboard.h"
#include "foundation/DisabledThreadWindows.h"
#include "foundation/OwnModule.h"
#include "ui/Error.h"
#include "ui/HeldKeys.h"

#include <commctrl.h>

namespace foundation {

namespace {

const char ClassName[] = "VudoVez1.TMesBox";
// FormStyle and FormExStyle are also given to AdjustWindowRectEx in SetClientSize, so they must
// stay equal to the styles the form is created with.
constexpr DWORD FormStyle = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
constexpr int FormBorderWidth = 1;
constexpr int ToolBarEdge = 2;  // an etched edge on every side of the tool bar
// Sent to TB_SETBUTTONWIDTH as both the least and the greatest width, so each button is exactly
// this wide.
constexpr int ToolButtonWidth = 67;
constexpr int ImageSize = 16;
// Pixels of this colour in a button image become transparent when ImageList_AddMasked builds the
// mask.
constexpr COLORREF ImageMaskColour = RGB(255, 0, 255);
constexpr COLORREF Silver = RGB(192, 192, 192);
// Bit 29 of a key message's lParam is set while Alt is held; PreviewKey uses it to tell Alt+F4
// from a plain F4.
constexpr LPARAM AltDownBit = 1 << 29;

// These become the buttons' idCommand values and come back in the low word of WM_COMMAND's wParam.
enum Command { CloseCommand = 1, CopyCommand = 2 };

struct ToolButton {
    const char* caption;
    const char* imageResource;
    Command command;
};

// ToolButton1 and ToolButton2; their images go into ImageList1 in this order.
const ToolButton ToolButtons[] = {
    {"Close", "MESBOXCLOSE", CloseCommand},
    {"Copy", "MESBOXCOPY", CopyCommand},
};

// LoadImageA gives null when the resource cannot be loaded; each caller checks for null before
// using the bitmap.
HBITMAP LoadBitmapResource(const char* name)
{
    return static_cast<HBITMAP>(LoadImageA(OwnModule(), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

// Maps any value, negative ones included, into [0, period): Wrap(-5, 16) = ((-5 % 16) + 16) % 16 =
// 11. A period of 0 or less gives 0, which covers a tile whose size could not be read.
int Wrap(int value, int period)
{
    return period > 0 ? ((value % period) + period) % period : 0;
}

}

TMesBox::WindowClass::WindowClass()
{
    // A box opened inside another one, or on another thread, shares the registration.
    try {
        // The `ui::Error` from the registration is turned into the core exception type that
        // callers of the box expect.
        registration = ui::WindowClass::Acquire(ClassName, &TMesBox::WindowProc, 0, LoadIconA(OwnModule(), "MESBOXICON"));
    } catch (const ui::Error&) {
        throw core::Exception("EOSError", "The report box's window class cannot be registered");
    }
}

TMesBox::TMesBox()
{
    // Registers the tool bar class before CreateControls creates a window of TOOLBARCLASSNAMEA.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    // A negative height asks for a character height of 11 rather than a cell height of 11.
    font_.reset(CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Fixedsys"));
    Image1.reset(LoadBitmapResource("MESBOXTILE"));
    // Without the tile bitmap, no brush is made and EraseBackground fills with light grey instead.
    if (Image1)
        tileBrush_.reset(CreatePatternBrush(Image1.get()));
    // Room for one image per button. A button image that fails to load is skipped, and that button
    // shows no picture.
    ImageList1.reset(ImageList_Create(ImageSize, ImageSize, ILC_COLOR24 | ILC_MASK, 2, 0));
    for (const auto& button : ToolButtons) {
        UniqueGdiObject<HBITMAP> image(LoadBitmapResource(button.imageResource));
        if (ImageList1 && image)
            ImageList_AddMasked(ImageList1.get(), image.get(), ImageMaskColour);
    }

    // The form is created with zero position and size; SetClientSize and ShowModal give it both
    // later. While CreateWindowExA runs, `form_` is still empty, so WindowProc hands those early
    // messages to DefWindowProcA.
    form_.reset(CreateWindowExA(FormExStyle, ClassName, "", FormStyle, 0, 0, 0, 0, nullptr, nullptr, OwnModule(), this));
    if (!form_)
        throw core::Exception("EOSError", "The report box cannot be created");
    // A constructor that throws does not run the destructor, so this step detaches the box and
    // destroys the form itself.
    try {
        CreateControls();
    } catch (...) {
        DestroyForm();
        throw;
    }
}

TMesBox::~TMesBox()
{
    DestroyForm();
}

void TMesBox::DestroyForm()
{
    // Detached first: the messages of its destruction must not reach a half-destroyed box.
    SetWindowLongPtrA(form_.get(), GWLP_USERDATA, 0);
    // Destroying the form also destroys its child controls, so `Memo1` and `ToolBar1` have no
    // owners of their own.
    form_.reset();
}

void TMesBox::CreateControls()
{
    const HINSTANCE module = OwnModule();
    // The editor starts with zero size; Layout places it in the client area.
    Memo1 = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                                ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                            0, 0, 0, 0, form_.get(), nullptr, module, nullptr);
    // CCS_NORESIZE and CCS_NOPARENTALIGN stop the tool bar from sizing and placing itself, so
    // Layout controls where it goes. TBSTYLE_TRANSPARENT lets the form's tiled background show
    // through it.
    ToolBar1 = CreateWindowExA(0, TOOLBARCLASSNAMEA, "",
                               WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_LIST | TBSTYLE_TRANSPARENT |
                                   CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER,
                               0, 0, 0, 0, form_.get(), nullptr, module, nullptr);
    if (!Memo1 || !ToolBar1)
        throw core::Exception("EOSError", "The report box's controls cannot be created");
    SendMessageA(Memo1, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    SendMessageA(ToolBar1, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    // The tool bar needs the TBBUTTON size before any TB_ADDBUTTONSA.
    SendMessageA(ToolBar1, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageA(ToolBar1, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(ImageList1.get()));
    SendMessageA(ToolBar1, TB_SETBUTTONWIDTH, 0, MAKELPARAM(ToolButtonWidth, ToolButtonWidth));
    // Image indices count up in ToolButtons order, the same order in which the constructor added
    // the images to ImageList1.
    int image = 0;
    for (const auto& button : ToolButtons) {
        TBBUTTON item{};
        item.iBitmap = image++;
        item.idCommand = button.command;
        item.fsState = TBSTATE_ENABLED;
        item.fsStyle = BTNS_BUTTON;
        item.iString = reinterpret_cast<INT_PTR>(button.caption);
        SendMessageA(ToolBar1, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&item));
    }
}

void TMesBox::SetCaption(const std::string& caption)
{
    SetWindowTextA(form_.get(), caption.c_str());
}

void TMesBox::SetText(const std::string& text)
{
    SetWindowTextA(Memo1, text.c_str());
}

// AdjustWindowRectEx grows the wanted client rectangle by the caption and borders of these styles,
// so the client area comes out at exactly width by height.
void TMesBox::SetClientSize(int width, int height)
{
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, FormStyle, FALSE, FormExStyle);
    SetWindowPos(form_.get(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
}

// Pins the tool bar to the bottom, inset so the etched edge fits around it, and gives the editor
// the rest. For a 400 x 300 client area and 22-pixel buttons: inset = 3, barTop = 300 - 3 - 22 =
// 275; the tool bar goes at (3, 275), 394 x 22; the editor goes at (1, 1), 398 x (275 - 2 - 1) =
// 272.
void TMesBox::Layout()
{
    RECT client;
    GetClientRect(form_.get(), &client);
    // TB_GETBUTTONSIZE packs the width into the low word and the height into the high word.
    const int barHeight = HIWORD(SendMessageA(ToolBar1, TB_GETBUTTONSIZE, 0, 0));
    const int inset = FormBorderWidth + ToolBarEdge;
    const int barTop = client.bottom - inset - barHeight;
    MoveWindow(ToolBar1, inset, barTop, client.right - 2 * inset, barHeight, TRUE);
    MoveWindow(Memo1, FormBorderWidth, FormBorderWidth, client.right - 2 * FormBorderWidth,
               barTop - ToolBarEdge - FormBorderWidth, TRUE);
}

// Centring uses the form's current size, so SetClientSize has to come before this call.
void TMesBox::ShowModal()
{
    RECT frame;
    GetWindowRect(form_.get(), &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(form_.get(), HWND_TOPMOST, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);

    // Saved so that activation can be handed back to this window once the box hides.
    const HWND previous = GetActiveWindow();
    bool quit = false;
    WPARAM quitCode = 0;
    {
        // DisabledThreadWindows keeps the thread's other windows disabled until this block ends.
        DisabledThreadWindows disabled(form_.get());
        ShowWindow(form_.get(), SW_SHOW);
        SetFocus(Memo1);
        // Reset so that a box shown a second time does not close at once.
        closing_ = false;
        MSG message;
        // `closing_` is set by Close, by Enter, by WM_CLOSE and by WM_DESTROY; `failure_` is set
        // by an exception caught in WindowProc.
        while (!closing_ && !failure_) {
            const BOOL got = GetMessageA(&message, nullptr, 0, 0);
            // GetMessageA returns 0 for WM_QUIT. Its exit code is kept so the quit can be posted
            // again once the box is gone.
            if (got == 0) {
                quit = true;
                quitCode = message.wParam;
                break;
            }
            if (got < 0)
                break;
            // A key that PreviewKey swallows is neither translated nor dispatched.
            if (PreviewKey(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        // Read before the windows below come back: the key that closed the box is still held, and
        // its release must not act on the dialog that gets the focus.
        ui::HeldKeys::Mark();
    }
    // The host's windows are enabled again before the box hides, so activation returns to them.
    ShowWindow(form_.get(), SW_HIDE);
    if (previous && IsWindow(previous))
        SetActiveWindow(previous);
    if (quit)
        PostQuitMessage(static_cast<int>(quitCode));
    // The captured exception is raised only after the box has hidden and the host's windows are
    // back.
    if (failure_)
        std::rethrow_exception(failure_);
}

// Only key-down messages aimed at the form or one of its descendants are looked at. The result is
// true when FormKeyDown set the key to 0.
bool TMesBox::PreviewKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    if (message.hwnd != form_.get() && !IsChild(form_.get(), message.hwnd))
        return false;
    // FormKeyDown works on a copy, so the message itself is never changed.
    WPARAM key = message.wParam;
    FormKeyDown(key, (message.lParam & AltDownBit) != 0);
    return key == 0;
}

// Enter sets the close flag but is still dispatched to the editor; the loop ends at its next
// check. Alt+F4 is zeroed, so it is never translated into SC_CLOSE.
void TMesBox::FormKeyDown(WPARAM& key, bool alt)
{
    if (key == VK_RETURN)
        ToolButton1Click();
    else if (key == VK_F4 && alt)
        key = 0;
}

void TMesBox::ToolButton1Click()
{
    // The flag only ends the modal loop; the window stays alive until DestroyForm.
    closing_ = true;
}

void TMesBox::ToolButton2Click()
{
    // The buffer has one extra byte for the terminator. It is then cut to the count actually
    // copied, so an empty editor gives an empty string.
    const int length = GetWindowTextLengthA(Memo1);
    std::string text(length + 1, '\0');
    text.resize(GetWindowTextA(Memo1, text.data(), length + 1));
    PutTextOnClipboard(form_.get(), text);
}

LRESULT CALLBACK TMesBox::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE is the first message that carries the creation parameter; the pointer stored
    // here serves every later message.
    if (message == WM_NCCREATE) {
        auto box = static_cast<TMesBox*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(box));
    }
    auto box = reinterpret_cast<TMesBox*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Messages that arrive before `form_` is set, or after DestroyForm has cleared the user data,
    // get only default handling.
    if (!box || !box->form_)
        return DefWindowProcA(window, message, wParam, lParam);
    // No exception may cross into the system: it is kept and raised again by the modal loop.
    try {
        return box->HandleMessage(message, wParam, lParam);
    } catch (...) {
        box->failure_ = std::current_exception();
        return 0;
    }
}

LRESULT TMesBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND window = form_.get();
    switch (message) {
    case WM_COMMAND:
        // The tool bar sends WM_COMMAND with its own handle in lParam and the button's command ID
        // in the low word of wParam.
        if (reinterpret_cast<HWND>(lParam) == ToolBar1 && LOWORD(wParam) == CloseCommand)
            ToolButton1Click();
        else if (reinterpret_cast<HWND>(lParam) == ToolBar1 && LOWORD(wParam) == CopyCommand)
            ToolButton2Click();
        return 0;
    // A read-only edit control asks for its colours with WM_CTLCOLORSTATIC. The stock brush
    // returned here is never deleted.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
        SetBkColor(reinterpret_cast<HDC>(wParam), Silver);
        return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
    case WM_SETCURSOR:
        // Shows an arrow instead of the text cursor over the editor's client area; any other hit
        // test gets default handling.
        if (reinterpret_cast<HWND>(wParam) == Memo1 && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
            return TRUE;
        }
        break;
    case WM_ERASEBKGND:
        EraseBackground(reinterpret_cast<HDC>(wParam));
        // Returning 1 tells the system that the background has been erased.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // Painting draws only the etched edge; WS_CLIPCHILDREN keeps this painting out of the
        // child controls.
        HDC dc = BeginPaint(window, &paint);
        PaintToolBarEdge(dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SIZE:
        Layout();
        return 0;
    case WM_SYSCOMMAND:
        // Nothing but "Close" and Enter closes the box: Alt+F4 arrives here as SC_CLOSE.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            return 0;
        break;
    case WM_CLOSE:
        // The window is not destroyed here; the close only ends the modal loop.
        closing_ = true;
        return 0;
    case WM_DESTROY:
        // A destruction that comes from elsewhere also ends the loop; the message still goes on to
        // DefWindowProcA.
        closing_ = true;
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void TMesBox::EraseBackground(HDC dc)
{
    RECT area;
    // Only the area that needs painting is filled.
    GetClipBox(dc, &area);
    if (!tileBrush_) {
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        return;
    }
    // The transparent tool bar passes its own DC up: align the tiles with the form's client
    // area whichever window the DC belongs to.
    BITMAP tile{};
    GetObjectA(Image1.get(), sizeof tile, &tile);
    POINT form{0, 0};
    ClientToScreen(form_.get(), &form);
    POINT origin{0, 0};
    GetDCOrgEx(dc, &origin);
    // For example, with the form's client origin at (100, 50), the tool bar's device context
    // origin at (103, 325) and 16 x 16 tiles, the brush origin is Wrap(-3, 16) = 13 and Wrap(-275,
    // 16) = 13.
    SetBrushOrgEx(dc, Wrap(form.x - origin.x, tile.bmWidth), Wrap(form.y - origin.y, tile.bmHeight), nullptr);
    FillRect(dc, &area, tileBrush_.get());
}

void TMesBox::PaintToolBarEdge(HDC dc)
{
    RECT bar;
    GetWindowRect(ToolBar1, &bar);
    // The rectangle is changed from screen to form client coordinates, then grown into the gap
    // that Layout left around the tool bar.
    MapWindowPoints(nullptr, form_.get(), reinterpret_cast<POINT*>(&bar), 2);
    InflateRect(&bar, ToolBarEdge, ToolBarEdge);
    DrawEdge(dc, &bar, EDGE_ETCHED, BF_RECT);
}

}
