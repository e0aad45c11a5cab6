#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/negotiation/Conversation.h"

namespace {

using dialogs::negotiation::ComposeConversation;
using dialogs::negotiation::NegotiationTables;
using dialogs::negotiation::SaidLine;
using dialogs::negotiation::TextLines;

// Text lines "line N", with the speaker word, the gift word, resource and player names in their places.
std::vector<std::string> Lines(size_t count = 51)
{
    std::vector<std::string> lines;
    for (size_t n = 0; n < count; ++n)
        lines.push_back("line " + std::to_string(n));
    // Indices at or past count are skipped, so a short file keeps only the plain lines it has.
    const auto put = [&](size_t n, const char* text) {
        if (n < count)
            lines[n] = text;
    };
    put(0, "Speak.");
    put(33, "replies");
    put(35, "gives");
    put(36, "Timber");
    put(38, "Ore");
    put(43, "Red");
    put(44, "Blue");
    put(48, "violet");
    return lines;
}

// Player 0 talks with player 5 (or 1): nothing said, no topic pending, no answer, everything allowed.
NegotiationTables Tables()
{
    // PhraseList gets 90 entries, entry topic * 10 + k reading "T<topic>L<k>", so each quoted
    // phrase shows which entry was taken.
    NegotiationTables t;
    for (int t9 = 0; t9 < 9; ++t9)
        for (int k = 0; k < 10; ++k)
            t.PhraseList.push_back("T" + std::to_string(t9) + "L" + std::to_string(k));
    // -1 marks no topic and no answer in every cell of these four tables; Said and Transfers are
    // left as constructed.
    for (auto* table : {&t.PendingTopics, &t.Answers, &t.Topics, &t.TopicsAtEntry})
        for (auto& row : *table)
            for (int32_t& v : row)
                v = -1;
    for (auto& pair : t.Allowed)
        pair[0] = pair[1] = 1;
    t.OwnPlayer = 0;
    return t;
}

TEST(Conversation, ComposesTheStatementsInTheirFixedOrder)
{
    const std::vector<std::string> lines = Lines();
    const struct {
        const char* name;
        void (*set)(NegotiationTables&);
        std::string text;
        bool mayPutTopic;
        bool mayAnswer;
    } cases[] = {
        {"nothing yet", [](NegotiationTables&) {}, "Speak.", true, false},
        {"his answer to our earlier topic replaces the opening",
         [](NegotiationTables& t) {
             // Topic 2 set at entry and still set, his answer 3, his side no longer allowed: the
             // text opens with his reply, phrase 2 * 10 + 3 + 1 = T2L4, then our topic T2L0, and
             // neither flag stays.
             t.TopicsAtEntry[0][5] = 2;
             t.Topics[0][5] = 2;
             t.Answers[5][0] = 3;
             t.Allowed[5][0] = 0;
         },
         "> VIOLET replies: \"T2L4\"\n> RED: \"T2L0\"", false, false},
        {"his pending topic, which we may still answer",
         [](NegotiationTables& t) { t.PendingTopics[5][0] = 4; }, "Speak.\n> VIOLET: \"T4L0\"", true, true},
        {"his pending topic and our forced answer",
         [](NegotiationTables& t) {
             // With Allowed[5][1] cleared and our answer 6 set, that answer is shown as 4 * 10 + 6
             // + 1 = T4L7 and mayAnswer is false.
             t.PendingTopics[5][0] = 4;
             t.Allowed[5][1] = 0;
             t.Answers[0][5] = 6;
         },
         "Speak.\n> VIOLET: \"T4L0\"\n> RED replies: \"T4L7\"", true, false},
        {"our topic said in this call",
         [](NegotiationTables& t) {
             // Said[5][0] makes our topic 1 show as said in this call, and mayPutTopic turns
             // false.
             t.Topics[0][5] = 1;
             t.Said[5][0] = 1;
         },
         "Speak.\n> RED: \"T1L0\"", false, false},
        {"gifts in resource order, one line each",
         [](NegotiationTables& t) {
             // Transfers is indexed resource, giver, receiver; the gift to player 4 is outside
             // this conversation and gets no line.
             t.Transfers[2][0][5] = 4;
             t.Transfers[0][0][5] = 7;
             t.Transfers[1][0][4] = 9;
         },
         "Speak.\n> RED: gives 7 Timber.\n> RED: gives 4 Ore.", true, false},
        {"a topic and an answer outside 0 .. 8 give empty phrases",
         [](NegotiationTables& t) {
             // Topic 12 and answers 20 and 9 lie outside 0 .. 8 and give empty quotes, while
             // pending topic 3 still reads T3L0.
             t.TopicsAtEntry[0][5] = 12;
             t.Answers[5][0] = 20;
             t.PendingTopics[5][0] = 3;
             t.Allowed[5][1] = 0;
             t.Answers[0][5] = 9;
             t.Allowed[5][0] = 0;
             t.Topics[0][5] = -1;
         },
         "> VIOLET replies: \"\"\n> VIOLET: \"T3L0\"\n> RED replies: \"\"\n> RED: \"\"", false, false},
    };
    // Fresh tables for each case keep one case's changes out of the next; SCOPED_TRACE names the
    // failing case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NegotiationTables t = Tables();
        c.set(t);
        const auto composed = ComposeConversation(t, TextLines{lines}, 5);
        EXPECT_EQ(composed.text, c.text);
        EXPECT_EQ(composed.mayPutTopic, c.mayPutTopic);
        EXPECT_EQ(composed.mayAnswer, c.mayAnswer);
    }
}

// A short text file repeats the last piece the speaker text held instead of leaving a gap.
TEST(Conversation, MissingLinesRepeatTheLastPieceOfTheSpeaker)
{
    NegotiationTables t = Tables();
    t.Transfers[0][0][5] = 2;
    t.Transfers[1][0][5] = 3;
    // With no text lines the speaker, gift word and resource name are all empty, leaving only the
    // counts.
    const std::vector<std::string> none;
    EXPECT_EQ(ComposeConversation(t, TextLines{none}, 5).text, "\n> :  2 .\n> :  3 .");

    // Lines(36) ends before the resource names and player names: those places show "gives", and
    // the second gift's speaker reads GIVES.
    const std::vector<std::string> upTo35 = Lines(36);
    EXPECT_EQ(ComposeConversation(t, TextLines{upTo35}, 5).text, "Speak.\n> : gives 2 gives.\n> GIVES: gives 3 gives.");
}

TEST(Conversation, SaidLinesNameTheUserAndThePhrase)
{
    NegotiationTables t = Tables();
    t.Topics[0][5] = 2;
    t.PendingTopics[5][0] = 4;
    t.Answers[0][5] = 2;
    const std::vector<std::string> lines = Lines();
    // false gives our topic 2 as T2L0; true gives our answer 2 to his pending topic 4 as 4 * 10 +
    // 2 + 1 = T4L3, with the reply word.
    EXPECT_EQ(SaidLine(t, TextLines{lines}, 5, false), "\n> RED: \"T2L0\"");
    EXPECT_EQ(SaidLine(t, TextLines{lines}, 5, true), "\n> RED replies: \"T4L3\"");
    // Without the user's name line the speaker is empty, the answer word left out as well.
    const std::vector<std::string> short43 = Lines(43);
    EXPECT_EQ(SaidLine(t, TextLines{short43}, 5, true), "\n> : \"T4L3\"");
    // Pending topic 12 lies outside the phrase topics, so the answer's quote is empty.
    t.PendingTopics[5][0] = 12;
    EXPECT_EQ(SaidLine(t, TextLines{lines}, 5, true), "\n> RED replies: \"\"");
}

TEST(Conversation, NamesAreUpperCasedByTheCodePage)
{
    // Byte e9 becomes c9, its upper-case form in the code page, as the ASCII letters become upper
    // case.
    EXPECT_EQ(dialogs::negotiation::UpperCase("red \xe9t\xe9"), "RED \xc9T\xc9");
}

}
