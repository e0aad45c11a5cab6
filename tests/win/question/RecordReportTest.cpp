// The failure reports of the question dialog and the file chooser, byte for byte, built from real
// records of this process with fixed memory figures.
#include <gtest/gtest.h>

#include <string>

#include "core/ErrorHead.h"
#include "core/FailureReport.h"
#include "dialogs/frame/DialogFrame.h"
#include "dialogs/question/TDialogue05.h"
#include "dialogs/question/TDialogue11.h"
#include "foundation/ProcessHostMemory.h"

namespace {

// Every expected report ends with this tail: the closing brace of the dump, then a line naming the
// same log file that Report passes to FailureReport.
const std::string Closing = "}\r\nSEND THIS MESSAGE OR FILE \"C:\\Game\\VudoVez1.dll_Errors.log\" (ZIPPED) TO "
                            "vudovez1-bugs@users.noreply.invalid";

// Everything apart from unit, function, line, playsnd and dump is fixed here: memory figures 1 to
// 10, failure "Boom" at 0x00401000 with error address 0, parent window 0x1234 and resource folder
// C:\Skin. Two reports therefore differ only in those arguments.
std::string Report(const char* unit, const char* function, int line, const core::RecordDump& dump, uint8_t playsnd)
{
    const foundation::ProcessHostMemory memory;
    const core::MemoryStatus status{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const core::CaughtFailure failure{"Boom", 0x00401000, 0, 0};
    return core::FailureReport(memory, core::ErrorHead(unit, function, line), "C:\\Game\\VudoVez1.dll_Errors.log")
        .Full(status, failure, 0x1234, dialogs::SkinArguments("C:\\Skin", playsnd), dump);
}

// The expected text up to and including "Playsnd: "; each test appends the playsnd value and the
// dump. Addresses appear as eight upper-case hex digits, so 0x1234 shows as 00001234.
std::string Head(const char* unit, const char* function, int line)
{
    return std::string("<") + unit + "; " + function + "; line " + std::to_string(line) +
           ">\r\nCurrent status of the memory: TotalAddrSpace = 1, TotalUncommitted = 2, TotalCommitted = 3, "
           "TotalAllocated = 4, TotalFree = 5, FreeSmall = 6, FreeBig = 7, Unused = 8, Overhead = 9, "
           "HeapErrorCode = 10\r\nException: \"Boom\", ExceptAddr: 00401000, ErrorAddr: 00000000,\r\n"
           "ParentWindow: 00001234,\r\nResDir: \"C:\\Skin\",\r\nPlaysnd: ";
}

TEST(RecordReport, QuestionDialogDumpsTwentyTwoFieldsUnderTheirOwnLabels)
{
    Sphinx sphinx{};
    // The quotes and CRLF inside the text appear unescaped in the expected dump.
    sphinx.Text1 = "Who \"goes\"\r\nthere?";  // written as it stands
    sphinx.Text4 = "";
    sphinx.SelItm = -3;
    sphinx.Pic3Path = "p3";
    // A pointer to address 16 cannot be read; the expected text shows ERROR! in place of a quoted
    // string for such a field.
    sphinx.Chk2Text = reinterpret_cast<const char*>(16);
    sphinx.Chk4Hint = "h4";
    // Both ShowCancel and playsnd are printed as signed bytes: 128 shows as -128, and the playsnd
    // 255 below shows as "-1,".
    sphinx.ShowCancel = 128;
    EXPECT_EQ(Report("DLG5", "InvokeDialogue051", 371, dialogs::SphinxDump(&sphinx), 255),
              Head("DLG5", "InvokeDialogue051", 371) +
                  "-1,\r\nSphinx:\r\n{Text1=\"Who \"goes\"\r\nthere?\",\r\nText2=\"\",\r\nText3=\"\",\r\nText4=\"\","
                  "\r\n SelItm=-3,\r\nPic1Path=\"\",\r\nPic2Path=\"\",\r\nPic3Path=\"p3\",\r\nPic4Path=\"\",\r\n"
                  "Pic1Hint=\"\",\r\nPic2Hint=\"\",\r\nPic3Hint=\"\",\r\nPic4Hint=\"\",\r\nChk1Text=\"\",\r\n"
                  "Ch2kText=ERROR!,\r\nChk3Text=\"\",\r\nChk4Text=\"\",\r\nChk1Hint=\"\",\r\nChk2Hint=\"\",\r\n"
                  "Chk3Hint=\"\",\r\nChk4Hint=\"h4\",\r\n ShowCancel=-128" +
                  Closing);
}

TEST(RecordReport, FileChooserDumpsTenFieldsAndTheBufferWithinItsLength)
{
    // The expected Buf is "abcde": Buflen + 1 characters (4 + 1 = 5), taken without needing a NUL
    // in the buffer.
    char buffer[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};  // no NUL
    ChooseFile record{};
    record.Caption = "Load";
    record.Description = reinterpret_cast<const char*>(16);
    record.Directory = "C:\\Games";
    record.FileMask = "All|*.*";
    record.Buf = buffer;
    record.Buflen = 4;
    // Printed in decimal: 0x30 shows as 48.
    record.FileTypes = 0x30;
    record.ShowCancel = 0;
    record.FileEditEnabled = 1;
    record.Flag1 = -1;
    // Unlike the question dialog's dump, these fields are separated by CRLF and a space, with no
    // commas.
    EXPECT_EQ(Report("DLG11", "InvokeDialogue11", 389, dialogs::ChooseFileDump(&record), 1),
              Head("DLG11", "InvokeDialogue11", 389) +
                  "1,\r\nChooseFile:\r\n{Caption=\"Load\"\r\n Description=ERROR!\r\n Directory=\"C:\\Games\"\r\n "
                  "FileMask=\"All|*.*\"\r\n Buf=\"abcde\"\r\n Buflen=4\r\n FileTypes=48\r\n ShowCancel=0\r\n "
                  "FileEditEnabled=1\r\n Flag1=-1" +
                  Closing);
    // An unreadable record: the ten labels, each with ERROR!.
    const std::string unreadable =
        Report("DLG11", "InvokeDialogue11", 389, dialogs::ChooseFileDump(reinterpret_cast<ChooseFile*>(16)), 0);
    // Only the field block is checked, since the head and tail are the same as above.
    EXPECT_NE(unreadable.find("{Caption=ERROR!\r\n Description=ERROR!\r\n Directory=ERROR!\r\n FileMask=ERROR!\r\n "
                              "Buf=ERROR!\r\n Buflen=ERROR!\r\n FileTypes=ERROR!\r\n ShowCancel=ERROR!\r\n "
                              "FileEditEnabled=ERROR!\r\n Flag1=ERROR!}"),
              std::string::npos)
        << unreadable;
}

}
