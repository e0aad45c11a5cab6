/*
 * Tests SetupRecordDump, which walks a setup record through a HostMemoryMap and prints every
 * field. TreeBuilder lays record trees out in a made-up address space: each call copies bytes into
 * a fresh mapped range at offsets taken from HostSetupLayout and returns the range's address, so
 * records are linked by storing those addresses. Tree builds a full eight-page record, which the
 * damage cases alter before taking its address. One golden test checks the dump inside
 * FailureReport's full text. The damage cases show that unreadable memory prints ERROR! while the
 * dump still reaches its closing brace.
 */
#include "core/SetupRecordDump.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <cstring>

#include "core/ErrorHead.h"
#include "core/FailureReport.h"
#include "core/HostMemoryMap.h"

namespace {

using core::HostMemoryMap;
using core::SetupRecordLayout;

// All offsets and sizes come from this one layout, so the builder writes each field where the dump
// reads it.
constexpr SetupRecordLayout Layout = core::HostSetupLayout;

// Builds a setup record tree in a made-up address space, one range per record, array and text.
class TreeBuilder {
public:
    explicit TreeBuilder(HostMemoryMap& memory) : memory_(memory) {}

    uintptr_t Text(std::string_view text)
    {
        std::string bytes(text);
        // The trailing NUL ends the text for the reader; a text without one runs into the unmapped
        // gap and prints ERROR!, as in TextIntoUnmappedMemoryAndTextRunningIntoIt.
        bytes.push_back('\0');
        return Place(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    uintptr_t Ints(std::vector<int32_t> values)
    {
        // Four bytes per value in host byte order, one slot per int32_t the dump reads.
        std::vector<uint8_t> bytes(values.size() * 4);
        std::memcpy(bytes.data(), values.data(), bytes.size());
        return Place(std::move(bytes));
    }
    uintptr_t Pointers(std::vector<uintptr_t> values)
    {
        std::vector<uint8_t> bytes(values.size() * sizeof(uintptr_t));
        std::memcpy(bytes.data(), values.data(), bytes.size());
        return Place(std::move(bytes));
    }

    // The defaults give a readable list with null texts, type 1 and no items, which the dump
    // prints as empty strings, Type=1 and ItemCount=0.
    struct List {
        uintptr_t name = 0, hint = 0, popUp = 0, state = 0, names = 0, hints = 0, popUps = 0;
        int32_t type = 1, count = 0;
    };
    uintptr_t ItemList(const List& list)
    {
        // The bytes start zero-filled at the layout's size, so any field not set here stays 0.
        std::vector<uint8_t> bytes(Layout.ListSize());
        Put(bytes, Layout.ListName(), list.name);
        Put(bytes, Layout.ListHint(), list.hint);
        Put(bytes, Layout.ListPopUp(), list.popUp);
        Put(bytes, Layout.ItemState(), list.state);
        Put(bytes, Layout.ItemName(), list.names);
        Put(bytes, Layout.ItemHint(), list.hints);
        Put(bytes, Layout.ItemPopUp(), list.popUps);
        Put32(bytes, Layout.ListType(), list.type);
        Put32(bytes, Layout.ItemCount(), list.count);
        return Place(std::move(bytes));
    }
    uintptr_t Page(uintptr_t name, const uintptr_t (&lists)[4], uint8_t enabled = 1)
    {
        std::vector<uint8_t> bytes(Layout.PageSize());
        Put(bytes, Layout.PageName(), name);
        for (int slot = 0; slot < 4; ++slot)
            Put(bytes, Layout.PageList(slot), lists[slot]);
        // The enabled flag is a single byte; the golden test stores 255 and expects Enabled=-1, so
        // the dump reads it as signed.
        bytes[size_t(Layout.PageEnabled())] = enabled;
        return Place(std::move(bytes));
    }
    struct Root {
        uintptr_t name = 0, hint = 0, popUp = 0, intro = 0;
        uintptr_t pages[8] = {};
        uintptr_t listener = 0, buttons = 0, next = 0, back = 0;
        int32_t flags = 0;
    };
    uintptr_t Record(const Root& root)
    {
        // Page slots left at 0 are null pages, which stop the dump's page walk, as in the golden
        // test.
        std::vector<uint8_t> bytes(Layout.RootSize());
        Put(bytes, Layout.Name(), root.name);
        Put(bytes, Layout.Hint(), root.hint);
        Put(bytes, Layout.PopUp(), root.popUp);
        Put(bytes, Layout.Intro(), root.intro);
        for (int i = 0; i < 8; ++i)
            Put(bytes, Layout.Page(i), root.pages[i]);
        Put(bytes, Layout.Listener(), root.listener);
        Put(bytes, Layout.ButtonsStates(), root.buttons);
        Put(bytes, Layout.NextButtonHint(), root.next);
        Put(bytes, Layout.BackButtonHint(), root.back);
        Put32(bytes, Layout.Flags(), root.flags);
        return Place(std::move(bytes));
    }
    // A list of count items that are all readable, with no texts.
    uintptr_t EmptyList() { return ItemList({}); }

private:
    static void Put(std::vector<uint8_t>& bytes, intptr_t offset, uintptr_t value)
    {
        // There is no bounds check, so offset plus the value's size must lie inside bytes.
        std::memcpy(bytes.data() + offset, &value, sizeof value);
    }
    static void Put32(std::vector<uint8_t>& bytes, intptr_t offset, int32_t value)
    {
        std::memcpy(bytes.data() + offset, &value, sizeof value);
    }
    uintptr_t Place(std::vector<uint8_t> bytes)
    {
        // Ranges are handed out upward and never reused. A 6-byte text at 0x10000 moves next_ by
        // (0+2)*0x100 to 0x10200, and a 0x180-byte record moves it by (1+2)*0x100=0x300. The
        // stride always exceeds the range's size plus 0x100.
        const uintptr_t at = next_;
        // A gap of unmapped memory after every range, so that nothing runs into its neighbour.
        next_ += (bytes.size() / 0x100 + 2) * 0x100;
        memory_.Map(at, std::move(bytes));
        return at;
    }

    HostMemoryMap& memory_;
    // No builder range starts below 0x10000, so address 0 is never one of them.
    uintptr_t next_ = 0x10000;
};

// A tree of eight pages, each with four empty lists, and a tail whose every field is set.
struct Tree {
    // The buttons hold 1, -1, 0 and 2 entries, and each page is named PageN with N one more than
    // its slot, so slices of a dump can be matched by name. The listener 0x401000 appears in the
    // tail as 00401000.
    explicit Tree(HostMemoryMap& memory) : build(memory)
    {
        root.name = build.Text("Setup");
        root.listener = 0x401000;
        root.buttons = build.Ints({1, 1, -1, 0, 2, 1, 1, 1, -1, -1});
        root.next = build.Text("next");
        root.back = build.Text("back");
        for (int i = 0; i < 8; ++i) {
            const uintptr_t lists[4] = {build.EmptyList(), build.EmptyList(), build.EmptyList(), build.EmptyList()};
            root.pages[i] = build.Page(build.Text("Page" + std::to_string(i + 1)), lists);
        }
    }
    // Record copies the root fields at call time, so cases change root first and take the address
    // afterwards.
    uintptr_t Record() { return build.Record(root); }

    TreeBuilder build;
    TreeBuilder::Root root;
};

TEST(SetupRecordDump, GoldenReportOfASmallTree)
{
    HostMemoryMap memory;
    TreeBuilder build(memory);
    TreeBuilder::Root root;
    root.name = build.Text("Options");
    // Embedded quotes and CR LF are printed as they stand inside the quotes, as PopUp in expected
    // shows.
    root.popUp = build.Text("Choose \"well\"\r\nnow");
    root.intro = build.Text("Intro");
    // A two-slot pointer array whose second slot is null prints ItemName[1]="" for that slot; a
    // null array prints ERROR! instead, as the damage cases show.
    const uintptr_t names = build.Pointers({build.Text("Fast"), 0});
    const uintptr_t lt = build.ItemList({.name = build.Text("Speed"),
                                         .state = build.Ints({1, 2}),
                                         .names = names,
                                         .hints = build.Pointers({0, build.Text("slow")}),
                                         .popUps = build.Pointers({0, 0}),
                                         .type = 2,
                                         .count = 2});
    // An LB with type 0 and count -3 dumps no items, only its Name, Hint, PopUp, Type and
    // ItemCount.
    const uintptr_t lists[4] = {lt, build.ItemList({.type = 0, .count = -3}), build.EmptyList(), build.EmptyList()};
    root.pages[0] = build.Page(build.Text("Game"), lists, 255);
    root.buttons = build.Ints({1, 0, 0, 0, 0, 0, 0, 0, 0, -1});
    root.listener = 0x1F2;
    root.flags = 3;
    const uintptr_t record = build.Record(root);

    const core::FailureReport report(memory, core::ErrorHead("Setup_Dlg", "InvokeSetupDialogue", 6549),
                                     "C:\\Game\\VudoVez1.dll_Errors.log");
    // Playsnd, held as a byte switch of 200, prints -56, which is 200-256, and the text value 0
    // prints as "". The error head, memory status, exception, parent window and held values all
    // come before the setup dump.
    const std::string text =
        report.Full({1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, {"Boom", 0x00401234, 0, 0}, 0x1F2,
                    {core::ReportValue::Held("ResDir", core::ReportKind::Text, 0),
                     core::ReportValue::Held("Playsnd", core::ReportKind::ByteSwitch, 200)},
                    core::SetupRecordDump(memory, record));
    const std::string list = " DlgSetup.Pages[0].ItemList";
    // Only Pages[0] is set, so Pages[1] is null and its fields print ERROR!. Its LT PopUp runs
    // straight into DlgSetup.Pages[1]=ERROR! with no separator, and the walk then jumps to the
    // Listener tail without Pages[2] to Pages[7].
    const std::string expected =
        "<Setup_Dlg; InvokeSetupDialogue; line 6549>\r\n"
        "Current status of the memory: TotalAddrSpace = 1, TotalUncommitted = 2, TotalCommitted = 3, "
        "TotalAllocated = 4, TotalFree = 5, FreeSmall = 6, FreeBig = 7, Unused = 8, Overhead = 9, HeapErrorCode = 0\r\n"
        "Exception: \"Boom\", ExceptAddr: 00401234, ErrorAddr: 00000000,\r\n"
        "ParentWindow: 000001F2,\r\nResDir: \"\",\r\nPlaysnd: -56,\r\n"
        "DlgSetup:\r\n{Name=\"Options\",\r\n Hint=\"\",\r\n PopUp=\"Choose \"well\"\r\nnow\",\r\n Intro=\"Intro\",\r\n"
        " DlgSetup.Pages[0].Name=\"Game\",\r\n DlgSetup.Pages[0].Hint=\"\",\r\n DlgSetup.Pages[0].PopUp=\"\",\r\n" +
        list + "LT.Name=\"Speed\",\r\n" + list + "LT.Hint=\"\",\r\n" + list + "LT.PopUp=\"\",\r\n" +
        list + "LT.ItemState[0]=1,\r\n" + list + "LT.ItemName[0]=\"Fast\",\r\n" + list + "LT.ItemHint[0]=\"\",\r\n" +
        list + "LT.ItemPopUp[0]=\"\",\r\n" + list + "LT.ItemState[1]=2,\r\n" + list + "LT.ItemName[1]=\"\",\r\n" +
        list + "LT.ItemHint[1]=\"slow\",\r\n" + list + "LT.ItemPopUp[1]=\"\",\r\n" + list + "LT.Type=2,\r\n" +
        list + "LT.ItemCount=2,\r\n" +
        list + "LB.Name=\"\",\r\n" + list + "LB.Hint=\"\",\r\n" + list + "LB.PopUp=\"\",\r\n" + list + "LB.Type=0,\r\n" +
        list + "LB.ItemCount=-3,\r\n" +
        list + "RT.Name=\"\",\r\n" + list + "RT.Hint=\"\",\r\n" + list + "RT.PopUp=\"\",\r\n" + list + "RT.Type=1,\r\n" +
        list + "RT.ItemCount=0,\r\n" +
        list + "RB.Name=\"\",\r\n" + list + "RB.Hint=\"\",\r\n" + list + "RB.PopUp=\"\",\r\n" + list + "RB.Type=1,\r\n" +
        list + "RB.ItemCount=0,\r\n"
        " DlgSetup.Pages[0].Enabled=-1,\r\n"
        " DlgSetup.Pages[1].Name=ERROR!,\r\n DlgSetup.Pages[1].Hint=ERROR!,\r\n DlgSetup.Pages[1].PopUp=ERROR!,\r\n"
        " DlgSetup.Pages[1].ItemListLT.Name=ERROR!,\r\n DlgSetup.Pages[1].ItemListLT.Hint=ERROR!,\r\n"
        " DlgSetup.Pages[1].ItemListLT.PopUp=ERROR!DlgSetup.Pages[1]=ERROR!,\r\n"
        " Listener(Type,Page,ItemList,Item)=000001F2,\r\n"
        " ButtonsStates[0]=1,\r\n ButtonsStates[1]=0,\r\n ButtonsStates[2]=0,\r\n ButtonsStates[3]=0,\r\n"
        " ButtonsStates[4]=0,\r\n ButtonsStates[5]=0,\r\n ButtonsStates[6]=0,\r\n ButtonsStates[7]=0,\r\n"
        " ButtonsStates[8]=0,\r\n ButtonsStates[9]=-1,\r\n NextButtonHint=\"\",\r\n BackButtonHint=\"\",\r\n Flags=3}\r\n"
        "SEND THIS MESSAGE OR FILE \"C:\\Game\\VudoVez1.dll_Errors.log\" (ZIPPED) TO vudovez1-bugs@users.noreply.invalid";
    EXPECT_EQ(text, expected);
}

std::string TailOf(const std::string& dump)
{
    // The cut is taken at the comma before Listener, which follows the last page printed. If that
    // marker is absent, find gives npos and substr throws std::out_of_range.
    return dump.substr(dump.find(",\r\n Listener("));
}

// Each damaged tree, and the slice of its dump that tells the fault.
struct DamageCase {
    const char* name;
    // make may edit the tree and map more memory, and returns the root address to dump.
    std::function<uintptr_t(Tree&, HostMemoryMap&)> make;
    std::vector<std::string> contains;
    std::vector<std::string> absent;
};

class SetupRecordDamage : public testing::TestWithParam<DamageCase> {};

// The tail expected when the root itself cannot be read: every tail field prints ERROR!, and the
// brace still closes the dump.
const std::string AllTailErrors = [] {
    std::string tail = ",\r\n Listener(Type,Page,ItemList,Item)=ERROR!";
    for (int k = 0; k < 10; ++k)
        tail += ",\r\n ButtonsStates[" + std::to_string(k) + "]=ERROR!";
    return tail + ",\r\n NextButtonHint=ERROR!,\r\n BackButtonHint=ERROR!,\r\n Flags=ERROR!}";
}();

const DamageCase DamageCases[] = {
    {"NullRoot", [](Tree&, HostMemoryMap&) { return uintptr_t(0); },
     {",\r\nDlgSetup:\r\n{Name=ERROR!,\r\n Hint=ERROR!,\r\n PopUp=ERROR!,\r\n Intro=ERROR!,\r\n"
      " DlgSetup.Pages[0].Name=ERROR!,\r\n DlgSetup.Pages[0].Hint=ERROR!,\r\n DlgSetup.Pages[0].PopUp=ERROR!,\r\n"
      " DlgSetup.Pages[0].ItemListLT.Name=ERROR!,\r\n DlgSetup.Pages[0].ItemListLT.Hint=ERROR!,\r\n"
      " DlgSetup.Pages[0].ItemListLT.PopUp=ERROR!DlgSetup.Pages[0]=ERROR!" + AllTailErrors},
     {"Pages[1]"}},
    {"NullPage5",
     [](Tree& tree, HostMemoryMap&) {
         // Pages 0 to 4 print in full, and page 5 prints ERROR! fields and no Enabled. Pages 6 and
         // 7 are skipped, yet the tail is still read.
         tree.root.pages[5] = 0;
         return tree.Record();
     },
     {"DlgSetup.Pages[4].Enabled=1,\r\n DlgSetup.Pages[5].Name=ERROR!",
      "DlgSetup.Pages[5].ItemListLT.PopUp=ERROR!DlgSetup.Pages[5]=ERROR!,\r\n Listener(Type,Page,ItemList,Item)=00401000"},
     {"Pages[6]", "Pages[5].Enabled"}},
    {"NullRBAtPage3",
     [](Tree& tree, HostMemoryMap&) {
         // The null fourth slot is RB. LT, LB and RT print fully and RB gives ERROR!, and this
         // page's Enabled and all later pages are left out.
         const uintptr_t lists[4] = {tree.build.EmptyList(), tree.build.EmptyList(), tree.build.EmptyList(), 0};
         tree.root.pages[3] = tree.build.Page(0, lists);
         return tree.Record();
     },
     {"DlgSetup.Pages[3].ItemListRT.ItemCount=0,\r\n DlgSetup.Pages[3].ItemListRB.Name=ERROR!",
      "DlgSetup.Pages[3].ItemListRB.PopUp=ERROR!DlgSetup.Pages[3]=ERROR!,\r\n Listener("},
     {"Pages[3].Enabled", "Pages[4]"}},
    {"NullItemNameArrayAndNullElements",
     [](Tree& tree, HostMemoryMap&) {
         // There is no names array, so each ItemName prints ERROR!. The hints array holds null
         // slots, which print "", and popUps mixes a text with a null.
         const uintptr_t lt = tree.build.ItemList({.state = tree.build.Ints({0, 1}),
                                                   .hints = tree.build.Pointers({0, 0}),
                                                   .popUps = tree.build.Pointers({tree.build.Text("p"), 0}),
                                                   .count = 2});
         const uintptr_t lists[4] = {lt, tree.build.EmptyList(), tree.build.EmptyList(), tree.build.EmptyList()};
         tree.root.pages[0] = tree.build.Page(0, lists);
         return tree.Record();
     },
     {"ItemListLT.ItemState[0]=0,\r\n DlgSetup.Pages[0].ItemListLT.ItemName[0]=ERROR!,\r\n"
      " DlgSetup.Pages[0].ItemListLT.ItemHint[0]=\"\",\r\n DlgSetup.Pages[0].ItemListLT.ItemPopUp[0]=\"p\",\r\n"
      " DlgSetup.Pages[0].ItemListLT.ItemState[1]=1,\r\n DlgSetup.Pages[0].ItemListLT.ItemName[1]=ERROR!,\r\n"
      " DlgSetup.Pages[0].ItemListLT.ItemHint[1]=\"\",\r\n DlgSetup.Pages[0].ItemListLT.ItemPopUp[1]=\"\",\r\n"
      " DlgSetup.Pages[0].ItemListLT.Type=1,\r\n DlgSetup.Pages[0].ItemListLT.ItemCount=2",
      "DlgSetup.Pages[7].Enabled=1"},
     {}},
    {"TextIntoUnmappedMemoryAndTextRunningIntoIt",
     [](Tree& tree, HostMemoryMap& memory) {
         // No builder range reaches this address, so Name prints ERROR!.
         tree.root.name = 0x7000000;
         memory.Map(0x7100000, std::string_view("no end", 6));  // no NUL before the unmapped gap
         tree.root.hint = 0x7100000;
         return tree.Record();
     },
     {"{Name=ERROR!,\r\n Hint=ERROR!,\r\n PopUp=\"\",\r\n Intro=\"\",\r\n DlgSetup.Pages[0].Name=\"Page1\""},
     {}},
    {"NullButtonsStates",
     [](Tree& tree, HostMemoryMap&) {
         // With a null buttons array all ten ButtonsStates print ERROR!, while NextButtonHint,
         // which is read from the root, still prints "next".
         tree.root.buttons = 0;
         return tree.Record();
     },
     {",\r\n ButtonsStates[0]=ERROR!,\r\n ButtonsStates[1]=ERROR!", ",\r\n ButtonsStates[9]=ERROR!,\r\n NextButtonHint=\"next\""},
     {}},
    {"DamagedCountIsCappedAndTheReportGoesOn",
     [](Tree& tree, HostMemoryMap&) {
         // With a count of INT_MAX, items 0 to 255 are tried and print ERROR!, because their
         // arrays are null. A note then says items from 256 on are not dumped, ItemCount still
         // prints 2147483647, and the later pages follow.
         const uintptr_t lists[4] = {tree.build.ItemList({.count = INT_MAX}), tree.build.EmptyList(),
                                     tree.build.EmptyList(), tree.build.EmptyList()};
         tree.root.pages[2] = tree.build.Page(0, lists);
         return tree.Record();
     },
     {"DlgSetup.Pages[2].ItemListLT.ItemPopUp[255]=ERROR!,\r\n"
      " DlgSetup.Pages[2].ItemListLT: items from 256 on not dumped,\r\n"
      " DlgSetup.Pages[2].ItemListLT.Type=1,\r\n DlgSetup.Pages[2].ItemListLT.ItemCount=2147483647,\r\n"
      " DlgSetup.Pages[2].ItemListLB.Name=",
      "DlgSetup.Pages[7].Enabled=1,\r\n Listener(Type,Page,ItemList,Item)=00401000"},
     {"ItemState[256]"}},
};

TEST_P(SetupRecordDamage, ShowsTheFaultAndGoesOn)
{
    HostMemoryMap memory;
    Tree tree(memory);
    const DamageCase& damage = GetParam();
    // make runs after Tree's constructor has built the whole tree.
    const std::string dump = core::SetupRecordDump(memory, damage.make(tree, memory));
    for (const std::string& slice : damage.contains)
        EXPECT_NE(dump.find(slice), std::string::npos) << "missing: " << slice;
    for (const std::string& slice : damage.absent)
        EXPECT_EQ(dump.find(slice), std::string::npos) << "present: " << slice;
    // Even a damaged dump ends with the record's closing brace.
    EXPECT_EQ(dump.back(), '}');
}

INSTANTIATE_TEST_SUITE_P(Trees, SetupRecordDamage, testing::ValuesIn(DamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(SetupRecordDump, WholeTreeOfEightPagesEndsWithItsTail)
{
    HostMemoryMap memory;
    Tree tree(memory);
    const std::string dump = core::SetupRecordDump(memory, tree.Record());
    EXPECT_EQ(TailOf(dump),
              ",\r\n Listener(Type,Page,ItemList,Item)=00401000,\r\n ButtonsStates[0]=1,\r\n ButtonsStates[1]=1,\r\n"
              " ButtonsStates[2]=-1,\r\n ButtonsStates[3]=0,\r\n ButtonsStates[4]=2,\r\n ButtonsStates[5]=1,\r\n"
              " ButtonsStates[6]=1,\r\n ButtonsStates[7]=1,\r\n ButtonsStates[8]=-1,\r\n ButtonsStates[9]=-1,\r\n"
              " NextButtonHint=\"next\",\r\n BackButtonHint=\"back\",\r\n Flags=0}");
    // Pages[7]'s RB is followed by its Enabled and then the tail, so when every page is readable
    // all eight pages are walked.
    EXPECT_NE(dump.find("DlgSetup.Pages[7].ItemListRB.ItemCount=0,\r\n DlgSetup.Pages[7].Enabled=1,\r\n Listener("),
              std::string::npos);
}

}
