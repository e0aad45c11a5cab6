/*
 * Provides the test side of the dialog frame: a framed dialog with a full-size background and two
 * strip buttons, plus helpers for a host window, delayed actions, closing the report box, the beep
 * setting and temporary folders. The frame calls the dialog's overrides as it builds; each one
 * runs its static hook only when a test has set it. ReadOwnSection and BuildContent copy what they
 * saw into statics that outlive the form. TestCall packages a factory for this dialog, and Later
 * lets a test act from another thread while the frame blocks this one.
 */
#include "FrameTestDialog.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "OwnWindows.h"
#include "core/ReportValue.h"
#include "ui/Font.h"
#include "ui/IniFile.h"

namespace frametest {

FrameTestDialog::FrameTestDialog(HWND parent, int width, int height)
    : form_(std::make_unique<ui::Form>(parent))
{
    form_->SetName("TestDialogue");
    form_->SetStayOnTop(true);
    form_->SetKeyPreview(true);
    form_->SetBounds(0, 0, width, height);
    auto bg = std::make_unique<ui::Image>();
    bg->SetName("BG");
    bg->SetBounds(0, 0, width, height);
    BG = &form_->Add(std::move(bg));
    auto button = std::make_unique<ui::Image>();
    button->SetName("Button1");
    // With the default 300 x 200, Button1 spans x 118 to 182 at y 160, centred; Button2 starts 40
    // pixels right of centre, at 190.
    button->SetBounds(width / 2 - 32, height - 40, 64, 30);
    Button1 = &form_->Add(std::move(button));
    // The second strip button of the two-button profiles; hidden as its forms store it.
    auto second = std::make_unique<ui::Image>();
    second->SetName("Button2");
    second->SetBounds(width / 2 + 40, height - 40, 64, 30);
    second->Hide();
    Button2 = &form_->Add(std::move(second));
    // Kept in a static so a test can still compare the handle after the frame has destroyed the
    // dialog.
    LastWindow = form_->Handle();
}

void FrameTestDialog::ReadOwnSection(int, const ui::IniFile& ini, dialogs::FrameContext& frame)
{
    ui::Font font = form_->Font();
    // The part index is ignored. The group is read with an empty key pair into a copy of the
    // form's font, scaled by its pixels per inch, then applied and recorded.
    frame.ReadFontGroup(ini, {"", ""}, font, form_->PixelsPerInch());
    form_->SetFont(font);
    FontHeight = font.Height();
    FontStyle = unsigned(font.Style());
}

void FrameTestDialog::BuildContent(dialogs::FrameContext& frame)
{
    SoundOn = frame.SoundOn;
    if (OnContent)
        OnContent(*this, frame);
}

void FrameTestDialog::TakeResult(dialogs::FrameContext& frame)
{
    // The hook runs before Choice is copied, so it can set the value that reaches ResultTarget.
    if (OnResult)
        OnResult(*this, frame);
    if (ResultTarget)
        *ResultTarget = Choice;
}

void FrameTestDialog::BuildOwnStep(int part, dialogs::FrameContext& frame)
{
    if (OnOwnStep)
        OnOwnStep(*this, frame, part);
}

void FrameTestDialog::Draw(dialogs::FrameContext& frame)
{
    if (OnDraw)
        OnDraw(*this, frame);
}

void FrameTestDialog::PlaceWindow(dialogs::FrameContext& frame)
{
    if (OnPlaceWindow)
        OnPlaceWindow(*this, frame);
}

dialogs::DialogCall TestCall(HWND parent, const char* resDir, uint8_t playsnd, int width, int height)
{
    dialogs::DialogCall call;
    call.parent = parent;
    call.resDir = resDir;
    call.playsnd = playsnd;
    call.make = [width, height](HWND host, dialogs::FrameContext&) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<FrameTestDialog>(host, width, height);
    };
    // Only the pointer is captured, so the string resDir points at must outlive the call.
    call.reportArguments = [resDir, playsnd] { return dialogs::SkinArguments(resDir, playsnd); };
    return call;
}

std::string ProgramFolder()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string full(path, length);
    // GetModuleFileNameA returns the copied length; cutting at the last slash or backslash drops
    // the file name and that separator.
    return full.substr(0, full.find_last_of("\\/"));
}

HWND HostWindow()
{
    // Runs once per process, so the class is registered and the window created only on the first
    // call. AdjustWindowRect grows the 640 x 480 client rectangle to the outer size.
    static HWND window = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "FrameTestHost";
        RegisterClassA(&windowClass);
        RECT rect{0, 0, 640, 480};
        AdjustWindowRect(&rect, WS_OVERLAPPEDWINDOW, FALSE);
        HWND hwnd = CreateWindowA("FrameTestHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        return hwnd;
    }();
    return window;
}

Later::Later(int milliseconds, std::function<void()> action)
    : cancel_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), milliseconds_(milliseconds), action_(std::move(action))
{
    // The thread starts only after cancel_, milliseconds_ and action_ are set, since Run reads all
    // three.
    thread_ = CreateThread(nullptr, 0, &Later::Run, this, 0, nullptr);
}

Later::~Later()
{
    // The event wakes a Run that is still waiting, so it returns without acting. The join means an
    // action already running finishes before the handles and action_ go.
    SetEvent(cancel_);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(cancel_);
}

DWORD WINAPI Later::Run(void* self)
{
    auto* later = static_cast<Later*>(self);
    // Only a timeout runs the action; a signalled event means the object is being destroyed.
    if (WaitForSingleObject(later->cancel_, DWORD(later->milliseconds_)) == WAIT_TIMEOUT)
        later->action_();
    return 0;
}

std::string CloseReportBox(int timeoutMs)
{
    // Only a box of this program: another program's box may be showing on the same display.
    HWND box = nullptr;
    // Polls every 10 ms; with the default timeout that is up to 1000 tries.
    for (int waited = 0; !box && waited < timeoutMs; waited += 10) {
        box = testwatch::FindOwnWindow("VudoVez1.TMesBox", "VudoVez1.dll: Error!");
        if (!box)
            Sleep(10);
    }
    if (!box)
        return "(no report box)";
    std::string text;
    if (HWND memo = FindWindowExA(box, nullptr, "Edit", nullptr)) {
        // Leaves room for the terminator; the next resize trims to the count actually copied.
        text.resize(GetWindowTextLengthA(memo) + 1);
        text.resize(GetWindowTextA(memo, text.data(), int(text.size())));
    }
    // Posted, so this call does not wait on the box. Command id 1 comes with the toolbar's handle,
    // as a click on that toolbar button would notify its parent.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(1, 0),
                 reinterpret_cast<LPARAM>(FindWindowExA(box, nullptr, "ToolbarWindow32", nullptr)));
    return text;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

bool BeepOn()
{
    BOOL on = FALSE;
    SystemParametersInfoA(SPI_GETBEEP, 0, &on, 0);
    return on;
}

void SetBeep(bool on)
{
    SystemParametersInfoA(SPI_SETBEEP, on, nullptr, 0);
}

Folder::Folder()
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    static int counter = 0;
    // The process id plus a per-process counter keeps the names apart.
    path_ = std::string(temp) + "frametest" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++counter);
    CreateDirectoryA(path_.c_str(), nullptr);
}

Folder::~Folder()
{
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do
            DeleteFileA(File(found.cFileName).c_str());
        while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(path_.c_str());
}

void Folder::Write(const std::string& name, const std::string& text) const
{
    // The temporary stream closes at the end of the statement, so the file is complete when Write
    // returns.
    std::ofstream(File(name), std::ios::binary) << text;
}

std::string Folder::Read(const std::string& name) const
{
    return ReadFile(File(name));
}

}
