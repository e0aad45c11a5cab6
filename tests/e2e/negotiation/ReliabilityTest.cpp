// Opening and closing the negotiation board many times gives back every window, GDI object and
// handle it took.
#include <gtest/gtest.h>

#include "DialogHarness.h"
#include "HostLibrary.h"
#include "ObjectCounts.h"
#include "fixtures/NegotiationHostRecord.h"

namespace {

TEST(Reliability, ThousandNegotiationBoardsGiveBackEveryObject)
{
    e2e::HostWindow host;
    e2e::TestSkin skin;
    // Nothing logged: the calls are not slowed down by the log's trimming.
    e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    fixtures::NegotiationHostRecord negotiation;
    const HWND parent = host.Handle();
    // With the flag set, each call builds and shows its board, runs one pass and closes it.
    e2e::TerminateFlag() = 1;
    e2e::ExpectEveryObjectGivenBack([&] { HOST_EXPORT(_InvokeDialogue04)(parent, &negotiation.record, skin.Path(), 0); });
    e2e::TerminateFlag() = 0;
}

}
