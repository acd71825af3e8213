/*
 * Collects the coins of a pad while the player stands on it. Entering the trigger registers a
 * looping timer, each tick of it gathers whatever coins lie there, and leaving stops the timer. A
 * tick takes coins either from the box's own children or from the building's pile, sends them
 * through the same flight and announces their sum once. The timer's uid doubles as the sign that a
 * timer is running, and the time of the last entry holds back the first collection.
 */
#include "buildings/coins/receive_money_area.h"

#include "buildings/base/base_building.h"
#include "buildings/base/building_clock.h"
#include "buildings/coins/coin.h"
#include "buildings/coins/coin_flight.h"
#include "channel/ads/ad_points.h"
#include "characters/player_script.h"
#include "framework/data/db.h"
#include "platform/core/missing.h"
#include "platform/core/record_impl.h"
#include "platform/physics/collider.h"
#include "screens/panels/offers/offer_openers.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(baseReceiveMoneyAreaScript, bDirectReceiveBox, receiveGuideMoneyKey)

using platform::GameObject;
using platform::Ref;

namespace {
constexpr int64_t kDefaultLuckStartSeconds = 100;
constexpr int64_t kDefaultLuckGapSeconds = 100;

/// A remote list read by position: a missing entry takes the default.
int64_t listEntry(const std::vector<int32_t>& list, std::size_t i, int64_t fallback) {
    return i < list.size() ? list[i] : fallback;
}

// The cheap gate comes first: the ad point must be active before the two elapsed times are
// compared with the remote list.
void tryOpenLuckMoneyDialog() {
    if (!mgrAdv::checkActive("lucky_money", false)) return;
    if (!luckMoneyOfferDue(db::rcf_db().luck_money_startcd_and_cd, mgrGame::getBeginGamePassTime(),
                           mgrGame::getLuckMoneyPopPassedTime()))
        return;
    offers::openLuckMoneyOffer();
}
}  // namespace

// Both comparisons are strict and each entry falls back on its own. With the list {30} the offer
// is due at 31 s after the start and 101 s after the last offer, but not at exactly 30 s or 100 s.
bool luckMoneyOfferDue(const std::vector<int32_t>& startAndGap, int64_t sinceGameStart, int64_t sinceLastOffer) {
    return sinceGameStart > listEntry(startAndGap, 0, kDefaultLuckStartSeconds) &&
           sinceLastOffer > listEntry(startAndGap, 1, kDefaultLuckGapSeconds);
}

void baseReceiveMoneyAreaScript::awake() {
    // A guide's box pays once in the whole game: once collected it is gone from every later start.
    if (receiveGuideMoneyKey != 0 && mgrGame::isReceiveGuideMoney(std::to_string(receiveGuideMoneyKey)))
        gameObject().setActive(false);
}

void baseReceiveMoneyAreaScript::start() {}

void baseReceiveMoneyAreaScript::doHitedHandle() {
    // The time is set on entry and not here, so this delays collecting after an entry instead of
    // spacing the ticks. If a second collider of the player enters 150 ms after the first, a tick
    // at 210 ms sees a gap of 60 ms and is skipped.
    if (buildings::nowMs() - lastHandleHitTime < HandleHitGap) return;
    // Stored before any coin flies, under the same string that awake() looks up to switch the box
    // off.
    if (receiveGuideMoneyKey != 0) mgrGame::markReceiveGuideMoney(std::to_string(receiveGuideMoneyKey));
    int sum = 0;
    if (bDirectReceiveBox) {
        auto coins = gameObject().children();
        for (auto it = coins.rbegin(); it != coins.rend(); ++it)
            if ((*it)->getComponent<QianScript>()) sum += doReceiveOneQian(**it);
        announce(sum, false);
        return;
    }
    auto building = gameObject().getComponentInParent<baseBuildingScript>();
    if (!building) return;
    // Taking the money ends the waiting state even if the pile turns out empty; other states are
    // left alone.
    if (building->buildingStatus == BUILDING_STATUS::MONEY_CAN_GET) building->buildingStatus = BUILDING_STATUS::IDLE;
    if (auto& pile = building->qianObjectList) {
        while (!pile->empty()) {
            auto coin = pile->back();
            // The coin leaves the list before its flight starts, so the next tick cannot collect
            // it again. Entries whose object is gone are dropped without counting.
            pile->pop_back();
            if (coin) sum += doReceiveOneQian(*coin);
        }
    }
    announce(sum, true);
}

int baseReceiveMoneyAreaScript::doReceiveOneQian(GameObject& coin) {
    // A flying coin may still be found among a box's children on the next tick; returning 0 keeps
    // it out of the sum and starts no second flight.
    if (coinInFlight(coin)) return 0;
    auto q = coin.getComponent<QianScript>();
    // The income addition is applied once, and the same value is credited on arrival and returned
    // for the announcement, so the two agree.
    const int value = q ? mgrGame::applyIncomeAddition(q->moneyValue) : 0;
    coins::fly(coin, hitedPlayerScript, value, coins::kPadScatter, false);
    return value;
}

void baseReceiveMoneyAreaScript::onTriggerEnter(platform::Collider& other) {
    auto player = other.gameObject().getComponentInParent<playerScript>();
    if (!player) return;
    if (!bDirectReceiveBox) {
        auto building = gameObject().getComponentInParent<baseBuildingScript>();
        if (!building || building->buildingStatus == BUILDING_STATUS::UNKNOWN) return;
    }
    // A further entry while the timer runs keeps that timer, but still refreshes the time and the
    // player below.
    if (currTimerUid.empty()) {
        TimerDataStruct data;
        data.dur = kTickMs;
        data.caller = object();
        Ref<baseReceiveMoneyAreaScript> self(this);
        data.timerCall = [self] {
            if (self) self->doHitedHandle();
        };
        currTimerUid = mgrGame::addTimerLoopCall(std::move(data));
    }
    bHiting = true;
    lastHandleHitTime = buildings::nowMs();
    hitedPlayerScript = player;
}

void baseReceiveMoneyAreaScript::onTriggerExit(platform::Collider& other) {
    if (!other.gameObject().getComponentInParent<playerScript>()) return;
    bHiting = false;
    if (!currTimerUid.empty()) mgrGame::stopTimerLoop(currTimerUid);
    // The empty uid is what lets the next entry register a new timer.
    currTimerUid.clear();
}

void baseReceiveMoneyAreaScript::announce(int sum, bool fromBuilding) {
    // Ticks that found nothing end here, so standing on an empty pad neither announces a sum nor
    // opens a dialog.
    if (sum <= 0) return;
    coins::announce(sum);
    if (!fromBuilding) return;
    mgrGame::tryPopFirstReceiveCustomerEatMoney();
    tryOpenLuckMoneyDialog();
}
