/*
 * Covers the life of a coin pile: a payment lays pooled coins under the pad, the player collects
 * them by standing on the pad or touching a coin, and they return to the pool. Two tests call
 * plain functions instead, one for the decoration bonus and one for the timing of the lucky money
 * offer. The other tests share one building with a status, a coin list and a pool of 20 coins,
 * which is as many as the largest computed pile. Collecting empties the list first, and the sum is
 * credited later, when the flight ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "building_fixture.h"
#include "buildings/base/base_building.h"
#include "buildings/coins/coin.h"
#include "buildings/coins/receive_money_area.h"
#include "framework/core/base_msg.h"

using platform::GameObject;
using platform::Ref;

namespace {

// A building with a coin pad whose pile parent is its first child, opened and ready to pay.
struct Pile : BuildingFixture {
    // These members build on one another (shop, then building and pad, then pile), so their
    // declaration order must stay.
    Ref<GameObject> shop = engine.scene().create("shop");
    Ref<baseBuildingScript> building = shop->addComponent<baseBuildingScript>();
    Ref<GameObject> pad = child(shop, "receiveMoneyArea", {0, 0, -2});
    Ref<GameObject> pile = child(pad, "pile");
    std::vector<int> announced;

    Pile() {
        auto trigger = pad->addComponent<platform::BoxCollider>();
        trigger->isTrigger = true;
        trigger->size = {3, 1, 3};
        pad->addComponent<baseReceiveMoneyAreaScript>();
        // The pad ignores the player while the status is UNKNOWN, so the building has to be opened
        // before anything can be collected.
        building->buildingStatus = BUILDING_STATUS::IDLE;
        poolCoins(20);
        QZEventDispatcher::RegisterCommonEvent(BASE_MSG::MSG_MAIN_ROLE_RECEIVE_MONEY,
                                               [this](const EventData& d) { announced.push_back(d.value<int>()); });
        frame();
    }
    Ref<playerScript> player(glm::vec3 at) {
        auto p = body("player", at)->addComponent<playerScript>();
        frame();
        return p;
    }
    // The index is not checked, so assert the pile's size before calling this.
    int value(int i) {
        return (*building->qianObjectList)[static_cast<std::size_t>(i)]->getComponent<QianScript>()->moneyValue;
    }
};

}  // namespace

// A forced count of 0 means the count is computed. 59 / 6 = 9 is raised to 10, 119 / 6 = 19 stays,
// and 126 / 6 = 21 is cut to 20. The price caps both kinds: 9 lays 9 coins, and 3 with 5 forced
// lays 3. The first coin carries the whole price and the others 0, so the sum does not depend on
// the number of coins.
TEST(CoinPile, HoldsPriceOverSixClampedToTenAndTwentyButNeverMoreCoinsThanThePrice) {
    struct Case {
        int price, forced, coins;
    } cases[] = {{9, 0, 9}, {59, 0, 10}, {60, 0, 10}, {119, 0, 19}, {120, 0, 20}, {126, 0, 20}, {3, 5, 3}, {50, 5, 5}};
    for (auto c : cases) {
        Pile p;
        p.building->customerGiveServiceMoney(c.price, nullptr, c.forced);
        ASSERT_EQ(p.building->getUnreceiveQianCount(), c.coins) << "price " << c.price;
        EXPECT_EQ(p.value(0), c.price);
        for (int i = 1; i < c.coins; ++i) EXPECT_EQ(p.value(i), 0) << "price " << c.price << " coin " << i;
        EXPECT_EQ(p.building->buildingStatus, BUILDING_STATUS::MONEY_CAN_GET);
    }
}

TEST(CoinPile, AFreeMealLaysNoCoinsButStillWaitsToBeCollected) {
    Pile p;
    bool called = false;
    // The callback has to run within the call itself, since no frame passes before the check.
    p.building->customerGiveServiceMoney(
        0, [&] { called = true; }, 0);
    EXPECT_EQ(p.building->getUnreceiveQianCount(), 0);
    EXPECT_EQ(p.building->buildingStatus, BUILDING_STATUS::MONEY_CAN_GET);
    EXPECT_TRUE(called);
}

TEST(CoinPile, ANewPileLandsOnTopOfTheOneStillLying) {
    Pile p;
    // The floor lies a little below the pile's point, so the first coins settle under it.
    auto floor = p.child(p.shop, "floor", {0, -0.6f, -2});
    // Centred at -0.6 and 0.2 thick, the floor has its top at -0.5, so even two stacked coins of
    // 0.08 rest well below -0.3.
    floor->addComponent<platform::BoxCollider>()->size = {6, 0.2f, 6};
    p.building->customerGiveServiceMoney(9, nullptr, 2);
    p.run(2);
    // Starts far below any coin because the settled heights are negative; starting from 0 would
    // hide the real top.
    float top = -1e9f;
    for (auto& c : p.pile->children()) top = std::max(top, c->localPosition().y);
    ASSERT_LT(top, -0.3f);
    p.building->customerGiveServiceMoney(9, nullptr, 2);
    auto& coins = *p.building->qianObjectList;
    ASSERT_EQ(coins.size(), 4u);
    // New coins are appended after the old ones, each 0.2 above the last, starting from the
    // highest coin and not from the pile's origin. They are read before a frame lets them fall.
    EXPECT_NEAR(coins[2]->localPosition().y, top + 0.2f, 1e-4);
    EXPECT_NEAR(coins[3]->localPosition().y, top + 0.4f, 1e-4);
}

// The bonus is a percentage, and its fraction is rounded up: 15 % of 90 is 13.5, so 14 is added. A
// whole bonus must not gain a coin: 7 % of 100 is exactly 7, though 100 * 0.07 in doubles comes
// out slightly above it. At the top of the int range the result stays at the maximum instead of
// wrapping.
TEST(CoinCredit, AddsTheDecorationBonusInWholeCoinsRoundedUp) {
    struct Case {
        int value, bonus, credited;
    } cases[] = {{100, 0, 100},  {100, 7, 107}, {90, 15, 104},
                 {45, 10, 50},   {40, 3, 42},   {10, 6, 11},
                 {200, 35, 270}, {0, 15, 0},    {2147483647, 10, 2147483647}};
    for (auto c : cases)
        EXPECT_EQ(creditedCoinValue(c.value, c.bonus), c.credited) << c.value << " at " << c.bonus << " %";
}

// Both gaps must be exceeded, not just reached: 100 s is too early and 101 s is due. The first
// entry replaces the gap since the start, the second the gap since the last offer, and a missing
// entry counts as 100. So {30} is due at 31 s up only once more than 100 s have passed since the
// last offer.
TEST(CoinPad, TheLuckyMoneyOfferWaitsOutBothGapsAndAShortRemoteListTakesTheDefaults) {
    struct Case {
        std::vector<int32_t> list;
        int64_t sinceStart, sinceLast;
        bool due;
    } cases[] = {{{}, 100, 500, false},  {{}, 101, 101, true},     {{}, 500, 100, false},    {{30}, 31, 101, true},
                 {{30}, 31, 100, false}, {{30, 10}, 31, 11, true}, {{30, 10}, 30, 11, false}};
    for (const auto& c : cases)
        EXPECT_EQ(luckMoneyOfferDue(c.list, c.sinceStart, c.sinceLast), c.due)
            << c.list.size() << " entries, " << c.sinceStart << " s up, " << c.sinceLast << " s since";
}

TEST(CoinPad, WaitsATenthOfASecondThenCollectsTheWholePileAsOneSum) {
    Pile p;
    p.building->customerGiveServiceMoney(100, nullptr, 12);
    p.run(2);  // the coins settle
    auto player = p.player({0, 0, -2});
    p.frame();
    EXPECT_EQ(p.building->getUnreceiveQianCount(), 12);  // less than 100 ms on the pad
    p.run(0.5);
    EXPECT_EQ(p.building->getUnreceiveQianCount(), 0);
    EXPECT_EQ(p.building->buildingStatus, BUILDING_STATUS::IDLE);
    EXPECT_EQ(p.coins(), 0);  // still flying
    p.run(2);
    EXPECT_EQ(p.coins(), 100);
    // One message with the full 100, not one for each of the 12 coins.
    EXPECT_EQ(p.announced, std::vector<int>{100});
    EXPECT_EQ(Pool::Inst().countByKey(POOL_KEY_TYPE::qian), 20u);
}

TEST(CoinPad, CollectingWhileANewGroupIsServedKeepsTheTableServing) {
    Pile p;
    p.building->customerGiveServiceMoney(30, nullptr, 0);
    // The payment has just set MONEY_CAN_GET, so the new group's status must be set after it.
    p.building->buildingStatus = BUILDING_STATUS::SERVICING;
    p.player({0, 0, -2});
    p.run(1.5);
    EXPECT_EQ(p.building->buildingStatus, BUILDING_STATUS::SERVICING);
    EXPECT_EQ(p.coins(), 30);
}

TEST(CoinPad, IgnoresThePlayerWhileTheBuildingIsNotOpen) {
    Pile p;
    p.building->customerGiveServiceMoney(30, nullptr, 0);
    p.building->buildingStatus = BUILDING_STATUS::UNKNOWN;
    // Touching a coin is a second way to collect, so the body stands where only the pad can notice
    // it: 1.1 is inside the pad's half width of 1.5, and a radius of 0.4 reaches no nearer than
    // 0.7.
    p.player({1.1f, 0, -2});  // on the pad, clear of the coins
    p.run(1.5);
    EXPECT_EQ(p.coins(), 0);
    EXPECT_EQ(p.building->getUnreceiveQianCount(), 10);
}

TEST(CoinTouch, TouchingOneCoinCollectsThePileOnce) {
    Pile p;
    p.building->customerGiveServiceMoney(45, nullptr, 0);
    p.run(1.5);
    auto player = p.player({0, 0, -6});
    // This spot is also inside the pad's trigger, so pad and coin can both react, and the 45 must
    // still be paid only once.
    player->gameObject().setPosition(p.pile->position() + glm::vec3(0, 0, -0.5f));
    p.run(2);
    EXPECT_EQ(p.coins(), 45);
    EXPECT_EQ(p.announced, std::vector<int>{45});
    EXPECT_EQ(p.building->buildingStatus, BUILDING_STATUS::IDLE);
}

TEST(CoinPile, ABuildingDestroyedWithItsCoinsHandsThemBackAliveAndLoose) {
    Pile p;
    p.building->customerGiveServiceMoney(60, nullptr, 0);
    EXPECT_EQ(Pool::Inst().countByKey(POOL_KEY_TYPE::qian), 10u);
    p.engine.scene().destroy(p.shop);
    p.frame();
    ASSERT_EQ(Pool::Inst().countByKey(POOL_KEY_TYPE::qian), 20u);
    std::vector<Ref<GameObject>> taken;
    for (int i = 0; i < 20; ++i) {
        auto coin = Pool::Inst().getByKey<Ref<GameObject>>(POOL_KEY_TYPE::qian);
        ASSERT_TRUE(coin) << "coin " << i;
        EXPECT_FALSE(coin->activeSelf());
        // A coin still parented to the pile would be destroyed along with the shop, so coins must
        // be detached before they go back.
        EXPECT_FALSE(coin->parent());
        EXPECT_EQ(std::count(taken.begin(), taken.end(), coin), 0);
        taken.push_back(coin);
    }
    // The pool makes no coins of its own. An empty result after 20 distinct ones shows that none
    // was lost or handed in twice.
    EXPECT_FALSE(Pool::Inst().getByKey<Ref<GameObject>>(POOL_KEY_TYPE::qian));
}
