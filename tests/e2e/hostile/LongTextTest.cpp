// Host texts of a megabyte in every text field of every dialog that draws a host text: each
// dialog shows, and the terminate flag ends it at once, as with a text of ordinary length.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "DialogHarness.h"
#include "HostLibrary.h"
#include "HostileCall.h"
#include "SetupTree.h"
#include "fixtures/NegotiationHostRecord.h"

namespace {

using namespace e2e;

// Every dialog export gets the same long text (one megabyte), writable where the host's record
// wants a buffer.
struct Call {
    // Shown in SCOPED_TRACE and at the start of the printed timing line.
    const char* name;
    // Builds its host record in locals inside the lambda. Every pointer handed to the export
    // therefore stays valid until the export returns, because the export runs within the lambda.
    std::function<void(HWND host, const char* skin, const std::string& text)> open;
};

// Every entry points into the one text buffer, so many entries cost no copies. With nullEnded, one
// null pointer follows them; for example, Repeated(text, 3, true) yields four pointers. The vector
// must outlive the call, since exports receive its data().
std::vector<const char*> Repeated(const std::string& text, size_t count, bool nullEnded = false)
{
    std::vector<const char*> texts(count, text.c_str());
    if (nullEnded)
        texts.push_back(nullptr);
    return texts;
}

// Walked in order by the test. Each entry puts the megabyte text in the fields its name lists and
// puts "NONE" or small numbers elsewhere.
const Call Calls[] = {
    {"_InvokeDialogue01 Message",
     [](HWND host, const char* skin, const std::string& text) {
         HOST_EXPORT(_InvokeDialogue01)(host, text.c_str(), skin, 0);
     }},
    {"_InvokeDialogue01a Message",
     [](HWND host, const char* skin, const std::string& text) {
         // Only the message is long; the second text stays the short "NONE".
         HOST_EXPORT(_InvokeDialogue01a)(host, text.c_str(), "NONE", skin, 0);
     }},
    {"_InvokeDialogue01b Message",
     [](HWND host, const char* skin, const std::string& text) {
         // Gives the export a writable int for its out parameter; the test does not check the
         // value.
         int32_t result = 0;
         HOST_EXPORT(_InvokeDialogue01b)(host, text.c_str(), "NONE", &result, skin, 0);
     }},
    {"_InvokeVORNMessageBox strings",
     [](HWND host, const char* skin, const std::string& text) {
         // Three long texts, then a null end.
         const auto strings = Repeated(text, 3, true);
         HOST_EXPORT(_InvokeVORNMessageBox)(host, strings.data(), skin, 0);
     }},
    {"_InvokeDialogue03 Title CreatureName LowerText SideText",
     [](HWND host, const char* skin, const std::string& text) {
         CreatureRecruitRecord record{};
         // Chained assignment makes all four fields point at the same megabyte buffer.
         record.Title = record.CreatureName = record.LowerText = record.SideText = text.c_str();
         record.Available = 5;
         record.Cost[0] = 2;
         record.Owned[0] = 7;
         HOST_EXPORT(_InvokeDialogue03)(host, &record, skin, 0);
     }},
    {"_InvokeDialogue04 Phrases",
     [](HWND host, const char* skin, const std::string& text) {
         // The fixture supplies the rest of a working record; only Phrases is replaced below.
         fixtures::NegotiationHostRecord negotiation;
         // Nine topics of ten lines each, so 90 pointers reach the same text. lines and topics are
         // locals here so that the char** and char*** stay valid through the call.
         std::array<std::vector<char*>, 9> lines;
         std::array<char**, 9> topics{};
         for (size_t t = 0; t < lines.size(); ++t) {
             // const_cast only because the record's type wants char*; every line is the shared
             // string's own buffer.
             lines[t].assign(10, const_cast<char*>(text.c_str()));
             topics[t] = lines[t].data();
         }
         negotiation.record.Phrases = topics.data();
         HOST_EXPORT(_InvokeDialogue04)(host, &negotiation.record, skin, 0);
     }},
    {"_InvokeDialogue051 every text",
     [](HWND host, const char* skin, const std::string& text) {
         // Value-initialised, so any field not set below is zero or null.
         Sphinx record{};
         const char* t = text.c_str();
         record.Text1 = record.Text2 = record.Text3 = t;
         record.Pic1Hint = record.Pic2Hint = record.Pic3Hint = record.Pic4Hint = t;
         record.Chk1Text = record.Chk2Text = record.Chk3Text = record.Chk4Text = t;
         record.Chk1Hint = record.Chk2Hint = record.Chk3Hint = record.Chk4Hint = t;
         record.ShowCancel = 1;
         HOST_EXPORT(_InvokeDialogue051)(host, &record, skin, 0);
     }},
    {"_InvokeDialogue06 Text1 Text2",
     [](HWND host, const char* skin, const std::string& text) {
         // The picture list is null-ended like the text list; the same two-text list fills both
         // text positions.
         const char* const pics[] = {"NONE", "NONE", nullptr};
         const auto texts = Repeated(text, 2, true);
         const CurseShow record{pics, texts.data(), texts.data()};
         HOST_EXPORT(_InvokeDialogue06)(host, &record, skin, 0);
     }},
    {"_InvokeDialogue08 Caption Text",
     [](HWND host, const char* skin, const std::string& text) {
         // No null end here: the record carries the count 3 instead.
         const auto texts = Repeated(text, 3);
         // One state per text, the same count as the record's 3.
         int32_t states[3] = {0, 1, 0};
         CheckBoxes record{text.c_str(), 3, texts.data(), states, 0};
         HOST_EXPORT(_InvokeDialogue08)(host, &record, skin, 0);
     }},
    {"_InvokeDialogue09 every text",
     [](HWND host, const char* skin, const std::string& text) {
         // A separate megabyte copy, because Name takes a writable buffer and the export may write
         // into it without touching the text the other fields share.
         std::string name = text;  // written back: the host's buffer
         const char* t = text.c_str();
         DlgNPC record{};
         record.Flags = 15;
         record.Name = name.data();
         record.Portrait = "NONE";
         record.PortraitHint = record.HeroName = record.Description = t;
         record.SpecIcon1 = record.SpecIcon2 = "NONE";
         record.SpecText1 = record.SpecHint1 = record.SpecPopUpText1 = t;
         record.SpecText2 = record.SpecHint2 = record.SpecPopUpText2 = t;
         record.Type = record.TypePopUpText = record.TypeHint = t;
         record.Request = 1;
         // Fills all six slots of every per-slot array with the long text, and the icon fields
         // with "NONE".
         for (int k = 0; k < 6; ++k) {
             record.Bonus[k] = record.BonusHints[k] = record.BonusPopUpTexts[k] = t;
             record.SpecBonus[k] = record.SpecBonusHints[k] = record.SpecBonusPopUpTexts[k] = t;
             record.Next[k] = record.NextActive[k] = record.ArtIcons[k] = "NONE";
             record.NextHints[k] = record.NextPopUpTexts[k] = record.ArtHints[k] = record.ArtPopUpTexts[k] = t;
         }
         HOST_EXPORT(_InvokeDialogue09)(host, &record, skin, 0);
     }},
    {"_InvokeDialogue10 Caption Text",
     [](HWND host, const char* skin, const std::string& text) {
         const auto texts = Repeated(text, 3);
         PopUpRadioButtons record{text.c_str(), 3, texts.data(), 0, -1000, -1000};
         HOST_EXPORT(_InvokeDialogue10)(host, &record, skin, 0);
     }},
    {"_InvokeDialogue11 Caption Description FileMask",
     [](HWND host, const char* skin, const std::string& text) {
         // Two copies of the long text joined by '|' with *.* and *.bmp, so the mask is just over
         // two megabytes.
         const std::string mask = text + "|*.*|" + text + "|*.bmp";
         // Starts with a short name; Buflen of 260 is one less than the array, leaving room for a
         // terminator.
         char buffer[261] = "a.txt";
         ChooseFile record{};
         record.Caption = record.Description = text.c_str();
         record.Directory = skin;
         record.FileMask = mask.c_str();
         record.Buf = buffer;
         record.Buflen = 260;
         record.FileTypes = 0x38;
         record.ShowCancel = 1;
         record.FileEditEnabled = 1;
         HOST_EXPORT(_InvokeDialogue11)(host, &record, skin, 0);
     }},
    {"_InvokeDialogue12 Caption Description",
     [](HWND host, const char* skin, const std::string& text) {
         // Three items, each with a long description and a check value of 0, 1 or 0.
         IconListItem items[3] = {{text.c_str(), "NONE", 0}, {text.c_str(), "NONE", 1}, {text.c_str(), "NONE", 0}};
         IconList record{text.c_str(), items, 3, 0, 1, 0, 0};
         HOST_EXPORT(_InvokeDialogue12)(host, &record, skin, 0);
     }},
    {"_InvokeDialogue14 Caption Name SkillHint Type",
     [](HWND host, const char* skin, const std::string& text) {
         CommanderInfo info{};
         info.Name = info.SkillHint1 = info.SkillHint2 = info.Type = text.c_str();
         info.SkillIcon1 = info.SkillIcon2 = "NONE";
         // A one-entry icon array on this lambda's stack, alive for the whole call.
         const char* const artefacts[1] = {"NONE"};
         info.ArtIcons = artefacts;
         CommanderPanels panels{text.c_str(), 0, 1, 1, 3, &info};
         HOST_EXPORT(_InvokeDialogue14)(host, &panels, skin, 0);
     }},
    {"_InvokeDialogue15 every text",
     [](HWND host, const char* skin, const std::string& text) {
         // One sixteen-entry list serves every property and row array; icons has sixteen null
         // entries.
         const auto texts = Repeated(text, 16);
         const char* const icons[16] = {};
         const char* t = text.c_str();
         MonsterInfo record{};
         record.Caption = record.Info = record.PictureHint = record.ColCaptions = record.ColHint = t;
         record.Picture = record.ArtIcon = "NONE";
         record.TxtProperties = record.HintProperties = texts.data();
         record.IcoProperties = icons;
         record.RowCaptions = record.RowCaptionHints = record.Rows = record.RowHints = texts.data();
         record.ShowSpecButton = 1;
         record.SpecButtonHint = record.ArtHint = t;
         HOST_EXPORT(_InvokeDialogue15)(host, &record, skin, 0);
     }},
    {"_InvokeSetupDialogue every text",
     [](HWND host, const char* skin, const std::string& text) {
         SetupTree setup;
         // The pointer from setup.Text is reused for every root, page and list field below.
         const char* t = setup.Text(text);
         setup.Root().Name = setup.Root().Hint = setup.Root().PopUp = setup.Root().Intro = t;
         setup.Root().NextButtonHint = setup.Root().BackButtonHint = t;
         setup.Root().Flags = 1;
         // Two pages with four lists each; the list kind alternates with the slot, so slot 0 gets
         // 1 and slot 1 gets 2. Each list holds two entries.
         for (int n = 1; n <= 2; ++n) {
             DlgSetupPage& page = setup.AddPage(n, text);
             page.Hint = page.PopUp = t;
             for (int slot = 0; slot < 4; ++slot) {
                 DlgSetupItemList& list =
                     setup.AddList(n, slot, text, 1 + slot % 2, {{text, 0, text, t}, {text, 1, text, t}});
                 list.Hint = list.PopUp = t;
             }
         }
         // The tree assembles the host's record from the root, pages and lists added above.
         HOST_EXPORT(_InvokeSetupDialogue)(host, setup.Record(), skin, 0);
     }},
};

TEST(LongHostTexts, EveryDialogShowsAndEndsByTheFlagWithAMegabyteInEachTextField)
{
    HostWindow host;
    TestSkin skin;
    // Written once before the loop, so every dialog reads the same settings from the skin's ini.
    WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    // 1 << 20 is 1,048,576 bytes, built once and shared by every call.
    const std::string text = LongText(1 << 20);
    for (const Call& call : Calls) {
        SCOPED_TRACE(call.name);
        // The watcher raises the flag as soon as a child of the host window shows, so each dialog
        // should return shortly after it appears.
        const HostileOutcome outcome = RunUntilFlag(host.Handle(), [&] { call.open(host.Handle(), skin.Path(), text); });
        // Printed for every call, not only failing ones, so the timings can be compared with the
        // limit.
        std::printf("%-58s shown after %.2f s, ended %.2f s after the flag\n", call.name, outcome.secondsToShow,
                    outcome.secondsAfterFlag);
        EXPECT_TRUE(outcome.shown);
        EXPECT_LT(outcome.secondsToShow, GenerousSeconds());
        EXPECT_LT(outcome.secondsAfterFlag, GenerousSeconds());
        // gtest evaluates the streamed message only on failure, when reports is non-empty, so
        // front() always has an element; the report is cut to 2000 characters.
        EXPECT_TRUE(outcome.reports.empty()) << outcome.reports.front().substr(0, 2000);
    }
}

}
