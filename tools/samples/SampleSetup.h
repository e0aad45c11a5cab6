#pragma once
// The preview's setup record: eight page slots with check-box and radio lists, rows in every state,
// hints and pop-up texts, one page disabled and one missing, and a Listener that closes the dialog
// on the first button and lays it out again on every other click.
#include "VudoVez1.h"

namespace preview {

// The tree lives as long as the program. introPanel sets Flags bit 0.
DlgSetup* SampleSetup(bool introPanel);

}
