/*
 * Turns the player's touch on one coin into the collection of its building's whole pile. The
 * collision handler remembers the player and runs doHitedHandle(), which empties the pile, raises
 * each coin's value by the income bonus and starts its flight, then announces the sum. A coin's
 * collider doubles as its state: setCoinFalling() switches it and coinInFlight() reads it.
 */
#include "buildings/coins/coin.h"

#include <cstdint>
#include <limits>

#include "buildings/base/base_building.h"
#include "buildings/coins/coin_flight.h"
#include "characters/player_script.h"
#include "platform/core/record_impl.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(QianScript, moneyValue)

using platform::GameObject;
using platform::Ref;

int creditedCoinValue(int moneyValue, int bonusPercent) {
    // For example 5 with a bonus of 10 percent: (5 * 110 + 99) / 100 = 6.
    if (moneyValue <= 0) return 0;
    // Whole numbers, rounded up; 64 bits so that a large pile cannot overflow on the way.
    const int64_t raised = (static_cast<int64_t>(moneyValue) * (100 + bonusPercent) + 99) / 100;
    return static_cast<int>(std::min<int64_t>(raised, std::numeric_limits<int32_t>::max()));
}

void setCoinFalling(GameObject& coin, bool falling) {
    if (auto box = coin.getComponent<platform::Collider>()) box->setEnabled(falling);
    if (auto body = coin.getComponent<platform::Rigidbody>()) {
        body->useGravity = falling;
        body->isKinematic = !falling;
    }
}

bool coinInFlight(const GameObject& coin) {
    auto box = coin.getComponent<platform::Collider>();
    return box && !box->enabled();
}

void QianScript::doHitedHandle() {
    auto* building = targetBuildingScript.tryGet();
    if (!building) return;
    // Only a pile waiting to be taken frees the building; in another state the coins are still
    // collected and the status stays.
    if (building->buildingStatus == BUILDING_STATUS::MONEY_CAN_GET) building->buildingStatus = BUILDING_STATUS::IDLE;
    bCheckZeroVelocity = false;
    int sum = 0;
    if (auto& pile = building->qianObjectList) {
        while (!pile->empty()) {
            auto coin = pile->back();
            // Each coin leaves the list before it flies, so a second touch cannot pay for it
            // again.
            pile->pop_back();
            if (!coin || coinInFlight(*coin)) continue;
            auto q = coin->getComponent<QianScript>();
            const int value = q ? mgrGame::applyIncomeAddition(q->moneyValue) : 0;
            if (q) q->moneyValue = value;
            sum += value;
            coins::fly(*coin, hitedPlayerScript, value, coins::kTouchScatter, true);
        }
    }
    // A pile worth nothing still flies off, but without sound or message.
    if (sum > 0) {
        coins::announce(sum);
        mgrGame::tryPopFirstReceiveCustomerEatMoney();
    }
}

void QianScript::onCollisionEnter(platform::Collider& other) {
    auto player = other.gameObject().getComponentInParent<playerScript>();
    if (!player) return;
    // Must be set before the collection, which passes this player to every flight.
    hitedPlayerScript = player;
    doHitedHandle();
}

// Flights already started hold their own reference to the player and are not affected.
void QianScript::onCollisionExit(platform::Collider& other) {
    if (other.gameObject().getComponentInParent<playerScript>()) hitedPlayerScript.reset();
}

void QianScript::onTriggerEnter(platform::Collider&) {}
void QianScript::onTriggerExit(platform::Collider&) {}
