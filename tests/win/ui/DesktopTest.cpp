/*
 * Checks ui::OnDesktop against hand-made monitor layouts and ui::CentreOnDesktop against the real
 * screen. The table encodes this rule: a point counts when some monitor holds it, except on the
 * virtual desktop's first column and first row. That column and row come from the leftmost and
 * topmost monitor edges, not from the primary monitor, so adding a monitor to the left or above
 * shifts them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiTestSupport.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/Panel.h"

namespace {

using ui::Point;
using ui::Rect;

// Rects are left, top, right, bottom with the right and bottom edges excluded, so (1279, 1023) is
// on the primary and x 1280 is not.
const Rect Primary{0, 0, 1280, 1024};
// This monitor spans y 200 to 968, so (-300, 100) beside it lies on no monitor.
const Rect LeftOfPrimary{-1024, 200, 0, 968};
// This monitor is 1024 wide, so at x 1100 above the primary no monitor holds the point.
const Rect AbovePrimary{0, -768, 1024, 0};

TEST(DesktopTest, EveryMonitorCountsButTheDesktopsFirstRowAndColumn)
{
    const struct {
        const char* what;
        std::vector<Rect> monitors;
        Point at;
        bool on;
    } cases[] = {
        {"primary alone", {Primary}, {640, 512}, true},
        {"primary's first column", {Primary}, {0, 512}, false},
        {"primary's first row", {Primary}, {640, 0}, false},
        {"primary's second row and column", {Primary}, {1, 1}, true},
        {"primary's last pixel", {Primary}, {1279, 1023}, true},
        {"right of the primary", {Primary}, {1280, 512}, false},
        {"left of the primary, no monitor there", {Primary}, {-300, 512}, false},
        {"a monitor left of the primary", {Primary, LeftOfPrimary}, {-300, 512}, true},
        {"its first column is the desktop's", {Primary, LeftOfPrimary}, {-1024, 512}, false},
        {"the primary's first column is no longer the desktop's", {Primary, LeftOfPrimary}, {0, 512}, true},
        {"the primary's first row still is", {Primary, LeftOfPrimary}, {640, 0}, false},
        {"beside the lower monitor, on none", {Primary, LeftOfPrimary}, {-300, 100}, false},
        {"a monitor above the primary", {AbovePrimary, Primary}, {500, -300}, true},
        {"its first row is the desktop's", {AbovePrimary, Primary}, {500, -768}, false},
        {"the primary's first row is no longer the desktop's", {AbovePrimary, Primary}, {500, 0}, true},
        {"right of the narrower monitor above, on none", {AbovePrimary, Primary}, {1100, -300}, false},
        {"no monitors", {}, {10, 10}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::OnDesktop(c.at, c.monitors), c.on) << c.what;
}

TEST(DesktopTest, APanelsCentreIsTakenWhereItsFormShowsOnTheScreen)
{
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    ui::Form form(host.Handle());
    ui::Panel& panel = form.Add(std::make_unique<ui::Panel>());
    panel.SetBounds(100, 50, 80, 40);
    // The host's client origin in screen coordinates. The form's bounds are measured from it, so
    // subtracting it turns a screen x into a form x.
    POINT origin{0, 0};
    ClientToScreen(host.Handle(), &origin);
    // Puts the panel's centre, (140, 70) of the form, at x of the screen.
    const auto centreAt = [&](int x) { form.SetBounds(x - 140 - origin.x, 300 - origin.y, 300, 200); };
    centreAt(300);
    EXPECT_TRUE(ui::CentreOnDesktop(panel));
    // Ten pixels left of the virtual screen, where no monitor is.
    centreAt(GetSystemMetrics(SM_XVIRTUALSCREEN) - 10);
    EXPECT_FALSE(ui::CentreOnDesktop(panel));
    // Exactly on the desktop's first column, which the rule excludes. The EXPECT_EQ confirms that
    // the placement really reached that pixel.
    centreAt(GetSystemMetrics(SM_XVIRTUALSCREEN));
    EXPECT_EQ(form.ClientToScreen({140, 70}).x, GetSystemMetrics(SM_XVIRTUALSCREEN));
    EXPECT_FALSE(ui::CentreOnDesktop(panel));
    // One pixel further right, the point counts again.
    centreAt(GetSystemMetrics(SM_XVIRTUALSCREEN) + 1);
    EXPECT_TRUE(ui::CentreOnDesktop(panel));
}

}
