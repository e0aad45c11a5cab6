#pragma once
// The benchmarks' large setup record.
namespace e2e {
class SetupTree;
}

namespace bench {

// Eight pages of four lists of that many rows, states 0 to 3 mixed, 20-character names.
void FillSetupBenchRecord(e2e::SetupTree& tree, int rows);

}
