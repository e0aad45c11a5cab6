// Opening and closing the question dialog (with a picture, a clip and choices) and the file chooser
// (over a folder) many times gives back every window, GDI object and handle they took.
#include <gtest/gtest.h>

#include "DialogHarness.h"
#include "HostLibrary.h"
#include "ObjectCounts.h"
#include "QuestionRecords.h"
#include "fixtures/AviWriter.h"

namespace {

TEST(Reliability, ThousandCallsOfTheQuestionDialogAndTheFileChooserGiveBackEveryObject)
{
    e2e::HostWindow host;
    e2e::TestSkin skin;
    // Nothing logged: the calls are not slowed down by the log's trimming.
    e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    e2e::WriteBmpFile(skin.File("picture.bmp"), 40, 30, [](int x, int y) { return RGB(x * 6, y * 8, 90); });
    const std::string picture = skin.File("picture.bmp");
    const fixtures::Bytes clipBytes = fixtures::AviFile({40, 30, 10, {0x3060A0, 0xA06030}, 1});
    e2e::WriteWholeFile(skin.File("clip.avi"), std::string(clipBytes.begin(), clipBytes.end()));
    const std::string clip = skin.File("clip.avi");
    e2e::QuestionRecord question = e2e::QuestionRecord("A question?")
                                       .Answer("Answer:")
                                       .Choices("Choices:", {"One", "Two"})
                                       .Pictures({picture.c_str(), clip.c_str()});
    char buffer[261] = "a.txt";
    ChooseFile chooseFile = e2e::FileChooserRecord(skin.Path(), "Pictures|*.bmp|All|*.*", buffer, 260, 0x38);
    const HWND parent = host.Handle();
    const auto callEach = [&] {
        HOST_EXPORT(_InvokeDialogue051)(parent, &question.sphinx, skin.Path(), 0);
        HOST_EXPORT(_InvokeDialogue11)(parent, &chooseFile, skin.Path(), 0);
    };
    // With the flag set, each call builds and shows its dialog, runs one pass and closes it.
    e2e::TerminateFlag() = 1;
    // The system's combo boxes and clip players make a few objects once more on their second use.
    callEach();
    e2e::ExpectEveryObjectGivenBack(callEach);
    e2e::TerminateFlag() = 0;
}

}
