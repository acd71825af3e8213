/*
 * Loads building and coin prefabs from the content folder and drives them by moving a player body
 * between their named areas while frames run. The table, grill and coin box tests follow food or
 * money from area to area until the result can be counted. The popcorn test checks only that the
 * machine finds its holders, seats and effects. No stage opens the buildings here, so the table
 * and the grill get their id and status by hand after a first frame.
 */
#include <gtest/gtest.h>

#include "building_fixture.h"
#include "buildings/coins/receive_money_area.h"
#include "buildings/machines/popcorn_machine.h"
#include "buildings/machines/sauce_station.h"
#include "buildings/production/chef_area.h"
#include "buildings/production/stove.h"
#include "buildings/production/timed_bar.h"
#include "buildings/table/eat_table.h"
#include "framework/fx/custom_number.h"
#include "framework/input/joy_stick.h"
#include "platform/assets/content_folder.h"

using platform::GameObject;
using platform::Ref;

namespace {

// The shipped prefabs of the table, the grill, the coin and the guide's coin box, played through by hand.
struct Shipped : BuildingFixture {
    platform::assets::ContentFolder content;

    Shipped() {
        std::string error;
        EXPECT_TRUE(content.open(EATERY_CONTENT_DIR, error)) << error;
        // The stick's state is reached through a static call and outlives a single test, so it is
        // set to released before any player is placed.
        JoyStick::activeDir() = false;
    }
    // Failures are recorded with EXPECT, so the caller goes on and has to assert the component it
    // needs. The position is set after instantiation, so code that runs during it still sees the
    // template's own position.
    Ref<GameObject> place(const std::string& address, glm::vec3 at) {
        platform::Json json;
        std::string error;
        EXPECT_TRUE(content.json(address, json, error)) << error;
        platform::ReadContext ctx;
        auto o = engine.scene().instantiate(platform::ObjectTemplate::fromJson(json, ctx));
        EXPECT_TRUE(ctx.ok()) << (ctx.ok() ? "" : ctx.problems.front());
        o->setPosition(at);
        return o;
    }
    void poolShippedCoins(int n) {
        for (int i = 0; i < n; ++i) {
            // The coins are made far below the scene and switched off before they enter the pool,
            // so they touch nothing a test has placed.
            auto c = place("Assets/Game/res/prefab/qian.prefab", glm::vec3(0, -50, 0));
            c->setActive(false);
            Pool::Inst().putByKey(POOL_KEY_TYPE::qian, c);
        }
    }
    /// The player's own body, carrying up to eight.
    Ref<playerScript> player(glm::vec3 at) {
        mgrGame::setMaxPlayerCarryCount(8);
        auto p = body("player", at)->addComponent<playerScript>();
        frame();
        return p;
    }
    // A jump, not a path: the body lands on the target at once and the seconds are the time the
    // area there gets to do its work.
    void walk(Ref<playerScript>& who, const Ref<GameObject>& to, double seconds) {
        who->gameObject().setPosition(to->position());
        run(seconds);
    }
};

}  // namespace

TEST(ShippedBuildings, ATableIsServedFromItsDropAreaAndPaysOnItsCoinPad) {
    Shipped s;
    s.poolShippedCoins(10);
    auto object = s.place("Assets/Game/res/building/table.prefab", {-5, 0, 3});
    auto table = object->getComponent<table3Script>();
    ASSERT_TRUE(table);
    ASSERT_TRUE(object->find("moneyUnlockHolder"));
    s.frame();
    table->setBuildingId(8101);
    table->buildingStatus = BUILDING_STATUS::SERVICING;
    auto seats = table->getCustomerStayValidHolderList();
    ASSERT_EQ(seats->size(), 4u);
    auto guest = s.engine.scene().create("customer");
    s.child(guest, "Guadian_carray");
    guest->setPosition((*seats)[0].holder->position());
    auto c = guest->addComponent<customerScript>();
    c->addNeedFood(1101, 2);
    // Holder indices count from 1 while the list counts from 0, so this is the seat at
    // (*seats)[0].
    c->customerBuildingHolderIndex = 1;
    table->addCustomer(guest);
    s.frame();
    // Both sides have to hear of the arrival: the customer first, then the table.
    c->onCustomerArrivedStay();
    table->onCustomerArrivedStay(*c);
    EXPECT_TRUE(object->findDeep("rows")->activeSelf());  // the bubble shows what is wanted

    auto player = s.player({0, 0, -3});
    for (int i = 0; i < 2; ++i) player->tryDoHitCarryObject(s.item(1101));
    s.walk(player, object->find("table3DropArea"), 1);
    EXPECT_FALSE(player->isCarrying());
    s.run(4);
    EXPECT_EQ(table->buildingStatus, BUILDING_STATUS::MONEY_CAN_GET);
    // Two 1101 at 10 each make 20. A sixth of that is 3, which is raised to the minimum of 10
    // coins.
    EXPECT_EQ(table->getUnreceiveQianCount(), 10);
    s.walk(player, object->find("receiveMoneyArea"), 2);
    EXPECT_EQ(s.coins(), 20);
    EXPECT_EQ(table->buildingStatus, BUILDING_STATUS::IDLE);
}

TEST(ShippedBuildings, TheGrillCooksWhatIsDroppedOnItWhileThePlayerStandsBehindIt) {
    Shipped s;
    auto object = s.place("Assets/Game/res/building/stove.prefab", {0, 0, 15});
    auto stove = object->getComponent<zaotai01Script>();
    ASSERT_TRUE(stove);
    ASSERT_TRUE(stove->chefMakeProgressScript);
    s.frame();
    stove->setBuildingId(8102);
    stove->buildingStatus = BUILDING_STATUS::IDLE;
    auto player = s.player({0, 0, 8});
    // Building 8102 takes 1001 and yields 1101, so two raw items dropped must come back as two
    // 1101.
    for (int i = 0; i < 2; ++i) player->tryDoHitCarryObject(s.item(1001));
    s.walk(player, object->find("dropArea1"), 0.5);
    EXPECT_EQ(object->find("dropHolder1")->childCount(), 2u);
    // Cooking needs the player in the chef area, so the stop here is long enough for both items,
    // while dropping and picking up get half a second each.
    s.walk(player, object->find("chefArea"), 6.5);
    EXPECT_EQ(object->find("carryHolder")->childCount(), 2u);
    s.walk(player, object->find("carryArea"), 0.5);
    EXPECT_EQ(player->hasCarryedFoodCount(1101), 2);
    EXPECT_EQ(object->find("carryArea")->child(0)->getComponent<CustomNumberScript>()->numberValue(), "0_4");
}

TEST(ShippedBuildings, TheGuidesCoinBoxPaysFiftyOnceInTheWholeGame) {
    Shipped s;
    auto box = s.place("Assets/Game/res/building/coin_box.prefab", {-1, 0, -1});
    ASSERT_TRUE(box->getComponent<baseReceiveMoneyAreaScript>());
    auto player = s.player({-1, 0, -6});
    s.walk(player, box, 2.5);
    EXPECT_EQ(s.coins(), 50);
    EXPECT_TRUE(mgrGame::isReceiveGuideMoney("200"));
    // No frame runs between placing the second box and the check, so it must already be switched
    // off when instantiation returns.
    auto again = s.place("Assets/Game/res/building/coin_box.prefab", {-1, 0, -1});
    EXPECT_FALSE(again->activeSelf());
}

// The popcorn cart is shipped off the stage: its prefab carries what the machine looks for.
TEST(ShippedBuildings, ThePopcornCartCarriesItsHoldersSeatsAndEffects) {
    Shipped s;
    auto object = s.place("Assets/Game/res/building/popcorn.prefab", {0, 0, 0});
    auto machine = object->getComponent<popcornMachineScript>();
    ASSERT_TRUE(machine);
    ASSERT_TRUE(object->find("moneyUnlockHolder"));
    s.frame();
    EXPECT_TRUE(machine->makeHolder && machine->dropHolder1 && machine->carryHolder);
    ASSERT_TRUE(machine->particleBaomihuajiBao && machine->particleDefaultBaomihuaFire);
    EXPECT_FALSE(machine->particleBaomihuajiBao->activeSelf());
    auto seats = machine->getCustomerStayValidHolderList();
    ASSERT_TRUE(seats);
    EXPECT_EQ(seats->size(), 3u);
    // Seats are numbered from 1, so the last of three has index 3.
    EXPECT_EQ(seats->back().holderIndex, 3);
    EXPECT_TRUE(object->getComponentInChildren<popcornMachineDropAreaScript>());
}
