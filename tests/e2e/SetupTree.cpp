/*
 * Builds a setup record tree in containers whose elements keep their addresses as more are added.
 * The root, the pages, the lists, the state and text arrays and the strings all point into one
 * another, so the tree must outlive any dialog call that reads it.
 */
#include "SetupTree.h"

#include <cstring>

namespace e2e {

SetupTree::SetupTree()
{
    root_.Name = Text("Setup");
    // Points the root at the tree's own ten button states, which all start at 1.
    root_.ButtonsStates = buttons_;
}

DlgSetupPage& SetupTree::AddPage(int n, const std::string& name, uint8_t enabled)
{
    // Deque elements keep their addresses when more are appended, so the pointers taken here stay
    // valid.
    DlgSetupPage& page = pages_.emplace_back();
    page.Name = Text(name);
    page.Enabled = enabled;
    DlgSetupItemList** slots[4] = {&page.ItemListLT, &page.ItemListLB, &page.ItemListRT, &page.ItemListRB};
    for (DlgSetupItemList** slot : slots)
        *slot = &lists_.emplace_back();
    // n runs from 1 to 8 and maps to indices 0 to 7; adding the same n again replaces the pointer
    // but keeps the old page in pages_.
    root_.Pages[n - 1] = &page;
    return page;
}

DlgSetupItemList& SetupTree::AddList(int n, int slot, const std::string& name, int32_t type,
                                     const std::vector<SetupItem>& items)
{
    // Page n must already have been added, or this dereferences a null page pointer.
    DlgSetupPage& page = *root_.Pages[n - 1];
    DlgSetupItemList* lists[4] = {page.ItemListLT, page.ItemListLB, page.ItemListRT, page.ItemListRB};
    DlgSetupItemList& list = *lists[slot];
    list.Name = Text(name);
    list.Type = type;
    list.ItemCount = int32_t(items.size());
    std::vector<int32_t>& states = states_.emplace_back();
    std::vector<const char*>& names = arrays_.emplace_back();
    std::vector<const char*>& hints = arrays_.emplace_back();
    std::vector<const char*>& popUps = arrays_.emplace_back();
    for (const SetupItem& item : items) {
        states.push_back(item.state);
        names.push_back(Text(item.name));
        hints.push_back(Text(item.hint));
        // An item without a popup keeps a null entry rather than an empty string.
        popUps.push_back(item.popUp ? Text(item.popUp) : nullptr);
    }
    list.ItemState = states.data();
    list.ItemName = names.data();
    list.ItemHint = hints.data();
    list.ItemPopUp = popUps.data();
    return list;
}

// Serialises the root, the ten button states, each present page, its four lists and their state
// arrays. Texts are captured only as pointer values, so the comparison shows changed states and
// fields but not edited string contents.
std::string Bytes(const DlgSetup& root)
{
    std::string bytes(reinterpret_cast<const char*>(&root), sizeof root);
    bytes.append(reinterpret_cast<const char*>(root.ButtonsStates), 10 * sizeof(int32_t));
    for (const DlgSetupPage* page : root.Pages) {
        if (!page)
            continue;
        bytes.append(reinterpret_cast<const char*>(page), sizeof *page);
        for (const DlgSetupItemList* list : {page->ItemListLT, page->ItemListLB, page->ItemListRT, page->ItemListRB}) {
            bytes.append(reinterpret_cast<const char*>(list), sizeof *list);
            // Lists that AddList never filled have no state array, so only the list record itself
            // is added.
            if (list->ItemState)
                bytes.append(reinterpret_cast<const char*>(list->ItemState), size_t(list->ItemCount) * sizeof(int32_t));
        }
    }
    return bytes;
}

}
