/*
 * Builds the negotiation dialog in process over a generated skin folder, then drives it with
 * synthetic mouse messages and reads it back through snapshots. BoardSkin writes each bitmap with
 * its own colour per strip and cell, plus an ini file and a numbered text file. Board loads that
 * skin through a frame context, runs the profile's build steps in their order and shows the form
 * at 800 x 600. Mouse input goes to the panel holding a control, or else to the form, and PixelOf
 * reads that same surface. Finish runs the after-OK steps and returns the result the dialog wrote.
 */
#include "NegotiationBoard.h"

#include <cstdio>

#include "PictureFiles.h"
#include "dialogs/frame/DialogProfile.h"
#include "dialogs/frame/StripButton.h"
#include "ui/Bitmap.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/IniFile.h"
#include "ui/Panel.h"

namespace negotiationtest {

namespace {

// Magenta fills the top row and left column of each Keyed picture.
constexpr COLORREF Key = RGB(255, 0, 255);

// Three cells stacked downwards, normal, Pressed, Disabled, each height rows high: with height 30,
// y 45 falls in cell 1 and is Pressed.
std::string Strip(int width, int height, COLORREF normal)
{
    return uitest::BmpFile(width, height * 3, [=](int, int y) {
        const COLORREF cells[] = {normal, Pressed, Disabled};
        return cells[y / height];
    });
}

// Three 41 x 49 cells at (1, 1), (1, 52) and (1, 103) inside an outline.
std::string FlagStrip()
{
    // Bands of 51 rows start at y = 1; rows 49 and 50 of a band, row 0 and columns 0 and 42 are
    // Outline. y = 52 gives cell 1, row 0, FlagHover; y = 152 gives row 49, Outline.
    return uitest::BmpFile(43, 153, [](int x, int y) {
        const int cell = (y - 1) / 51;
        const int row = (y - 1) % 51;
        if (x < 1 || x > 41 || y < 1 || row >= 49)
            return Outline;
        const COLORREF cells[] = {FlagNormal, FlagHover, FlagPressed};
        return cells[cell];
    });
}

// A picture whose first row and column hold the key colour, the rest ink.
std::string Keyed(int width, int height, COLORREF ink)
{
    return uitest::BmpFile(width, height, [=](int x, int y) { return x == 0 || y == 0 ? Key : ink; });
}

std::string HostFolder()
{
    char path[MAX_PATH];
    // GetModuleFileNameA returns the length it wrote, which bounds the string; cutting at the last
    // backslash leaves the test program's folder.
    const std::string full(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
    return full.substr(0, full.find_last_of('\\'));
}

}

COLORREF NormalOf(const std::string& strip)
{
    // The index sets the green: Btn4L is 2, so its normal cell is RGB(200, 60, 100); any other
    // name gives black.
    const char* names[] = {"Btn1.bmp", "Btn2.bmp", "Btn4L.bmp", "Btn4R.bmp", "Btn6.bmp", "Btn7.bmp", "Btn8.bmp"};
    for (int i = 0; i < 7; ++i)
        if (strip == names[i])
            return RGB(200, 20 + 20 * i, 100);
    return 0;
}

BoardSkin::BoardSkin()
{
    // Path("") loses its last character here, and Board later appends "\\VudoVez1.Ini" to what
    // remains.
    path_ = folder_.Path("");
    path_.pop_back();
    Write("VudoVez1.Ini", "[Common]\r\nWriteVersion=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    for (const char* name : {"Btn1.bmp", "Btn2.bmp", "Btn6.bmp", "Btn7.bmp", "Btn8.bmp"})
        Write(name, Strip(64, 30, NormalOf(name)));
    for (const char* name : {"Btn4L.bmp", "Btn4R.bmp"})
        Write(name, Strip(22, 46, NormalOf(name)));
    for (int k = 1; k <= 8; ++k)
        Write("Flag" + std::to_string(k) + ".bmp", FlagStrip());
    Write("Her1.bmp", Keyed(24, 20, Crown));
    Write("No1.bmp", Keyed(26, 26, Absent));
    Write("Chk1.bmp", Keyed(16, 16, RGB(0, 250, 0)));
    Write("Scroller.bmp", Keyed(19, 36, RGB(250, 250, 250)));
    Write("Dialogue04BG.bmp", uitest::BmpFile(800, 600, [](int, int) { return Backdrop; }));
    WriteTextLines(51);
}

void BoardSkin::WriteTextLines(size_t count) const
{
    std::string text;
    for (size_t n = 0; n < count; ++n) {
        std::string line = "line " + std::to_string(n);
        if (n == 33)
            line = "replies";
        else if (n == 35)
            line = "gives";
        else if (n >= 36 && n <= 42)
            line = "res" + std::to_string(n - 36);
        else if (n >= 43)
            line = "name" + std::to_string(n - 43);
        text += line + "\r\n";
    }
    Write("TxtRes.txt", text);
}

Board::Board(const BoardSkin& skin, HostRecord& host)
{
    const dialogs::DialogProfile& profile = dialogs::ProfileOf("_InvokeDialogue04");
    // The text file is loaded before the dialog is made over the frame; result_ gets the dialog's
    // result through its address.
    frame_ = std::make_unique<dialogs::FrameContext>(profile, skin.Path(), HostFolder(), 0);
    frame_->LoadTxtRes();
    dialog_ = std::make_unique<dialogs::TDialogue04>(uitest::HostWindow::Shared().Handle(), *frame_, &host.record,
                                                     &result_);
    dialogs::WireProfileKeys(Form(), *frame_);
    const ui::IniFile ini(skin.Path() + "\\VudoVez1.Ini");
    // The dialog reads its part of the skin's ini before its content is built.
    dialog_->ReadOwnSection(0, ini, *frame_);
    dialog_->BuildContent(*frame_);
    // Steps run in the profile's order, and each OwnStep takes the next part number from 0, so the
    // third OwnStep builds part 2.
    int part = 0;
    for (dialogs::BuildStep step : profile.buildOrder) {
        if (step == dialogs::BuildStep::OwnStep)
            dialog_->BuildOwnStep(part++, *frame_);
        else if (step == dialogs::BuildStep::Draw)
            dialog_->Draw(*frame_);
        else if (step == dialogs::BuildStep::Strips)
            frame_->LoadStrips(Form());
    }
    // 800 x 600 matches the backdrop picture; pumping lets the show and first paint be handled
    // before a test looks.
    Form().SetBounds(0, 0, 800, 600);
    Form().Show();
    uitest::Pump();
}

Board::~Board()
{
    // The dialog is dropped explicitly and its messages drained while frame_ still exists.
    dialog_.reset();
    uitest::Pump();
}

HWND Board::Handle()
{
    return Form().Handle();
}

void Board::Mouse(const char* control, UINT message, int dx, int dy)
{
    // A control on a panel gets panel coordinates sent to the panel window, others form
    // coordinates; only button-down messages carry a button flag.
    ui::Control& target = Find<ui::Control>(control);
    auto* panel = dynamic_cast<ui::Panel*>(target.Parent());
    const WPARAM keys = message == WM_LBUTTONDOWN ? MK_LBUTTON : message == WM_RBUTTONDOWN ? MK_RBUTTON : 0;
    if (panel)
        uitest::SendMouse(panel->Handle(), message, target.Left() + dx, target.Top() + dy, keys);
    else
        uitest::SendMouse(Handle(), message, target.Left() + dx, target.Top() + dy, keys);
}

void Board::Press(const char* control, bool right)
{
    // (5, 5) lands just inside the control's top-left corner.
    Mouse(control, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, 5, 5);
}

void Board::Release(const char* control, bool right)
{
    Mouse(control, right ? WM_RBUTTONUP : WM_LBUTTONUP, 5, 5);
}

void Board::Click(const char* control, bool right)
{
    Press(control, right);
    Release(control, right);
}

void Board::MoveOver(const char* control, int dx, int dy)
{
    Mouse(control, WM_MOUSEMOVE, dx, dy);
}

COLORREF Board::PixelOf(const char* control, int dx, int dy)
{
    ui::Control& target = Find<ui::Control>(control);
    // For a control on a panel, Left and Top are taken against the panel's snapshot; otherwise the
    // form's snapshot is read at the control's origin in the form.
    const ui::Point origin = target.OriginInForm();
    if (auto* panel = dynamic_cast<ui::Panel*>(target.Parent())) {
        const ui::Bitmap shot = uitest::Snapshot(*panel);
        return COLORREF(shot.Pixel(target.Left() + dx, target.Top() + dy));
    }
    const ui::Bitmap shot = uitest::Snapshot(Form());
    return COLORREF(shot.Pixel(origin.x + dx, origin.y + dy));
}

int32_t Board::Finish()
{
    // TakeResult comes before WriteBack; result_ stays -1000 if the dialog never set it.
    dialog_->TakeResult(*frame_);
    dialog_->WriteBack(*frame_);
    return result_;
}

}
