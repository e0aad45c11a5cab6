/*
 * Exercises CompanionState, the state behind the companion dialog: questions that mark or unmark a
 * slot, dismissal, renaming, choosing an option and dragging the window, plus the hint-text
 * helpers. The state holds a reference to the caller's result and writes to it when the dialog is
 * dismissed. The flags and the second constructor argument gate what may happen: in these cases
 * flag 4 allows marking, flag 2 allows renaming, and true lets a press arm a drag.
 */
#include "core/CompanionState.h"

#include <gtest/gtest.h>

namespace {

using core::CompanionState;
namespace hints = core::companion_hints;
using Panel = CompanionState::Panel;
using Answer = CompanionState::Answer;

TEST(CompanionStateTest, QuestionsAndTheirAnswers)
{
    int32_t result = 4;
    CompanionState state(15, false, result);
    int slot = -1;

    // Mark slot 2, then 5; unmark 2 again; a question answered No changes no mark.
    EXPECT_EQ(state.AskMark(2, true, true), 78);
    EXPECT_EQ(state.OpenPanel(), Panel::Question);
    EXPECT_EQ(state.Yes(slot), Answer::Marked);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(state.AskMark(5, true, true), 78);
    EXPECT_EQ(state.Yes(slot), Answer::Marked);
    EXPECT_EQ(state.AskMark(2, true, true), 79);
    // The code is that of the last question asked, and it is still 20 after the refused asks
    // below.
    EXPECT_EQ(state.QuestionCode(), 20);
    state.No();
    EXPECT_EQ(state.OpenPanel(), Panel::None);
    EXPECT_TRUE(state.Marked(2));
    EXPECT_EQ(state.AskMark(2, true, true), 79);
    EXPECT_EQ(state.Yes(slot), Answer::Unmarked);
    EXPECT_EQ(slot, 2);
    // Mark is indexed from 1; only slot 5 remains, since slot 2 was marked and then unmarked.
    const int32_t expected[] = {0, 0, 0, 0, 1, 0};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(state.Mark(k), expected[k - 1]) << k;

    // Off the screen nothing opens and the code stands; the right button never asks.
    EXPECT_FALSE(state.AskMark(3, true, false));
    EXPECT_FALSE(state.AskMark(3, false, true));
    EXPECT_EQ(state.QuestionCode(), 20);
    EXPECT_FALSE(state.AskDismiss(false));
    EXPECT_EQ(state.OpenPanel(), Panel::None);

    // Dismissed after a choice: -1 wins.
    EXPECT_TRUE(state.AskDismiss(true));
    EXPECT_EQ(state.QuestionCode(), 0);
    EXPECT_EQ(state.Yes(slot), Answer::Dismissed);
    // The -1 overwrites the 4 that the caller's result held before.
    EXPECT_EQ(result, -1);
}

TEST(CompanionStateTest, FlagsAllowMarkingAndRenaming)
{
    // 8 | 1 sets neither bit 4 nor bit 2, so it allows nothing.
    const struct {
        int32_t flags;
        bool marks, renames;
    } cases[] = {{0, false, false}, {2, false, true}, {4, true, false}, {15, true, true}, {8 | 1, false, false}};
    for (const auto& c : cases) {
        int32_t result = 0;
        CompanionState state(c.flags, true, result);
        EXPECT_EQ(state.AskMark(1, true, true).has_value(), c.marks) << c.flags;
        // No closes any question the mark ask opened before renaming is tried.
        state.No();
        EXPECT_EQ(state.AskRename(true), c.renames) << c.flags;
        // A rename asked with false never opens.
        EXPECT_EQ(state.AskRename(false) && c.renames, false);
    }
}

TEST(CompanionStateTest, ChoosingRestoresThePreviousOption)
{
    const struct {
        int32_t before;
        int option;
        int restore, activate;
    } cases[] = {
        {0, 3, 0, 3},   // nothing chosen yet
        {2, 4, 2, 4},   // slot 2 gets its normal picture back
        {4, 4, 0, 0},   // already chosen: nothing to load
        {1, 6, 1, 6},
        {-1, 2, 0, 2},
    };
    // Choose gives the option to restore (the one held in result, or 0 when that is 0 or negative)
    // and the one to activate; choosing the option already held gives 0 for both.
    for (const auto& c : cases) {
        int32_t result = c.before;
        CompanionState state(0, false, result);
        const CompanionState::Choice choice = state.Choose(c.option);
        EXPECT_EQ(choice.restore, c.restore) << c.before << "->" << c.option;
        EXPECT_EQ(choice.activate, c.activate);
    }
}

TEST(CompanionStateTest, DragFollowsOnlyAHeldButtonWithNoPanelOpen)
{
    int32_t result = 0;
    CompanionState state(2, true, result);
    EXPECT_FALSE(state.Drag(5, 5, true));  // not armed
    state.Press(10, 4);
    // Drag returns the move since the press: (15 - 10, 2 - 4) = (5, -2).
    EXPECT_EQ(state.Drag(15, 2, true), (std::pair{5, -2}));
    // Release reports whether the window moved since the press, and the next Release sees no move.
    EXPECT_TRUE(state.Release());
    EXPECT_FALSE(state.Release());  // no move since

    // The double click that opens the rename panel arms the drag; the panel closed, a move with
    // no button held must not drag the window.
    state.Press(3, 3);
    ASSERT_TRUE(state.AskRename(true));
    // While the rename panel is open the drag is refused even with the button held.
    EXPECT_FALSE(state.Drag(9, 9, true));
    state.CloseRename();
    EXPECT_FALSE(state.Drag(9, 9, false));

    int32_t other = 0;
    CompanionState fixed(2, false, other);
    fixed.Press(0, 0);
    // With false as the second argument a press never arms a drag, and Release has no move to
    // report.
    EXPECT_FALSE(fixed.Drag(9, 9, true));
    EXPECT_FALSE(fixed.Release());
}

TEST(CompanionHintsTest, HintTexts)
{
    EXPECT_EQ(hints::Pair("Level", "7"), "Level 7");
    // Pair joins with one space even when the value is empty.
    EXPECT_EQ(hints::Pair("Sworn to", ""), "Sworn to ");
    EXPECT_EQ(hints::AgainstHero("Attack", 5, "hero", 7), "Attack 5 (hero 7)");
    // A missing hero name still leaves the space before the bracket, giving "( -1)".
    EXPECT_EQ(hints::AgainstHero("Defence", -3, std::nullopt, -1), "Defence -3 ( -1)");

    const struct {
        std::optional<std::string> hint;
        bool marked;
        std::optional<std::string> word;
        std::optional<std::string> line;
    } artefacts[] = {
        {"Old ring", false, "marked", "Old ring"},
        {"Old ring", true, "marked", "Old ring (marked)"},
        {std::nullopt, true, "marked", " (marked)"},
        {std::nullopt, false, "marked", std::nullopt},  // the line stays
        {"Old ring", true, std::nullopt, "Old ring"},   // the word is missing
        {std::nullopt, true, std::nullopt, std::nullopt},
    };
    // " (marked)" is appended only when the slot is marked and the word is given; with no hint the
    // line is absent unless that suffix is shown.
    for (const auto& a : artefacts)
        EXPECT_EQ(hints::Artefact(a.hint, a.marked, a.word), a.line) << a.hint.value_or("(null)") << a.marked;
}

}
