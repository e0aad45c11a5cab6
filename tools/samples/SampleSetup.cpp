/*
 * Builds one setup record for the preview from global tables: name, hint and pop-up strings, state
 * arrays, item lists made by MakeList, and pages made by Page that point into Lists. SampleSetup
 * wraps the pages and SampleListener in a function-local static DlgSetup and sets its Flags on
 * each call. Everything has static storage, so every pointer stored in the tree stays valid for
 * the whole program.
 */
#include "SampleSetup.h"

#include <cstdio>

namespace preview {

namespace {

// Prints each call with its four arguments and flushes at once, so the line is out before the
// dialog acts on the result. Only type and item choose the return: 2 for type 0 with item 0,
// otherwise 1.
int32_t __cdecl SampleListener(int32_t type, int32_t page, int32_t itemList, int32_t item)
{
    std::printf("preview: Listener(%d, %d, %d, %d)\n", int(type), int(page), int(itemList), int(item));
    std::fflush(stdout);
    return type == 0 && item == 0 ? 2 : 1;
}

// Six null entries, enough for every list here, none of which has more than six rows.
const char* const NoPopUps[6] = {};

struct SampleList {
    DlgSetupItemList list;
    int32_t states[6];
};

const char* const GameNames[] = {"Quick combat", "Show movement", "Auto-save each turn", "Hero portraits",
                                 "Tournament rules", "Show grid"};
const char* const GameHints[] = {"Resolve battles without the battle screen", "Animate armies on the map",
                                 "Keep a save of every turn", "Show portraits in the hero list",
                                 "Fixed for tournament games", "Draw the map grid"};
const char* const GamePopUps[] = {"Quick combat decides every battle at once, by the strength of both sides.",
                                  nullptr, nullptr, nullptr, "Tournament rules are set by the organiser.", nullptr};
const char* const SpeedNames[] = {"Slow", "Normal", "Fast", "Very fast"};
const char* const SpeedHints[] = {"Half speed", "As the game ships", "Twice as fast", "No animation"};
const char* const SoundNames[] = {"Music", "Effects", "Voices", "Ambience"};
const char* const LevelNames[] = {"Squire", "Knight", "Baron", "Duke", "King"};
const char* const ColourNames[] = {"Red", "Blue", "Green", "Tan"};

// Fields follow DlgSetupItemList's declared order, and every list gets the same list-level pop-up
// text. Each call below passes a count no larger than its names, states, hints and popUps arrays.
DlgSetupItemList MakeList(const char* name, const char* hint, int32_t type, int32_t* states, const char* const* names,
                          const char* const* hints, const char* const* popUps, int32_t count)
{
    return {name, hint, "The list's own pop-up text.", states, names, hints, popUps, type, count};
}

// Writable globals whose addresses go into the lists, so they live as long as the tree.
int32_t GameStates[] = {1, 0, 1, 0, 3, 2};
int32_t SpeedStates[] = {0, 1, 0, 0};
int32_t SoundStates[] = {1, 1, 0, 1};
int32_t LevelStates[] = {0, 0, 1, 0, 2};
int32_t ColourStates[] = {1, 0, 0, 0};
int32_t GraphicStates[] = {1, 0, 1, 0, 0, 1};
int32_t Buttons[10] = {1, 1, 1, -1, 1, 1, -1, -1, 1, 0};

// The order fixes the numbers L(n) uses below: 5 is the empty list with count 0 and null arrays,
// which pages put in their unused slots.
DlgSetupItemList Lists[] = {
    MakeList("Game options", "What the game does for you", 1, GameStates, GameNames, GameHints, GamePopUps, 6),
    MakeList("Speed", "How fast armies move", 2, SpeedStates, SpeedNames, SpeedHints, NoPopUps, 4),
    MakeList("Sound", "What you hear", 1, SoundStates, SoundNames, SpeedHints, NoPopUps, 4),
    MakeList("Difficulty", "The computer's cunning", 2, LevelStates, LevelNames, GameHints, NoPopUps, 5),
    MakeList("Colour", "Your banner", 2, ColourStates, ColourNames, SpeedHints, NoPopUps, 4),
    MakeList("Hidden", "", 0, nullptr, nullptr, nullptr, nullptr, 0),
    MakeList("Graphics", "How the map looks", 1, GraphicStates, GameNames, GameHints, NoPopUps, 6),
};

// enabled defaults to 1; only the Network page passes 0.
DlgSetupPage Page(const char* name, const char* hint, DlgSetupItemList* lt, DlgSetupItemList* lb,
                  DlgSetupItemList* rt, DlgSetupItemList* rb, uint8_t enabled = 1)
{
    return {name, hint, "The page's pop-up text.", lt, lb, rt, rb, enabled};
}

// Returns a reference into Lists so each page can store an element's address.
DlgSetupItemList& L(int n)
{
    return Lists[n];
}

// Defined after Lists in the same file, so Lists is initialized first; Page only stores addresses
// in any case.
DlgSetupPage Pages[] = {
    Page("Game", "Rules and helpers", &L(0), &L(2), &L(1), &L(5)),
    Page("Difficulty", "How hard the game is", &L(3), &L(5), &L(4), &L(5)),
    Page("Sound", "Music and effects", &L(2), &L(5), &L(5), &L(5)),
    Page("Graphics", "The map's look", &L(6), &L(1), &L(5), &L(2)),
    Page("Network", "Not in this version", &L(5), &L(5), &L(5), &L(5), 0),
    Page("Players", "Banners and turns", &L(4), &L(2), &L(3), &L(1)),
    Page("Campaign", "Carry-over rules", &L(0), &L(5), &L(5), &L(5)),
};

}

DlgSetup* SampleSetup(bool introPanel)
{
    // Built on the first call only, and later calls return the same object. Slot 6 is left null
    // and the last page goes in slot 7.
    static DlgSetup setup{"Game setup",
                          "not shown",
                          "Right-click texts like this one explain a control.",
                          "Welcome to the setup.\r\n\r\nChoose a page on the left to change the game's options.",
                          {&Pages[0], &Pages[1], &Pages[2], &Pages[3], &Pages[4], &Pages[5], nullptr, &Pages[6]},
                          SampleListener,
                          Buttons,
                          "To the next page",
                          "To the previous page",
                          0};
    // Flags is rewritten on each call, so a second call also changes the record already handed
    // out.
    setup.Flags = introPanel ? 1 : 0;
    return &setup;
}

}
