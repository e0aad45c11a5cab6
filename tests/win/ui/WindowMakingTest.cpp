// When the windows of windowed controls are made: as they first show (visible, their parent shown,
// no later sibling panel over the whole of them), on joining for system controls, or when their
// handle is asked for; and that a window made late stacks, paints and takes clicks as one made
// with the others.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/Animate.h"
#include "ui/Canvas.h"
#include "ui/Edit.h"
#include "ui/Error.h"
#include "ui/Image.h"
#include "ui/Panel.h"

namespace {

constexpr ui::Color PageColours[3] = {0x0000C0, 0x00C000, 0xC00000};

// The child windows of parent, topmost first.
std::vector<HWND> StackOf(HWND parent)
{
    std::vector<HWND> stack;
    for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        stack.push_back(w);
    return stack;
}

// The windows of the controls that have one, in the stacking that their order gives: last on top.
std::vector<HWND> ExpectedStack(const std::vector<ui::Panel*>& inOrder)
{
    std::vector<HWND> stack;
    for (auto it = inOrder.rbegin(); it != inOrder.rend(); ++it)
        if ((*it)->HandleAllocated())
            stack.push_back((*it)->Handle());
    return stack;
}

COLORREF PixelOnScreen(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return pixel;
}

// A form with three pages stacked on one rectangle, as a tabbed dialog has them, each with a
// hidden inner panel, and a hidden panel beside them.
class WindowMakingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<ui::Form>(uitest::HostWindow::Shared().Handle());
        form->SetBounds(0, 0, 200, 120);
        for (int n = 0; n < 3; ++n) {
            ui::Panel& page = form->Add(std::make_unique<ui::Panel>());
            page.SetBounds(10, 10, 100, 80);
            page.SetColor(PageColours[n]);
            ui::Panel& inner = page.Add(std::make_unique<ui::Panel>());
            inner.SetBounds(5, 5, 20, 20);
            inner.Hide();
            pages.push_back(&page);
            inners.push_back(&inner);
        }
        side = &form->Add(std::make_unique<ui::Panel>());
        side->SetBounds(120, 10, 60, 60);
        side->Hide();
    }

    bool Made(const ui::WinControl& control) const { return control.HandleAllocated(); }

    std::unique_ptr<ui::Form> form;
    std::vector<ui::Panel*> pages;
    std::vector<ui::Panel*> inners;
    ui::Panel* side = nullptr;
};

TEST_F(WindowMakingTest, OnlyWhatShowsGetsAWindowWhenTheFormShows)
{
    for (ui::Panel* page : pages)
        EXPECT_FALSE(Made(*page)) << "made before the form showed";
    form->Show();
    EXPECT_FALSE(Made(*pages[0]));
    EXPECT_FALSE(Made(*pages[1]));
    EXPECT_TRUE(Made(*pages[2])) << "the page in front";
    EXPECT_FALSE(Made(*inners[2])) << "hidden";
    EXPECT_FALSE(Made(*side)) << "hidden";
    EXPECT_EQ(StackOf(form->Handle()), ExpectedStack(pages));
}

TEST_F(WindowMakingTest, AWindowMadeLateStacksPaintsAndTakesClicksInItsPlace)
{
    form->Show();
    struct {
        const char* name;
        int page;
        std::function<void()> step;
    } const steps[] = {
        {"the first page brought to the front", 0, [&] { pages[0]->BringToFront(); }},
        {"the middle page, once the front one hides", 1, [&] {
             pages[0]->Hide();
             pages[2]->Hide();
         }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        ui::Panel& page = *pages[size_t(s.page)];
        ASSERT_TRUE(Made(page));
        // The order of the children decides the stacking, whatever order the windows came in.
        std::vector<ui::Panel*> order;
        for (const auto& child : form->Children())
            order.push_back(static_cast<ui::Panel*>(child.get()));
        EXPECT_EQ(StackOf(form->Handle()), ExpectedStack(order));

        uitest::Pump();
        UpdateWindow(form->Handle());
        EXPECT_EQ(PixelOnScreen(form->Handle(), 60, 50), ui::ColorToRgb(PageColours[s.page]));

        // A picture on the page takes the click through the page's new window.
        ui::Image& picture = page.Add(std::make_unique<ui::Image>());
        picture.SetBounds(40, 40, 10, 10);
        int clicks = 0;
        picture.OnClick = [&](ui::Component&) { ++clicks; };
        uitest::SendMouse(page.Handle(), WM_LBUTTONDOWN, 45, 45);
        uitest::SendMouse(page.Handle(), WM_LBUTTONUP, 45, 45);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(WindowMakingTest, WhatAPageCoveredComesIntoViewWhenThePageOverItIsTakenOut)
{
    form->Show();
    ASSERT_FALSE(Made(*pages[1]));
    form->DestroyControl(*pages[2]);
    EXPECT_TRUE(Made(*pages[1]));
    EXPECT_FALSE(Made(*pages[0]));
    form->FreeRetired();
}

TEST_F(WindowMakingTest, ShowingAHiddenPanelMakesItAndWhatItHolds)
{
    ui::Panel& nested = side->Add(std::make_unique<ui::Panel>());
    nested.SetBounds(5, 5, 10, 10);
    side->SetEnabled(false);
    form->Show();
    ASSERT_FALSE(Made(*side));
    side->Show();
    ASSERT_TRUE(Made(*side));
    EXPECT_TRUE(Made(nested));
    EXPECT_TRUE(IsWindowVisible(nested.Handle()));
    EXPECT_FALSE(IsWindowEnabled(side->Handle()));
    RECT placed{};
    GetWindowRect(side->Handle(), &placed);
    MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, 120);
    EXPECT_EQ(placed.bottom, 70);
    EXPECT_EQ(StackOf(form->Handle()).front(), side->Handle());
}

TEST_F(WindowMakingTest, AskingForTheHandleMakesTheWindowAndItsParentsHidden)
{
    form->Show();
    const HWND inner = inners[0]->Handle();
    ASSERT_TRUE(inner);
    EXPECT_TRUE(Made(*pages[0]));
    EXPECT_EQ(GetParent(inner), pages[0]->Handle());
    EXPECT_FALSE(IsWindowVisible(inner));
    // Still beneath the page in front.
    EXPECT_EQ(StackOf(form->Handle()), ExpectedStack(pages));
}

TEST_F(WindowMakingTest, SystemControlsAreMadeAsTheyJoinEvenOutOfSight)
{
    ui::Edit& edit = inners[0]->Add(std::make_unique<ui::Edit>());
    edit.SetBounds(0, 0, 15, 15);
    EXPECT_TRUE(Made(edit));
    EXPECT_TRUE(Made(*inners[0]));
    EXPECT_FALSE(Made(*inners[1]));
}

// An animation keeps its clip in its window, which opening the clip asks for: one that is never
// opened or seen costs no window, nor does the hidden panel that holds it.
TEST_F(WindowMakingTest, AnAnimationIsMadeWhenItShowsOrItsClipIsOpened)
{
    ui::Animate& hidden = inners[1]->Add(std::make_unique<ui::Animate>());
    ui::Animate& opened = inners[0]->Add(std::make_unique<ui::Animate>());
    ui::Animate& shown = side->Add(std::make_unique<ui::Animate>());
    form->Show();
    EXPECT_FALSE(Made(hidden));
    EXPECT_FALSE(Made(*inners[1]));
    EXPECT_FALSE(Made(opened));
    EXPECT_FALSE(Made(shown));
    // A clip that cannot be opened still needs the window to find out.
    EXPECT_THROW(opened.Open("missing.avi"), ui::Error);
    EXPECT_TRUE(Made(opened));
    EXPECT_FALSE(IsWindowVisible(opened.Handle()));
    side->Show();
    EXPECT_TRUE(Made(shown));
    EXPECT_TRUE(IsWindowVisible(shown.Handle()));
    EXPECT_FALSE(Made(hidden));
}

TEST_F(WindowMakingTest, TheFormTakesDownOnlyTheWindowsItMade)
{
    form->Show();
    side->Show();
    std::vector<HWND> made;
    for (ui::Panel* panel : {pages[2], side})
        made.push_back(panel->Handle());
    form.reset();
    for (HWND window : made)
        EXPECT_FALSE(IsWindow(window));
}

}
