#include <gtest/gtest.h>

#include "building_fixture.h"
#include "buildings/areas/trash_can.h"
#include "buildings/production/chef_area.h"
#include "buildings/production/stove.h"
#include "buildings/production/timed_bar.h"
#include "characters/staff/chef.h"
#include "framework/core/base_msg.h"
#include "framework/input/joy_stick.h"

using platform::GameObject;
using platform::Ref;

namespace {

// The lamb grill as its prefab has it: raw and product holders, the make point, a bar, the pick-up area in
// front, the raw drop area on its side and the chef area behind, apart from one another.
struct Stove : BuildingFixture {
    Ref<GameObject> object = engine.scene().create("stove");
    Ref<zaotai01Script> stove;
    Ref<GameObject> pickUp, rawDrop, chefSpot;
    Ref<progressHorObjectScript> bar;
    int made = 0;

    explicit Stove(int id = 8102) {
        object->setPosition({0, 0, 15});
        for (const char* h : {"dropHolder1", "dropHolder2", "carryHolder"}) child(object, h);
        child(object, "makeHolder", {0, 1, 0});
        auto barObject = child(object, "ProgressObject", {0, 2.5f, 0});
        auto fill = child(barObject, "fill");
        bar = barObject->addComponent<progressHorObjectScript>();
        bar->fillObject = fill;
        pickUp = area<zaotai01CarryAreaScript>("carryArea", {0, 0, -2});
        rawDrop = area<zaotai01DropArea1Script>("dropArea1", {-3, 0, 0});
        chefSpot = area<chefAreaScript>("chefArea", {0, 0, 2.5f});
        stove = object->addComponent<zaotai01Script>();
        stove->chefMakeProgressScript = bar;
        QZEventDispatcher::RegisterCommonEvent(BASE_MSG::MSG_MAIN_ROLE_MAKED_FOOD,
                                               [this](const EventData&) { ++made; });
        frame();
        stove->setBuildingId(id);
        stove->buildingStatus = BUILDING_STATUS::IDLE;
        JoyStick::activeDir() = false;
    }
    template <class A>
    Ref<GameObject> area(const std::string& name, glm::vec3 at) {
        auto o = child(object, name, at);
        auto box = o->addComponent<platform::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.6f, 2, 1.6f};
        o->addComponent<A>();
        return o;
    }
    void raw(int n, const std::string& holder = "dropHolder1", int food = 1001) {
        for (int i = 0; i < n; ++i) {
            auto o = item(food);
            o->setParent(object->find(holder), false);
            o->getComponent<carryFoodObjectScript>()->bIdle = true;
        }
    }
    int count(const std::string& holder) { return static_cast<int>(object->find(holder)->childCount()); }
    void standAt(Ref<TestRole> who, const Ref<GameObject>& spot) { who->gameObject().setPosition(spot->position()); }
};

}  // namespace

TEST(Stove, CooksOnlyWhileSomebodyStandsBehindIt) {
    Stove s;
    s.raw(2);
    s.run(3);
    EXPECT_EQ(s.count("carryHolder"), 0);  // nobody cooks
    auto player = s.role(ROLE_TYPE::MAIN_ROLE, {5, 0, 5});
    s.frame();
    s.standAt(player, s.chefSpot);
    s.run(0.7);  // the raw skewer hops onto the grill and the bar starts
    EXPECT_TRUE(s.bar->isTimeProgressing());
    EXPECT_EQ(s.count("dropHolder1"), 1);
    s.run(2.5);  // 2 s of making, then the half-second hop onto the product stack
    EXPECT_EQ(s.count("carryHolder"), 1);
    EXPECT_EQ(s.made, 1);
    s.run(3.1);
    EXPECT_EQ(s.count("carryHolder"), 2);
    EXPECT_EQ(s.count("dropHolder1"), 0);
}

TEST(Stove, ThePlayerWalkingOffMidwayLosesTheProductButGetsTheRawSkewerBack) {
    Stove s;
    s.raw(1);
    auto player = s.role(ROLE_TYPE::MAIN_ROLE, {5, 0, 5});
    s.frame();
    s.standAt(player, s.chefSpot);
    s.run(1.2);
    ASSERT_TRUE(s.bar->isTimeProgressing());
    player->gameObject().setPosition({5, 0, 5});
    s.run(1);
    EXPECT_FALSE(s.bar->isTimeProgressing());
    EXPECT_FALSE(s.stove->bWorking);
    EXPECT_EQ(s.count("dropHolder1"), 1);
    EXPECT_EQ(s.count("carryHolder"), 0);
    EXPECT_EQ(s.count("makeHolder"), 0);
}

TEST(Stove, AFullProductStackWaitsUntilOneIsTaken) {
    Stove s;
    s.raw(4, "carryHolder", 1101);
    s.raw(1);
    auto player = s.role(ROLE_TYPE::MAIN_ROLE, {5, 0, 5});
    s.frame();
    s.standAt(player, s.chefSpot);
    s.run(1);
    EXPECT_FALSE(s.stove->bWorking);
    s.engine.scene().destroy(s.object->find("carryHolder")->child(3));
    s.run(0.3);
    EXPECT_TRUE(s.stove->bWorking);
}

TEST(Stove, WithTwoRawFoodsItWaitsForBoth) {
    Stove s(8107);
    auto player = s.role(ROLE_TYPE::MAIN_ROLE, {5, 0, 5});
    s.frame();
    s.standAt(player, s.chefSpot);
    s.raw(1, "dropHolder2", 1001);
    s.run(1);
    EXPECT_FALSE(s.stove->bWorking);
    s.raw(1, "dropHolder1", 1002);
    s.run(0.3);
    EXPECT_TRUE(s.stove->bWorking);
    s.run(3);
    EXPECT_EQ(s.count("dropHolder2"), 0);
    EXPECT_EQ(s.count("carryHolder"), 1);
}

TEST(Stove, ATapRunsTheBarThreeTimesAsFastForASecond) {
    struct Case {
        float makeMs;
        double tapsEndAfter;  // seconds of real time
    } cases[] = {{2000, 0.667}, {4500, 2.5}};
    for (auto c : cases) {
        Stove s;
        s.bar->startTimeProgress(c.makeMs, {});
        s.frame();
        s.bar->setTimerProgressSpeedScale(3);
        s.run(c.tapsEndAfter - 0.1);
        EXPECT_TRUE(s.bar->isTimeProgressing()) << c.makeMs;
        s.run(0.15);
        EXPECT_FALSE(s.bar->isTimeProgressing()) << c.makeMs;
    }
}

TEST(Stove, ThePickUpAreaHandsOneProductATickOnlyWhileTheStickIsLetGo) {
    Stove s;
    s.raw(3, "carryHolder", 1101);
    auto player = s.role(ROLE_TYPE::MAIN_ROLE, {5, 0, 5});
    s.frame();
    JoyStick::activeDir() = true;
    s.standAt(player, s.pickUp);
    s.run(0.5);
    EXPECT_EQ(player->hasCarryedFoodCount(1101), 0);  // walking through
    JoyStick::activeDir() = false;
    s.run(0.09);
    EXPECT_EQ(player->hasCarryedFoodCount(1101), 1);
    s.run(0.08);
    EXPECT_EQ(player->hasCarryedFoodCount(1101), 2);
    JoyStick::activeDir() = true;
    s.run(0.3);
    EXPECT_EQ(player->hasCarryedFoodCount(1101), 2);
    JoyStick::activeDir() = false;
}

TEST(Stove, AStaffMemberIsServedOnlyWhenSentHereForThisFood) {
    Stove s;
    s.raw(2, "carryHolder", 1101);
    auto hand = s.role(ROLE_TYPE::FRONT_ASSISTANT, {5, 0, 5});
    s.frame();
    hand->assistantStep = ASSISTANT_STEP::TO_CARRY;
    hand->assistantAutoCarryBuildingScript = s.stove;
    hand->assistantRelateFoodId = 1102;  // sent for another food
    s.standAt(hand, s.pickUp);
    s.run(0.5);
    EXPECT_EQ(hand->hasCarryedFoodCount(1101), 0);
    hand->gameObject().setPosition({5, 0, 5});
    s.run(0.1);
    hand->assistantRelateFoodId = 1101;
    s.standAt(hand, s.pickUp);
    s.run(0.5);
    EXPECT_EQ(hand->hasCarryedFoodCount(1101), 2);
}

TEST(Stove, TwoRolesAndOneReadyProductServesTheFirstListedOnly) {
    Stove s;
    s.raw(1, "carryHolder", 1101);
    auto first = s.role(ROLE_TYPE::MAIN_ROLE, {5, 0, 5});
    auto second = s.role(ROLE_TYPE::FRONT_ASSISTANT, {-5, 0, 5});
    s.frame();
    second->assistantStep = ASSISTANT_STEP::TO_CARRY;
    second->assistantAutoCarryBuildingScript = s.stove;
    second->assistantRelateFoodId = 1101;
    s.standAt(first, s.pickUp);
    s.frame();
    s.standAt(second, s.pickUp);
    s.run(0.5);
    EXPECT_EQ(first->hasCarryedFoodCount(1101), 1);
    EXPECT_EQ(second->hasCarryedFoodCount(1101), 0);
}

TEST(Stove, TheRawDropTakesOnlyItsRawFoodUpToTheStackCount) {
    Stove s;
    auto player = s.role(ROLE_TYPE::MAIN_ROLE, {5, 0, 5}, 10);
    s.frame();
    for (int i = 0; i < 6; ++i) player->tryDoHitCarryObject(s.item(1001));
    player->tryDoHitCarryObject(s.item(1002));
    s.run(0.5);
    s.standAt(player, s.rawDrop);
    s.run(1.5);
    EXPECT_EQ(s.count("dropHolder1"), 4);
    EXPECT_EQ(player->hasCarryedFoodCount(1001), 2);
    EXPECT_EQ(player->hasCarryedFoodCount(1002), 1);
}

TEST(Stove, AFoodWithACarryLimitStopsComingAtTheLimit) {
    Stove s(8107);
    s.raw(4, "carryHolder", 1102);  // 1102 is carried three at most
    auto player = s.role(ROLE_TYPE::MAIN_ROLE, {5, 0, 5});
    s.frame();
    s.standAt(player, s.pickUp);
    s.run(1);
    EXPECT_EQ(player->hasCarryedFoodCount(1102), 3);
}

// The chef the stage hired for the grill cooks without the player and keeps the player out while it works;
// a recruited chef spends energy on every dish, one hired through an ad does not.
TEST(Stove, AHiredChefCooksAloneKeepsThePlayerOutAndOnlyARecruitedOneTires) {
    struct Case {
        int adHire, energyAfterTwo;
    } cases[] = {{0, 8}, {17, 10}};
    for (auto c : cases) {
        Stove s;
        s.raw(2);
        auto chef = s.body("chef", s.chefSpot->position())->addComponent<zaotaiChefScript>();
        chef->setRoleId(320);
        chef->currEnergy = chef->maxEnergy = 10;
        chef->adChefUniId = c.adHire;
        chef->startWork();
        s.chefSpot->getComponent<chefAreaScript>()->setChefScript(chef);
        auto player = s.role(ROLE_TYPE::MAIN_ROLE, {5, 0, 5});
        s.frame();
        s.standAt(player, s.chefSpot);
        s.run(7);
        EXPECT_TRUE(s.chefSpot->getComponent<chefAreaScript>()->hitedPlayerScriptList.empty()) << c.adHire;
        EXPECT_EQ(s.made, 2) << c.adHire;
        EXPECT_EQ(s.count("carryHolder"), 2) << c.adHire;
        EXPECT_EQ(chef->currEnergy, c.energyAfterTwo) << c.adHire;
        EXPECT_EQ(chef->assistantStep, ASSISTANT_STEP::IDLE) << c.adHire;
    }
}

// The player walking about the street (the stick held) does not hold up a chef: the chef starts each item all
// the same, while the player standing behind a stove of its own starts none until the stick is let go.
TEST(Stove, AChefCooksOnWhileThePlayerWalksElsewhere) {
    Stove s;
    s.raw(2);
    auto chef = s.body("chef", s.chefSpot->position())->addComponent<zaotaiChefScript>();
    chef->setRoleId(320);
    chef->currEnergy = chef->maxEnergy = 10;
    chef->startWork();
    s.chefSpot->getComponent<chefAreaScript>()->setChefScript(chef);
    s.frame();
    JoyStick::activeDir() = true;
    s.run(7);
    EXPECT_EQ(s.made, 2);
    EXPECT_EQ(s.count("carryHolder"), 2);

    Stove alone;
    alone.raw(1);
    auto player = alone.role(ROLE_TYPE::MAIN_ROLE, {5, 0, 5});
    alone.frame();
    alone.standAt(player, alone.chefSpot);
    JoyStick::activeDir() = true;
    alone.run(3);
    EXPECT_EQ(alone.made, 0);
    JoyStick::activeDir() = false;
    alone.run(3.5);
    EXPECT_EQ(alone.made, 1);
}

// Staff come into a raw drop area only at a drop step, with an errand, and at TO_DROP only with this grill's
// raw food of a building that has its row. A listed helper whose errand is another building's ends the tick
// for those listed after it. The player drops one item a tick, and none while the stick is held.
TEST(Stove, TheRawDropLetsInOnlyStaffSentWithItsFoodAndTakesOneItemATick) {
    Stove s;
    auto drop = s.rawDrop->getComponent<zaotai01DropArea1Script>();
    auto other = s.child(s.root, "elsewhere")->addComponent<baseBuildingScript>();
    auto hand = s.role(ROLE_TYPE::BACK_ASSISTANT, {5, 0, 5});
    s.frame();
    struct Case {
        int step, food;
        bool aimed, row, listed;
    } cases[] = {
        {ASSISTANT_STEP::TO_DROP, 1002, true, true, false},  {ASSISTANT_STEP::TO_CARRY, 1001, true, true, false},
        {ASSISTANT_STEP::TO_DROP, 1001, false, true, false}, {ASSISTANT_STEP::TO_DROP, 1001, true, false, false},
        {ASSISTANT_STEP::TO_TRASH, 0, true, true, true},     {ASSISTANT_STEP::TO_DROP, 1001, true, true, true}};
    const auto row = s.stove->buildingData;
    for (auto c : cases) {
        hand->gameObject().setPosition({5, 0, 5});
        s.run(0.1);
        hand->assistantStep = c.step;
        hand->assistantRelateFoodId = c.food;
        hand->assistantAutoDropBuildingScript = c.aimed ? Ref<baseBuildingScript>(s.stove) : Ref<baseBuildingScript>();
        if (!c.row) s.stove->buildingData.reset();
        s.standAt(hand, s.rawDrop);
        s.run(0.05);
        EXPECT_EQ(drop->isHitedPlayerScript(*hand), c.listed) << "step " << c.step << ", food " << c.food;
        s.stove->buildingData = row;
    }

    // The helper stays listed, sent to another building now; the player comes in after it.
    auto player = s.role(ROLE_TYPE::MAIN_ROLE, {5, 0, 5});
    s.frame();
    for (int i = 0; i < 3; ++i) player->tryDoHitCarryObject(s.item(1001));
    s.run(0.5);
    hand->assistantAutoDropBuildingScript = other;
    s.standAt(player, s.rawDrop);
    s.run(0.3);
    EXPECT_EQ(s.count("dropHolder1"), 0);
    hand->gameObject().setPosition({5, 0, 5});
    player->gameObject().setPosition({8, 0, 5});
    s.run(0.1);
    s.standAt(player, s.rawDrop);
    s.run(0.09);
    EXPECT_EQ(s.count("dropHolder1"), 1);
    s.run(0.08);
    EXPECT_EQ(s.count("dropHolder1"), 2);
    JoyStick::activeDir() = true;
    s.run(0.3);
    EXPECT_EQ(s.count("dropHolder1"), 2);
    JoyStick::activeDir() = false;
}

// A bin on the stage takes the top item of every stack in it, one a tick, the player's only with the stick let go.
TEST(TrashCan, TakesOneItemATickFromEachRoleThePlayersOnlyWhileTheStickIsLetGo) {
    Stove s;
    auto bin = s.child(s.root, "trash", {-8, 0, 0});
    auto box = bin->addComponent<platform::BoxCollider>();
    box->isTrigger = true;
    box->size = {3, 2, 3};
    bin->addComponent<trashCanScript>();
    auto player = s.role(ROLE_TYPE::MAIN_ROLE, {5, 0, 5});
    auto hand = s.role(ROLE_TYPE::FRONT_ASSISTANT, {-5, 0, 5});
    s.frame();
    for (auto& who : {player, hand})
        for (int i = 0; i < 3; ++i) who->tryDoHitCarryObject(s.item(1101));
    s.run(0.5);
    JoyStick::activeDir() = true;
    player->gameObject().setPosition({-8, 0, 0.5f});
    hand->gameObject().setPosition({-8, 0, -0.5f});
    s.run(0.06);  // the first tick comes with the first entry
    EXPECT_EQ(player->hasCarryedFoodCount(1101), 3);
    EXPECT_EQ(hand->hasCarryedFoodCount(1101), 2);
    JoyStick::activeDir() = false;
    s.run(0.08);
    EXPECT_EQ(player->hasCarryedFoodCount(1101), 2);
    EXPECT_EQ(hand->hasCarryedFoodCount(1101), 1);
}
