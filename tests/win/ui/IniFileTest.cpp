#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/Error.h"
#include "ui/IniFile.h"

namespace {

TEST(IniFileTest, IntegersAreDecimalOrHexadecimalElseTheDefault)
{
    struct {
        const char* text;
        int expected;
    } const cases[] = {
        {"255", 255}, {"-12", -12}, {"+7", 7}, {"0x1F", 31}, {"0XFF", 255}, {"$0000FF", 255},
        {"$FFFFFFFF", -1}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", -99}, {"$123456789", -99}, {"0x", -99}, {"$", -99}, {"12a", -99}, {"red", -99},
        {"", -99}, {"- 1", -99},
    };
    uitest::TempFolder folder;
    ui::IniFile ini(folder.Path("look.ini"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ini.WriteString("Common", "MainBGColor", c.text);
        EXPECT_EQ(ini.ReadInteger("Common", "MainBGColor", -99), c.expected);
    }
    EXPECT_TRUE(ini.ReadBool("Common", "Missing", true));
    ini.WriteString("Common", "Flag", "0x0");
    EXPECT_FALSE(ini.ReadBool("Common", "Flag", true));
    ini.WriteString("Common", "Flag", "-3");
    EXPECT_TRUE(ini.ReadBool("Common", "Flag", false));
}

TEST(IniFileTest, StringsOfAnyLengthAndDefaultsForAMissingFile)
{
    uitest::TempFolder folder;
    ui::IniFile ini(folder.Path("long.ini"));
    std::string text(10000, 'x');
    text[4321] = 'y';
    ini.WriteString("S", "Key", text);
    EXPECT_EQ(ini.ReadString("S", "Key", ""), text);

    ui::IniFile missing(folder.Path("none.ini"));
    EXPECT_EQ(missing.ReadString("Common", "TxtResFile", "TxtRes.txt"), "TxtRes.txt");
    EXPECT_EQ(missing.ReadInteger("Common", "ErrorLogLinesCount", 1000), 1000);
}

}
