/*
 * Works out when payments fall due and how large they are; plan runs through a whole stay with the
 * same functions as the live pad.
 */
#include "buildings/unlock/unlock_cadence.h"

#include <algorithm>
#include <cmath>

void UnlockCadence::enter(int64_t now) {
    currHandleHitGap = HandleHitGap;
    hitStartTime = now + kStandDelay;
    // The delay is built into the stamp: entering at 0 makes the first tick due at 650.
    lastHandleHitTime = hitStartTime;
}

void UnlockCadence::shorten() { currHandleHitGap = std::max(kMinGap, currHandleHitGap - kGapStep); }

int UnlockCadence::payment(int costMoney, int costedMoney, int coinsHeld) {
    int remaining = std::max(0, costMoney - costedMoney);
    // A cost of 100 gives ceil(3.33) = 4; with 98 paid, the last payment is 2.
    int share = static_cast<int>(std::ceil(static_cast<float>(costMoney) / UNLOCK_MONEY_COUNT));
    return std::max(0, std::min({remaining, coinsHeld, share}));
}

std::vector<UnlockCadence::Payment> UnlockCadence::plan(int costMoney, int costedMoney, int coinsHeld) {
    std::vector<Payment> out;
    UnlockCadence c;
    c.enter(0);
    for (;;) {
        int64_t now = c.lastHandleHitTime + c.currHandleHitGap;
        c.tick(now);
        if (costedMoney >= costMoney || coinsHeld <= 0) break;
        // Shortened after the tick is stamped, so payments fall at 650, 795, 935 and so on.
        c.shorten();
        int pay = payment(costMoney, costedMoney, coinsHeld);
        if (pay <= 0) break;
        costedMoney += pay;
        coinsHeld -= pay;
        out.push_back({now, pay});
    }
    return out;
}
