/*
 * Puts a waiter with two items straight into the drop area of a hand-built takeaway counter where
 * a courier already waits. The waiter's errand names the counter from the start, so the assistant
 * step is all that differs between the two halves: under TO_TRASH the stack stays whole, and under
 * TO_DROP it is gone within half a second.
 */
#include <gtest/gtest.h>

#include "../building_fixture.h"
#include "buildings/takeaway/takeaway_counter.h"
#include "characters/role_types.h"
#include "framework/input/joy_stick.h"
#include "stage/takeaway.h"

using platform::GameObject;
using platform::Ref;

// A waiter that walks through the takeaway window's drop area hands over the courier's food only while
// it has come to drop it there, not while it passes on its way to the bin.
TEST(TakeawayCounter, AWaiterDropsTheCouriersFoodOnlyWhileItHasComeToDropIt) {
    BuildingFixture f(platform::Json::parse(R"({
        "building_db": {"8134": {"id": "8134", "buildingType": 25, "maxCustomerCount": 1}},
        "takeaway_level_db": {"1": {"id": "1", "incomeDiscount": 60}},
        "takeaway_rate_db": {"1": {"id": "1", "rate": 100, "goodServiceTime": 90}}})"));
    f.root->addComponent<mgrTakeaway>();
    auto o = f.engine.scene().create("takeaway");
    f.child(o, "customerHolder1", {0, 0, 2});
    auto shelf = f.child(o, "holder1");
    f.child(o, "customerOutHolder", {-20, 0, 0});
    auto dropArea = f.child(o, "dropArea", {0, 0, -1.5f});
    auto box = dropArea->addComponent<platform::BoxCollider>();
    box->isTrigger = true;
    box->size = {3, 2, 1.5f};
    dropArea->addComponent<takeawayDropAreaScript>();
    auto counter = o->addComponent<takeawayScript>();
    f.frame();
    counter->setBuildingId(8134);
    counter->buildingStatus = BUILDING_STATUS::IDLE;

    auto body = f.engine.scene().create("courier");
    body->setPosition({0, 0, 2});
    f.child(body, "Guadian_carray");
    auto courier = body->addComponent<customerScript>();
    f.frame();
    // The order equals the waiter's stack of two, so a complete hand-over leaves it with none.
    courier->addNeedFood(1101, 2);
    courier->onCustomerArrivedStay();
    counter->onCustomerArrivedStay(*courier);

    auto waiter = f.role(ROLE_TYPE::FRONT_ASSISTANT, {0, 0, -8});
    f.frame();
    for (int i = 0; i < 2; ++i) waiter->tryDoHitCarryObject(f.item(1101));
    // Gives the items time to settle on the waiter's stack before it is moved.
    f.run(0.5);
    waiter->assistantAutoDropBuildingScript = counter;
    waiter->assistantStep = ASSISTANT_STEP::TO_TRASH;
    JoyStick::activeDir() = false;
    waiter->gameObject().setPosition(dropArea->position());
    f.run(0.5);
    EXPECT_EQ(waiter->hasCarryedFoodCount(1101), 2) << "on its way to the bin it keeps its stack";
    EXPECT_EQ(shelf->childCount(), 0u);

    // The waiter is not moved here, so the hand-over has to begin from the changed step alone,
    // without a fresh entry into the area.
    waiter->assistantStep = ASSISTANT_STEP::TO_DROP;
    f.run(0.5);
    EXPECT_EQ(waiter->hasCarryedFoodCount(1101), 0);
}
