/*
 * Checks ui::IniFile against real files in a temporary folder. Integers read as signed decimal or
 * as hexadecimal with a 0x or $ prefix, and anything else gives the caller's default; booleans
 * follow that integer reading. Strings of any length come back whole, and a file that doesn't
 * exist gives only defaults. Every string read must match what GetPrivateProfileStringA returns
 * for the same section, key and default, and a write must show in the next read.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "ui/Error.h"
#include "ui/IniFile.h"

namespace {

TEST(IniFileTest, IntegersAreDecimalOrHexadecimalElseTheDefault)
{
    // Each text is read back with -99 as the default, so -99 marks a rejected text; no accepted
    // case expects -99. Hex wraps at 32 bits, so $FFFFFFFF gives -1, but decimal 2147483648 is one
    // past the largest int and is rejected. $123456789 has nine hex digits, more than 32 bits
    // hold, so it is rejected too.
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
        // Every case overwrites the same key, so each read sees only the current case's text.
        ini.WriteString("Common", "MainBGColor", c.text);
        EXPECT_EQ(ini.ReadInteger("Common", "MainBGColor", -99), c.expected);
    }
    // ReadBool goes through the integer reading: 0x0 parses to zero and gives false, -3 is
    // non-zero and gives true, and a missing key gives the default.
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
    // Changing one character at 4321 makes the comparison catch text that was cut, padded or
    // reordered, not only text of the wrong length.
    std::string text(10000, 'x');
    text[4321] = 'y';
    ini.WriteString("S", "Key", text);
    EXPECT_EQ(ini.ReadString("S", "Key", ""), text);

    // none.ini is never written, so each read must return the default it was given.
    ui::IniFile missing(folder.Path("none.ini"));
    EXPECT_EQ(missing.ReadString("Common", "TxtResFile", "TxtRes.txt"), "TxtRes.txt");
    EXPECT_EQ(missing.ReadInteger("Common", "ErrorLogLinesCount", 1000), 1000);
}

// The object answers many keys from one read of their section: every answer must be the one the
// system gives for that key alone, whatever the file holds.
TEST(IniFileTest, EveryKeyReadsAsTheSystemReadsItAlone)
{
    // The lines cover different key case, blanks and tabs around key and value, single, double and
    // unclosed quotes, an empty value, one key in two cases, a line with no '=', a value holding
    // '=', a commented line, a byte above 0x7F, a 5000-character value, a second section of the
    // same name in other case, and a section name with blanks inside its brackets.
    const std::string file = "; a skin's look\r\n"
                             "[Common]\r\n"
                             "Plain=12\r\n"
                             "lower=case\r\n"
                             "  Padded  =  value with blanks  \r\n"
                             "Quoted=\"in quotes\"\r\n"
                             "Single='in quotes'\r\n"
                             "Half=\"open\r\n"
                             "Empty=\r\n"
                             "Twice=first\r\n"
                             "twice=second\r\n"
                             "NoEquals\r\n"
                             "Equals=a=b\r\n"
                             ";Commented=1\r\n"
                             "Tab\t=\tx\r\n"
                             "\xC4pfel=fruit\r\n"
                             "Long=" + std::string(5000, 'L') + "\r\n"
                             "\r\n"
                             "[common]\r\n"
                             "Later=in the second section of the same name\r\n"
                             "[Dialogue01]\r\n"
                             "FontName=Arial\r\n"
                             "[ Spaced ]\r\n"
                             "Key=1\r\n";
    // Several keys are spelled differently from the file or are absent from it, so the default
    // path is compared as well as the found one.
    const char* const keys[] = {"Plain",   "PLAIN",    "lower", "Padded", "Quoted",   "Single", "Half",
                                "Empty",   "Twice",    "NoEquals", "Equals", "Commented", ";Commented", "Tab",
                                "\xC4pfel", "\xE4pfel", "Long",  "Later",  "Missing",  "FontName"};
    // The sections are written in other case, without the file's inner blanks, and as one that
    // doesn't exist.
    const char* const sections[] = {"Common", "COMMON", "Dialogue01", "Spaced", "Nowhere"};
    // The defaults include trailing blanks and quotes, so the object must treat the default's own
    // text as the system does.
    const char* const defaults[] = {"", "fallback", "trailing  ", "\"q\""};
    uitest::TempFolder folder;
    folder.Write("look.ini", file);
    const std::string path = folder.Path("look.ini");
    // Every read goes through a const object, so ReadString works on a const IniFile.
    const ui::IniFile ini(path);
    for (const char* section : sections)
        for (const char* key : keys)
            for (const char* fallback : defaults) {
                SCOPED_TRACE(std::string(section) + " / " + key + " / default " + fallback);
                // 8192 bytes holds the longest value here, which is 5000 characters. The call
                // returns the count it copied without the closing zero, so the resize leaves
                // exactly the text.
                std::string alone(8192, '\0');
                alone.resize(GetPrivateProfileStringA(section, key, fallback, alone.data(), DWORD(alone.size()),
                                                      path.c_str()));
                // 5 sections times 20 keys times 4 defaults gives 400 comparisons.
                EXPECT_EQ(ini.ReadString(section, key, fallback), alone);
            }
}

// What the object writes, it reads back, in a section it had already read.
TEST(IniFileTest, AWriteIsSeenByTheNextRead)
{
    uitest::TempFolder folder;
    ui::IniFile ini(folder.Path("look.ini"));
    // This read comes first and finds nothing, so the writes that follow land in a section that
    // was already read.
    EXPECT_EQ(ini.ReadString("Common", "Key", "none"), "none");
    ini.WriteString("Common", "Key", "one");
    EXPECT_EQ(ini.ReadString("Common", "Key", "none"), "one");
    ini.WriteString("Common", "Key", "two");
    // Section and key are given in other case here, so the written value must still be found when
    // looked up that way.
    EXPECT_EQ(ini.ReadString("common", "KEY", "none"), "two");
}

}
