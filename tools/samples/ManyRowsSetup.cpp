/*
 * Builds the largest setup tree once and hands out its record: eight pages, each with four lists
 * of the given number of rows.
 */
#include "ManyRowsSetup.h"

#include <string>
#include <vector>

#include "SetupTree.h"

namespace preview {

void FillManyRowsSetup(e2e::SetupTree& tree, int rows)
{
    for (int n = 1; n <= 8; ++n) {
        tree.AddPage(n, "Page " + std::to_string(n));
        for (int slot = 0; slot < 4; ++slot) {
            std::vector<e2e::SetupItem> items;
            for (int j = 0; j < rows; ++j)
                items.emplace_back("Item name number " + std::to_string(100 + j), j % 4);
            tree.AddList(n, slot, "List", 1 + slot % 2, items);
        }
    }
}

DlgSetup* ManyRowsSetup()
{
    static e2e::SetupTree tree;
    // The tree is filled only while its first page is still empty, so later calls reuse it.
    if (!tree.Root().Pages[0])
        FillManyRowsSetup(tree, 40);
    return tree.Record();
}

}
