/*
 * Follows a table through its rounds: a group is seated, food reaches the holders, the table hands
 * it out tick by tick, and the group leaves with a bill, in anger, drunk or sent away. Food
 * arrives either laid straight on a holder, which tests serving alone, or carried into the drop
 * area by a role, which tests what the table accepts. The table's status, its customer list and
 * its uncollected coins are the state that links one group to the next. Some tests set that state
 * by hand in place of the stage or the guard.
 */
#include <gtest/gtest.h>

#include "building_fixture.h"
#include "buildings/table/eat_table.h"
#include "channel/debug_switches.h"
#include "framework/core/base_msg.h"
#include "framework/input/joy_stick.h"

using platform::GameObject;
using platform::Ref;

namespace {

// Table 1 as its prefab has it: four seats, the food holders, a preset-stock holder, the coin pad with its
// pile and a drop area in front, opened by its pad.
struct Table : BuildingFixture {
    Ref<GameObject> object = engine.scene().create("table");
    Ref<table3Script> table;
    Ref<GameObject> dropArea;
    std::vector<Ref<customerScript>> group;
    int mouseCalls = 0;

    explicit Table(int presetFood = 0) {
        // The four seats stand in a row at x = -1.2, -0.4, 0.4 and 1.2.
        for (int n = 1; n <= 4; ++n) child(object, "customerHolder" + std::to_string(n), {n * 0.8f - 2, 0, 1});
        // A food's table3DropCarryHolder names the holder it goes to, such as beerHolder for 1106.
        // These names must match the table data and what the script looks up.
        for (const char* h : {"holder1", "beerHolder", "peiCaiHolder", "holderBuildingNeed"}) child(object, h);
        child(child(object, "receiveMoneyArea", {3, 0, 0}), "pile");
        child(child(object, "tipGameObject", {0, 3, 0}), "tipDrunkness")->setActive(false);
        dropArea = child(object, "dropArea", {0, 0, -1.5f});
        auto box = dropArea->addComponent<platform::BoxCollider>();
        box->isTrigger = true;
        box->size = {3, 2, 1.5f};
        dropArea->addComponent<table3DropAreaScript>();
        table = object->addComponent<table3Script>();
        // The preset is in place before the first frame, ahead of anything the table does in it.
        // The count of 1 is not the amount asked for: the need comes out as 4.
        table->presetBuildingNeedFoodId = presetFood;
        table->presetBuildingNeedFoodCount = presetFood != 0 ? 1 : 0;
        // Enough for the largest pile here, 30 coins lying plus 10 for a new bill.
        poolCoins(45);
        QZEventDispatcher::RegisterCommonEvent(BASE_MSG::MSG_TABLE_MOUSE_COME,
                                               [this](const EventData&) { ++mouseCalls; });
        frame();
        table->setBuildingId(8101);
        table->buildingStatus = BUILDING_STATUS::IDLE;
    }

    /// Seats a group as the stage does; each customer's order is (food, count) pairs.
    void seat(std::vector<std::vector<std::pair<int, int>>> orders, std::vector<bool> vip = {}) {
        // There must be at least as many free seats as orders, because the list is indexed
        // unchecked below. It is empty for five seconds after a group has gone, so wait that long
        // before seating another.
        auto seats = table->getCustomerStayValidHolderList();
        table->buildingStatus = BUILDING_STATUS::SERVICING;
        for (std::size_t i = 0; i < orders.size(); ++i) {
            auto b = engine.scene().create("customer");
            child(b, "Guadian_carray");
            auto c = b->addComponent<customerScript>();
            for (auto [food, count] : orders[i]) c->addNeedFood(food, count);
            // A vip list shorter than the orders is allowed; customers beyond its end are ordinary
            // ones.
            c->bVipCustomer = i < vip.size() && vip[i];
            c->customerBuildingHolderIndex = (*seats)[i].holderIndex;
            b->setPosition((*seats)[i].holder->position());
            table->addCustomer(b);
            group.push_back(c);
        }
        frame();
        // This runs over everyone in group, including customers of an earlier call, so clear group
        // before seating again.
        for (auto& c : group) {
            c->onCustomerArrivedStay();
            table->onCustomerArrivedStay(*c);
        }
    }
    /// An item ready on one of the table's holders, as a drop leaves it.
    void lay(int food, const std::string& holder = "holder1") {
        auto o = item(food);
        o->setParent(object->find(holder), false);
        // Set by hand because no drop runs here to leave the item ready for serving.
        o->getComponent<carryFoodObjectScript>()->bIdle = true;
    }
    int holderCount(const std::string& holder) { return static_cast<int>(object->find(holder)->childCount()); }
};

}  // namespace

TEST(EatTable, ServesOneItemATickAndBillsAVipDouble) {
    Table t;
    t.seat({{{1101, 1}}, {{1101, 1}}}, {true, false});
    t.lay(1101);
    t.lay(1101);
    t.run(0.12);
    EXPECT_EQ(t.holderCount("holder1"), 1);  // one a tick
    t.run(3);
    EXPECT_EQ(t.group[0]->customerFoodNeedDict.at("1101").gotCount, 1);
    EXPECT_EQ(t.group[1]->customerFoodNeedDict.at("1101").gotCount, 1);
    ASSERT_EQ(t.table->getUnreceiveQianCount(), 10);
    // The VIP's 10 counts as 20, plus 10 for the other guest, and the first coin holds the whole
    // 30.
    EXPECT_EQ((*t.table->qianObjectList)[0]->getComponent<QianScript>()->moneyValue, 30);
    EXPECT_EQ(t.table->buildingStatus, BUILDING_STATUS::MONEY_CAN_GET);
    EXPECT_TRUE(t.table->customerObjectList.empty());
    // Counts groups, not customers: two were served, and it rises by one.
    EXPECT_EQ(t.table->servicedTalleCustomerCount, 1);
    EXPECT_EQ(t.mouseCalls, 1);
    // The seats stay shut for five seconds after a group has gone.
    EXPECT_TRUE(t.table->getCustomerStayValidHolderList()->empty());
    t.run(5);
    // The seats reopen although the coins still lie there; only the time counts.
    EXPECT_EQ(t.table->getCustomerStayValidHolderList()->size(), 4u);
}

TEST(EatTable, ACustomerFullOfItsOwnOrderLeavesTheRestToItsNeighbour) {
    Table t;
    t.seat({{{1101, 1}}, {{1101, 1}, {1106, 1}}});
    t.lay(1101);
    t.lay(1106, "beerHolder");
    t.lay(1101);
    t.run(4);
    EXPECT_EQ(t.group[0]->customerFoodNeedDict.at("1101").gotCount, 1);
    EXPECT_EQ(t.group[1]->customerFoodNeedDict.at("1101").gotCount, 1);
    EXPECT_EQ(t.group[1]->customerFoodNeedDict.at("1106").gotCount, 1);
    // 10 + 10 + 8, so the second 1101 went to the neighbour and was billed there.
    EXPECT_EQ((*t.table->qianObjectList)[0]->getComponent<QianScript>()->moneyValue, 28);
}

// The limit is checked before the new bill is laid. With 30 lying, a bill of 10 still adds its 10
// coins and makes 40. With 31 nothing is added, and the group leaves all the same.
TEST(EatTable, PaysNothingMoreWhileMoreThanThirtyCoinsLieUncollected) {
    struct Case {
        int lying, after, status;
    } cases[] = {{30, 40, BUILDING_STATUS::MONEY_CAN_GET}, {31, 31, BUILDING_STATUS::SERVICING}};  // left as it was
    for (auto c : cases) {
        Table t;
        t.table->customerGiveServiceMoney(200, nullptr, 20);
        // The count is forced so that exactly 30 or 31 coins lie there, whatever the price would
        // give.
        t.table->customerGiveServiceMoney(200, nullptr, c.lying - 20);
        t.seat({{{1101, 1}}});
        t.lay(1101);
        t.run(3);
        EXPECT_TRUE(t.table->customerObjectList.empty()) << c.lying;
        EXPECT_EQ(t.table->getUnreceiveQianCount(), c.after) << c.lying;
        EXPECT_EQ(t.table->buildingStatus, c.status) << c.lying;
    }
}

TEST(EatTable, AGroupKeptWaitingPastItsStayLeavesAngryAndPaysNothing) {
    Table t;
    // Must be set before the group is seated, because the stay is chosen by the time seat()
    // returns: 90 to 120 from the reputation row, or 9999 while the guide is unfinished.
    mgrGame::currSaveInfo().bAllStageGuideCompleted = true;
    t.seat({{{1101, 2}}});
    EXPECT_GE(t.table->customerStandbyStayTime, 90);
    EXPECT_LE(t.table->customerStandbyStayTime, 120);
    // Stops a second short of the limit to show that the group is still there; the next 1.5 s
    // carry it past.
    t.run(static_cast<double>(t.table->customerStandbyStayTime) - 1);
    EXPECT_EQ(t.table->customerObjectList.size(), 1u);
    t.run(1.5);
    EXPECT_TRUE(t.table->customerObjectList.empty());
    EXPECT_EQ(t.table->buildingStatus, BUILDING_STATUS::IDLE);
    EXPECT_EQ(t.table->getUnreceiveQianCount(), 0);
}

TEST(EatTable, OnceAFoodCameTheStayLimitNoLongerEndsTheGroup) {
    Table t;
    mgrGame::currSaveInfo().bAllStageGuideCompleted = true;
    t.seat({{{1101, 2}}});
    t.lay(1101);
    // lay() bypasses the drop area, so the call that stops the stay clock is made here.
    t.table->cleanCustomerStayTimeCalculate();  // what a drop does
    // Longer than the longest possible stay of 120, with one of the two items still missing, so
    // neither the clock nor a full order can end the group.
    t.run(130);
    EXPECT_EQ(t.table->customerObjectList.size(), 1u);
}

TEST(EatTable, BeforeTheGuidedStartEndsAGroupMayStayAllNight) {
    Table t;
    t.seat({{{1101, 2}}});
    EXPECT_EQ(t.table->customerStandbyStayTime, 9999);
}

TEST(EatTable, DrunkCustomersStaySeatedUntilTheGuardHasTakenThemAll) {
    Table t;
    // A static switch that outlives this test. It is turned off again before the first check, so a
    // failing check cannot leave it on for later tests.
    mgrDebug::bDrunkneess() = true;
    t.seat({{{1106, 1}}, {{1101, 1}}});
    t.lay(1106, "beerHolder");
    t.lay(1101);
    t.run(3);
    mgrDebug::bDrunkneess() = false;
    // The whole group is listed, including the guest who ordered no 1106.
    EXPECT_EQ(t.table->drunkCustomerList.size(), 2u);
    EXPECT_TRUE(t.object->findDeep("tipDrunkness")->activeSelf());
    EXPECT_EQ(t.table->getUnreceiveQianCount(), 10);  // the bill is paid all the same
    // Stands in for the guard having taken on the job; cleanDrunk() then clears this flag along
    // with the list and the tip.
    t.table->bHandleDrunkness = true;
    t.table->cleanDrunk();
    EXPECT_TRUE(t.table->drunkCustomerList.empty());
    EXPECT_FALSE(t.table->bHandleDrunkness);
    EXPECT_FALSE(t.object->findDeep("tipDrunkness")->activeSelf());
}

TEST(EatTable, ABeggarOrMouseSendsACompleteGroupAwayUnpaid) {
    Table t;
    // With nobody seated the request must leave no flag behind, so the group seated next starts
    // without it.
    t.table->customAutoLeaveNoMoney();  // nobody seated: nothing to send away
    EXPECT_FALSE(t.table->bCustomerAutoLeaveNoMoney);
    t.seat({{{1101, 2}}});
    t.table->customAutoLeaveNoMoney();
    t.run(0.2);
    EXPECT_TRUE(t.table->customerObjectList.empty());
    EXPECT_EQ(t.table->buildingStatus, BUILDING_STATUS::IDLE);
    EXPECT_EQ(t.table->getUnreceiveQianCount(), 0);
}

TEST(EatTable, DropsOnlyWhatTheSeatedGroupStillNeedsOntoItsHolder) {
    Table t;
    t.seat({{{1101, 1}, {1106, 1}}});
    auto player = t.role(ROLE_TYPE::MAIN_ROLE, {0, 0, -6});
    t.frame();
    // The stack mixes wanted, surplus and never ordered food, so the table has to pick out items
    // and not just empty the hands.
    for (int food : {1106, 1102, 1101, 1101}) player->tryDoHitCarryObject(t.item(food));
    t.run(0.5);
    JoyStick::activeDir() = false;
    player->gameObject().setPosition(t.dropArea->position());
    t.run(1);
    EXPECT_EQ(player->hasCarryedFoodCount(1101), 1);  // one was wanted
    EXPECT_EQ(player->hasCarryedFoodCount(1102), 1);  // never ordered
    EXPECT_EQ(player->hasCarryedFoodCount(1106), 0);
    auto open = t.table->getCustomerLeftNeedFoodInfoDict();
    // A list that exists but is empty means the seated group has nothing left open.
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->empty());
}

TEST(EatTable, APresetStockIsFilledFirstAndReopensEveryThirdGroup) {
    Table t(1101);
    ASSERT_TRUE(t.table->getBuildingNeedFood());
    EXPECT_EQ(t.table->getBuildingNeedFood()->needCount, 4);  // the player's first carry capacity
    auto player = t.role(ROLE_TYPE::MAIN_ROLE, {0, 0, -6});
    t.frame();
    // Three of the four wanted, so the stock stays one short until the later drop.
    for (int i = 0; i < 3; ++i) player->tryDoHitCarryObject(t.item(1101));
    t.run(0.5);
    player->gameObject().setPosition(t.dropArea->position());
    t.run(1);
    EXPECT_FALSE(t.table->isBuildingAllNeedFoodCountFull());
    EXPECT_EQ(t.table->getBuildingLeftNeedFoodInfo()->needCount, 1);
    player->tryDoHitCarryObject(t.item(1101));
    t.run(1);
    EXPECT_TRUE(t.table->isBuildingAllNeedFoodCountFull());
    for (int g = 0; g < 3; ++g) {
        // The last group's coins were never collected, so the status is put back by hand before
        // the next group.
        t.table->buildingStatus = BUILDING_STATUS::IDLE;
        // Just over the five seconds the seats stay shut after a group, without which seat() would
        // find no free seat.
        t.run(5.1);
        t.seat({{{1101, 1}}});
        t.group.clear();
        t.lay(1101);
        t.run(3);
    }
    // The third group served opens the need again and empties the stock's holder.
    EXPECT_FALSE(t.table->isBuildingAllNeedFoodCountFull());
    EXPECT_EQ(t.holderCount("holderBuildingNeed"), 0);
}

// The slot follows from the number of items already on the holder: x is n % 4 steps of -0.3, z is
// n / 4 steps of -0.3, and y is n / 12 times the food's carryHeight of 0.35. For n = 12 that gives
// x 0, y 0.35 and z -0.9, since the rows count on through the layers.
TEST(EatTable, BottlesLieInRowsOfFourAndLayersOfTwelve) {
    Table t;
    auto beer = t.object->find("beerHolder");
    // This bottle stays loose and is only measured with, so it does not count among the holder's
    // children.
    auto bottle = t.item(1106);
    struct Case {
        int n;
        glm::vec3 at;
    } cases[] = {{0, {0, 0, 0}}, {3, {-0.9f, 0, 0}}, {8, {0, 0, -0.6f}}, {12, {0, 0.35f, -0.9f}}};
    for (auto c : cases) {
        while (static_cast<int>(beer->childCount()) < c.n) t.item(1106)->setParent(beer, false);
        while (static_cast<int>(beer->childCount()) > c.n)
            t.engine.scene().destroy(beer->child(beer->childCount() - 1));
        glm::vec3 at = t.table->getFoodTargetPos(*beer, *bottle);
        EXPECT_NEAR(at.x, c.at.x, 1e-4) << c.n;
        EXPECT_NEAR(at.y, c.at.y, 1e-4) << c.n;
        EXPECT_NEAR(at.z, c.at.z, 1e-4) << c.n;
    }
}

TEST(EatTable, AHelperOnItsWayToTheBinDoesNotHoldUpTheOneBehindItInTheDropArea) {
    Table t;
    t.seat({{{1101, 2}}});
    auto leaving = t.role(ROLE_TYPE::FRONT_ASSISTANT, {0, 0, -6});
    auto serving = t.role(ROLE_TYPE::FRONT_ASSISTANT, {0, 0, -6});
    t.frame();
    // Nobody ordered 1102, so this helper can never empty its hands here.
    leaving->tryDoHitCarryObject(t.item(1102));
    for (int i = 0; i < 2; ++i) serving->tryDoHitCarryObject(t.item(1101));
    t.run(0.5);
    // The first is done here and turns for the bin while still standing in the area; the second arrives.
    for (auto& r : {leaving, serving}) r->assistantAutoDropBuildingScript = t.table;
    leaving->assistantStep = ASSISTANT_STEP::TO_DROP;
    leaving->gameObject().setPosition(t.dropArea->position());
    // Gives the area time to take note of the first helper before the second one arrives.
    t.run(0.2);
    leaving->assistantStep = ASSISTANT_STEP::TO_TRASH;
    serving->assistantStep = ASSISTANT_STEP::TO_DROP;
    serving->gameObject().setPosition(t.dropArea->position());
    t.run(1);
    // Both items must be taken while the first helper still stands in the area, so the area has to
    // go by each helper's step and not only by who came first.
    EXPECT_EQ(serving->hasCarryedFoodCount(1101), 0);
    EXPECT_EQ(leaving->hasCarryedFoodCount(1102), 1);
}
