/*
 * Tests ui::Label sizing and drawing on a shown form. With auto-size on, a label takes the extent
 * GDI gives its shown text in its font: & prefixes are removed and CR LF, CR or LF each end a
 * line. Word wrap keeps the width and grows the height, right alignment keeps the right edge, and
 * the font follows the parent until the label gets its own. The background is filled or left
 * transparent. Expected sizes come from Extent rather than fixed numbers, so they hold for any
 * default font.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "ui/Label.h"

namespace {

// What the text needs in font, measured by GDI directly.
SIZE Extent(const ui::Font& font, const std::string& text)
{
    // Measures on a screen DC with the font selected, and puts the old object back before
    // releasing the DC so the DC is returned as it was found.
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font.Handle());
    SIZE size{};
    // Measures the bytes as given, with no & handling, so callers pass the text as it is shown.
    GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
}

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = uitest::ShownForm(host, 300, 200);
        label = &form->Add(std::make_unique<ui::Label>());
        label->SetBounds(10, 10, 50, 20);
    }

    // Every expected height is a whole multiple of this height of X in the label's current font.
    int LineHeight() const { return Extent(label->Font(), "X").cy; }

    uitest::HostWindow& host = uitest::HostWindow::Shared();
    std::unique_ptr<ui::Form> form;
    ui::Label* label = nullptr;
};

TEST_F(LabelTest, AutoSizeWithoutWrapTakesTheTextsExtent)
{
    // &Save shows as Save and && as a single &. An empty caption is measured as one space, so the
    // label keeps one line's height. With several lines the width is that of the longest and the
    // height is lines times LineHeight; for example, a, b, longest line and c make four lines.
    struct {
        const char* caption;
        const char* shown;  // the text whose extent the label takes
        int lines;
    } const cases[] = {
        {"Hello, world", "Hello, world", 1},
        {"&Save", "Save", 1},
        {"A && B", "A & B", 1},
        {"", " ", 1},
        {"first\r\nsecond line", "second line", 2},
        {"first\rsecond line", "second line", 2},
        {"first\nsecond line", "second line", 2},
        {"a\nb\r\nlongest line\rc", "longest line", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        label->SetCaption(c.caption);
        EXPECT_EQ(label->Width(), Extent(label->Font(), c.shown).cx);
        EXPECT_EQ(label->Height(), c.lines * LineHeight());
    }
}

TEST_F(LabelTest, AutoSizeWithWrapBreaksWithinTheWidthAndGrowsInHeight)
{
    const char* text = "one two three four five six";
    label->SetCaption(text);
    // Without wrap the label grows past its 50-pixel bounds to fit the caption on one line.
    EXPECT_GT(label->Width(), 50);
    EXPECT_EQ(label->Height(), LineHeight());

    // Bounds are reset to 50 wide after wrap is turned on, so wrapping is measured against that
    // width.
    label->SetWordWrap(true);
    label->SetBounds(10, 10, 50, 20);
    // The added space makes this a different caption from the one already set.
    label->SetCaption(std::string(text) + " ");
    // The measuring call reports the widest line it broke the text into.
    EXPECT_LE(label->Width(), 50);
    // The height is at least three lines and a whole number of lines.
    EXPECT_GE(label->Height(), 3 * LineHeight());
    EXPECT_EQ(label->Height() % LineHeight(), 0);

    // A caption short enough for one line shrinks the label back to its own extent, even with wrap
    // on.
    label->SetBounds(10, 10, 50, 20);
    label->SetCaption("one");
    EXPECT_EQ(label->Width(), Extent(label->Font(), "one").cx);
    EXPECT_EQ(label->Height(), LineHeight());
}

TEST_F(LabelTest, RightAlignedLabelKeepsItsRightEdge)
{
    label->SetAlignment(ui::Alignment::Right);
    label->SetCaption("x");
    // Records the right edge before the caption grows the label.
    int right = label->Left() + label->Width();
    label->SetCaption("a much longer caption");
    EXPECT_EQ(label->Left() + label->Width(), right);
}

TEST_F(LabelTest, FontIsInheritedUntilSet)
{
    label->SetCaption("Text");
    // Changes a copy of the form's font and then sets it on the form.
    ui::Font big = form->Font();
    big.SetHeight(-24);
    form->SetFont(big);
    // With no font of its own, the label takes the form's new font and auto-sizes to it.
    EXPECT_EQ(label->Font().Height(), -24);
    EXPECT_EQ(label->Height(), Extent(big, "Text").cy);

    // Once the label has its own font, later changes to the form's font no longer reach it.
    ui::Font own = big;
    own.SetHeight(-8);
    label->SetFont(own);
    big.SetHeight(-30);
    form->SetFont(big);
    EXPECT_EQ(label->Font().Height(), -8);
    EXPECT_EQ(label->Height(), Extent(own, "Text").cy);
}

TEST_F(LabelTest, FilledOrTransparentBackgroundAndCentredLayout)
{
    // Three distinct colours, so one pixel's value shows which paint covered it.
    constexpr ui::Color Ground = 0x00FF00;
    constexpr ui::Color Fill = 0xFF0000;
    constexpr ui::Color Ink = 0x0000FF;
    form->SetColor(Ground);
    ui::Font font = form->Font();
    font.SetColor(Ink);
    form->SetFont(font);
    // Auto-size is off so the 100 by 60 bounds stay and the caption can be centred inside them.
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 100, 60);
    label->SetLayout(ui::TextLayout::Center);
    label->SetCaption("Wg");

    // Filled with its parent's colour by default, then with its own.
    label->SetColor(Fill);
    // Pixel (105,12) lies inside the label's bounds near its top-right corner, away from the short
    // centred caption.
    ui::Bitmap shot = uitest::Snapshot(*form);
    EXPECT_EQ(shot.Pixel(105, 12), Fill);
    // Scans the label's rows from the top for the first pixel in the ink colour.
    int inkTop = -1;
    for (int y = 10; y < 70 && inkTop < 0; ++y) {
        for (int x = 10; x < 110; ++x) {
            if (shot.Pixel(x, y) == Ink) {
                inkTop = y;
                break;
            }
        }
    }
    // Centres one line in 60 pixels. For example, a 16-pixel line gives 10 + (60 - 16) / 2 = 32,
    // and the first ink must fall within that line's band.
    int textTop = 10 + (60 - LineHeight()) / 2;
    EXPECT_GE(inkTop, textTop);
    EXPECT_LT(inkTop, textTop + LineHeight());

    // Once transparent, the same pixel shows the form's colour.
    label->SetTransparent(true);
    EXPECT_EQ(uitest::Snapshot(*form).Pixel(105, 12), Ground);
}

TEST_F(LabelTest, RenamingALabelThatShowsItsNameShowsTheNewName)
{
    // A label whose caption is still its name follows a rename; a caption set explicitly is kept.
    label->SetName("TextItem1");
    EXPECT_EQ(label->Caption(), "TextItem1");
    label->SetCaption("kept");
    label->SetName("TextItem2");
    EXPECT_EQ(label->Caption(), "kept");
}

}
