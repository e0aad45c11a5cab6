#pragma once
#include <array>
#include <cstdint>

namespace dialogs {

constexpr int ResourceCount = 7;

// The figures of the recruit dialog that the count works with, copied from the host's record.
struct RecruitStock {
    int32_t available = 0;
    std::array<int32_t, ResourceCount> cost{};
    std::array<int32_t, ResourceCount> owned{};
};

// The most creatures the stock pays for and the offer allows; a price below 1 limits nothing.
// Never below 0, whatever the stock holds.
int32_t MaxRecruitCount(const RecruitStock& stock);

// What stays of a resource after count creatures; a price below 1 costs nothing.
int64_t RemainingStock(const RecruitStock& stock, int resource, int32_t count);

}
