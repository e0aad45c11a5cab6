// Each choice export opened, answered and closed, and one bad record or skin file ending in its
// report: the checks that also run against the 32-bit product.
#include <gtest/gtest.h>

#include <thread>

#include "ChoiceSkin.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "WindowDriver.h"

namespace {

using namespace e2e;

TEST(Smoke, TownChooserAnswersTheTownClickedAndAFailureAnswersMinusOne)
{
    HostWindow host;
    TestSkin skin;
    AddChoiceFiles(skin);
    // 99 is neither answer, so the checks below see that the call really wrote result.
    int32_t result = 99;
    DriveDialog(host.Handle(), "Vorn: Dialogue02",
                [&] { result = HOST_EXPORT(_InvokeDialogue02)(host.Handle(), skin.Path(), 0); },
                [](HWND dialog) {
                    PostClick(dialog, 205, 92);  // Image3
                    PostKey(dialog, VK_RETURN, true);
                    PostKey(dialog, VK_RETURN, false);
                });
    EXPECT_EQ(result, 2);
    // A file that starts like a bitmap but holds nothing else makes the next call fail.
    WriteWholeFile(skin.File("Chk1.bmp"), "BM damaged");
    const std::string report =
        FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue02)(host.Handle(), skin.Path(), 0); });
    EXPECT_EQ(result, -1);
    // rfind at position 0 checks that the report starts with this head.
    EXPECT_EQ(report.rfind("<DLG2; InvokeDialogue02; line 319>", 0), 0u) << report;
    EXPECT_NE(report.find(",\r\nPlaysnd: 0\r\nSEND THIS MESSAGE"), std::string::npos) << report;
}

TEST(Smoke, IconShowClosesWithEnterAndANullRecordIsReported)
{
    HostWindow host;
    TestSkin skin;
    // Each text array holds a single entry before its closing null.
    const TextArray pics({"NONE"}), text1({"Upper"}), text2({"Lower"});
    const CurseShow record{pics.Get(), text1.Get(), text2.Get()};
    int32_t result = 99;
    DriveDialog(host.Handle(), "Vorn: Dialogue06",
                [&] { result = HOST_EXPORT(_InvokeDialogue06)(host.Handle(), &record, skin.Path(), 0); },
                [](HWND dialog) {
                    PostKey(dialog, VK_RETURN, true);
                    PostKey(dialog, VK_RETURN, false);
                });
    EXPECT_EQ(result, 0);
    result = 99;
    // The call with a null record still answers 0; only its report shows each unreadable field as
    // ERROR!.
    const std::string report =
        FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue06)(host.Handle(), nullptr, skin.Path(), 0); });
    EXPECT_EQ(result, 0);
    EXPECT_NE(report.find(",\r\nCurseShow:\r\n{Pics[0][]: ERROR!Text1[0][]: ERROR!Text2[0][]: ERROR!}\r\nSEND"),
              std::string::npos)
        << report;
}

TEST(Smoke, CheckBoxListWritesAClickAndAnUnreadableTextArrayIsReported)
{
    HostWindow host;
    TestSkin skin;
    AddChoiceFiles(skin);
    const TextArray texts({"First", "Second"});
    int32_t states[] = {0, 1};
    CheckBoxes record{"Choose", 2, texts.Get(), states, 0};
    DriveDialog(host.Handle(), "Vorn: Dialogue08",
                [&] { HOST_EXPORT(_InvokeDialogue08)(host.Handle(), &record, skin.Path(), 0); },
                [](HWND dialog) {
                    PostClick(dialog, 30, 77);  // item 0
                    PostKey(dialog, VK_RETURN, true);
                    PostKey(dialog, VK_RETURN, false);
                });
    // The click turns item 0 from 0 to 1 and leaves item 1's 1 alone.
    EXPECT_EQ(states[0], 1);
    EXPECT_EQ(states[1], 1);
    // An address the dialog cannot read texts from, so each Text entry is reported as ERROR! while
    // Caption, Number and the states are still read.
    record.Text = reinterpret_cast<const char* const*>(16);
    const std::string report =
        FailureReportOf([&] { HOST_EXPORT(_InvokeDialogue08)(host.Handle(), &record, skin.Path(), 0); });
    // The report must begin with this head.
    EXPECT_EQ(report.rfind("<DLG8; InvokeDialogue08; line 359>", 0), 0u) << report;
    EXPECT_NE(report.find(",\r\nCheckBoxes:\r\n{Caption=\"Choose\",\r\n Number=2,\r\n Text[0]=ERROR!,\r\n State[0]=1,"
                          "\r\n Text[1]=ERROR!,\r\n State[1]=1}\r\nSEND"),
              std::string::npos)
        << report;
}

}
