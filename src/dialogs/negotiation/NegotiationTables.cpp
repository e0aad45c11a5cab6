/*
 * Converts between the host's negotiation record and the dialog's NegotiationTables copy.
 * ReadNegotiationRecord reads the record's leading fields in one block. It copies each field out
 * by its offset in NegotiationRecord and turns the flag bytes into 0 or 1. It then follows the
 * two-level phrase pointer table into one flat list of 90 lines. The topic and answer lookups
 * index that list and return an empty string for any request out of range. WriteNegotiationRecord
 * stores a fixed set of fields back, each at its own offset in the record.
 */
#include "dialogs/negotiation/NegotiationTables.h"

#include <cstddef>
#include <cstring>

#include "VudoVez1.h"
#include "core/HostMemory.h"

namespace dialogs::negotiation {

namespace {

// Returned by reference for every out-of-range lookup, so callers always get a valid string.
const std::string NoLine;

// The record's bytes up to the phrase table, read in one checked piece.
constexpr size_t TablesSize = offsetof(NegotiationRecord, Phrases);

// Copies exactly the field's size from the offset, so the field must lie inside the TablesSize
// bytes read.
template <typename Field>
void CopyField(Field& into, const std::vector<uint8_t>& bytes, size_t offset)
{
    std::memcpy(&into, bytes.data() + offset, sizeof into);
}

template <typename Field>
void WriteField(core::HostMemory& memory, uintptr_t record, size_t offset, const Field& field)
{
    memory.WriteBytes(record, intptr_t(offset), &field, sizeof field);
}

}

// Topic t's own line is at t * 10, so topic 3 gives entry 30. A list shorter than 90 lines gives
// the empty line for every topic.
const std::string& NegotiationTables::TopicLine(int32_t topic) const
{
    if (topic < 0 || topic >= TopicCount || PhraseList.size() < size_t(TopicCount * LinesPerTopic))
        return NoLine;
    return PhraseList[size_t(topic) * LinesPerTopic];
}

// An answer sits after its topic's line: topic 3, answer 0 is entry 31 and answer 8 is entry 39.
// Answer 9 would reach the next topic, so it is refused.
const std::string& NegotiationTables::AnswerLine(int32_t topic, int32_t answer) const
{
    if (topic < 0 || topic >= TopicCount || answer < 0 || answer >= LinesPerTopic - 1 ||
        PhraseList.size() < size_t(TopicCount * LinesPerTopic))
        return NoLine;
    return PhraseList[size_t(topic) * LinesPerTopic + size_t(answer) + 1];
}

NegotiationTables ReadNegotiationRecord(const core::HostMemory& memory, uintptr_t record)
{
    const std::vector<uint8_t> bytes = memory.ReadBytes(record, 0, TablesSize);
    NegotiationTables t;
    // Any non-zero byte from the host becomes 1.
    CopyField(t.PlayerActive, bytes, offsetof(NegotiationRecord, PlayerActive));
    for (uint8_t& active : t.PlayerActive)
        active = active != 0;
    CopyField(t.RevealLevel, bytes, offsetof(NegotiationRecord, RevealLevel));
    CopyField(t.OwnPlayer, bytes, offsetof(NegotiationRecord, OwnPlayer));
    CopyField(t.Attitude, bytes, offsetof(NegotiationRecord, Attitude));
    CopyField(t.Stock, bytes, offsetof(NegotiationRecord, Stock));
    CopyField(t.PendingTopics, bytes, offsetof(NegotiationRecord, PendingTopics));
    // TopicsAtEntry and Topics are read from the same offset, so one keeps the values as read
    // while the dialog changes the other.
    CopyField(t.TopicsAtEntry, bytes, offsetof(NegotiationRecord, Topics));
    CopyField(t.Topics, bytes, offsetof(NegotiationRecord, Topics));
    CopyField(t.Answers, bytes, offsetof(NegotiationRecord, Answers));
    CopyField(t.Allowed, bytes, offsetof(NegotiationRecord, Allowed));
    for (auto& pair : t.Allowed)
        for (uint8_t& allowed : pair)
            allowed = allowed != 0;

    // Phrases points to nine pointers, one per topic, and each of those points to ten text
    // pointers, each read through ReadTextOrEmpty.
    const uintptr_t phrases = memory.ReadPointer(record, offsetof(NegotiationRecord, Phrases));
    t.PhraseList.reserve(TopicCount * LinesPerTopic);
    for (int topic = 0; topic < TopicCount; ++topic) {
        const uintptr_t lines = memory.ReadPointer(phrases, intptr_t(topic * sizeof(void*)));
        for (int line = 0; line < LinesPerTopic; ++line)
            t.PhraseList.push_back(memory.ReadTextOrEmpty(memory.ReadPointer(lines, intptr_t(line * sizeof(void*)))));
    }
    return t;
}

// PlayerActive, Stock, OwnPlayer, RevealLevel, Allowed and the phrase table are not written.
void WriteNegotiationRecord(const NegotiationTables& t, core::HostMemory& memory, uintptr_t record)
{
    WriteField(memory, record, offsetof(NegotiationRecord, Attitude), t.Attitude);
    WriteField(memory, record, offsetof(NegotiationRecord, PendingTopics), t.PendingTopics);
    WriteField(memory, record, offsetof(NegotiationRecord, Topics), t.Topics);
    WriteField(memory, record, offsetof(NegotiationRecord, Answers), t.Answers);
    WriteField(memory, record, offsetof(NegotiationRecord, Said), t.Said);
    WriteField(memory, record, offsetof(NegotiationRecord, Transfers), t.Transfers);
}

}
