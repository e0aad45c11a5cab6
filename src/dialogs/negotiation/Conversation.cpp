/*
 * Builds the negotiation board's conversation text from the tables and the skin's text lines.
 * ComposeConversation lays out the whole exchange with one player and also says whether the topic
 * and answer buttons may act; SaidLine makes the single line that the say button appends. Both
 * quote speakers through Quoted and find player names at FirstPlayerName plus the player's index.
 */
#include "dialogs/negotiation/Conversation.h"

#include <windows.h>

namespace dialogs::negotiation {

namespace {

std::string Quoted(const std::string& speaker, const std::string& phrase)
{
    // Quoted("X", "Yes") gives > X: "Yes", with the quotes.
    return "> " + speaker + ": \"" + phrase + "\"";
}

}

std::string UpperCase(std::string text)
{
    // CharUpperBuffA converts in place; an empty string is returned without the call.
    if (!text.empty())
        CharUpperBuffA(text.data(), DWORD(text.size()));
    return text;
}

// The speaker text S keeps the piece it held last when a name or word line is missing, so a short
// text file repeats an earlier name rather than leaving a gap.
Conversation ComposeConversation(const NegotiationTables& t, const TextLines& text, int sel)
{
    const int own = t.OwnPlayer;
    const size_t selName = FirstPlayerName + size_t(sel);
    const size_t ownName = FirstPlayerName + size_t(own);
    const auto word = [&](size_t n) { return text.Has(n) ? text[n] : std::string(); };
    std::string s;
    // The opening line starts the text, and both flags start off.
    Conversation c{text.Has(OpeningLine) ? text[OpeningLine] : std::string(), false, false};

    // A negative answer means none was given, and its line is left out.
    if (t.Answers[sel][own] >= 0) {
        if (text.Has(selName))
            s = UpperCase(text[selName]) + " " + word(AnswerWordLine);
        c.text = Quoted(s, t.AnswerLine(t.TopicsAtEntry[own][sel], t.Answers[sel][own]));
    }
    if (const int32_t topic = t.PendingTopics[sel][own]; topic >= 0) {
        if (text.Has(selName))
            s = text[selName];
        c.text += "\n" + Quoted(UpperCase(s), t.TopicLine(topic));
        // Index 1 of Allowed and Said is the answer and index 0 the topic, matching what the say
        // button marks in Said.
        if (!t.Allowed[sel][1] || t.Said[sel][1]) {
            if (text.Has(ownName))
                s = UpperCase(text[ownName]) + " " + word(AnswerWordLine);
            c.text += "\n" + Quoted(s, t.AnswerLine(topic, t.Answers[own][sel]));
        } else {
            c.mayAnswer = true;
        }
    }
    if (!t.Allowed[sel][0] || t.Said[sel][0]) {
        if (text.Has(ownName))
            s = text[ownName];
        c.text += "\n" + Quoted(UpperCase(s), t.TopicLine(t.Topics[own][sel]));
    } else {
        c.mayPutTopic = true;
    }
    for (int r = 0; r < Resources; ++r) {
        const int32_t amount = t.Transfers[r][own][sel];
        // Only positive amounts that the user gives sel are listed.
        if (amount <= 0)
            continue;
        if (text.Has(ownName))
            s = text[ownName];
        c.text += "\n> " + UpperCase(s) + ": ";
        if (text.Has(GiftLine))
            s = text[GiftLine];
        c.text += s;
        if (text.Has(FirstResourceName + size_t(r)))
            s = text[FirstResourceName + size_t(r)];
        c.text += " " + std::to_string(amount) + " " + s + ".";
    }
    return c;
}

std::string SaidLine(const NegotiationTables& t, const TextLines& text, int sel, bool answer)
{
    const int own = t.OwnPlayer;
    const size_t ownName = FirstPlayerName + size_t(own);
    std::string speaker;
    if (text.Has(ownName)) {
        speaker = UpperCase(text[ownName]);
        if (answer)
            speaker += " " + (text.Has(AnswerWordLine) ? text[AnswerWordLine] : std::string());
    }
    const std::string& phrase =
        answer ? t.AnswerLine(t.PendingTopics[sel][own], t.Answers[own][sel]) : t.TopicLine(t.Topics[own][sel]);
    return "\n" + Quoted(speaker, phrase);
}

}
