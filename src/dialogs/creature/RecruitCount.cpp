/*
 * Derives the recruit limit from the offer size and resource prices, and the stock each resource
 * keeps after a count.
 */
#include "dialogs/creature/RecruitCount.h"

#include <algorithm>

namespace dialogs {

int32_t MaxRecruitCount(const RecruitStock& stock)
{
    if (stock.available < 1)
        return 0;
    int32_t most = stock.available;
    // Owned 10 at price 3 caps the count at 3.
    for (int i = 0; i < ResourceCount; ++i)
        if (stock.cost[i] >= 1)
            most = std::min(most, stock.owned[i] / stock.cost[i]);
    return std::max(most, 0);
}

int64_t RemainingStock(const RecruitStock& stock, int resource, int32_t count)
{
    const int64_t price = std::max(stock.cost[resource], 0);
    return int64_t(stock.owned[resource]) - price * count;
}

}
