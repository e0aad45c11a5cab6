#pragma once
#include <string>
#include <vector>

#include "dialogs/negotiation/NegotiationTables.h"

namespace dialogs::negotiation {

// The skin's text lines as the conversation reads them: a missing line is no error here.
struct TextLines {
    const std::vector<std::string>& lines;
    bool Has(size_t n) const { return n < lines.size(); }
    const std::string& operator[](size_t n) const { return lines[n]; }
};

// Text lines of the conversation.
constexpr size_t OpeningLine = 0;
constexpr size_t AnswerWordLine = 33;
constexpr size_t GiftLine = 35;
constexpr size_t FirstResourceName = 36;
constexpr size_t FirstPlayerName = 43;

// Upper case by the system's code page.
std::string UpperCase(std::string text);

struct Conversation {
    std::string text;  // lines joined by a line feed
    bool mayPutTopic;  // the topic button's state
    bool mayAnswer;    // the answer button comes on (it is never switched off here)
};

// What the user and player sel have said to each other, as the tables hold it, in a fixed order:
// his answer to the user's earlier topic, his pending topic and the user's answer to it, the
// user's topic, and the user's gifts in resource order. OwnPlayer must name a player.
Conversation ComposeConversation(const NegotiationTables& tables, const TextLines& text, int sel);

// The line that the say button appends: the user's topic (answer false) or his answer to the
// pending topic of sel, with the user's upper-cased name as the speaker.
std::string SaidLine(const NegotiationTables& tables, const TextLines& text, int sel, bool answer);

}
