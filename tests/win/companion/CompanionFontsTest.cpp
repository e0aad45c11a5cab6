// The companion window's font groups, read in-process from a skin's section.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "dialogs/companion/TDialogue09.h"
#include "dialogs/frame/DialogProfile.h"
#include "dialogs/frame/FrameContext.h"
#include "ui/Edit.h"
#include "ui/Font.h"
#include "ui/Form.h"
#include "ui/IniFile.h"
#include "ui/Label.h"

namespace {

using ui::FontStyle;

// One expectation for a named control: the font height as Height() reports it, whether Bold is in
// the style, and the text colour.
struct Expected {
    const char* control;
    int height;
    bool bold;
    ui::Color colour;
};

// Reads the fonts of a companion window from a section holding those keys.
class CompanionFonts {
public:
    // Members are built in their declaration order (folder, record, result, frame, dialog), not in
    // the order listed here. That is why folder exists before frame takes its paths, and frame and
    // record exist before dialog receives them.
    explicit CompanionFonts(const std::string& keys)
        : frame(dialogs::ProfileOf("_InvokeDialogue09"), folder.Path(""), folder.Path(""), 0),
          dialog(uitest::HostWindow::Shared().Handle(), frame, &record, result)
    {
        // The section header is written ahead of the given keys, so an empty keys string gives a
        // section with no keys at all; the first test case relies on this to see the defaults.
        folder.Write("VudoVez1.Ini", "[Dialogue09]\r\n" + keys);
        const ui::IniFile ini(folder.Path("VudoVez1.Ini"));
        // The section is read after construction, so the fonts the test inspects are those left
        // once this file's keys have been applied.
        dialog.ReadOwnSection(2, ini, frame);
    }

    const ui::Font& Of(const std::string& name)
    {
        return dialog.Form().Find<ui::Control>(name).Font();
    }

    uitest::TempFolder folder;
    DlgNPC record{};
    int32_t result = 0;
    dialogs::FrameContext frame;
    dialogs::TDialogue09 dialog;
};

// A new CompanionFonts is built for each case, so keys set in one case cannot carry over into the
// next.
TEST(CompanionFontsTest, GroupsByTheirKeys)
{
    // The colour most groups are expected to keep when no FontColor key changes them.
    constexpr ui::Color Gold = 0x4EC5DA;
    const struct {
        const char* keys;
        std::vector<Expected> fonts;
    } cases[] = {
        {"",
         {{"Label1", -11, true, Gold},
          {"Hint", -11, true, Gold},
          {"Label10", -11, true, Gold},
          {"Edit1", -11, true, Gold},
          {"Label2", -11, true, Gold},
          {"Label40", -11, true, Gold},
          {"Label19", -11, true, Gold},
          {"Label23", -11, true, 0x0000FF},
          {"Label24", -11, true, 0x0000FF},
          {"Label11", -11, true, 0xCCD3D7},
          {"Label36", -11, true, 0xCCD3D7}}},
        // A caption size of 0 keeps the window's stored height.
        {"Caption_FontSize=0\r\nCaption_FontStyle=\r\n", {{"Label1", -11, false, Gold}}},
        // The values follow the window's own size when theirs is 0; a set font no longer follows the window's.
        {"FontSize=14\r\nText3_FontSize=0\r\n",
         {{"Label11", -15, true, 0xCCD3D7}, {"Label26", -15, true, 0xCCD3D7}, {"Hint", -15, true, Gold},
          {"Label1", -11, true, Gold}, {"Label2", -11, true, Gold}}},
        {"FontStyle=\r\nFontColor=$FF\r\n",
         {{"Hint", -11, false, 0xFF}, {"Label10", -11, false, 0xFF}, {"Edit1", -11, false, 0xFF},
          {"Label2", -11, true, Gold}}},
    };
    // The third case shows that FontSize=14 moves the groups that follow the window's size from
    // -11 to -15. Label1 and Label2 stay at -11, so those groups do not follow FontSize.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        CompanionFonts fonts(c.keys);
        for (const Expected& e : c.fonts) {
            const ui::Font& font = fonts.Of(e.control);
            EXPECT_EQ(font.Height(), e.height) << e.control;
            EXPECT_EQ(ui::HasStyle(font.Style(), FontStyle::Bold), e.bold) << e.control;
            EXPECT_EQ(font.TextColor(), e.colour) << e.control;
            // Every control is expected to keep this face name whatever keys the case sets.
            EXPECT_EQ(font.Name(), "MS Sans Serif") << e.control;
        }
    }
}

}
