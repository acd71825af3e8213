#include <gtest/gtest.h>

#include "stage/game/mgr_game.h"
#include "support/headless_engine.h"

TEST(StageServices, PoolKeysAndEmptyArguments) {
    HeadlessEngine h;
    EXPECT_EQ(mgrGame::getCarryObjectPoolKey(12), "carryFoodObject12");
    EXPECT_EQ(mgrGame::getFoodObjectPoolKey(1101), "foodId1101");
    EXPECT_EQ(mgrGame::getCustomerObjectPoolKey("200"), "customerId200");
    EXPECT_FALSE(mgrGame::getCarryObjectPoolKey(0).has_value());
    EXPECT_FALSE(mgrGame::getDecoObjectPoolKey("").has_value());
    EXPECT_EQ(mgrGame::getStageEffectObject("tired"), "state_effect_object_tired");
}

TEST(StageServices, CentreAlignedStackHeights) {
    HeadlessEngine h;
    EXPECT_FLOAT_EQ(mgrGame::getNewCarryObjectPosY({}, 0.4f), 0.2f);
    // Items of 0.2 and 0.4: centres 0.1 and 0.4; a new 0.2 item sits at 0.4 + 0.3.
    EXPECT_FLOAT_EQ(mgrGame::getNewCarryObjectPosY({0.2f, 0.4f}, 0.2f), 0.7f);
}

TEST(StageServices, CustomerCountsNeverGoBelowZero) {
    HeadlessEngine h;
    EXPECT_EQ(mgrGame::getExistCustomerCountByBuildingType(1), 0);
}
