#pragma once
// The rhythm in which an unlock pad takes the player's coins: after the player has stood still on it for a
// moment, one payment each gap, the gap shrinking from 150 ms to 50 ms, each payment a thirtieth of the
// cost (rounded up), and never more than is missing or more than the player holds. Kept apart from the pad
// so that the timing and the rounding can be checked without a stage.

#include <cstdint>
#include <vector>

struct UnlockCadence {
    static constexpr int UNLOCK_MONEY_COUNT = 30;  // payments a cost is split into
    static constexpr int64_t HandleHitGap = 150;   // ms, the first gap
    static constexpr int64_t kMinGap = 50;         // ms
    static constexpr int64_t kGapStep = 5;         // ms shorter after each payment
    static constexpr int64_t kStandDelay = 500;    // ms from stepping on before the first gap starts

    int64_t hitStartTime = 0;  // the stamp of stepping on plus the delay; 0 while nobody stands on the pad
    int64_t lastHandleHitTime = 0;
    int64_t currHandleHitGap = HandleHitGap;

    void enter(int64_t now);
    void leave() { hitStartTime = 0; }
    bool standing() const { return hitStartTime != 0; }
    /// A payment tick is due at this time.
    bool due(int64_t now) const { return standing() && now >= lastHandleHitTime + currHandleHitGap; }
    /// Stamps the tick; called for every due tick, whether or not it pays.
    void tick(int64_t now) { lastHandleHitTime = now; }
    /// The gap after a payment.
    void shorten();

    /// One payment: min(missing, coins held, ceil(cost / 30)), never below 0.
    static int payment(int costMoney, int costedMoney, int coinsHeld);

    struct Payment {
        int64_t atMs;  // from stepping on
        int amount;
    };
    /// The payments of one stay from stepping on until the cost is paid or the coins run out, with
    /// ticks that come exactly when due.
    static std::vector<Payment> plan(int costMoney, int costedMoney, int coinsHeld);
};
