// The setup dialog's look: its INI section, and the static skin painted before the first layout pass.
#include <algorithm>
#include <string>

#include "dialogs/frame/FrameContext.h"
#include "dialogs/setup/TSetupDialogue.h"
#include "foundation/SkinHelpers.h"
#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/IniFile.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace dialogs {

namespace {

// The client size PaintStaticLook gives the form, the main panel and the background.
constexpr int FormWidth = 800;
constexpr int FormHeight = 600;

struct AlignmentWord {
    const char* word;
    ui::Alignment alignment;
};

// Tested in this order on the upper-cased value; the last word found wins.
constexpr AlignmentWord IntroAlignments[] = {
    {"CENTER", ui::Alignment::Center},
    {"LEFT", ui::Alignment::Left},
    {"RIGHT", ui::Alignment::Right},
};

// A control's font through the font rule.
void ReadControlFont(const FrameContext& frame, const ui::IniFile& ini, const FontGroup& group, ui::Control& control,
                     int pixelsPerInch)
{
    // Starts from the control's current font, which ReadFontGroup changes before it is set back.
    ui::Font font = control.Font();
    frame.ReadFontGroup(ini, group, font, pixelsPerInch);
    control.SetFont(font);
}

// One outline: a move, then lines that leave their end points unpainted.
void Outline(ui::Canvas& canvas, ui::Color colour, std::initializer_list<ui::Point> points)
{
    canvas.Pen().color = colour;
    // Needs at least one point: the first one is dereferenced without a check.
    const ui::Point* point = points.begin();
    canvas.MoveTo(point->x, point->y);
    for (++point; point != points.end(); ++point)
        canvas.LineTo(point->x, point->y);
}

}

void TSetupDialogue::ReadOwnSection(int, const ui::IniFile& ini, FrameContext& frame)
{
    const std::string section = "SetupDialogue";
    BorderColor0 = ini.ReadInteger(section, "BorderColor0", 0);
    BorderColor1 = ini.ReadInteger(section, "BorderColor1", 0x4EC5DA);
    BorderColor2 = ini.ReadInteger(section, "BorderColor2", 0xC0C0C0);
    BorderColor3 = ini.ReadInteger(section, "BorderColor3", 0xC0C0C0);
    // The frame keeps its own copy of BorderColor1.
    frame.BorderColor1 = BorderColor1;
    PaintItemListBorder = ini.ReadBool(section, "PaintItemListBorder", true);

    const int ppi = form_->PixelsPerInch();
    ReadControlFont(frame, ini, {"Caption_", "fsBold"}, *CaptionLabel, ppi);
    // Only tab 1's font is read; tabs 2 to 8 copy it.
    ReadControlFont(frame, ini, {"PagesLabes_", ""}, *PageLabels[1], ppi);
    for (int n = 2; n <= 8; ++n)
        PageLabels[n]->SetFont(PageLabels[1]->Font());
    ReadControlFont(frame, ini, {"Intro_", "fsBold"}, *IntroText, ppi);
    std::string alignment = ini.ReadString(section, "Intro_Alignment", "Left");
    // Upper-cased so that "center" and "Center" both match; "Left" matches only LEFT.
    std::transform(alignment.begin(), alignment.end(), alignment.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    for (const AlignmentWord& word : IntroAlignments)
        if (alignment.find(word.word) != std::string::npos)
            IntroText->SetAlignment(word.alignment);
    ReadControlFont(frame, ini, {"Text_", "fsBold"}, *form_, ppi);
    // Reset first so nothing from an earlier read carries over into the disabled font.
    DisabledItemFont = ui::Font();
    frame.ReadFontGroup(ini, {"DisabledItem_", " ", "MS Sans Serif", 0xCCD3D7}, DisabledItemFont, ppi);
    ReadControlFont(frame, ini, {"CaptionList_", ""}, *Lists[1][1].caption, ppi);
    // The default of -1 leaves every list caption transparent; any value of 0 or more gives them
    // that solid colour.
    const ui::Color captionColour = ini.ReadInteger(section, "CaptionList_Color", -1);
    for (int n = 1; n <= 8; ++n) {
        for (int k = 1; k <= 4; ++k) {
            ui::Label& caption = *Lists[n][k].caption;
            // LT of page 1 is the source; the other 31 captions copy its font.
            if (&caption != Lists[1][1].caption)
                caption.SetFont(Lists[1][1].caption->Font());
            if (captionColour >= 0) {
                caption.SetColor(captionColour);
                caption.SetTransparent(false);
            }
        }
    }
}

void TSetupDialogue::PaintStaticLook()
{
    FrameLog& log = frame_.Log();
    LoadStrip(0);
    LoadStrip(1);
    // The form is fixed at 800 by 600; every later position is worked out from it.
    form_->SetClientSize(FormWidth, FormHeight);
    MainPanel->SetBounds(0, 0, FormWidth, FormHeight);
    BG->SetBounds(0, 0, FormWidth, FormHeight);
    foundation::BGTiling(log.Enabled(), "BG1.bmp", 1, log.LogPath(), *BG, frame_.ResDir());
    for (size_t strip = 2; strip <= 11; ++strip)
        LoadStrip(strip);
    // The hint runs along the bottom with a 10-pixel margin on the left, right and bottom.
    Hint->SetBounds(10, FormHeight - Hint->Height() - 10, FormWidth - 20, Hint->Height());
    // Order matters: the tabs sit under the caption, the intro page and pages sit next to tab 1,
    // and PlaceTabs saves the tab column from the background before any tab outline is drawn.
    PlaceCaption();
    PlaceTabs();
    PlaceIntroPage();
    PlacePages();
}

void TSetupDialogue::PlaceCaption()
{
    CaptionLabel->SetAutoSize(false);
    // Fallback bounds, kept when the plate is empty: (800 - 400) / 2 gives left 200, width 400,
    // height 22.
    CaptionLabel->SetBounds((FormWidth - FormWidth / 2) / 2, 17, FormWidth / 2, 22);
    LoadStrip(12);
    const ui::Bitmap& plate = SkinBitmaps(0);
    if (plate.Width() <= 0 || plate.Height() <= 0)
        return;
    // Centred on the form: a plate 300 wide gives left 250, and the caption then takes the plate's
    // size.
    const int left = (FormWidth - plate.Width()) / 2;
    BG->Canvas().Draw(left, 17, plate);
    CaptionLabel->SetBounds(left, 17, plate.Width(), plate.Height());
}

// The tabs below the caption, 5 pixels apart; then the clean column under them is kept.
void TSetupDialogue::PlaceTabs()
{
    ui::Label& first = *PageLabels[1];
    // With the caption at 17 and 22 high the first tab's top is 47; its width is button 1's height
    // plus 165.
    first.SetBounds(20, CaptionLabel->Top() + CaptionLabel->Height() + 8, Buttons[1]->Height() + 165, 55);
    for (int n = 2; n <= 8; ++n) {
        const ui::Label& above = *PageLabels[n - 1];
        // Each tab sits 5 pixels under the one above, so with 55-pixel tabs the second starts at
        // 107.
        PageLabels[n]->SetBounds(first.Left(), above.Top() + above.Height() + 5, first.Width(), first.Height());
    }
    const ui::Label& last = *PageLabels[8];
    // Covers all eight tabs plus one row; the bitmap rectangle is the same size at the origin.
    TabColumnRect = {first.Left(), first.Top(), last.Left() + last.Width(), last.Top() + last.Height() + 1};
    TabColumnBitmapRect = {0, 0, first.Width(), last.Top() + last.Height() - first.Top() + 1};
    TabColumnBitmap.SetSize(TabColumnBitmapRect.Width(), TabColumnBitmapRect.Height());
    // The clean copy DlgDesign puts back at the start of each pass.
    TabColumnBitmap.Canvas().CopyRect(TabColumnBitmapRect, BG->Canvas(), TabColumnRect);
}

void TSetupDialogue::PlaceIntroPage()
{
    const ui::Label& tab = *PageLabels[1];
    const int top = tab.Top();
    const int left = tab.Left() + tab.Width();
    // From the right of the tab column to 20 pixels from the form's right edge, and from tab 1's
    // top to above the button bar with a 48-pixel margin.
    IntroPage->SetBounds(left, top, form_->Width() - left - 20, form_->Height() - top - Buttons[1]->Height() - 48);
    IntroPage->SetColor(form_->Color());
    const int width = IntroPage->Width();
    const int height = IntroPage->Height();
    IntroPageBG->SetBounds(0, 0, width, height);
    FrameLog& log = frame_.Log();
    foundation::BGTiling(log.Enabled(), "BG1.bmp", 2, log.LogPath(), *IntroPageBG, frame_.ResDir());
    IntroText->SetBounds(10, 10, width - 20, height - 20);
    ui::Canvas& canvas = IntroPageBG->Canvas();
    canvas.Brush().style = ui::BrushStyle::Clear;
    canvas.Pen().style = ui::PenStyle::Solid;
    // Three nested rectangles, 0, 1 and 2 pixels in, coloured 1, 2, 1.
    const ui::Color colours[3] = {BorderColor1, BorderColor2, BorderColor1};
    for (int d = 0; d < 3; ++d) {
        canvas.Pen().color = colours[d];
        canvas.Rectangle(d, d, width - d, height - d);
    }
}

// All eight pages on the intro panel's rectangle, each showing the main background behind it, framed.
void TSetupDialogue::PlacePages()
{
    const ui::Label& tab = *PageLabels[1];
    const int top = tab.Top();
    const int left = tab.Left() + tab.Width();
    // The same rectangle as the intro page, worked out the same way.
    const int width = form_->Width() - left - 20;
    const int height = form_->Height() - top - Buttons[1]->Height() - 48;
    for (int n = 1; n <= 8; ++n) {
        Pages[n]->SetBounds(left, top, width, height);
        Pages[n]->SetColor(form_->Color());
        PageBGs[n]->SetBounds(0, 0, width, height);
        // Each page's background is the part of the main background under it, one row taller.
        PageBGs[n]->Canvas().CopyRect({0, 0, width, height + 1}, BG->Canvas(),
                                      {left, top, left + width, top + height + 1});
    }
    for (int n = 1; n <= 8; ++n)
        DrawPageFrame(n);
    // Taken from page 1's LT panel at its designed size, one row taller; ListSurface draws this
    // outline on each new list surface.
    ListOutline = {Lists[1][1].panel->Width(), Lists[1][1].panel->Height() + 1};
}

// A list's picture is a surface as large as its page at most, with the stored panel's outline on
// white. Only its part under the panel ever shows, so it is made, and grown, to the panel's size
// when a layout pass shows the list: most lists never need a whole page, and many never show.
ui::Canvas& TSetupDialogue::ListSurface(int page, int k)
{
    ui::Image& picture = *Lists[size_t(page)][size_t(k)].background;
    const ui::Panel& panel = *Lists[size_t(page)][size_t(k)].panel;
    const ui::Image& pageBG = *PageBGs[size_t(page)];
    // Large enough for the panel plus one row, for ListOutline and for 1 by 1, capped by the page
    // background: a 200 by 99 panel with a 150 by 120 outline on a 500 by 400 page needs 200 by
    // 120.
    const ui::Size need{std::min(std::max({panel.Width(), ListOutline.width, 1}), pageBG.Width()),
                        std::min(std::max({panel.Height() + 1, ListOutline.height, 1}), pageBG.Height())};
    ui::Bitmap* surface = picture.PictureBitmap();
    if (!surface) {
        picture.SetPicture(std::make_unique<ui::Bitmap>(need.width, need.height));
        // The outline is drawn once, at creation; a later growth keeps what is already there.
        picture.Canvas().Rectangle(0, 0, ListOutline.width, ListOutline.height);
        return picture.Canvas();
    }
    // Only grows, never shrinks, so the first size's content stays in place.
    if (surface->Width() < need.width || surface->Height() < need.height)
        surface->SetSize(std::max(surface->Width(), need.width), std::max(surface->Height(), need.height));
    return picture.Canvas();
}

// Three outlines around page N, open toward its tab: outer, inner (d = 2), middle (d = 1).
void TSetupDialogue::DrawPageFrame(int page)
{
    ui::Canvas& canvas = PageBGs[page]->Canvas();
    const int w = PageBGs[page]->Width();
    const int h = PageBGs[page]->Height();
    // The tab's top and bottom in the page's own coordinates, where the left edge is left open.
    const int t = PageLabels[page]->Top() - Pages[page]->Top();
    const int b = t + PageLabels[page]->Height();
    canvas.Brush().style = ui::BrushStyle::Clear;
    canvas.Pen().style = ui::PenStyle::Solid;
    // Ends at (-1, b - 1) so the last line paints its start point (0, b) and the opening toward
    // the tab ends exactly at the tab's bottom.
    Outline(canvas, BorderColor1, {{0, t}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}, {0, b}, {-1, b - 1}});
    for (const int d : {2, 1}) {
        const ui::Color colour = d == 2 ? BorderColor1 : BorderColor2;
        // Page 1, pages 2 to 7 and page 8 open their inner outlines toward the tab differently;
        // page 8's bottom line runs off the left edge instead of closing back up to the tab.
        if (page == 1)
            Outline(canvas, colour,
                    {{d, t}, {0, d}, {w - 1 - d, d}, {w - 1 - d, h - 1 - d}, {d, h - 1 - d}, {d, b}, {-1, b - 1 - d}});
        else if (page < 8)
            Outline(canvas, colour,
                    {{-1, t + 1 + d}, {d, t}, {d, d}, {w - 1 - d, d}, {w - 1 - d, h - 1 - d}, {d, h - 1 - d}, {d, b},
                     {-1, b - 1 - d}});
        else
            Outline(canvas, colour,
                    {{-1, t + 1 + d}, {d, t}, {d, d}, {w - 1 - d, d}, {w - 1 - d, h - 1 - d}, {-1, h - 1 - d}});
    }
}

}
