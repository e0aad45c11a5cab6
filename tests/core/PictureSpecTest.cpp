/*
 * Checks how picture specs are read: fields split on semicolons, numbers checked and converted,
 * the archive form taken from a bracketed prefix, and the fields parsed into an ArchiveSpec. The
 * tests also cover the temporary BMP name and the paths derived from a spec, and the exact texts
 * of the picture error messages.
 */
#include "core/ArchiveSpec.h"
#include "core/CoreError.h"
#include "core/PictureErrors.h"
#include "core/SpecText.h"

#include <gtest/gtest.h>

namespace {

using core::ArchiveForm;
using core::ArchiveSpec;
using core::PictureErrors;
using Fields = std::vector<std::string>;

// Splitting ends at the first empty field, so a leading semicolon gives nothing, and anything
// after ";;" is dropped. Spaces inside fields are kept.
TEST(SpecText, SplitStringStopsAtTheFirstEmptyField)
{
    const struct {
        const char* text;
        Fields fields;
    } cases[] = {
        {"a;b;0;0", {"a", "b", "0", "0"}},
        {"a;b;0;0;", {"a", "b", "0", "0"}},
        {";a;b", {}},
        {"a;;b", {"a"}},
        {"", {}},
        {";", {}},
        {"one", {"one"}},
        {"k7sprite.lod;a.pcx;0;0;;xyz", {"k7sprite.lod", "a.pcx", "0", "0"}},
        {" a ; b", {" a ", " b"}},
    };
    for (const auto& c : cases) {
        Fields list;
        core::SplitString(c.text, ';', list);
        EXPECT_EQ(list, c.fields) << c.text;
    }
    // New fields are appended after what the list already holds.
    Fields list = {"kept"};
    core::SplitString("x;y", ';', list);
    EXPECT_EQ(list, (Fields{"kept", "x", "y"}));
}

// Only ASCII digits count, with no length limit. The second argument allows one leading minus, and
// then "-" alone also passes.
TEST(SpecText, IsIntegerAcceptsDigitsAndOneLeadingMinus)
{
    const struct {
        std::string text;
        bool plain, withMinus;
    } cases[] = {
        {"0", true, true},     {"007", true, true},   {"-1", false, true}, {"-", false, true},
        {"", false, false},    {" 1", false, false},  {"1 ", false, false}, {"+1", false, false},
        {"--1", false, false}, {"1-", false, false},  {"1.0", false, false}, {"\xB9", false, false},
        {"12345678901234567890", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::IsInteger(c.text, false), c.plain) << c.text;
        EXPECT_EQ(core::IsInteger(c.text, true), c.withMinus) << c.text;
    }
}

// Only values inside the 32-bit range convert. "-0" is 0, and leading zeros don't count toward
// overflow.
TEST(SpecText, ToInt32TakesOnlyWhatFits)
{
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"0", 0},          {"-0", 0},          {"007", 7},
        {"-1", -1},        {"255", 255},       {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},            {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},         {"99999999999999999999", std::nullopt},
        {"-", std::nullopt},                   {"", std::nullopt},
        {"1a", std::nullopt},                  {"0000000000000000000001", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::ToInt32(c.text), c.value) << c.text;
}

// The prefix must start the text in upper case. Text after it is not checked here, so "[LODPCX]"
// alone is enough.
TEST(ArchiveSpec, PrefixCountsOnlyAtTheStartInUpperCase)
{
    EXPECT_EQ(ArchiveSpec::FormOf("[LODPCX]a;b;0;0"), ArchiveForm::Pcx);
    EXPECT_EQ(ArchiveSpec::FormOf("[LODDEF]a;b;1;0;0"), ArchiveForm::Def);
    EXPECT_EQ(ArchiveSpec::FormOf("[LODPCX]"), ArchiveForm::Pcx);
    EXPECT_EQ(ArchiveSpec::FormOf("[lodpcx]a;b;0;0"), std::nullopt);
    EXPECT_EQ(ArchiveSpec::FormOf(" [LODPCX]a;b;0;0"), std::nullopt);
    EXPECT_EQ(ArchiveSpec::FormOf("[LODPCX"), std::nullopt);
    EXPECT_EQ(ArchiveSpec::FormOf("NONE"), std::nullopt);
}

// PCX specs need exactly four fields and DEF specs five; a trailing empty field and anything after
// it are ignored because splitting stops there. The two PCX numbers may be negative or a bare "-".
// A DEF frame must be plain digits, while its X and Y may be negative. Spaces make a field
// invalid.
TEST(ArchiveSpec, SyntaxNeedsTheExactFieldCountAndNumbers)
{
    const struct {
        ArchiveForm form;
        const char* fields;
        bool valid;
    } cases[] = {
        {ArchiveForm::Pcx, "k7sprite.lod;a.pcx;0;0", true},
        {ArchiveForm::Pcx, "k7sprite.lod;a.pcx;0;0;", true},
        {ArchiveForm::Pcx, "k7sprite.lod;a.pcx;0;0;;xyz", true},
        {ArchiveForm::Pcx, "k7sprite.lod;a.pcx;-1;-255", true},
        {ArchiveForm::Pcx, "k7sprite.lod;a.pcx;-;0", true},
        {ArchiveForm::Pcx, "k7sprite.lod;a.pcx;0", false},
        {ArchiveForm::Pcx, "k7sprite.lod;a.pcx; 0;0", false},
        {ArchiveForm::Pcx, "k7sprite.lod;a.pcx;0;0;0", false},
        {ArchiveForm::Pcx, "", false},
        {ArchiveForm::Def, "k7sprite.lod;a.def;14;-1;-1", true},
        {ArchiveForm::Def, "k7sprite.lod;a.def;007;-1;-1", true},
        {ArchiveForm::Def, "k7sprite.lod;a.def;-1;0;0", false},
        {ArchiveForm::Def, "k7sprite.lod;a.def;1;0", false},
        {ArchiveForm::Def, "k7sprite.lod;a.def;x;0;0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArchiveSpec::Parse(c.form, c.fields).has_value(), c.valid) << c.fields;

    // Fields are kept as text, so the frame stays "007".
    const auto def = ArchiveSpec::Parse(ArchiveForm::Def, "k7sprite.lod;a.def;007;-1;2");
    ASSERT_TRUE(def);
    EXPECT_EQ(def->Archive, "k7sprite.lod");
    EXPECT_EQ(def->Entry, "a.def");
    EXPECT_EQ(def->Frame, "007");
    EXPECT_EQ(def->X, "-1");
    EXPECT_EQ(def->Y, "2");
}

TEST(ArchiveSpec, PathsAndTemporaryNames)
{
    const auto def = *ArchiveSpec::Parse(ArchiveForm::Def, "k7sprite.lod;a.def;14;-1;-1");
    // The name is "$", the archive, "-", the entry, "-", the third field and "$.bmp"; a third
    // field of -3 yields "--3".
    EXPECT_EQ(def.TempFileName(), "$k7sprite.lod-a.def-14$.bmp");
    // The archive path joins the root, "Data" and the archive name with backslashes without
    // checking the root, so "?" is kept.
    EXPECT_EQ(def.ArchivePath("C:\\Game"), "C:\\Game\\Data\\k7sprite.lod");
    EXPECT_EQ(def.ArchivePath("?"), "?\\Data\\k7sprite.lod");

    const auto pcx = *ArchiveSpec::Parse(ArchiveForm::Pcx, "k7sprite.lod;box.pcx;-3;7");
    EXPECT_EQ(pcx.TempFileName(), "$k7sprite.lod-box.pcx--3$.bmp");
    EXPECT_EQ(ArchiveSpec::Parse(ArchiveForm::Def, "a.lod;b.def;007;0;0")->TempFileName(), "$a.lod-b.def-007$.bmp");

    EXPECT_EQ(pcx.TempFilePath("C:\\Temp"), "C:\\Temp\\$k7sprite.lod-box.pcx--3$.bmp");
    // A trailing backslash on the folder is not doubled, and an empty folder throws CoreError.
    EXPECT_EQ(pcx.TempFilePath("C:\\Temp\\"), "C:\\Temp\\$k7sprite.lod-box.pcx--3$.bmp");
    EXPECT_THROW(pcx.TempFilePath(""), core::CoreError);
}

TEST(ArchiveSpec, TemporaryNameCannotLeaveItsFolder)
{
    const struct {
        const char* fields;
        const char* name;
    } cases[] = {
        {"..\\..\\Windows\\x.lod;a.pcx;0;0", "$.._.._Windows_x.lod-a.pcx-0$.bmp"},
        {"a.lod;../../evil:stream;0;0", "$a.lod-.._.._evil_stream-0$.bmp"},
        {"C:\\x.lod;\"a b\"*?<>|.pcx;0;0", "$C__x.lod-_a_b______.pcx-0$.bmp"},
        {"\xE4.lod;a_b-c.PCX;0;0", "$_.lod-a_b-c.PCX-0$.bmp"},
    };
    // Every character that isn't a letter, digit, dot, underscore or hyphen becomes an underscore,
    // including slashes, colons, quotes, spaces and non-ASCII bytes, so the name can't point
    // outside its folder.
    for (const auto& c : cases)
        EXPECT_EQ(ArchiveSpec::Parse(ArchiveForm::Pcx, c.fields)->TempFileName(), c.name) << c.fields;
}

TEST(PictureErrors, TextsCarryTheirHeadsAndBodies)
{
    const ArchiveForm pcx = ArchiveForm::Pcx, def = ArchiveForm::Def;
    // Each text is a head in angle brackets, naming "Utils", a function and a number, then a tab
    // and the body. PCX and DEF specs get different functions and numbers.
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {PictureErrors::EmptySpec(), "<Utils; LoadImageA; line 685>\tFile \"\" is empty."},
        {PictureErrors::FileNotFound("NONE"), "<Utils; LoadImageA; line 681>\tFile \"NONE\" not found."},
        {PictureErrors::Syntax(pcx, ""), "<Utils; ExtractPCX; line 351>\tIncorrect syntax: \"\"."},
        {PictureErrors::Syntax(def, "a;b;-1;0;0"), "<Utils; ExtractDEF; line 528>\tIncorrect syntax: \"a;b;-1;0;0\"."},
        {PictureErrors::Opening(pcx, "?\\Data\\a.lod"),
         "<Utils; ExtractPCX; line 338>\tProblems at LOD opening. File name \"?\\Data\\a.lod\"."},
        {PictureErrors::Opening(def, "x"), "<Utils; ExtractDEF; line 515>\tProblems at LOD opening. File name \"x\"."},
        {PictureErrors::Lookup(pcx, "a.pcx"),
         "<Utils; ExtractPCX; line 325>\tProblems at LOD extracting (LOD->FindNumberOfFile(a.pcx)=-1)."},
        {PictureErrors::Lookup(def, "a.def"),
         "<Utils; ExtractDEF; line 502>\tProblems at LOD extracting (LOD->FindNumberOfFile(a.def)=-1)."},
        {PictureErrors::Extraction(pcx, 17),
         "<Utils; ExtractPCX; line 312>\tProblems at LOD extracting (LOD->ExtractSomeFile(17,0,\"\")=false)."},
        {PictureErrors::Extraction(def, 0),
         "<Utils; ExtractDEF; line 489>\tProblems at LOD extracting (LOD->ExtractSomeFile(0,0,\"\")=false)."},
        {PictureErrors::PathNotFound(pcx, "C:\\T\\$a-b-0$.bmp"),
         "<Utils; ExtractPCX; line 299>\tPath \"C:\\T\\$a-b-0$.bmp\" not found."},
        {PictureErrors::PathNotFound(def, "p"), "<Utils; ExtractDEF; line 476>\tPath \"p\" not found."},
        {PictureErrors::CatchAll(pcx, "LOD1", "Image1", "a;b;-;0", "C:\\T\\$a-b--$.bmp"),
         "<Utils; ExtractPCX; line 365>\tError: ExtractPCX(LOD1, Image1, {a;b;-;0}, \"C:\\T\\$a-b--$.bmp\")."},
        {PictureErrors::CatchAll(def, "LOD1", "Pic", "a;b;1;0;0", ""),
         "<Utils; ExtractDEF; line 542>\tError: ExtractDEF(LOD1, Pic, {a;b;1;0;0}, \"\")."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);

    // A missing entry reported through LoadImageA carries two heads.
    EXPECT_EQ(PictureErrors::ArchiveLoaderFailed(PictureErrors::Lookup(pcx, "a.pcx")),
              "<Utils; LoadImageA; line 651>\t<Utils; ExtractPCX; line 325>\t"
              "Problems at LOD extracting (LOD->FindNumberOfFile(a.pcx)=-1).");
}

}
