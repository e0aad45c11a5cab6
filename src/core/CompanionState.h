#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace core {

// What the companion window's handlers decide, apart from drawing: which panel is open, the
// pending question, the marks, the chosen option (the export's result), the rename and the drag.
// The window shows what this says; the tests drive it without a window.
class CompanionState {
public:
    enum class Panel { None, Question, Rename };
    // What Yes does to the window once its panel is closed.
    enum class Answer { Nothing, Dismissed, Marked, Unmarked };
    // The pictures to load when an option is clicked: restore gets its normal picture back, then the
    // result becomes activate, which gets its active picture; 0 for none.
    struct Choice {
        int restore = 0;
        int activate = 0;
    };

    CompanionState(int32_t flags, bool mouseMovable, int32_t& result);

    Panel OpenPanel() const { return panel_; }
    int32_t QuestionCode() const { return questionCode_; }
    bool Marked(int slot) const { return marks_.at(size_t(slot - 1)) != 0; }
    int32_t Mark(int slot) const { return marks_.at(size_t(slot - 1)); }

    // Button2's release. False when the panel's centre is off the screen: nothing opens.
    bool AskDismiss(bool onScreen);
    // A release on artefact slot k with the given button (left or not). The question's text line,
    // 78 to mark or 79 to unmark, when it opens.
    std::optional<int> AskMark(int slot, bool leftButton, bool onScreen);
    bool MayMark(bool leftButton) const { return leftButton && (flags_ & 4) != 0; }
    // Yes and No close the question panel.
    Answer Yes(int& slot);
    void No();

    // A double click on the name: true when the rename panel opens.
    bool AskRename(bool onScreen);
    void CloseRename() { panel_ = Panel::None; }
    bool MayRename() const { return (flags_ & 2) != 0; }

    Choice Choose(int option) const;

    // The drag of the window by its name: a press arms it at (x, y) in the name; a move with a
    // button held returns how far the window follows; a release or a lost capture disarms it and
    // says whether the window moved meanwhile.
    void Press(int x, int y);
    std::optional<std::pair<int, int>> Drag(int x, int y, bool buttonHeld);
    bool Release();

private:
    int32_t flags_;
    bool mouseMovable_;
    int32_t& result_;
    Panel panel_ = Panel::None;
    int32_t questionCode_ = 0;
    std::array<int32_t, 6> marks_{};
    bool dragArmed_ = false;
    bool moved_ = false;
    int dragX_ = 0;
    int dragY_ = 0;
};

// The hint line's texts. A null host text leaves the line as it was (nullopt).
namespace companion_hints {

// A heading and its value, as the labels show them.
std::string Pair(const std::string& heading, const std::string& value);
// Attack or defence: heading, the companion's value and, in brackets, the hero's after the word of
// the text file's line (nothing in its place when the line is missing).
std::string AgainstHero(const std::string& heading, int32_t own, const std::optional<std::string>& word,
                        int32_t hero);
// An artefact slot: its hint, and behind it the marked word in brackets while it is marked (the
// word is missing: the hint alone).
std::optional<std::string> Artefact(const std::optional<std::string>& hint, bool marked,
                                    const std::optional<std::string>& markedWord);

}

}
