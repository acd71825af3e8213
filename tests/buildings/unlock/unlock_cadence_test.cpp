/*
 * Checks the timetable by which a pad takes coins: how large a payment is, when it falls and when
 * paying stops. The static plan lays out a whole stay as a list, payment gives a single amount,
 * and an object of the class is driven through enter, due, tick, shorten and leave. Times are
 * passed in as milliseconds, so nothing here waits on a clock.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "buildings/unlock/unlock_cadence.h"

namespace {
int total(const std::vector<UnlockCadence::Payment>& plan) {
    return std::accumulate(plan.begin(), plan.end(), 0, [](int s, auto& p) { return s + p.amount; });
}
}  // namespace

TEST(UnlockCadence, CostsArePaidInThirtiethsRoundedUpWithAShortLastPayment) {
    struct Case {
        int cost, payments, each, last;
    };
    // For a cost of 1000 a thirtieth rounds up to 34: 29 payments make 986 and the last takes 14.
    // For 31 it rounds up to 2: 15 payments make 30 and a sixteenth takes 1.
    for (auto c : {Case{100, 25, 4, 4}, Case{1000, 30, 34, 14}, Case{10, 10, 1, 1}, Case{20, 20, 1, 1},
                   Case{40, 20, 2, 2}, Case{18000, 30, 600, 600}, Case{7, 7, 1, 1}, Case{31, 16, 2, 1}}) {
        auto plan = UnlockCadence::plan(c.cost, 0, 1'000'000);
        ASSERT_EQ(static_cast<int>(plan.size()), c.payments) << "cost " << c.cost;
        EXPECT_EQ(total(plan), c.cost) << "cost " << c.cost;
        EXPECT_EQ(plan.front().amount, c.each) << "cost " << c.cost;
        EXPECT_EQ(plan.back().amount, c.last) << "cost " << c.cost;
    }
}

TEST(UnlockCadence, TheFirstPaymentComesAfter650msAndTheGapsShrinkTo50) {
    auto plan = UnlockCadence::plan(18000, 0, 1'000'000);
    ASSERT_EQ(plan.size(), 30u);
    EXPECT_EQ(plan[0].atMs, 650);
    EXPECT_EQ(plan[1].atMs - plan[0].atMs, 145);
    EXPECT_EQ(plan[2].atMs - plan[1].atMs, 140);
    for (std::size_t i = 1; i < plan.size(); ++i) {
        int64_t gap = plan[i].atMs - plan[i - 1].atMs;
        EXPECT_EQ(gap, std::max<int64_t>(50, 150 - 5 * static_cast<int64_t>(i))) << "payment " << i;
    }
    // The floor is reached only after 20 payments, so a 30-payment cost ends on ten gaps of 50 ms.
    EXPECT_EQ(plan[29].atMs - plan[28].atMs, 50);
}

TEST(UnlockCadence, APaymentTakesNoMoreThanIsMissingOrHeld) {
    EXPECT_EQ(UnlockCadence::payment(1000, 990, 500), 10);
    EXPECT_EQ(UnlockCadence::payment(1000, 0, 5), 5);
    EXPECT_EQ(UnlockCadence::payment(1000, 1000, 500), 0);
    EXPECT_EQ(UnlockCadence::payment(1000, 1200, 500), 0);  // overpaid in an older version: nothing more
    EXPECT_EQ(UnlockCadence::payment(1000, 0, 0), 0);

    // Short of coins: the stay pays what the player has and stops.
    auto plan = UnlockCadence::plan(100, 0, 10);
    // 100 / 30 rounds up to 4, so the ten coins go as 4, 4 and 2.
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan.back().amount, 2);
    EXPECT_EQ(total(plan), 10);

    // A half-paid pad goes on from what was paid, at the first gap again.
    auto rest = UnlockCadence::plan(100, 40, 1000);
    // The size still comes from the full cost: 60 missing at 4 a time is 15 payments. A thirtieth
    // of the rest would be 2 and give 30.
    EXPECT_EQ(rest.size(), 15u);
    EXPECT_EQ(rest.front().atMs, 650);
}

TEST(UnlockCadence, LeavingStopsPaymentsAndComingBackStartsAgainAtTheFirstGap) {
    UnlockCadence c;
    EXPECT_FALSE(c.due(1'000'000));
    c.enter(1000);
    EXPECT_FALSE(c.due(1649));
    EXPECT_TRUE(c.due(1650));
    for (int i = 0; i < 10; ++i) {
        // Moves the clock by one gap, then shortens it; ten steps of 5 ms bring 150 down to 100.
        c.tick(c.lastHandleHitTime + c.currHandleHitGap);
        c.shorten();
    }
    EXPECT_EQ(c.currHandleHitGap, 100);
    c.leave();
    EXPECT_FALSE(c.due(1'000'000));
    c.enter(5000);
    EXPECT_EQ(c.currHandleHitGap, 150);
    EXPECT_FALSE(c.due(5649));
    EXPECT_TRUE(c.due(5650));
}
