// The setup dialog's layout pass.
#include "dialogs/setup/TSetupDialogue.h"

namespace dialogs {

void TSetupDialogue::DlgDesign(uintptr_t) {}

void TSetupDialogue::PageLabelClick(int32_t) {}

}
