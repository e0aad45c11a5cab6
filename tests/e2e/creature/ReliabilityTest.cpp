// Opening and closing the recruit dialog and the creature information window many times gives back
// every window, GDI object and handle they took.
#include <gtest/gtest.h>

#include "DialogHarness.h"
#include "HostLibrary.h"
#include "ObjectCounts.h"

namespace {

TEST(Reliability, ThousandCallsOfEachCreatureDialogGiveBackEveryObject)
{
    e2e::HostWindow host;
    e2e::TestSkin skin;
    // Nothing logged: the calls are not slowed down by the log's trimming.
    e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    CreatureRecruitRecord recruit{};
    recruit.Title = "Recruit";
    recruit.Available = 5;
    recruit.Cost[0] = 2;
    recruit.Owned[0] = 7;
    const char* const creatureRows[16] = {"Level", "Attack"};
    MonsterInfo creature{};
    creature.Caption = "Griffin";
    creature.TxtProperties = creatureRows;
    creature.IcoProperties = creatureRows;
    creature.HintProperties = creatureRows;
    creature.RowCaptions = creatureRows;
    creature.RowCaptionHints = creatureRows;
    creature.Rows = creatureRows;
    creature.RowHints = creatureRows;
    creature.IcoPropertiesCount = 0;
    creature.ArtIcon = "NONE";
    const HWND parent = host.Handle();
    // With the flag set, each call builds and shows its window, runs one pass and closes it.
    e2e::TerminateFlag() = 1;
    e2e::ExpectEveryObjectGivenBack([&] {
        HOST_EXPORT(_InvokeDialogue03)(parent, &recruit, skin.Path(), 0);
        HOST_EXPORT(_InvokeDialogue15)(parent, &creature, skin.Path(), 0);
    });
    e2e::TerminateFlag() = 0;
}

}
