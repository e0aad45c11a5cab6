#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace core {
class HostMemory;
}

namespace dialogs::negotiation {

constexpr int Players = 8;
constexpr int Resources = 7;
constexpr int TopicCount = 9;
constexpr int LinesPerTopic = 10;

// The dialog's working copy of the host's negotiation record; [own] entries are only touched when
// OwnPlayer names a player.
struct NegotiationTables {
    uint8_t PlayerActive[Players]{};  // each 0 or 1
    int32_t Attitude[Players][Players]{};
    int32_t Stock[Players][Resources]{};
    int32_t PendingTopics[Players][Players]{};
    int32_t Topics[Players][Players]{};
    int32_t TopicsAtEntry[Players][Players]{};
    int32_t Answers[Players][Players]{};
    uint8_t Said[Players][2]{};
    uint8_t Allowed[Players][2]{};  // each 0 or 1
    int32_t Transfers[Resources][Players][Players]{};
    int32_t OwnPlayer = 0;
    int32_t RevealLevel[Resources]{};
    // Topic t, line k at t * 10 + k.
    std::vector<std::string> PhraseList;

    bool OwnValid() const { return OwnPlayer >= 0 && OwnPlayer < Players; }
    // A topic's own line; empty for a topic outside 0 .. 8.
    const std::string& TopicLine(int32_t topic) const;
    // Answer 0 .. 8 of a topic (its line answer + 1); empty when either is out of range.
    const std::string& AnswerLine(int32_t topic, int32_t answer) const;
};

// Reads the record and its 90 phrase lines. Said and Transfers start at zero, whatever the host left there.
NegotiationTables ReadNegotiationRecord(const core::HostMemory& memory, uintptr_t record);
// Writes Attitude, PendingTopics, Topics, Answers, Said and Transfers back, in that order.
void WriteNegotiationRecord(const NegotiationTables& tables, core::HostMemory& memory, uintptr_t record);

}
