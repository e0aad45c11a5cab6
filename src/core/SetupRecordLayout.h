#pragma once
#include <cstddef>
#include <cstdint>

namespace core {

// Where the fields of the setup dialog's record tree lie, for a host whose pointers are
// pointerSize bytes wide (4 in the product; the native tests and the 64-bit twin use 8). The
// records are packed: every field follows the one before it.
struct SetupRecordLayout {
    size_t pointerSize;

    // DlgSetup
    constexpr intptr_t Name() const { return 0; }
    constexpr intptr_t Hint() const { return Ptr(1); }
    constexpr intptr_t PopUp() const { return Ptr(2); }
    constexpr intptr_t Intro() const { return Ptr(3); }
    constexpr intptr_t Page(int index) const { return Ptr(4 + index); }
    constexpr intptr_t Listener() const { return Ptr(12); }
    constexpr intptr_t ButtonsStates() const { return Ptr(13); }
    constexpr intptr_t NextButtonHint() const { return Ptr(14); }
    constexpr intptr_t BackButtonHint() const { return Ptr(15); }
    constexpr intptr_t Flags() const { return Ptr(16); }
    constexpr size_t RootSize() const { return size_t(Flags()) + 4; }

    // DlgSetupPage; lists in record order: 0 LT, 1 LB, 2 RT, 3 RB
    constexpr intptr_t PageName() const { return 0; }
    constexpr intptr_t PageHint() const { return Ptr(1); }
    constexpr intptr_t PagePopUp() const { return Ptr(2); }
    constexpr intptr_t PageList(int slot) const { return Ptr(3 + slot); }
    constexpr intptr_t PageEnabled() const { return Ptr(7); }
    constexpr size_t PageSize() const { return size_t(PageEnabled()) + 1; }

    // DlgSetupItemList
    constexpr intptr_t ListName() const { return 0; }
    constexpr intptr_t ListHint() const { return Ptr(1); }
    constexpr intptr_t ListPopUp() const { return Ptr(2); }
    constexpr intptr_t ItemState() const { return Ptr(3); }
    constexpr intptr_t ItemName() const { return Ptr(4); }
    constexpr intptr_t ItemHint() const { return Ptr(5); }
    constexpr intptr_t ItemPopUp() const { return Ptr(6); }
    constexpr intptr_t ListType() const { return Ptr(7); }
    constexpr intptr_t ItemCount() const { return Ptr(7) + 4; }
    constexpr size_t ListSize() const { return size_t(ItemCount()) + 4; }

private:
    constexpr intptr_t Ptr(int n) const { return intptr_t(n * pointerSize); }
};

// The layout of the host this build serves.
constexpr SetupRecordLayout HostSetupLayout{sizeof(void*)};

constexpr int SetupPageCount = 8;
constexpr int SetupListCount = 4;
constexpr int SetupButtonCount = 10;
// The record-order tokens of the four lists: LT, LB, RT, RB.
extern const char* const SetupListTokens[SetupListCount];

}
