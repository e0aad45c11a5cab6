/*
 * Prints the setup dialog's record tree for a failure report as labelled rows, reading every value
 * from host memory while the text is built. DumpWriter appends to one string in a fixed order: the
 * root's texts, the eight pages with their four lists and items, then the root's listener, button
 * states, hints and flags. Each row's value is read by a lambda under its own guard, so one
 * unreadable value prints ERROR! and the rest still print. Only a failing item count escapes, to
 * the page guard.
 */
#include "core/SetupRecordDump.h"

#include <functional>

#include "core/Exception.h"
#include "core/ReportValue.h"

namespace core {

// This table is indexed by list slot, the same index that PageList takes, so slot 1 is LB, not RT.
const char* const SetupListTokens[SetupListCount] = {"LT", "LB", "RT", "RB"};

namespace {

// The dump's writer: labels are appended as they stand, values whole or not at all.
class DumpWriter {
public:
    DumpWriter(const HostMemory& memory, uintptr_t root, const SetupRecordLayout& layout)
        : memory_(memory), root_(root), layout_(layout)
    {
    }

    std::string Write()
    {
        text_ = ",\r\nDlgSetup:\r\n{Name=";
        // The first value follows "{Name=" directly, so it is written with Value rather than Row,
        // and no separator goes before it.
        Value([&] { return Text(RootField(layout_.Name())); });
        Row(" Hint=", [&] { return Text(RootField(layout_.Hint())); });
        Row(" PopUp=", [&] { return Text(RootField(layout_.PopUp())); });
        Row(" Intro=", [&] { return Text(RootField(layout_.Intro())); });
        Pages();
        Row(" Listener(Type,Page,ItemList,Item)=", [&] { return HexAddress(RootField(layout_.Listener())); });
        for (int k = 0; k < SetupButtonCount; ++k)
            Row(" ButtonsStates[" + std::to_string(k) + "]=", [&, k] {
                // ButtonsStates is a pointer to an array of 4-byte values; entry k lies k * 4
                // bytes past it.
                return Number(memory_.ReadInt32(RootField(layout_.ButtonsStates()), intptr_t(k) * 4));
            });
        Row(" NextButtonHint=", [&] { return Text(RootField(layout_.NextButtonHint())); });
        Row(" BackButtonHint=", [&] { return Text(RootField(layout_.BackButtonHint())); });
        // Flags is read from the root record itself, not through a pointer.
        Row(" Flags=", [&] { return Number(memory_.ReadInt32(root_, layout_.Flags())); });
        return text_ + "}";
    }

private:
    using Reader = std::function<std::string()>;

    void Pages()
    {
        int i = 0;
        try {
            // i outlives the loop so that the catch can name the page whose count could not be
            // read; the pages after it are not dumped.
            for (; i < SetupPageCount; ++i)
                Page(i);
        } catch (...) {
            // The rows already printed for page i stay in the text; the dump then goes on with
            // Listener.
            text_ += "DlgSetup.Pages[" + std::to_string(i) + "]=ERROR!";
        }
    }

    void Page(int i)
    {
        // The leading blank is part of every row label of the page.
        const std::string label = " DlgSetup.Pages[" + std::to_string(i) + "].";
        Row(label + "Name=", [&] { return Text(PageField(i, layout_.PageName())); });
        Row(label + "Hint=", [&] { return Text(PageField(i, layout_.PageHint())); });
        Row(label + "PopUp=", [&] { return Text(PageField(i, layout_.PagePopUp())); });
        // The slots run in record order, so the lists print as LT, LB, RT, RB.
        for (int slot = 0; slot < SetupListCount; ++slot)
            List(i, slot, label + "ItemList" + SetupListTokens[slot]);
        // Enabled is a single byte printed as a signed number, so a byte of 255 prints -1.
        Row(label + "Enabled=", [&] { return Number(int8_t(memory_.Read8(PagePointer(i), layout_.PageEnabled()))); });
    }

    void List(int i, int slot, const std::string& label)
    {
        Row(label + ".Name=", [&] { return Text(ListField(i, slot, layout_.ListName())); });
        Row(label + ".Hint=", [&] { return Text(ListField(i, slot, layout_.ListHint())); });
        Row(label + ".PopUp=", [&] { return Text(ListField(i, slot, layout_.ListPopUp())); });
        // The count is read outside the value guards: an unreadable list ends the page dump.
        int32_t j = 0;
        // The loop tests both the cap and the count on every pass, and it reads the count afresh
        // from the root each time.
        for (; j < SetupDumpItemCap && j < Count(i, slot); ++j) {
            const std::string index = std::to_string(j) + "]=";
            // ItemState is an array of 4-byte values: item j lies at j * 4.
            Row(label + ".ItemState[" + index, [&] { return Number(memory_.ReadInt32(ListField(i, slot, layout_.ItemState()), intptr_t(j) * 4)); });
            Row(label + ".ItemName[" + index, [&] { return Text(Element(i, slot, layout_.ItemName(), j)); });
            Row(label + ".ItemHint[" + index, [&] { return Text(Element(i, slot, layout_.ItemHint(), j)); });
            Row(label + ".ItemPopUp[" + index, [&] { return Text(Element(i, slot, layout_.ItemPopUp(), j)); });
        }
        // The note is added only when the cap, not the count, ended the loop: 300 items print
        // items 0 to 255, then ",\r\n" + label + ": items from 256 on not dumped".
        if (j == SetupDumpItemCap && j < Count(i, slot))
            text_ += ListCutNote(label, SetupDumpItemCap);
        // Type and ItemCount come after the items; ItemCount is read again here, this time under
        // its own guard.
        Row(label + ".Type=", [&] { return Number(memory_.ReadInt32(ListPointer(i, slot), layout_.ListType())); });
        Row(label + ".ItemCount=", [&] { return Number(Count(i, slot)); });
    }

    void Row(const std::string& label, const Reader& read)
    {
        // Each row starts on a new line. Its label stays in the text even when its value then
        // fails.
        text_ += ",\r\n" + label;
        Value(read);
    }

    void Value(const Reader& read)
    {
        try {
            // read() returns the whole value before anything is appended, so a failure leaves only
            // ERROR! and no part of a value.
            text_ += read();
        } catch (...) {
            text_ += "ERROR!";
        }
    }

    // Every value walks its way from the root again.
    uintptr_t RootField(intptr_t offset) const { return memory_.ReadPointer(root_, offset); }
    // With 4-byte pointers, Pages[2] is the pointer at root + 24, since Page(2) is Ptr(6).
    uintptr_t PagePointer(int i) const { return RootField(layout_.Page(i)); }
    uintptr_t PageField(int i, intptr_t offset) const { return memory_.ReadPointer(PagePointer(i), offset); }
    uintptr_t ListPointer(int i, int slot) const { return PageField(i, layout_.PageList(slot)); }
    uintptr_t ListField(int i, int slot, intptr_t offset) const
    {
        return memory_.ReadPointer(ListPointer(i, slot), offset);
    }
    uintptr_t Element(int i, int slot, intptr_t array, int32_t j) const
    {
        // Element j of a pointer array lies j pointer sizes past its start: j = 3 with 4-byte
        // pointers is read at start + 12.
        return memory_.ReadPointer(ListField(i, slot, array), intptr_t(j) * intptr_t(layout_.pointerSize));
    }
    int32_t Count(int i, int slot) const { return memory_.ReadInt32(ListPointer(i, slot), layout_.ItemCount()); }

    // The text read is wrapped in double quotes.
    std::string Text(uintptr_t text) const { return '"' + memory_.ReadTextOrEmpty(text) + '"'; }
    static std::string Number(int32_t value) { return std::to_string(value); }

    const HostMemory& memory_;
    uintptr_t root_;
    const SetupRecordLayout& layout_;
    std::string text_;
};

}

std::string SetupRecordDump(const HostMemory& memory, uintptr_t root, const SetupRecordLayout& layout)
{
    // Each call makes a fresh writer, so each dump starts from an empty text.
    return DumpWriter(memory, root, layout).Write();
}

}
