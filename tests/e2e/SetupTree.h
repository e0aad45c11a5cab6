#pragma once
// A setup record tree held by the test as a host holds it: records, arrays and texts that stay put
// while the dialog runs.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "VudoVez1.h"

namespace e2e {

struct SetupItem {
    SetupItem(std::string name, int32_t state = 0, std::string hint = {}, const char* popUp = nullptr)
        : name(std::move(name)), state(state), hint(std::move(hint)), popUp(popUp)
    {
    }
    std::string name;
    int32_t state;
    std::string hint;
    const char* popUp;
};

class SetupTree {
public:
    SetupTree();
    SetupTree(const SetupTree&) = delete;
    SetupTree& operator=(const SetupTree&) = delete;

    DlgSetup* Record() { return &root_; }
    DlgSetup& Root() { return root_; }
    int32_t* Buttons() { return buttons_; }

    // Page n (1..8), built with four lists of Type 0 unless lists are added.
    DlgSetupPage& AddPage(int n, const std::string& name, uint8_t enabled = 1);
    // A list at record slot (0 LT, 1 LB, 2 RT, 3 RB) of page n.
    DlgSetupItemList& AddList(int n, int slot, const std::string& name, int32_t type, const std::vector<SetupItem>& items);

    const char* Text(const std::string& text) { return texts_.emplace_back(text).c_str(); }

private:
    DlgSetup root_{};
    int32_t buttons_[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::deque<std::string> texts_;
    std::deque<DlgSetupPage> pages_;
    std::deque<DlgSetupItemList> lists_;
    std::deque<std::vector<int32_t>> states_;
    std::deque<std::vector<const char*>> arrays_;
};

// The bytes of the tree's records and arrays as they stand, for a comparison before and after.
std::string Bytes(const DlgSetup& root);

}
