// Guests on the real street: a group of two who want different things is served by the player in the
// wrong order (the neighbour's beer comes first) and still gets everything it ordered, each guest its own.
// While they eat, the street is drawn with the player carrying a stack, a line of talk and an emoji; the
// copy in docs/ is refreshed with EATERY_UPDATE_DOCS=1.

#include <gtest/gtest.h>

#include "buildings/areas/carry_food_object.h"
#include "buildings/table/eat_table.h"
#include "characters/bubbles/base_role_talk_script.h"
#include "characters/customers/customer_script.h"
#include "characters/player_script.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "street.h"
#include "support/test_pictures.h"

namespace {

int got(customerScript& c, int food) {
    auto* info = c.customerFoodNeedDict.find(std::to_string(food));
    return info ? info->gotCount : 0;
}

void carry(playerScript& player, int food, int n) {
    for (int i = 0; i < n; ++i) ASSERT_NE(player.tryDoHitCarryObject(mgrGame::genCarryFoodObject(food, {})), 0);
}

}  // namespace

TEST(StreetGuests, AMixedGroupServedInTheWrongOrderGetsEverythingItOrdered) {
    harness::Game game{street::noNaturalArrivals()};
    auto stage = street::open(game, {8101, 8102, 8103});
    ASSERT_TRUE(stage);
    street::settle(game, *stage, 1);
    platform::Ref<table3Script> table;
    for (auto& b : stage->loadedBuildingScriptArr)
        if (auto t = platform::refCast<table3Script>(b); t && t->getBuildingId() == 8101) table = t;
    ASSERT_TRUE(table);

    // Two guests at the table: the first wants lamb skewers, the second beer.
    auto seats = table->getCustomerStayValidHolderList();
    ASSERT_TRUE(seats && seats->size() >= 2);
    table->buildingStatus = BUILDING_STATUS::SERVICING;
    auto lamb = stage->genOneEatCustomer(*table, (*seats)[0], false);
    auto beer = stage->genOneEatCustomer(*table, (*seats)[1], false);
    ASSERT_TRUE(lamb && beer);
    lamb->cleanCustomerFoodNeed();
    lamb->addNeedFood(1101, 2);
    beer->cleanCustomerFoodNeed();
    beer->addNeedFood(1106, 2);
    table->customersNeedFoodInfoDict.reset();
    for (int i = 0; i < 60 * 20 && !table->isBuildingCustomerArrived(); ++i) game.step();
    ASSERT_TRUE(table->isBuildingCustomerArrived());
    game.run(std::chrono::seconds(1));

    // The beer is on top of the player's stack, so it reaches the table first.
    auto player = stage->mainRoleScript;
    ASSERT_TRUE(player);
    carry(*player, 1101, 2);
    carry(*player, 1106, 2);
    game.run(std::chrono::milliseconds(500));
    auto drop = table->gameObject().getComponentInChildren<table3DropAreaScript>();
    ASSERT_TRUE(drop);
    stage->mainRole->setPosition(drop->gameObject().position() + glm::vec3(0, 0.1f, 0));
    for (int i = 0; i < 60 * 10 && (got(*lamb, 1101) < 2 || got(*beer, 1106) < 2); ++i) game.step();
    EXPECT_EQ(got(*lamb, 1101), 2);
    EXPECT_EQ(got(*beer, 1106), 2) << "the beer waited for the guest who ordered it";
    EXPECT_EQ(got(*lamb, 1106), 0);
    EXPECT_FALSE(player->isCarrying());

    // The last items are still being eaten: the street as a player sees it, with a fresh stack on the boss. A
    // touch on the stick first takes the start button away, as walking does.
    game.touch(platform::TouchPhase::Down, {288, 700});
    game.touch(platform::TouchPhase::Up, {288, 700});
    carry(*player, 1101, 4);
    stage->mainRole->setPosition(table->gameObject().position() + glm::vec3(2.2f, 0.1f, -2.2f));
    if (auto talk = baseRoleTalkScript::of(beer->gameObject())) talk->showWordTip("真香！", 3);
    lamb->showEventEmojiById(2, {});
    game.run(std::chrono::milliseconds(400));
    EXPECT_TRUE(lamb->bEnjoyingFood || beer->bEnjoyingFood);
    auto file = test_support::testPicture("street_guests.png");
    auto& renderer = game.engine().system<platform::render::Renderer>();
    ASSERT_TRUE(renderer.shot(file)) << renderer.error();
    test_support::refreshDocsPicture(file, "screens/street_guests.png");

    // Both finish, pay for what each received and leave.
    for (int i = 0; i < 60 * 15 && table->customerObjectList.size() > 0; ++i) game.step();
    EXPECT_TRUE(table->customerObjectList.empty()) << "the group was settled";
}
