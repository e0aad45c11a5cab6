/*
 * Tracks the companion window's interaction state: the open panel, the pending question, the six
 * marks, and dragging the window. AskDismiss or AskMark opens a question, and Yes or No settles
 * it. Press, Drag and Release follow one mouse press. Choose compares an option with the result
 * held in the caller's int. The companion_hints helpers compose hint texts.
 */
#include "core/CompanionState.h"

namespace core {

// result_ is a reference, so the caller's variable must outlive this state; Yes writes -1 into it
// on dismissal, and Choose reads it.
CompanionState::CompanionState(int32_t flags, bool mouseMovable, int32_t& result)
    : flags_(flags), mouseMovable_(mouseMovable), result_(result)
{
}

bool CompanionState::AskDismiss(bool onScreen)
{
    if (!onScreen)
        return false;
    questionCode_ = 0;
    panel_ = Panel::Question;
    return true;
}

std::optional<int> CompanionState::AskMark(int slot, bool leftButton, bool onScreen)
{
    if (!MayMark(leftButton) || !onScreen)
        return std::nullopt;
    const bool marked = Marked(slot);
    // The pending code holds the question: 0 dismisses, k asks to mark slot k, and 10 times k asks
    // to unmark it, so a marked slot 3 gives 30. An unmark question returns 79 and a mark question
    // returns 78.
    questionCode_ = marked ? 10 * slot : slot;
    panel_ = Panel::Question;
    return marked ? 79 : 78;
}

CompanionState::Answer CompanionState::Yes(int& slot)
{
    panel_ = Panel::None;
    slot = 0;
    // The panel closes and slot resets to 0 before the code is read, so every answer leaves no
    // panel open; questionCode_ itself keeps its value.
    if (questionCode_ == 0) {
        result_ = -1;
        return Answer::Dismissed;
    }
    if (questionCode_ >= 1 && questionCode_ <= 6) {
        slot = questionCode_;
        marks_[size_t(slot - 1)] = 1;
        return Answer::Marked;
    }
    // Codes 10, 20 .. 60 unmark slots 1 .. 6. Any other code, such as 7 from AskMark on an
    // unmarked slot 7, gives Nothing and changes no mark.
    if (questionCode_ % 10 == 0 && questionCode_ >= 10 && questionCode_ <= 60) {
        slot = questionCode_ / 10;
        marks_[size_t(slot - 1)] = 0;
        return Answer::Unmarked;
    }
    return Answer::Nothing;
}

void CompanionState::No()
{
    panel_ = Panel::None;
}

bool CompanionState::AskRename(bool onScreen)
{
    if (!MayRename() || !onScreen)
        return false;
    panel_ = Panel::Rename;
    return true;
}

CompanionState::Choice CompanionState::Choose(int option) const
{
    // Choosing the option already held in result_ gives a default Choice. Otherwise a result of 1
    // .. 6 is named for restoring before the new option is activated. Example: result 2 and option
    // 5 give restore 2 and activate 5.
    if (result_ == option)
        return {};
    Choice choice;
    if (result_ >= 1 && result_ <= 6)
        choice.restore = result_;
    choice.activate = option;
    return choice;
}

void CompanionState::Press(int x, int y)
{
    dragX_ = x;
    dragY_ = y;
    dragArmed_ = true;
}

std::optional<std::pair<int, int>> CompanionState::Drag(int x, int y, bool buttonHeld)
{
    // Without a held button the press that armed the drag has ended unseen.
    if (!mouseMovable_ || !dragArmed_ || !buttonHeld || panel_ != Panel::None)
        return std::nullopt;
    moved_ = true;
    // The offset is measured from the press point, not from the last Drag, so each call gives the
    // whole movement so far.
    return std::pair{x - dragX_, y - dragY_};
}

bool CompanionState::Release()
{
    dragArmed_ = false;
    // Reports whether any Drag moved the window since the press, and clears both flags for the
    // next press.
    const bool moved = moved_;
    moved_ = false;
    return moved;
}

namespace companion_hints {

std::string Pair(const std::string& heading, const std::string& value)
{
    return heading + " " + value;
}

std::string AgainstHero(const std::string& heading, int32_t own, const std::optional<std::string>& word,
                        int32_t hero)
{
    // An absent word leaves only the spaces. Example: heading "Attack", own 5 and hero 7 give
    // "Attack 5 ( 7)".
    return heading + " " + std::to_string(own) + " (" + word.value_or("") + " " + std::to_string(hero) + ")";
}

std::optional<std::string> Artefact(const std::optional<std::string>& hint, bool marked,
                                    const std::optional<std::string>& markedWord)
{
    // The hint passes unchanged unless the artefact is marked and a marked word is given. A marked
    // artefact with no hint gets " (word)", with a leading space.
    if (!marked || !markedWord)
        return hint;
    return hint.value_or("") + " (" + *markedWord + ")";
}

}

}
