/*
 * Checks the integer layout arithmetic of the companion dialog and the crash report that dumps a
 * companion record. The layout functions divide with C++ truncation toward zero, so negative spare
 * room gives slots that overlap. The report tests build a record byte by byte, map it and its
 * texts into a HostMemoryMap at made-up addresses, and compare the CRLF-separated lines that
 * FailureReport::Full writes, including how unreadable fields and embedded line breaks come out.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "core/CompanionLayout.h"
#include "core/CompanionRecord.h"
#include "core/ErrorHead.h"
#include "core/FailureReport.h"
#include "core/HostMemoryMap.h"

namespace {

namespace layout = core::companion_layout;
using core::ReportKind;
using core::ReportValue;

TEST(CompanionLayoutTest, ArtefactAndSpecialtyGapsTruncateTowardZero)
{
    // The worked example: R = 619, X = 300.
    EXPECT_EQ(layout::SpecialtyGap(300, 619, 44), 75);
    // The numbers fit (619 - 300 - 6 x 48 - 4) / 7 = 27 / 7 = 3.
    const int gap = layout::ArtefactGap(300, 619, 48);
    EXPECT_EQ(gap, 3);
    // Each slot is 48 + 3 = 51 right of the one before; the first sits at 300 + 3 - 2 = 301, and
    // with a gap of -1 at 340 - 1 - 2 = 337.
    const int lefts[] = {301, 352, 403, 454, 505, 556};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(layout::ArtefactLeft(300, gap, 48, k), lefts[k - 1]) << k;
    // X = 340: -13 div 7 is -1, not -2; the slots then overlap by one pixel.
    EXPECT_EQ(layout::ArtefactGap(340, 619, 48), -1);
    EXPECT_EQ(layout::ArtefactLeft(340, -1, 48, 1), 337);
    EXPECT_EQ(layout::ArtefactLeft(340, -1, 48, 2), 337 + 47);
}

TEST(CompanionLayoutTest, CentringAPieceWiderThanItsRoom)
{
    struct Case {
        int left, room, w, expected;
    } cases[] = {
        {0, 634, 300, 167},  // an ordinary strip
        {0, 634, 635, 0},    // one pixel too wide: -1 div 2 is 0
        {0, 634, 637, -1},   // three pixels: -1
        {340, 279, 280, 340},
        {340, 279, 282, 339},
    };
    // The results fit left + (room - w) / 2: (634 - 300) / 2 = 167, and 340 + (279 - 282) / 2 =
    // 340 - 1 = 339.
    for (const Case& c : cases)
        EXPECT_EQ(layout::CentredLeft(c.left, c.room, c.w), c.expected) << c.w;
}

TEST(CompanionLayoutTest, SlotRowsAndValueRows)
{
    const int wide = layout::RowGap(15, 619, 70);
    const int narrow = layout::RowGap(15, 619, 51);
    // The results fit (619 - 15 - 6w) / 7: 184 / 7 = 26 and 298 / 7 = 42, both truncated.
    EXPECT_EQ(wide, 26);
    EXPECT_EQ(narrow, 42);
    const int wideLefts[] = {41, 137, 233, 329, 425, 521};
    const int narrowLefts[] = {57, 150, 243, 336, 429, 522};
    for (int k = 1; k <= 6; ++k) {
        // Slot k starts at 15 + k x gap + (k - 1) x w: 15 + 26 = 41, then every 96 (70 + 26).
        EXPECT_EQ(layout::RowSlotLeft(15, wide, 70, k), wideLefts[k - 1]);
        EXPECT_EQ(layout::RowSlotLeft(15, narrow, 51, k), narrowLefts[k - 1]);
    }
    // Rows one pixel apart: 68 + (i - 1)(h + 1).
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(layout::ValueRowTop(40, 20, i), 68 + (i - 1) * 21);
}

// The host's record in made-up memory, with the layout of this build's pointers.
class CompanionReportTest : public testing::Test {
protected:
    static constexpr uintptr_t Record = 0x10000;
    // Texts are placed 0x100 apart from here, so each text with its terminator must stay under 256
    // bytes.
    static constexpr uintptr_t Texts = 0x20000;

    // The record starts zero-filled, so unset numbers read 0 and unset text pointers are null,
    // which the report prints as an empty string.
    CompanionReportTest() : record(core::CompanionRecordSize) {}

    void SetInt(std::string_view field, int32_t value, int index = 0)
    {
        // Numeric arrays step 4 bytes per index from the field's offset.
        std::memcpy(&record[core::CompanionOffset(field) + 4 * size_t(index)], &value, 4);
    }
    void SetText(std::string_view field, uintptr_t pointer, int index = 0)
    {
        // Text pointers step by this build's pointer width, matching how CompanionOffset lays out
        // the record.
        std::memcpy(&record[core::CompanionOffset(field) + sizeof pointer * size_t(index)], &pointer, sizeof pointer);
    }
    uintptr_t AddText(std::string_view text)
    {
        const uintptr_t at = Texts + 0x100 * texts++;
        // The terminating NUL is mapped with the text so the reader finds where it ends.
        memory.Map(at, std::string(text) + '\0', false);
        return at;
    }

    std::string Report(uintptr_t at = Record)
    {
        // Mapping happens inside Report, after the test has set its fields.
        memory.Map(Record, record, false);
        const core::MemoryStatus status{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        const core::CaughtFailure failure{"Cannot open AVI", 0x00401000, 0, 0};
        const core::FailureReport report(memory, core::ErrorHead("DLG9", "InvokeDialogue09", 1707),
                                         "C:\\Game\\VudoVez1.dll_Errors.log");
        // The parent window and the two held values become the lines after the exception; a byte
        // switch of 255 prints as -1.
        return report.Full(status, failure, 0x00010C2A,
                           {ReportValue::Held("ResDir", ReportKind::Text, AddText("C:\\Skin")),
                            ReportValue::Held("Playsnd", ReportKind::ByteSwitch, 255)},
                           core::RecordDump{"DlgNPC", core::CompanionDump(at), core::DumpShape::Record, {}});
    }

    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        size_t start = 0;
        // Splits on CRLF; the text after the last break is always added, so a report ending in
        // CRLF would give an empty last element.
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        lines.push_back(text.substr(start));
        return lines;
    }

    core::HostMemoryMap memory;
    std::vector<uint8_t> record;
    int texts = 0;
};

// The names in the report's order, as the host's documentation lists them.
const char* const Singles[] = {"Flags", "DlgLeft", "DlgTop", "Name", "Portrait", "PortraitHint", "HeroName",
                               "Level", "pAT", "hAT", "pDF", "hDF", "pHP", "pSP", "pDML", "pDMH", "pMP", "pMR",
                               "pShots", "Description", "SpecIcon1", "SpecText1", "SpecHint1", "SpecPopUpText1",
                               "SpecIcon2", "SpecText2", "SpecHint2", "SpecPopUpText2", "CurExp", "NextExp", "Type",
                               "TypePopUpText", "TypeHint"};
const char* const Arrays[] = {"Bonus", "BonusHints", "BonusPopUpTexts", "SpecBonus", "SpecBonusHints",
                              "SpecBonusPopUpTexts", "Next", "NextActive", "NextHints", "NextPopUpTexts",
                              "ArtIcons", "ArtHints", "ArtPopUpTexts", "ArtOutput"};

TEST_F(CompanionReportTest, GoldenLinesOfAWholeRecord)
{
    SetInt("Flags", 15);
    SetInt("Level", 7);
    SetInt("pAT", -3);
    SetInt("CurExp", INT_MIN);
    SetText("Name", AddText("Grok"));
    SetText("Portrait", AddText("say \"hi\" 100%"));
    SetText("Description", 0xDEAD00);  // unreadable
    SetInt("Request", 1);
    for (int i = 0; i < 6; ++i)
        SetText("Bonus", AddText("b" + std::to_string(i)), i);
    // ArtOutput holds one byte per index, read as signed: 255 at offset 2 prints as
    // ArtOutput[2]=-1.
    record[core::CompanionOffset("ArtOutput") + 2] = 255;

    const std::vector<std::string> lines = Lines(Report());
    // 126 = 7 header lines + 33 single fields + 6 x 14 array fields + Request + the closing
    // instruction.
    ASSERT_EQ(lines.size(), 126u);
    EXPECT_EQ(lines[0], "<DLG9; InvokeDialogue09; line 1707>");
    EXPECT_EQ(lines[1].rfind("Current status of the memory: TotalAddrSpace = 1, TotalUncommitted = 2", 0), 0u);
    EXPECT_EQ(lines[2], "Exception: \"Cannot open AVI\", ExceptAddr: 00401000, ErrorAddr: 00000000,");
    EXPECT_EQ(lines[3], "ParentWindow: 00010C2A,");
    EXPECT_EQ(lines[4], "ResDir: \"C:\\Skin\",");
    EXPECT_EQ(lines[5], "Playsnd: -1,");
    EXPECT_EQ(lines[6], "DlgNPC:");
    EXPECT_EQ(lines[7], "{Flags=15,");
    for (int i = 1; i < 33; ++i)
        EXPECT_EQ(lines[7 + i].rfind(std::string(" ") + Singles[i] + "=", 0), 0u) << lines[7 + i];
    EXPECT_EQ(lines[10], " Name=\"Grok\",");
    EXPECT_EQ(lines[11], " Portrait=\"say \"hi\" 100%\",");  // copied, nothing escaped
    EXPECT_EQ(lines[12], " PortraitHint=\"\",");               // null
    EXPECT_EQ(lines[14], " Level=7,");
    EXPECT_EQ(lines[15], " pAT=-3,");
    EXPECT_EQ(lines[26], " Description=ERROR!,");
    EXPECT_EQ(lines[35], " CurExp=-2147483648,");
    // The arrays are interleaved: each index from 0 to 5 lists all 14 arrays before the next
    // index.
    for (int pass = 0; pass < 6; ++pass)
        for (int a = 0; a < 14; ++a) {
            const std::string& line = lines[40 + pass * 14 + a];
            EXPECT_EQ(line.rfind(std::string(" ") + Arrays[a] + "[" + std::to_string(pass) + "]=", 0), 0u) << line;
        }
    EXPECT_EQ(lines[40], " Bonus[0]=\"b0\",");
    EXPECT_EQ(lines[40 + 14 * 5], " Bonus[5]=\"b5\",");
    EXPECT_EQ(lines[40 + 14 * 2 + 13], " ArtOutput[2]=-1,");
    EXPECT_EQ(lines[124], " Request=1}");
    EXPECT_EQ(lines[125], "SEND THIS MESSAGE OR FILE \"C:\\Game\\VudoVez1.dll_Errors.log\" (ZIPPED) TO "
                          "vudovez1-bugs@users.noreply.invalid");
}

TEST_F(CompanionReportTest, AnUnreadableRecordGivesEveryValueAsError)
{
    // Nothing is mapped at address 0, so no field of the dump can be read.
    const std::vector<std::string> lines = Lines(Report(0));
    ASSERT_EQ(lines.size(), 126u);
    EXPECT_EQ(lines[7], "{Flags=ERROR!,");
    int errors = 0;
    for (int i = 7; i <= 124; ++i)
        errors += lines[i].find("=ERROR!") != std::string::npos;
    // 118 = 33 + 6 x 14 + 1: every field of the record and no header line.
    EXPECT_EQ(errors, 118);
    EXPECT_EQ(lines[124], " Request=ERROR!}");
}

TEST_F(CompanionReportTest, LineBreaksInATextAreCopied)
{
    SetText("TypeHint", AddText("one\r\ntwo"));
    const std::vector<std::string> lines = Lines(Report());
    // The CRLF inside the text is written as is, so Lines splits that field in two and the count
    // rises to 127.
    ASSERT_EQ(lines.size(), 127u);
    EXPECT_EQ(lines[39], " TypeHint=\"one");
    EXPECT_EQ(lines[40], "two\",");
}

}
