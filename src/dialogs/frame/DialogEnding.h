#pragma once

namespace ui {
class Container;
}

namespace dialogs {

// The end of a dialog by one of its buttons (OK, Cancel). Their releases let queued messages run
// before they act, so a second one (an Esc queued behind Enter) would run inside the first. The
// first release to claim the end is the only one that acts: one click, one result, its own
// write-back or none; from then on nothing else in the dialog acts either.
class DialogEnding {
public:
    // True for the first claim only; a release that gets false does nothing at all.
    bool Claim()
    {
        if (claimed_)
            return false;
        claimed_ = true;
        return true;
    }
    bool Claimed() const { return claimed_; }

    // Once the end is claimed, presses, releases and clicks on the controls under root (as they are
    // wired now) do nothing; mouse movement still runs. The controls must not outlive this object.
    void Guard(ui::Container& root);

private:
    bool claimed_ = false;
};

}
