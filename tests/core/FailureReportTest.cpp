#include "core/FailureReport.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/ErrorHead.h"
#include "core/Exception.h"
#include "core/HostMemoryMap.h"

namespace {

using core::CaughtFailure;
using core::FailureReport;
using core::HostMemoryMap;
using core::ReportKind;
using core::ReportValue;

const std::string LogPath = "C:\\Game\\VudoVez1.dll_Errors.log";
const std::string Closing =
    "SEND THIS MESSAGE OR FILE \"C:\\Game\\VudoVez1.dll_Errors.log\" (ZIPPED) TO vudovez1-bugs@users.noreply.invalid";
const std::string Figures =
    "Current status of the memory: TotalAddrSpace = 1048576, TotalUncommitted = 524288, TotalCommitted = 524288, "
    "TotalAllocated = 300000, TotalFree = 224288, FreeSmall = 1024, FreeBig = 223264, Unused = 100, Overhead = 4096, "
    "HeapErrorCode = -1";

core::MemoryStatus FixedStatus()
{
    return {1048576, 524288, 524288, 300000, 224288, 1024, 223264, 100, 4096, -1};
}

CaughtFailure LayoutFailure()
{
    return {"Access violation at address 0040A1B2. Read of address 00000010", 0x0040A1B2, 0, 0};
}

std::vector<uint8_t> Le(uintptr_t value)
{
    std::vector<uint8_t> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

class FailureReportTest : public testing::Test {
protected:
    FailureReportTest()
    {
        memory.Map(0x1000, std::string_view("Hello\0", 6), false);
        memory.Map(0x2000, std::string_view("C:\\Skin\0", 8), false);
    }

    FailureReport Dlg1(int line, const char* function) const
    {
        return FailureReport(memory, core::ErrorHead("DLG1", function, line), LogPath);
    }

    HostMemoryMap memory;
};

TEST_F(FailureReportTest, FullFormOfATextBox)
{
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
    const std::string values =
        ",\r\nParentWindow: 0000002A,\r\nMessage: ERROR!,\r\nPicture: \"\",\r\nResDir: \"C:\\Skin\",\r\nPlaysnd: -1\r\n";
    EXPECT_NE(text.find(values + Closing), std::string::npos) << text;
}

TEST_F(FailureReportTest, RecordDumpReadsEveryFieldUnderItsOwnGuard)
{
    // A record: a number, a text pointer, a bad text pointer, a byte; then an array of three
    // numbers of which the last lies outside readable memory.
    std::vector<uint8_t> record;
    for (uint8_t b : {0xFE, 0xFF, 0xFF, 0xFF})
        record.push_back(b);
    for (uintptr_t pointer : {uintptr_t(0x1000), uintptr_t(0x9990)})
        for (uint8_t b : Le(pointer))
            record.push_back(b);
    record.push_back(200);
    memory.Map(0x3000, record, false);
    memory.Map(0x4000, std::vector<uint8_t>{7, 0, 0, 0, 8, 0, 0, 0}, false);

    const intptr_t p = sizeof(uintptr_t);
    const core::RecordField table[] = {
        {"Rec.Count", ReportKind::Number, 0},
        {"Rec.Caption", ReportKind::Text, 4},
        {"Rec.Hint", ReportKind::Text, 4 + p},
        {"Rec.Flag", ReportKind::ByteSwitch, 4 + 2 * p},
        {"Rec.Next", ReportKind::Address, 4},
    };
    core::RecordDump dump{"Rec", core::RecordFields(table, 0x3000)};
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
    const auto pointers = [](std::initializer_list<uintptr_t> list) {
        std::vector<uint8_t> bytes;
        for (uintptr_t pointer : list)
            for (uint8_t b : Le(pointer))
                bytes.push_back(b);
        return bytes;
    };
    memory.Map(0x6000, pointers({0x1000, 0x2000, 0}), false);
    memory.Map(0x7000, pointers({0x9990, 0x1000, 0}), false);
    memory.Map(0x8000, pointers({0x1000, 0x1000}), false);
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

TEST_F(FailureReportTest, FixedLengthTextArraysAreReadThroughTheirFieldElementByElement)
{
    const auto pointers = [](std::initializer_list<uintptr_t> list) {
        std::vector<uint8_t> bytes;
        for (uintptr_t pointer : list)
            for (uint8_t b : Le(pointer))
                bytes.push_back(b);
        return bytes;
    };
    // Records whose field points at: an array with a null, a bad and a good text; an array that
    // runs into unreadable memory after two elements; nothing; and a record that is unreadable.
    memory.Map(0x6000, pointers({0x1000, 0, 0x9990, 0x2000}), false);
    memory.Map(0x7000, pointers({0x2000, 0x1000}), false);
    memory.Map(0x3000, pointers({0, 0x6000}), false);
    memory.Map(0x3100, pointers({0, 0x7000}), false);
    memory.Map(0x3200, pointers({0, 0}), false);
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
        const core::RecordDump dump{"Info", core::TextArrayFields("Rows", c.record, field, 4)};
        const auto text = FailureReport(memory, core::ErrorHead("DLG15", "InvokeDialogue15", 1412), LogPath)
                              .Full(FixedStatus(), LayoutFailure(), 1, {}, dump);
        EXPECT_NE(text.find(",\r\nInfo:\r\n" + c.values + "\r\n" + Closing), std::string::npos) << text;
    }
}

TEST_F(FailureReportTest, ShortFormSeparatesItsPiecesWithTabsOnly)
{
    const CaughtFailure failure{"List index out of bounds (5)", 0x401000, 0x402000, 17};
    const auto text = FailureReport(memory, core::ErrorHead("DLG3", "InvokeDialogue03", 420), LogPath).Short(failure);
    EXPECT_EQ(text, "<DLG3; InvokeDialogue03; line 420>\tException: \"List index out of bounds (5) (17)\"\t" + Closing);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(FailureReportTest, CallbackFormGuardsOnlyTheValuesReadAtRunTime)
{
    memory.Map(0x5000, std::vector<uint8_t>{3, 0, 0, 0}, false);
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
    const auto caught = [](auto thrower) {
        try {
            thrower();
        } catch (...) {
            return CaughtFailure::Current();
        }
        return CaughtFailure{};
    };
    const auto library = caught([] { throw core::Exception("EConvertError", "bad number", 0x1234, 9); });
    EXPECT_EQ(library.message, "bad number");
    EXPECT_EQ(library.exceptAddress, 0x1234u);
    EXPECT_EQ(library.helpContext, 9);
    const auto standard = caught([] { throw std::runtime_error("out of range"); });
    EXPECT_EQ(standard.message, "out of range");
    EXPECT_EQ(standard.exceptAddress, 0u);
    EXPECT_EQ(caught([] { throw 5; }).message, "Unknown exception");
}

}
