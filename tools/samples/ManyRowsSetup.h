#pragma once
// The setup dialog at its largest: eight pages of four lists, states 0 to 3 mixed, 20-character
// names, as a host that fills every list holds it.
#include "VudoVez1.h"

namespace e2e {
class SetupTree;
}

namespace preview {

// Fills tree with eight pages of four lists of that many rows each.
void FillManyRowsSetup(e2e::SetupTree& tree, int rows);

// 8 pages x 4 lists x 40 rows; the tree lives as long as the program.
DlgSetup* ManyRowsSetup();

}
