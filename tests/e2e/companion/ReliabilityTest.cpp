// Opening and closing the companion window many times, with every slot filled, gives back every
// window, GDI object and handle it took.
#include <gtest/gtest.h>

#include "CompanionSkin.h"
#include "HostLibrary.h"
#include "ObjectCounts.h"

namespace {

using namespace e2e;

TEST(Reliability, ThousandCompanionWindowsWithAFullRecordGiveBackEveryObject)
{
    HostWindow host;
    companion::CompanionSkin skin;
    // Nothing logged: the calls are not slowed down by the log's trimming.
    skin.SetIni("WriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    companion::Companion c(skin);
    // With the flag set, each call builds and shows its window, runs one pass and closes it.
    TerminateFlag() = 1;
    ExpectEveryObjectGivenBack([&] { HOST_EXPORT(_InvokeDialogue09)(host.Handle(), &c.npc, skin.Path(), 0); });
    TerminateFlag() = 0;
}

}
