#include "core/FileNameRules.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
namespace A = core::FileAttr;

TEST(FileListing, FolderAndFilePassesByFileTypes)
{
    // One entry of each kind a search can meet, against the FileTypes values that matter.
    struct Entry {
        const char* name;
        uint32_t attributes;
    };
    const Entry entries[] = {
        {"plain.sav", A::Archive},         {"old.sav", A::ReadOnly | A::Archive}, {"normal.sav", A::Normal},
        {"hidden.sav", A::Hidden | A::Archive}, {"system.sav", A::System},     {"sub", A::Folder},
        {".", A::Folder},                  {"..", A::Folder},                     {"hiddenSub", A::Folder | A::Hidden},
        {"LABEL", A::Volume},
    };
    const struct {
        int32_t fileTypes;
        const char* folders;  // the names the folder pass takes, in search order
        const char* files;
    } cases[] = {
        {0, "", ""},
        {0x80, "", "normal.sav"},
        // Any bit of 0x3F accepts all six attributes, hidden and system files included.
        {0x20, "", "plain.sav old.sav hidden.sav system.sav"},
        {0x10, "sub .. hiddenSub", "plain.sav old.sav hidden.sav system.sav"},
        {0x18, "sub .. hiddenSub LABEL", "plain.sav old.sav hidden.sav system.sav"},
        {0x02, "", "plain.sav old.sav hidden.sav system.sav"},
        {0xB0, "sub .. hiddenSub", "plain.sav old.sav normal.sav hidden.sav system.sav"},
        {0x40, "", ""},  // other bits have no effect
    };
    for (const auto& c : cases) {
        std::string folders, files;
        for (const Entry& e : entries) {
            // The folder pass searches "*.*" with its own set; the file pass with the file set.
            if (TakenAsFolder(e.name, e.attributes, FolderPassSet(c.fileTypes)))
                folders += std::string(folders.empty() ? "" : " ") + e.name;
            if (TakenAsFile(e.attributes, FilePassSet(c.fileTypes)))
                files += std::string(files.empty() ? "" : " ") + e.name;
        }
        EXPECT_EQ(folders, c.folders) << "FileTypes " << std::hex << c.fileTypes;
        EXPECT_EQ(files, c.files) << "FileTypes " << std::hex << c.fileTypes;
    }
}

TEST(FileListing, FilterTextAndMaskPatterns)
{
    const auto filters = ParseFilterText("Saved games|*.sav|All files|*.*|Trailing");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].description, "Saved games");
    EXPECT_EQ(filters[0].mask, "*.sav");
    EXPECT_EQ(filters[1].mask, "*.*");
    EXPECT_TRUE(ParseFilterText("no bar at all").empty());
    ASSERT_EQ(ParseFilterText("Empty|").size(), 1u);
    EXPECT_EQ(ParseFilterText("Empty|")[0].mask, "");

    const struct {
        const char* mask;
        std::vector<std::string> patterns;
    } cases[] = {
        {"*.sav", {"*.sav"}},
        {"*.bmp;*.jpg", {"*.bmp", "*.jpg"}},
        {" *.bmp ; ;*.jpg;", {"*.bmp", "*.jpg"}},
        {"", {}},
        {" ; ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskPatterns(c.mask), c.patterns) << c.mask;
}

TEST(FileName, ExtensionRuleUnderTheChosenMask)
{
    const struct {
        const char* name;
        const char* mask;
        const char* result;
    } cases[] = {
        {"save1.txt", "*.sav", "save1.sav"},
        {"save1", "*.sav", "save1.sav"},
        {"save1.SAV", "*.sav", "save1.sav"},  // letter case counts
        {"save1.sav", "*.sav", "save1.sav"},
        {"save1.", "*.sav", "save1.sav"},
        {"save1.txt.bak", "*.sav", "save1.txt.sav"},
        {"save1.txt", "*.*", "save1.txt"},
        {"save1", "*.*", "save1"},
        {"a.bmp", "*.bmp;*.jpg", "a.bmp"},   // any pattern's extension is kept
        {"a.gif", "*.bmp;*.jpg", "a.jpg"},   // else the last pattern's
        {"a.gif", "*.bmp;*.*", "a.gif"},     // a "*" in any extension turns the rule off
        {"save1.txt", "*", "save1"},
        {".txt", "*", ""},                   // nothing is left: OK must refuse it
        {"dir.v2\\name", "*.sav", "dir.v2\\name.sav"},  // a dot before the last "\" is no extension
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyExtensionRule(c.name, c.mask), c.result) << c.name << " under " << c.mask;
    EXPECT_EQ(ExtractFileExt("C:\\a.b\\c"), "");
    EXPECT_EQ(UpperFileExt("clip.Avi"), ".AVI");
    EXPECT_EQ(UpperFileExt("d.avi.bmp"), ".BMP");
    EXPECT_EQ(UpperFileExt("x.avi\\e"), "");
    EXPECT_EQ(ExtractFileName("C:\\Games\\a.sav"), "a.sav");
    EXPECT_EQ(ExtractFileName("C:a.sav"), "a.sav");
}

TEST(FileName, CleaningKeepsTheCaretWhereItWas)
{
    const struct {
        const char* text;
        size_t caret;
        const char* cleaned;
        size_t newCaret;
    } cases[] = {
        {"a*b", 2, "ab", 1},  // typed "*" after "a": the caret stays behind "a"
        {"ab", 1, "ab", 1},
        {"\"x/y?z*\"", 8, "xyz", 3},
        {"   ", 3, "", 0},
        {" a ", 3, " a ", 3},
        {"a\\b:c<d>|e", 4, "a\\b:c<d>|e", 4},  // only the four are removed here; OK refuses the rest
    };
    for (const auto& c : cases) {
        const CleanedName cleaned = CleanTypedName(c.text, c.caret);
        EXPECT_EQ(cleaned.text, c.cleaned) << c.text;
        EXPECT_EQ(cleaned.caret, c.newCaret) << c.text;
    }
    // A pasted run long enough to overflow a recursive cleaning.
    const std::string stars(50000, '*');
    EXPECT_EQ(CleanTypedName("x" + stars + "y", 50002).text, "xy");
    EXPECT_EQ(CleanTypedName(stars, 10).text, "");
}

TEST(FileName, AcceptedNamesStayInTheFolderWithoutBrowsing)
{
    const struct {
        const char* name;
        bool withFolders;
        bool withoutFolders;
    } cases[] = {
        {"a.sav", true, true},
        {"", false, false},
        {"sub\\a.sav", true, false},
        {"..", false, false},  // the folder above, not a file
        {"...", false, false},
        {"..\\x", true, false},
        {"sub\\", false, false},  // a folder, not a file
        {".hidden", true, true},
        {"C:\\x", false, false},
        {"a<b", false, false},
        {"a>b", false, false},
        {"a|b", false, false},
        {"a\tb", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameAcceptable(c.name, true), c.withFolders) << c.name;
        EXPECT_EQ(NameAcceptable(c.name, false), c.withoutFolders) << c.name;
    }
}

// The system opens a device for these names in any folder, and drops trailing dots and blanks
// (". " is the folder itself, "a.sav." another file): refused with and without browsing.
TEST(FileName, DeviceNamesAndTrailingDotsOrBlanksAreRefused)
{
    const struct {
        const char* name;
        bool device;  // of the name as one part
    } refused[] = {
        {"CON", true}, {"con", true}, {"Prn", true}, {"aux", true}, {"NUL", true}, {"nul.sav", true},
        {"COM0", true}, {"com9.txt", true}, {"LPT1", true}, {"lpt0.a.b", true}, {"CONIN$", true},
        {"conout$.sav", true}, {"CON .sav", true}, {"nul  ", true}, {"aux. .", true}, {"CON.", true},
        {". ", false}, {".. ", false}, {"a.sav.", false}, {"a.sav ", false}, {"a . ", false}, {" ", false},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(NamesDevice(c.name), c.device) << '"' << c.name << '"';
        EXPECT_FALSE(NameAcceptable(c.name, false)) << '"' << c.name << '"';
        EXPECT_FALSE(NameAcceptable(c.name, true)) << '"' << c.name << '"';
    }
    // A device is a device in a sub-folder too.
    EXPECT_FALSE(NameAcceptable("sub\\CON.sav", true));
    EXPECT_FALSE(NameAcceptable("nul\\a.sav", true));

    const char* const kept[] = {"CONSOLE", "con1", "COM", "COM10", "LPT", "xnul", "com1x.sav", "CONIN",
                                "CONOUT$x", ".con", "a b.sav", " a.sav", "a.b.c", "sub.d\\a.sav"};
    for (const char* name : kept) {
        EXPECT_FALSE(NamesDevice(name)) << '"' << name << '"';
        EXPECT_TRUE(NameAcceptable(name, true)) << '"' << name << '"';
    }
    EXPECT_TRUE(NameAcceptable("a b.sav", false));
    EXPECT_TRUE(NameAcceptable(" a.sav", false));
}

TEST(FileName, JoinPutsOneBackslash)
{
    EXPECT_EQ(JoinFolderAndName("C:\\Games", "a.sav"), "C:\\Games\\a.sav");
    EXPECT_EQ(JoinFolderAndName("C:\\", "a.sav"), "C:\\a.sav");
    EXPECT_EQ(JoinFolderAndName("D:", "a.sav"), "D:\\a.sav");
    EXPECT_EQ(JoinFolderAndName("C:\\Games", "sub\\a.sav"), "C:\\Games\\sub\\a.sav");
}

TEST(FileName, MinimizeNameCutsLeadingFoldersThenTheDrive)
{
    // One pixel per character.
    const auto width = [](std::string_view text) { return int(text.size()); };
    const std::string path = "C:\\Games\\Saves\\Slot1\\a.sav";  // 26 characters
    const struct {
        int width;
        const char* result;
    } cases[] = {
        {26, "C:\\Games\\Saves\\Slot1\\a.sav"},
        {25, "C:\\...\\Saves\\Slot1\\a.sav"},
        {22, "C:\\...\\Slot1\\a.sav"},
        {17, "C:\\...\\a.sav"},
        {11, "...\\a.sav"},
        {8, "a.sav"},
        {2, "a.sav"},  // the name itself is never cut
    };
    for (const auto& c : cases)
        EXPECT_EQ(MinimizeName(path, c.width, width), c.result) << c.width;
    EXPECT_EQ(MinimizeName("C:\\Games\\", 6, width), "...\\");
    EXPECT_EQ(MinimizeName("C:\\", 1, width), "");
    EXPECT_EQ(MinimizeName("\\\\server\\share\\a", 7, width), "\\...\\a");
}

}
