/*
 * Checks the two limits worked out from a RecruitStock. MaxRecruitCount is the least of the offer
 * and what each costed resource can pay for, clamped at 0. RemainingStock is what is left of one
 * resource after buying a given count. Stock() fills only the resource indexes it is given.
 */
#include <gtest/gtest.h>

#include <climits>

#include "dialogs/creature/RecruitCount.h"

namespace {

using dialogs::RecruitStock;

// Each triple is {index, cost, owned}; indexes that are not listed keep RecruitStock's default
// values.
RecruitStock Stock(int32_t available, std::initializer_list<std::array<int32_t, 3>> resources)
{
    RecruitStock stock;
    stock.available = available;
    for (const auto& [index, cost, owned] : resources) {
        stock.cost[index] = cost;
        stock.owned[index] = owned;
    }
    return stock;
}

TEST(RecruitCount, MaximumIsTheLeastLimitAndNeverBelowZero)
{
    // Worked cases: owning 2500 at 1000 each buys 2 whole recruits, fewer than the offer of 12.
    // With 7 at 3 (gives 2) and 100 at 10 (gives 10) against an offer of 5, the least is 2. Owning
    // 4 at 5 each buys 0.
    const struct {
        const char* what;
        RecruitStock stock;
        int32_t max;
    } cases[] = {
        {"no costs: the offer", Stock(12, {}), 12},
        {"2500 at 1000", Stock(12, {{6, 1000, 2500}}), 2},
        {"the least of two", Stock(5, {{0, 3, 7}, {1, 10, 100}}), 2},
        {"the offer is the least", Stock(3, {{0, 1, 100}}), 3},
        {"a stock short of one", Stock(3, {{3, 5, 4}}), 0},
        {"nothing on offer", Stock(0, {{0, 1, 100}}), 0},
        {"a negative offer", Stock(-4, {}), 0},
        {"a negative price limits nothing", Stock(4, {{2, -4, 1}}), 4},
        {"a negative stock gives 0, not below", Stock(12, {{0, 2, -5}}), 0},
        {"the biggest stock at price 1", Stock(INT_MAX, {{5, 1, INT_MAX}}), INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialogs::MaxRecruitCount(c.stock), c.max) << c.what;
}

TEST(RecruitCount, RemainingStockCountsAPriceBelowOneAsFree)
{
    // Index 0 gives 20 - 3*4 = 8. Prices of 0 and -7 leave 50 untouched. INT_MIN - 1 fits only in
    // a 64-bit result.
    const RecruitStock stock = Stock(10, {{0, 3, 20}, {1, 0, 50}, {2, -7, 50}, {3, 1, INT_MIN}});
    EXPECT_EQ(dialogs::RemainingStock(stock, 0, 4), 8);
    EXPECT_EQ(dialogs::RemainingStock(stock, 1, 4), 50);
    EXPECT_EQ(dialogs::RemainingStock(stock, 2, 4), 50) << "a negative price does not add to the stock";
    EXPECT_EQ(dialogs::RemainingStock(stock, 3, 1), int64_t(INT_MIN) - 1) << "no wrap-around";
}

}
