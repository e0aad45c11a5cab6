/*
 * Checks the static dialog profiles that AllProfiles lists, each against rules that must hold for
 * all of them. The rules cover message lines against the sites each export can reach, distinct
 * lines per unit, build order, result presets and client size limits. KeyForm then builds a real
 * form on the shared host window, wires a profile's keys with WireProfileKeys, and posts real key
 * messages. Its buttons record the synthetic mouse calls those keys cause, so each key test
 * compares call lists.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FrameTestDialog.h"
#include "dialogs/frame/DialogProfile.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "ui/Image.h"
#include "ui/MessagePump.h"

namespace {

using dialogs::DialogProfile;

// Exports whose message lines are still to come.
const std::set<std::string> LinesToCome{};

TEST(Profiles, EveryMessageSiteThatAnExportCanReachHasItsLine)
{
    for (const DialogProfile* profile : dialogs::AllProfiles()) {
        const std::string name = profile->exportName;
        EXPECT_EQ(std::string("_") + profile->function, name);
        // Exports named in LinesToCome are skipped until their lines exist.
        if (LinesToCome.count(name))
            continue;
        const dialogs::MessageLines& lines = profile->lines;
        const bool height = profile->clamps != dialogs::SizeClamps::None;
        // A width clamp needs a height clamp as well; with SilentWidth the height site is
        // reachable and the width site is not.
        const bool width = height && profile->clamps != dialogs::SizeClamps::SilentWidth;
        const bool txtRes = profile->txtRes != dialogs::TxtResUse::None;
        const struct {
            const char* site;
            int line;
            bool reachable;
        } sites[] = {
            {"INI", lines.iniMissing, true},      {"sound", lines.soundMissing, true},
            {"beep off", lines.beepOff, true},    {"height", lines.heightClamp, height},
            {"width", lines.widthClamp, width},   {"TxtRes", lines.txtResMissing, txtRes},
            {"client", lines.clientRect, profile->place == dialogs::WindowPlace::CentredOverHost},
            {"beep on", lines.beepOn, true},
            {"report", lines.report, true},
        };
        // A site must have a nonzero line exactly when it is reachable; a line set for an
        // unreachable site fails as well.
        for (const auto& site : sites)
            EXPECT_EQ(site.line != 0, site.reachable) << name << " " << site.site;
        // A dialog that loads its strips itself may keep a strip that no button shows.
        const auto& order = profile->buildOrder;
        const bool frameLoads = std::find(order.begin(), order.end(), dialogs::BuildStep::Strips) != order.end();
        for (const dialogs::StripFile& strip : profile->strips) {
            EXPECT_NE(strip.line, 0) << name << " " << strip.file;
            // When the frame itself loads strips (a Strips step in the build order), every strip
            // needs at least one button.
            EXPECT_TRUE(!frameLoads || !strip.buttons.empty()) << name << " " << strip.file;
        }
    }
}

TEST(Profiles, EveryExportDropsQueuedInputOnceAndThePictureBoxBeforeItsContent)
{
    for (const DialogProfile* profile : dialogs::AllProfiles())
        EXPECT_EQ(std::ranges::count(profile->buildOrder, dialogs::BuildStep::InputFlush), 1) << profile->exportName;
    const std::vector<dialogs::BuildStep>& pictureBox = dialogs::ProfileOf("_InvokeDialogue07").buildOrder;
    // For this export the flush must come before Content in the build order.
    EXPECT_LT(std::ranges::find(pictureBox, dialogs::BuildStep::InputFlush),
              std::ranges::find(pictureBox, dialogs::BuildStep::Content));
}

TEST(Profiles, MessageSitesOfOneUnitHaveDistinctLines)
{
    std::map<std::string, std::set<int>> taken;
    for (const DialogProfile* profile : dialogs::AllProfiles()) {
        if (LinesToCome.count(profile->exportName))
            continue;
        const dialogs::MessageLines& l = profile->lines;
        std::vector<int> sites{l.iniMissing, l.soundMissing, l.beepOff, l.heightClamp, l.widthClamp,
                               l.txtResMissing, l.clientRect, l.beepOn, l.report};
        for (const dialogs::StripFile& strip : profile->strips)
            sites.push_back(strip.line);
        sites.insert(sites.end(), profile->ownLines.begin(), profile->ownLines.end());
        // One site may serve several strips of a profile (a loop over the files); it counts once.
        std::sort(sites.begin(), sites.end());
        // Sorting and removing duplicates first means a line shared by several strips of one
        // profile is inserted only once.
        sites.erase(std::unique(sites.begin(), sites.end()), sites.end());
        // Lines are shared per unit across profiles, so two exports of the same unit may not reuse
        // a line.
        std::set<int>& unit = taken[profile->unit];
        for (int line : sites) {
            // Zero marks an unset site and is not checked.
            if (line > 0) {
                EXPECT_TRUE(unit.insert(line).second) << profile->exportName << " line " << line;
            }
        }
    }
}

// Every export builds its window once: one INI read, one content step, and it shows (or ends) after
// every frame step; only a dialog's own steps may follow the showing.
TEST(Profiles, EveryBuildOrderReadsOnceBuildsOnceAndShowsLast)
{
    using dialogs::BuildStep;
    for (const DialogProfile* profile : dialogs::AllProfiles()) {
        const std::vector<BuildStep>& order = profile->buildOrder;
        const auto count = [&](BuildStep step) { return std::count(order.begin(), order.end(), step); };
        EXPECT_EQ(count(BuildStep::IniReads), 1) << profile->exportName;
        EXPECT_EQ(count(BuildStep::Content), 1) << profile->exportName;
        EXPECT_EQ(count(BuildStep::Place), 1) << profile->exportName;
        // Trailing OwnStep entries are skipped, so {IniReads, Content, Place, Show, OwnStep}
        // passes. The assert stops the check when an order has no other step at all.
        const auto last = std::find_if(order.rbegin(), order.rend(), [](BuildStep s) { return s != BuildStep::OwnStep; });
        ASSERT_NE(last, order.rend());
        EXPECT_EQ(*last, BuildStep::Show) << profile->exportName;
    }
}

TEST(Profiles, EveryExportWithAResultStartsFromItsCancelValue)
{
    const std::set<std::string> withResult{"_InvokeDialogue02", "_InvokeDialogue03", "_InvokeDialogue04",
                                           "_InvokeDialogue051", "_InvokeDialogue06", "_InvokeDialogue09",
                                           "_InvokeDialogue10", "_InvokeDialogue11", "_InvokeDialogue12",
                                           "_InvokeDialogue14"};
    for (const DialogProfile* profile : dialogs::AllProfiles())
        EXPECT_EQ(profile->resultPreset.has_value(), withResult.count(profile->exportName) == 1)
            << profile->exportName;
    // The preset values differ: -1 for this export, 0 for _InvokeDialogue06.
    EXPECT_EQ(dialogs::ProfileOf("_InvokeDialogue02").resultPreset, -1);
    EXPECT_EQ(dialogs::ProfileOf("_InvokeDialogue06").resultPreset, 0);
}

TEST(Profiles, SizeLimitsKeepTheClientWithin128And800By600UnlessTheProfileHasNone)
{
    const struct {
        const char* exportName;
        ui::Size client, limited;
    } cases[] = {
        {"_InvokeDialogue07", {128, 128}, {128, 128}},
        {"_InvokeDialogue07", {127, 0}, {128, 128}},
        {"_InvokeDialogue07", {800, 600}, {800, 600}},
        {"_InvokeDialogue07", {801, 601}, {800, 600}},
        {"_InvokeDialogue01", {2000, 50}, {800, 128}},
        {"_InvokeDialogue02", {2000, 50}, {2000, 50}},
    };
    for (const auto& c : cases) {
        // A bare context is enough, with empty paths and sound flag 0; only the profile's clamps
        // matter.
        const dialogs::FrameContext frame(dialogs::ProfileOf(c.exportName), "", "", 0);
        // For _InvokeDialogue07, {127, 0} rises to {128, 128}, and {801, 601} falls to {800, 600}.
        // For _InvokeDialogue01 a 2000 x 50 client becomes 800 x 128, while _InvokeDialogue02 has
        // no clamps and is unchanged.
        const ui::Size limited = frame.LimitedClientSize(c.client);
        EXPECT_EQ(limited.width, c.limited.width) << c.exportName << " " << c.client.width;
        EXPECT_EQ(limited.height, c.limited.height) << c.exportName << " " << c.client.height;
    }
}

// A form with the controls that the companion window's keys test, each button recording what
// its mouse handlers were called with.
class KeyForm {
public:
    explicit KeyForm(const char* exportName)
        : form(frametest::HostWindow()), frame(dialogs::ProfileOf(exportName), "", "", 0)
    {
        form.SetKeyPreview(true);
        form.SetBounds(0, 0, 200, 100);
        // All nine controls share the same small bounds; only their names and enabled or visible
        // states tell them apart.
        for (const char* name : {"MainPanel", "Panel1", "Panel2", "Button1", "Button2", "Button3", "Button4",
                                 "Button5", "Button6"}) {
            auto image = std::make_unique<ui::Image>();
            image->SetName(name);
            image->SetBounds(0, 0, 10, 10);
            ui::Image& added = form.Add(std::move(image));
            // The handlers capture this, so a KeyForm must stay where it was built. A down is
            // recorded only for a left press at 0, 0, so a key that drives a button must press it
            // that way.
            added.OnMouseDown = [this, name](ui::Control&, ui::MouseButton button, ui::ShiftState, int x, int y) {
                if (button == ui::MouseButton::Left && x == 0 && y == 0)
                    calls.push_back(std::string(name) + " down");
            };
            // Releases are recorded whatever their button or position.
            added.OnMouseUp = [this, name](ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {
                calls.push_back(std::string(name) + " up");
            };
        }
        dialogs::WireProfileKeys(form, frame);
        form.Show();
    }

    ui::Control& Control(const char* name) { return form.Find<ui::Control>(name); }

    // A real key press and release, delivered through the form's window.
    std::vector<std::string> Press(WPARAM key)
    {
        calls.clear();
        PostMessageA(form.Handle(), WM_KEYDOWN, key, 1);
        // The repeat count is 1; bits 30 and 31 mark the key as previously down and now released,
        // as a real key-up.
        PostMessageA(form.Handle(), WM_KEYUP, key, 1 | (3u << 30));
        // Posted messages run only when the queue is pumped, so the handlers finish before the
        // calls are returned.
        ui::ProcessMessages();
        return calls;
    }

    ui::Form form;
    dialogs::FrameContext frame;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST(ProfileKeys, TheFirstAlternativeWhoseConditionHoldsDrivesItsButton)
{
    const struct {
        const char* state;
        bool mainEnabled, panel1Visible, panel2Visible, button5Enabled;
        WPARAM key;
        Calls calls;
    } cases[] = {
        {"main", true, false, false, true, VK_ESCAPE, {"Button1 down", "Button1 up"}},
        {"main over an open panel", true, true, false, true, VK_RETURN, {"Button1 down", "Button1 up"}},
        {"confirmation", false, true, false, true, VK_ESCAPE, {"Button4 down", "Button4 up"}},
        {"confirmation", false, true, false, true, VK_RETURN, {"Button3 down", "Button3 up"}},
        {"rename", false, false, true, true, VK_RETURN, {"Button5 down", "Button5 up"}},
        {"rename, OK disabled", false, false, true, false, VK_RETURN, {}},
        {"rename, OK disabled", false, false, true, false, VK_ESCAPE, {"Button6 down", "Button6 up"}},
        {"none holds", false, false, false, true, VK_ESCAPE, {}},
        {"other key", true, false, false, true, VK_SPACE, {}},
    };
    // One form serves every case; each case sets all four states first, so nothing carries over
    // from the case before.
    KeyForm keys("_InvokeDialogue09");
    for (const auto& c : cases) {
        keys.Control("MainPanel").SetEnabled(c.mainEnabled);
        keys.Control("Panel1").SetVisible(c.panel1Visible);
        keys.Control("Panel2").SetVisible(c.panel2Visible);
        keys.Control("Button5").SetEnabled(c.button5Enabled);
        // The first holding alternative decides the button. When its button is disabled, as in the
        // rename case with Return, nothing is pressed and no later alternative is tried.
        EXPECT_EQ(keys.Press(c.key), c.calls) << c.state << " " << c.key;
    }
}

TEST(ProfileKeys, IndependentRulesEachActAndAButtonsOwnStateIsTested)
{
    KeyForm picture("_InvokeDialogue02");
    picture.Control("Button1").SetEnabled(false);
    // Return only drives Button1 while it is enabled; Escape drives Button2 whatever Button1's
    // state.
    EXPECT_EQ(picture.Press(VK_RETURN), Calls{});
    EXPECT_EQ(picture.Press(VK_ESCAPE), (Calls{"Button2 down", "Button2 up"}));
    picture.Control("Button1").SetEnabled(true);
    EXPECT_EQ(picture.Press(VK_RETURN), (Calls{"Button1 down", "Button1 up"}));
}

TEST(ProfileKeys, AltF4IsSwallowedByEveryKeyDownHandlerUnlessTheSkinAllowsIt)
{
    for (const char* exportName : {"_InvokeDialogue01", "_InvokeDialogue10", "_InvokeDialogue11"}) {
        KeyForm keys(exportName);
        ASSERT_TRUE(keys.form.OnKeyDown) << exportName;
        for (const bool disabled : {true, false}) {
            keys.frame.AltF4Disabled = disabled;
            uint16_t key = VK_F4;
            // The handler is called directly with the key by reference: it sets the key to 0 to
            // swallow Alt+F4 only when AltF4Disabled is set. Plain F4 passes through either way.
            keys.form.OnKeyDown(keys.form, key, ui::ShiftState::Alt);
            EXPECT_EQ(key, disabled ? 0 : VK_F4) << exportName;
            key = VK_F4;
            keys.form.OnKeyDown(keys.form, key, ui::ShiftState::None);
            EXPECT_EQ(key, VK_F4) << exportName;
        }
    }
    KeyForm overview("_InvokeDialogue14");
    // This export has no key handlers, so Return reaches no button.
    EXPECT_FALSE(overview.form.OnKeyDown);
    EXPECT_FALSE(overview.form.OnKeyUp);
    EXPECT_EQ(overview.Press(VK_RETURN), Calls{});
    KeyForm radioList("_InvokeDialogue10");
    // This export has a key-down handler, yet Return still presses nothing.
    EXPECT_EQ(radioList.Press(VK_RETURN), Calls{});
}

}
