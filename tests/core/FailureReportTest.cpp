/*
 * Checks the exact text of crash reports built from a fake host memory map. Each test maps byte
 * images at chosen addresses, then builds a FailureReport from that map, an ErrorHead and the log
 * path, and compares its Full, Short or Callback form with the expected text. The helpers lay out
 * pointer arrays and counted records in the machine's own byte order, so the report's readers walk
 * them as host structures. Each value says where it is read: held directly, a field at record plus
 * offset, or a read through a stored pointer. A bad address turns only that entry into ERROR!, and
 * addresses such as 0x9990 and 0xDEAD0 are never mapped, so reads there fail.
 */
#include "core/FailureReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "core/ErrorHead.h"
#include "core/Exception.h"
#include "core/HostMemoryMap.h"

namespace {

using core::CaughtFailure;
using core::FailureReport;
using core::HostMemoryMap;
using core::ReportKind;
using core::ReportValue;

// The report quotes this path in its closing line, and Closing repeats it, so the two must change
// together.
const std::string LogPath = "C:\\Game\\VudoVez1.dll_Errors.log";
// Every report form ends with this text, so the tests search for values followed directly by
// Closing to pin down where the values or the dump end.
const std::string Closing =
    "SEND THIS MESSAGE OR FILE \"C:\\Game\\VudoVez1.dll_Errors.log\" (ZIPPED) TO vudovez1-bugs@users.noreply.invalid";
// These are the ten FixedStatus numbers in field order; the last, -1, prints signed.
const std::string Figures =
    "Current status of the memory: TotalAddrSpace = 1048576, TotalUncommitted = 524288, TotalCommitted = 524288, "
    "TotalAllocated = 300000, TotalFree = 224288, FreeSmall = 1024, FreeBig = 223264, Unused = 100, Overhead = 4096, "
    "HeapErrorCode = -1";

// The field order here must match the names in Figures.
core::MemoryStatus FixedStatus()
{
    // The numbers add up: 524288 + 524288 = 1048576, 300000 + 224288 = 524288 and 1024 + 223264 =
    // 224288.
    return {1048576, 524288, 524288, 300000, 224288, 1024, 223264, 100, 4096, -1};
}

// The error address and help context are zero; Full prints both addresses as eight hex digits, as
// in ErrorAddr: 00000000.
CaughtFailure LayoutFailure()
{
    return {"Access violation at address 0040A1B2. Read of address 00000010", 0x0040A1B2, 0, 0};
}

// The width is sizeof(uintptr_t), 4 or 8 by build, which is why the tests compute offsets from
// sizeof instead of using fixed numbers.
std::vector<uint8_t> Le(uintptr_t value)
{
    std::vector<uint8_t> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// An array of pointers as the host lays it out.
std::vector<uint8_t> Pointers(std::initializer_list<uintptr_t> list)
{
    // Elements are packed with no padding, so element i starts at i * sizeof(uintptr_t).
    std::vector<uint8_t> bytes;
    for (uintptr_t pointer : list)
        for (uint8_t b : Le(pointer))
            bytes.push_back(b);
    return bytes;
}

// A record of a 32-bit count followed by a pointer to an array of text pointers.
std::vector<uint8_t> CountedRecord(int32_t count, uintptr_t array)
{
    // The count takes exactly four bytes and the array pointer follows at offset 4 with no
    // alignment gap, which is the offset 4 that CountedTexts reads.
    std::vector<uint8_t> bytes(4);
    std::memcpy(bytes.data(), &count, 4);
    for (uint8_t b : Le(array))
        bytes.push_back(b);
    return bytes;
}

// The walk of such a record's texts, named T[i], the list labelled " T".
std::vector<ReportValue> CountedTexts(const core::HostMemory& memory, uintptr_t record)
{
    // The count is read at record offset 0. The first callback builds element i as a Text read
    // through the pointer stored at record + 4, at i pointer widths into the array. The second
    // gives the note written when the walk faults, as in the unreadable-count case below.
    return core::CountedListFields(
        memory, record, 0, " T",
        [record](int32_t i) {
            return std::vector<ReportValue>{
                ReportValue::Indirect("T[" + std::to_string(i) + "]", ReportKind::Text, record, 4, i * intptr_t(sizeof(uintptr_t)))};
        },
        [](int32_t i) { return "T[" + std::to_string(i) + "][]: ERROR!"; });
}

// Each test gets a fresh map holding the two texts and may map more before it builds a report.
class FailureReportTest : public testing::Test {
protected:
    // The explicit lengths keep the terminating NUL in the mapped bytes; without it a text read
    // would run past the end of the image.
    FailureReportTest()
    {
        memory.Map(0x1000, std::string_view("Hello\0", 6), false);
        memory.Map(0x2000, std::string_view("C:\\Skin\0", 8), false);
    }

    // Renders the head as "<DLG1; function; line N>".
    FailureReport Dlg1(int line, const char* function) const
    {
        return FailureReport(memory, core::ErrorHead("DLG1", function, line), LogPath);
    }

    HostMemoryMap memory;
};

TEST_F(FailureReportTest, FullFormOfATextBox)
{
    // Full takes the memory status, the failure, the parent window, the argument values in print
    // order and an optional dump; nullopt writes no dump section.
    const auto text = Dlg1(241, "InvokeDialogue01")
                          .Full(FixedStatus(), LayoutFailure(), 0x00010C2A,
                                {ReportValue::Held("Message", ReportKind::Text, 0x1000),
                                 ReportValue::Held("ResDir", ReportKind::Text, 0x2000),
                                 ReportValue::Held("Playsnd", ReportKind::ByteSwitch, 1)},
                                std::nullopt);
    EXPECT_EQ(text, "<DLG1; InvokeDialogue01; line 241>\r\n" + Figures +
                        "\r\nException: \"Access violation at address 0040A1B2. Read of address 00000010\", "
                        "ExceptAddr: 0040A1B2, ErrorAddr: 00000000,\r\n"
                        "ParentWindow: 00010C2A,\r\nMessage: \"Hello\",\r\nResDir: \"C:\\Skin\",\r\nPlaysnd: 1\r\n" +
                        Closing);
}

TEST_F(FailureReportTest, EachBadValueSpoilsOnlyItsOwnEntry)
{
    const auto text = Dlg1(578, "InvokeDialogue01a")
                          .Full(FixedStatus(), LayoutFailure(), 0x2A,
                                {ReportValue::Held("Message", ReportKind::Text, 0xDEAD0),  // unreadable
                                 ReportValue::Held("Picture", ReportKind::Text, 0),       // null
                                 ReportValue::Held("ResDir", ReportKind::Text, 0x2000),
                                 ReportValue::Held("Playsnd", ReportKind::ByteSwitch, 255)},
                                std::nullopt);
    // An unreadable text prints ERROR!, while a null text prints an empty quoted string. A
    // ByteSwitch of 255 prints -1 because the byte is taken as signed, and the parent window 0x2A
    // is padded to 0000002A.
    const std::string values =
        ",\r\nParentWindow: 0000002A,\r\nMessage: ERROR!,\r\nPicture: \"\",\r\nResDir: \"C:\\Skin\",\r\nPlaysnd: -1\r\n";
    EXPECT_NE(text.find(values + Closing), std::string::npos) << text;
}

TEST_F(FailureReportTest, RecordDumpReadsEveryFieldUnderItsOwnGuard)
{
    // A record: a number, a text pointer, a bad text pointer, a byte; then an array of three
    // numbers of which the last lies outside readable memory.
    std::vector<uint8_t> record;
    // Read as a signed 32-bit number this is -2, as Rec.Count shows.
    for (uint8_t b : {0xFE, 0xFF, 0xFF, 0xFF})
        record.push_back(b);
    for (uintptr_t pointer : {uintptr_t(0x1000), uintptr_t(0x9990)})
        for (uint8_t b : Le(pointer))
            record.push_back(b);
    // As a signed byte, 200 prints as -56.
    record.push_back(200);
    // The layout is count at 0, caption pointer at 4, hint pointer at 4 + p and flag byte at 4 +
    // 2p, with no padding.
    memory.Map(0x3000, record, false);
    // The numbers 7 and 8 fill 0x4000 to 0x4007, so the third element at 0x4008 is unmapped.
    memory.Map(0x4000, std::vector<uint8_t>{7, 0, 0, 0, 8, 0, 0, 0}, false);

    const intptr_t p = sizeof(uintptr_t);
    // Rec.Next reads the same offset as Rec.Caption but as an Address, so it prints the pointer
    // 00001000 rather than its text; fields may overlap.
    const core::RecordField table[] = {
        {"Rec.Count", ReportKind::Number, 0},
        {"Rec.Caption", ReportKind::Text, 4},
        {"Rec.Hint", ReportKind::Text, 4 + p},
        {"Rec.Flag", ReportKind::ByteSwitch, 4 + 2 * p},
        {"Rec.Next", ReportKind::Address, 4},
    };
    // The Record shape writes the name line, then "{", then each field after ",\r\n ", then "}".
    core::RecordDump dump{"Rec", core::RecordFields(table, 0x3000), core::DumpShape::Record, {}};
    // This reads three 4-byte numbers from 0x4000 at a stride of 4, labelled Rec.Items[0] to
    // Rec.Items[2].
    const auto items = core::ArrayFields("Rec.Items", ReportKind::Number, 0x4000, 4, 3);
    dump.fields.insert(dump.fields.end(), items.begin(), items.end());

    const auto text = FailureReport(memory, core::ErrorHead("DLG9", "InvokeDialogue09", 900), LogPath)
                          .Full(FixedStatus(), LayoutFailure(), 1, {ReportValue::Held("DlgNPC", ReportKind::Address, 0x3000)},
                                dump);
    EXPECT_EQ(text, "<DLG9; InvokeDialogue09; line 900>\r\n" + Figures +
                        "\r\nException: \"Access violation at address 0040A1B2. Read of address 00000010\", "
                        "ExceptAddr: 0040A1B2, ErrorAddr: 00000000,\r\n"
                        "ParentWindow: 00000001,\r\nDlgNPC: 00003000,\r\nRec:\r\n"
                        "{Rec.Count=-2,\r\n Rec.Caption=\"Hello\",\r\n Rec.Hint=ERROR!,\r\n Rec.Flag=-56,\r\n"
                        " Rec.Next=00001000,\r\n Rec.Items[0]=7,\r\n Rec.Items[1]=8,\r\n Rec.Items[2]=ERROR!}\r\n" +
                        Closing);
}

TEST_F(FailureReportTest, TextListDumpHasNoOpeningAndEndsAtTheFirstUnreadableElement)
{
    // Arrays of text pointers: ended by null; with a bad text; running into unreadable memory;
    // and no array at all.
    memory.Map(0x6000, Pointers({0x1000, 0x2000, 0}), false);
    memory.Map(0x7000, Pointers({0x9990, 0x1000, 0}), false);
    memory.Map(0x8000, Pointers({0x1000, 0x1000}), false);
    // A text list has no opening brace, so each value begins with ",\r\n". Where the walk stops at
    // an unreadable element, its note follows the last value with no separator; array 0 yields
    // only the note for element 0.
    const struct {
        uintptr_t array;
        std::string values;
    } cases[] = {
        {0x6000, ",\r\nStrings[0]=\"Hello\",\r\nStrings[1]=\"C:\\Skin\"}"},
        {0x7000, ",\r\nStrings[0]=ERROR!,\r\nStrings[1]=\"Hello\"}"},
        {0x8000, ",\r\nStrings[0]=\"Hello\",\r\nStrings[1]=\"Hello\"Strings[2][]: ERROR!}"},
        {0, "Strings[0][]: ERROR!}"},
    };
    for (const auto& c : cases) {
        const auto text = FailureReport(memory, core::ErrorHead("DLG13", "InvokeVORNMessageBox", 220), LogPath)
                              .Full(FixedStatus(), LayoutFailure(), 1,
                                    {ReportValue::Held("Playsnd", ReportKind::ByteSwitch, 0)},
                                    core::TextListDump(memory, "Strings", c.array));
        EXPECT_NE(text.find(",\r\nPlaysnd: 0" + c.values + "\r\n" + Closing), std::string::npos) << text;
    }
}

// The Walks shape puts ",\r\n " before every held value, the first one too, right after "{". Notes
// are appended exactly as they stand, with no separator.
TEST_F(FailureReportTest, WalksDumpPutsEveryFieldBehindItsSeparatorAndNotesAsTheyStand)
{
    // Two walks over the same readable text: the first ends in its note, the second reads on.
    core::RecordDump dump{"CurseShow", {}, core::DumpShape::Walks, {}};
    dump.fields = {ReportValue::Held("Pics[0]", ReportKind::Text, 0x1000), ReportValue::Note("Pics[1][]: ERROR!"),
                   ReportValue::Held("Text1[0]", ReportKind::Text, 0x9990), ReportValue::Note("Text2[0][]: ERROR!")};
    const auto text = FailureReport(memory, core::ErrorHead("DLG6", "InvokeDialogue06", 359), LogPath)
                          .Full(FixedStatus(), LayoutFailure(), 1, {}, dump);
    EXPECT_NE(text.find("ParentWindow: 00000001,\r\nCurseShow:\r\n{,\r\n Pics[0]=\"Hello\"Pics[1][]: ERROR!,\r\n "
                        "Text1[0]=ERROR!Text2[0][]: ERROR!}\r\n" +
                        Closing),
              std::string::npos)
        << text;
}

TEST_F(FailureReportTest, CountedListReadsTheCountAtEveryTestAndEndsWithItsFaultText)
{
    // A record: count, then a pointer to an array of text pointers. The count is read anew at each
    // test, so a record whose count lies in unreadable memory stops the walk at once; an element
    // whose array cannot be read spoils only its own value.
    memory.Map(0x6000, Le(0x1000), false);
    // The cases are one good element; an unreadable array, where each counted element is ERROR!; a
    // negative count, which walks nothing; and, in the table, a record at the unmapped 0x9990,
    // whose count fails.
    memory.Map(0x7000, CountedRecord(1, 0x6000), false);
    memory.Map(0x7100, CountedRecord(2, 0x9990), false);
    memory.Map(0x7200, CountedRecord(-3, 0x6000), false);
    const struct {
        uintptr_t record;
        std::string values;
    } cases[] = {
        {0x7000, "{Count=1,\r\n T[0]=\"Hello\",\r\n After=1}"},
        {0x7100, "{Count=2,\r\n T[0]=ERROR!,\r\n T[1]=ERROR!,\r\n After=2}"},
        {0x7200, "{Count=-3,\r\n After=-3}"},
        {0x9990, "{Count=ERROR!T[0][]: ERROR!,\r\n After=ERROR!}"},
    };
    for (const auto& c : cases) {
        // After reads the same count again once the walk is done, showing that the walk leaves the
        // fields after it intact.
        core::RecordDump dump{"Rec", {ReportValue::Field("Count", ReportKind::Number, c.record, 0)}, core::DumpShape::Record, {}};
        const auto walked = CountedTexts(memory, c.record);
        dump.fields.insert(dump.fields.end(), walked.begin(), walked.end());
        dump.fields.push_back(ReportValue::Field("After", ReportKind::Number, c.record, 0));
        const auto text = FailureReport(memory, core::ErrorHead("DLG10", "InvokeDialogue10", 1), LogPath)
                              .Full(FixedStatus(), LayoutFailure(), 1, {}, dump);
        EXPECT_NE(text.find(",\r\nRec:\r\n" + c.values + "\r\n" + Closing), std::string::npos) << text;
    }
}

TEST_F(FailureReportTest, CountedListStopsWhereTheHostsMemoryEndsAndAtItsCap)
{
    // A record of a count and a pointer to text pointers, the array mapped for as many entries as
    // given: a count the array does not back is cut where the array's memory ends, and any count
    // after CountedListCap entries; a sound count, or an array unreadable from its first entry on
    // (each entry then an ERROR! of its own), is walked whole.
    const auto texts = [](size_t count, uintptr_t text) {
        std::vector<uint8_t> bytes;
        for (size_t i = 0; i < count; ++i)
            for (uint8_t b : Le(text))
                bytes.push_back(b);
        return bytes;
    };
    const int32_t cap = core::CountedListCap;
    // With count 3 this array gives entries 0 and 2 readable and entry 1 ERROR!.
    memory.Map(0x10000, Pointers({0x1000, 0xDEAD0, 0x1000}), false);  // the middle text unreadable
    // This array holds cap + 10 readable entries, more than any walk may dump.
    memory.Map(0x20000, texts(size_t(cap) + 10, 0x1000), false);
    memory.Map(0x8000, CountedRecord(3, 0x10000), false);
    // A count of 100000 over a 3-entry array is cut where the mapped array ends, after entry 2.
    memory.Map(0x8100, CountedRecord(100000, 0x10000), false);
    // The largest 32-bit count over an array longer than the cap is cut at the cap.
    memory.Map(0x8200, CountedRecord(0x7FFFFFFF, 0x20000), false);
    // Every entry here is ERROR!, so nothing shows where the memory ends and only the cap stops
    // the walk.
    memory.Map(0x8300, CountedRecord(0x7FFFFFFF, 0x9000000), false);  // nothing mapped there
    // A count equal to the cap is walked whole and gets no cut note.
    memory.Map(0x8400, CountedRecord(cap, 0x20000), false);
    // The cut note continues with the first undumped index and " on not dumped".
    const std::string cut = ",\r\n T: items from ";
    const struct {
        const char* what;
        uintptr_t record;
        size_t values;         // the entries dumped, the cut note not counted
        std::string last;      // the dump's text from the last entry on
    } cases[] = {
        {"sound count", 0x8000, 3, "T[2]=\"Hello\",\r\n After=3}"},
        {"count past readable memory", 0x8100, 3, "T[2]=\"Hello\"" + cut + "3 on not dumped,\r\n After=100000}"},
        {"huge count", 0x8200, size_t(cap),
         "T[" + std::to_string(cap - 1) + "]=\"Hello\"" + cut + std::to_string(cap) + " on not dumped,\r\n After=2147483647}"},
        {"huge count, no entry readable", 0x8300, size_t(cap),
         "T[" + std::to_string(cap - 1) + "]=ERROR!" + cut + std::to_string(cap) + " on not dumped,\r\n After=2147483647}"},
        {"count of the cap itself", 0x8400, size_t(cap),
         "T[" + std::to_string(cap - 1) + "]=\"Hello\",\r\n After=" + std::to_string(cap) + "}"},
    };
    const auto report = [&](const std::vector<ReportValue>& fields) {
        return FailureReport(memory, core::ErrorHead("DLG10", "InvokeDialogue10", 1), LogPath)
            .Full(FixedStatus(), LayoutFailure(), 1, {}, core::RecordDump{"Rec", fields, core::DumpShape::Record, {}});
    };
    for (const auto& c : cases) {
        auto walked = CountedTexts(memory, c.record);
        // Notes such as the cut note are not entries, so they are left out of the entry count.
        const auto notes = std::count_if(walked.begin(), walked.end(), [](const ReportValue& v) { return v.IsNote(); });
        EXPECT_EQ(walked.size() - size_t(notes), c.values) << c.what;
        walked.push_back(ReportValue::Field("After", ReportKind::Number, c.record, 0));
        const auto text = report(walked);
        EXPECT_NE(text.find(c.last + "\r\n" + Closing), std::string::npos) << c.what << "\n" << text.substr(0, 400);
    }
    // The middle text that cannot be read spoils its own value and nothing else.
    const auto text = report(CountedTexts(memory, 0x8000));
    EXPECT_NE(text.find("{T[0]=\"Hello\",\r\n T[1]=ERROR!,\r\n T[2]=\"Hello\"}"), std::string::npos) << text;
}

TEST_F(FailureReportTest, ADumpThatCannotBeWrittenLeavesTheRestOfTheReport)
{
    // Memory that runs out while a runaway record is dumped: the head, the exception and the
    // arguments still go out, with a line in the dump's place.
    const auto text = Dlg1(233, "InvokeDialogue10")
                          .Full(FixedStatus(), LayoutFailure(), 0x2A,
                                {ReportValue::Held("Playsnd", ReportKind::ByteSwitch, 0)},
                                [&]() -> std::string { throw std::bad_alloc(); });
    // rfind with position 0 can only match at the start, so this checks that the report begins
    // with the head, figures and exception.
    EXPECT_EQ(text.rfind("<DLG1; InvokeDialogue10; line 233>\r\n" + Figures + "\r\nException: \"Access violation", 0),
              0u)
        << text;
    // The dump's place holds one line quoting the thrown exception's message, and the arguments
    // before it are kept.
    EXPECT_NE(text.find(",\r\nPlaysnd: 0,\r\nThe record could not be dumped: \"std::bad_alloc\"\r\n" + Closing),
              std::string::npos)
        << text;
}

TEST_F(FailureReportTest, LabelledDumpWritesEachLabelAsItStands)
{
    // A record of a text, a buffer with its length (terminated, unterminated, unreadable) and a
    // byte; every label is the row's own, the first one opening the brace.
    const auto pointer = [](uintptr_t value) { return Le(value); };
    // The layout is name pointer at 0, buffer pointer at p, 32-bit length at 2p and flag byte at
    // 2p + 4; 0x80 prints as -128.
    const auto record = [&](uintptr_t buffer, int32_t length) {
        std::vector<uint8_t> bytes = pointer(0x1000);
        for (uint8_t b : pointer(buffer))
            bytes.push_back(b);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(uint32_t(length) >> (8 * i)));
        bytes.push_back(0x80);
        return bytes;
    };
    memory.Map(0x5000, std::string("abc\0", 4), false);
    // With length 2 the read spans length + 1 = 3 bytes, giving "abc"; with -5 the length counts
    // as 0 and one byte gives "a".
    memory.Map(0x5100, std::string("abcdef"), false);  // no NUL within its length + 1
    memory.Map(0x3000, record(0x5000, 10), false);
    memory.Map(0x3100, record(0x5100, 2), false);
    memory.Map(0x3200, record(0x5100, -5), false);
    memory.Map(0x3300, record(0x9990, 10), false);
    memory.Map(0x3400, record(0, 10), false);
    const intptr_t p = sizeof(uintptr_t);
    const struct {
        uintptr_t record;
        std::string buffer;
    } cases[] = {
        {0x3000, "\"abc\""},  // up to the NUL
        {0x3100, "\"abc\""},  // the span of length + 1 bytes
        {0x3200, "\"a\""},    // a negative length counts as 0
        {0x3300, "ERROR!"},
        {0x3400, "\"\""},     // null
    };
    for (const auto& c : cases) {
        core::RecordDump dump{"Rec", {}, core::DumpShape::Labelled, {}};
        // The Labelled shape writes each label as given, so the first label carries
        // ",\r\nRec:\r\n{" itself and nothing separates Name from the Buf label. BoundedTextField
        // reads the pointer at offset p and the length at 2p.
        dump.fields = {ReportValue::Field(",\r\nRec:\r\n{Name=", ReportKind::Text, c.record, 0),
                       ReportValue::BoundedTextField("\r\n Buf=", c.record, p, 2 * p),
                       ReportValue::Field(",\r\n Flag=", ReportKind::ByteSwitch, c.record, 2 * p + 4)};
        const auto text = Dlg1(5, "InvokeDialogue05")
                              .Full(FixedStatus(), LayoutFailure(), 1,
                                    {ReportValue::Held("Playsnd", ReportKind::ByteSwitch, 0)}, dump);
        EXPECT_NE(text.find(",\r\nPlaysnd: 0,\r\nRec:\r\n{Name=\"Hello\"\r\n Buf=" + c.buffer +
                            ",\r\n Flag=-128}\r\n" + Closing),
                  std::string::npos)
            << text;
    }
    // An unreadable record: every label stays, each value is ERROR!.
    core::RecordDump dump{"Rec", {}, core::DumpShape::Labelled, {}};
    // Both fields lie at an unmapped record, so each value is ERROR! while its label stays.
    dump.fields = {ReportValue::Field(",\r\nRec:\r\n{Name=", ReportKind::Text, 0xDEAD0, 0),
                   ReportValue::BoundedTextField("\r\n Buf=", 0xDEAD0, p, 2 * p)};
    const auto text = Dlg1(5, "F").Full(FixedStatus(), LayoutFailure(), 1, {}, dump);
    EXPECT_NE(text.find("00000001,\r\nRec:\r\n{Name=ERROR!\r\n Buf=ERROR!}\r\n"), std::string::npos) << text;
}

TEST_F(FailureReportTest, FixedLengthTextArraysAreReadThroughTheirFieldElementByElement)
{
    // Records whose field points at: an array with a null, a bad and a good text; an array that
    // runs into unreadable memory after two elements; nothing; and a record that is unreadable.
    memory.Map(0x6000, Pointers({0x1000, 0, 0x9990, 0x2000}), false);
    // This array has only two elements, so rows 2 and 3 fall into unmapped memory.
    memory.Map(0x7000, Pointers({0x2000, 0x1000}), false);
    // Each record's field at offset `field` holds the array pointer; the record at 0x3200 holds
    // null there, and 0x9000 is unmapped.
    memory.Map(0x3000, Pointers({0, 0x6000}), false);
    memory.Map(0x3100, Pointers({0, 0x7000}), false);
    memory.Map(0x3200, Pointers({0, 0}), false);
    const intptr_t field = sizeof(uintptr_t);
    const struct {
        uintptr_t record;
        std::string values;
    } cases[] = {
        {0x3000, "{Rows[0]=\"Hello\",\r\n Rows[1]=NULL,\r\n Rows[2]=ERROR!,\r\n Rows[3]=\"C:\\Skin\"}"},
        {0x3100, "{Rows[0]=\"C:\\Skin\",\r\n Rows[1]=\"Hello\",\r\n Rows[2]=ERROR!,\r\n Rows[3]=ERROR!}"},
        {0x3200, "{Rows[0]=ERROR!,\r\n Rows[1]=ERROR!,\r\n Rows[2]=ERROR!,\r\n Rows[3]=ERROR!}"},
        {0x9000, "{Rows[0]=ERROR!,\r\n Rows[1]=ERROR!,\r\n Rows[2]=ERROR!,\r\n Rows[3]=ERROR!}"},
    };
    for (const auto& c : cases) {
        // The fixed count of 4 makes every row appear, even when the array or record cannot be
        // read.
        const core::RecordDump dump{"Info", core::TextArrayFields("Rows", c.record, field, 4), core::DumpShape::Record, {}};
        const auto text = FailureReport(memory, core::ErrorHead("DLG15", "InvokeDialogue15", 1412), LogPath)
                              .Full(FixedStatus(), LayoutFailure(), 1, {}, dump);
        EXPECT_NE(text.find(",\r\nInfo:\r\n" + c.values + "\r\n" + Closing), std::string::npos) << text;
    }
}

TEST_F(FailureReportTest, ShortFormSeparatesItsPiecesWithTabsOnly)
{
    // The fields are message, exception address, error address and help context 17.
    const CaughtFailure failure{"List index out of bounds (5)", 0x401000, 0x402000, 17};
    const auto text = FailureReport(memory, core::ErrorHead("DLG3", "InvokeDialogue03", 420), LogPath).Short(failure);
    // The help context is appended in parentheses inside the quoted message, and this form prints
    // no addresses.
    EXPECT_EQ(text, "<DLG3; InvokeDialogue03; line 420>\tException: \"List index out of bounds (5) (17)\"\t" + Closing);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(FailureReportTest, CallbackFormGuardsOnlyTheValuesReadAtRunTime)
{
    // The only number here is 3 at 0x5000; ItemList reads offset 4, which is unmapped.
    memory.Map(0x5000, std::vector<uint8_t>{3, 0, 0, 0}, false);
    // A tab separates the head from the exception line, then the caption with the callback address
    // and one " name=value" per argument. Constants are printed as given and never read.
    const auto text =
        FailureReport(memory, core::ErrorHead("SetupDlg", "TSetupDialogue::Button1MouseUp", 1207), LogPath)
            .Callback({"Integer divide by zero", 0x00405060, 0, 0}, "DlgSetup.Listener(Type,Page,ItemList,Item)=",
                      0x00402000,
                      {ReportValue::Constant("Type", 0), ReportValue::Field("Page", ReportKind::Number, 0x5000, 0),
                       ReportValue::Field("ItemList", ReportKind::Number, 0x5000, 4),
                       ReportValue::Constant("Item", -1)});
    EXPECT_EQ(text, "<SetupDlg; TSetupDialogue::Button1MouseUp; line 1207>\tException: \"Integer divide by zero\", "
                    "ExceptAddr: 00405060, ErrorAddr: 00000000\r\n"
                    "DlgSetup.Listener(Type,Page,ItemList,Item)=00402000,\r\n Type=0,\r\n Page=3,\r\n"
                    " ItemList=ERROR!,\r\n Item=-1\r\n" +
                        Closing);
}

TEST(CaughtFailure, TakesMessageAddressAndHelpContextOfTheCaughtException)
{
    // Current is called inside catch(...), where the exception is still being handled; a thrower
    // that does not throw yields a default CaughtFailure.
    const auto caught = [](auto thrower) {
        try {
            thrower();
        } catch (...) {
            return CaughtFailure::Current();
        }
        return CaughtFailure{};
    };
    // The arguments are class name, message, exception address and help context; Current takes the
    // last three.
    const auto library = caught([] { throw core::Exception("EConvertError", "bad number", 0x1234, 9); });
    EXPECT_EQ(library.message, "bad number");
    EXPECT_EQ(library.exceptAddress, 0x1234u);
    EXPECT_EQ(library.helpContext, 9);
    // A standard exception gives its what() text and no address.
    const auto standard = caught([] { throw std::runtime_error("out of range"); });
    EXPECT_EQ(standard.message, "out of range");
    EXPECT_EQ(standard.exceptAddress, 0u);
    EXPECT_EQ(caught([] { throw 5; }).message, "Unknown exception");
}

}
