// Builds a small sample form from a table of stored controls over a host window, shows it, and
// writes what the screen shows of it to a 24-bit BMP file:
//   uisample.exe OUT.bmp
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "core/BmpWriter.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/MessagePump.h"
#include "ui/StoredControl.h"

namespace {

// Frame colours the borders, the portrait's outline and cross, and, through the form's font, the
// text.
constexpr ui::Color Frame = 0x4EC5DA;
// Key fills the portrait's background and then becomes its transparent colour, so the shield must
// not use it.
constexpr ui::Color Key = 0xFF00FF;

// Holds the form and its stored-control table; the handlers are member functions the table points
// at, and the constructor builds and paints everything.
class SampleForm {
public:
    explicit SampleForm(HWND host);

    void Button1MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {}
    // Every mouse move over Button1 sets the Hint label's caption to OK.
    void Button1MouseMove(ui::Control&, ui::ShiftState, int, int)
    {
        Find<ui::Label>("Hint").SetCaption("OK");
    }

    // Looks a control up in the built form by its table name, so it is usable only after
    // BuildStoredControls has run.
    template <class T>
    T& Find(const char* name) { return form.Find<T>(name); }

    static const ui::StoredControl<SampleForm> Controls[];
    ui::Form form;

private:
    void PaintBackground();
    void PaintPortrait();
    void PaintButton();
};

// Rows give name, class, parent name (empty for the form), bounds as left, top, width and height,
// then options and handlers. BG comes first and covers the whole 400 × 260 form, so the others
// draw over it; the three system controls fit inside MainPanel's 244 × 96.
const ui::StoredControl<SampleForm> SampleForm::Controls[] = {
    {"BG", ui::ControlClass::Image, "", {0, 0, 400, 260}},
    {"CaptionLabel", ui::ControlClass::Label, "", {0, 12, 400, 20},
     {.caption = "Sample form", .alignment = ui::Alignment::Center, .autoSize = false, .transparent = true}},
    {"Portrait", ui::ControlClass::Image, "", {20, 44, 100, 100}, {.transparent = true, .center = true}},
    {"Text", ui::ControlClass::Label, "", {136, 44, 244, 60},
     {.caption = "Built from a table of stored controls: images and labels without windows, painted in "
                 "z-order over the background, and system controls in a panel.",
      .autoSize = false,
      .wordWrap = true,
      .transparent = true}},
    {"MainPanel", ui::ControlClass::Panel, "", {136, 112, 244, 96}, {.color = 0x1C3552}},
    {"Edit1", ui::ControlClass::Edit, "MainPanel", {8, 8, 140, 20},
     {.caption = "Name", .parentColor = true, .maxLength = 31}},
    {"List", ui::ControlClass::ListBox, "MainPanel", {8, 34, 140, 56}, {.parentColor = true}},
    {"Filter", ui::ControlClass::ComboBox, "MainPanel", {156, 8, 80, 20}, {.parentColor = true}},
    {"Button1", ui::ControlClass::Image, "", {168, 220, 64, 30}, {},
     {.mouseDown = &SampleForm::Button1MouseDown, .mouseMove = &SampleForm::Button1MouseMove}},
    {"Hint", ui::ControlClass::Label, "", {20, 160, 100, 13},
     {.caption = "Hint line", .alignment = ui::Alignment::Center, .autoSize = false, .transparent = true}},
};

// The font is set up before the controls are built and the list and combo are filled after.
// Painting comes last because it draws into the built images.
SampleForm::SampleForm(HWND host) : form(host)
{
    form.SetBounds(20, 20, 400, 260);
    form.SetColor(0x102439);
    ui::Font font = form.Font();
    font.SetColor(Frame);
    font.SetStyle(ui::FontStyle::Bold);
    form.SetFont(font);
    ui::BuildStoredControls(form, Controls, *this);
    for (const char* item : {"..", "Maps", "Saves", "readme.txt"})
        Find<ui::ListBox>("List").AddItem(item);
    Find<ui::ComboBox>("Filter").AddItem("*.*");
    Find<ui::ComboBox>("Filter").SetItemIndex(0);
    PaintBackground();
    PaintPortrait();
    PaintButton();
}

void SampleForm::PaintBackground()
{
    ui::Image& bg = Find<ui::Image>("BG");
    ui::Canvas& canvas = bg.Canvas();
    // A solid fill first, then the cross-hatch over it.
    canvas.Brush() = {0x102439, ui::BrushStyle::Solid};
    canvas.FillRect(bg.ClientRect());
    canvas.Brush() = {0x1A3A5C, ui::BrushStyle::DiagCross};
    canvas.FillRect(bg.ClientRect());
    // With a clear brush Rectangle draws outlines only: black inset by 2, and the frame colour one
    // pixel up and left of it.
    canvas.Brush().style = ui::BrushStyle::Clear;
    canvas.Pen().color = ui::Colors::Black;
    canvas.Rectangle(2, 2, bg.Width() - 2, bg.Height() - 2);
    canvas.Pen().color = Frame;
    canvas.Rectangle(1, 1, bg.Width() - 3, bg.Height() - 3);
    ui::Image& panelFrame = Find<ui::Image>("Portrait");
    // Outlines the portrait 2 pixels outside its bounds, drawn on the background image beneath it.
    canvas.Rectangle(panelFrame.Left() - 2, panelFrame.Top() - 2, panelFrame.Left() + panelFrame.Width() + 1,
                     panelFrame.Top() + panelFrame.Height() + 1);
}

// A shield on the key colour, which the transparent image leaves out.
void SampleForm::PaintPortrait()
{
    ui::Bitmap picture(64, 72);
    ui::Canvas& canvas = picture.Canvas();
    canvas.Brush() = {Key, ui::BrushStyle::Solid};
    canvas.FillRect({0, 0, 64, 72});
    canvas.Pen().color = Frame;
    canvas.Brush() = {0x2040A0, ui::BrushStyle::Solid};
    canvas.Rectangle(4, 4, 60, 48);
    // Below the body's bottom edge at row 48, twenty 1-pixel rows each narrow by a pixel on each
    // side, giving a pointed base down to row 68.
    for (int step = 0; step < 20; ++step)
        canvas.FillRect({4 + step + 1, 48 + step, 60 - step - 1, 49 + step});
    canvas.Brush() = {Frame, ui::BrushStyle::Solid};
    canvas.FillRect({28, 10, 36, 56});
    canvas.FillRect({14, 22, 50, 30});
    // The transparent colour is set before the picture is assigned to the image.
    picture.SetTransparentColor(Key);
    Find<ui::Image>("Portrait").AssignPicture(picture);
}

void SampleForm::PaintButton()
{
    ui::Image& button = Find<ui::Image>("Button1");
    ui::Canvas& canvas = button.Canvas();
    canvas.Pen().color = Frame;
    canvas.Brush() = {0x0B1A2E, ui::BrushStyle::Solid};
    canvas.Rectangle(0, 0, 64, 30);
    canvas.Font() = form.Font();
    canvas.Brush().style = ui::BrushStyle::Clear;
    // Centres the text: for a 64-pixel box and a text w pixels wide, it starts at (64 − w)/2.
    ui::Size text = canvas.TextExtent("OK");
    canvas.TextOut((64 - text.width) / 2, (30 - text.height) / 2, "OK");
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

bool WriteBmp(const ui::Bitmap& shot, const char* path)
{
    // The row size is computed in 64 bits so width × 3 cannot overflow int.
    core::BmpWriter writer({.Width = shot.Width(), .Height = shot.Height(), .BitsPerPixel = 24,
                            .RowBytes = int64_t(shot.Width()) * 3});
    // Bits holds one 32-bit pixel per point, rows top to bottom with no padding; the low three
    // bytes are copied in order, and the BMP rows are filled bottom-up.
    const std::uint32_t* bits = shot.Bits();
    for (int y = 0; y < shot.Height(); ++y) {
        std::uint8_t* row = writer.Row(shot.Height() - 1 - y);
        for (int x = 0; x < shot.Width(); ++x) {
            std::uint32_t p = bits[size_t(y) * shot.Width() + x];
            row[x * 3] = std::uint8_t(p);
            row[x * 3 + 1] = std::uint8_t(p >> 8);
            row[x * 3 + 2] = std::uint8_t(p >> 16);
        }
    }
    std::vector<std::uint8_t> bytes = writer.Take();
    std::ofstream file(path, std::ios::binary);
    return bool(file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())));
}

}

int main(int argc, char** argv)
{
    // Exit codes: 2 for bad arguments, 1 for a write failure, 0 on success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: uisample OUT.bmp\n");
        return 2;
    }
    WNDCLASSA wc{};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = HBRUSH(GetStockObject(GRAY_BRUSH));
    wc.lpszClassName = "UiSampleHost";
    RegisterClassA(&wc);
    // The 440 × 300 host leaves a 20-pixel margin around the 400 × 260 form placed at (20, 20).
    HWND host = CreateWindowExA(0, wc.lpszClassName, "ui sample", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                440, 300, nullptr, nullptr, wc.hInstance, nullptr);

    SampleForm sample(host);
    sample.form.Show();
    sample.form.Update();
    // About 200 ms of message pumping gives every control time to paint before the capture.
    for (int pass = 0; pass < 20; ++pass) {
        ui::ProcessMessages();
        Sleep(10);
    }

    ui::Form& form = sample.form;
    ui::Bitmap shot(form.Width(), form.Height());
    // The copy comes from the screen through the form's DC, so anything covering the form on
    // screen ends up in the file.
    HDC screen = GetDC(form.Handle());
    BitBlt(shot.Canvas().Handle(), 0, 0, form.Width(), form.Height(), screen, 0, 0, SRCCOPY);
    ReleaseDC(form.Handle(), screen);
    if (!WriteBmp(shot, argv[1])) {
        std::fprintf(stderr, "uisample: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("uisample: %dx%d written to %s\n", shot.Width(), shot.Height(), argv[1]);
    return 0;
}
