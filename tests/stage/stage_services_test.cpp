/*
 * Checks the stage services that mgrGame offers through static calls: pool keys, stack heights,
 * customer counts per building type and the pick-up sound. Each test builds its own
 * HeadlessEngine. The counting test puts an mgrGame in the scene and drives it with messages,
 * while the sound test loads its own table, supplies the clips and moves the clock by hand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/core/event_dispatcher.h"
#include "framework/data/cfg_loader.h"
#include "framework/sound/sound_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "support/headless_engine.h"
#include "support/silent_wav.h"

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
    // On an empty stack the centre is half the new item's own height: 0.4 / 2 = 0.2.
    EXPECT_FLOAT_EQ(mgrGame::getNewCarryObjectPosY({}, 0.4f), 0.2f);
    // Items of 0.2 and 0.4: centres 0.1 and 0.4; a new 0.2 item sits at 0.4 + 0.3.
    EXPECT_FLOAT_EQ(mgrGame::getNewCarryObjectPosY({0.2f, 0.4f}, 0.2f), 0.7f);
}

TEST(StageServices, CustomerCountsNeverGoBelowZero) {
    HeadlessEngine h;
    h.engine.scene().create("root")->addComponent<mgrGame>();
    h.frames(1);
    QZEventDispatcher::DispatchEventImm("MSG_REMOVE_CUSTOMER", 1);  // a type not counted yet is ignored
    EXPECT_EQ(mgrGame::getExistCustomerCountByBuildingType(1), 0);
    QZEventDispatcher::DispatchEventImm("MSG_ADD_CUSTOMER", 1);
    QZEventDispatcher::DispatchEventImm("MSG_ADD_CUSTOMER", 1);
    EXPECT_EQ(mgrGame::getExistCustomerCountByBuildingType(1), 2);
    // One removal more than there were additions: the count goes 2, 1, 0 and then stays at 0.
    for (int i = 0; i < 3; ++i) QZEventDispatcher::DispatchEventImm("MSG_REMOVE_CUSTOMER", 1);
    EXPECT_EQ(mgrGame::getExistCustomerCountByBuildingType(1), 0);
}

TEST(StageServices, PickUpSoundsRiseInQuickSeriesAndStartOverAfterAPause) {
    HeadlessEngine h;
    // Ten rising pick-up sounds, each its own clip.
    platform::Json tables = {{"sound_db", platform::Json::object()}};
    for (int i = 1; i <= 10; ++i) {
        auto id = std::to_string(10000 + i);
        tables["sound_db"][id] = {{"id", id}, {"fileName", id + ".wav"}};
    }
    ASSERT_TRUE(CfgLoader::loadFromText(tables.dump()));
    // Whatever clip is asked for gets the same silent bytes, so the sounds can only be told apart
    // by file name.
    platform::audio::audio().setClipSource([](const std::string&, std::string& bytes) {
        bytes = silentWav();
        return true;
    });
    h.engine.scene().create("GameRoot")->addComponent<mgrSound>();
    auto later = [&](int ms) { h.engine.clock().advance(ms / 1000.0); };
    auto heard = [] { return platform::audio::audio().takePlayed(); };

    later(1000);
    // Eleven calls for ten clips, 50 ms apart: far enough not to be dropped, close enough to
    // continue the series.
    for (int i = 0; i < 11; ++i) {
        mgrGame::playCarrySound();
        later(50);
    }
    auto series = heard();
    ASSERT_EQ(series.size(), 11u);
    EXPECT_EQ(series.front(), "10001.wav");
    EXPECT_EQ(series[9], "10010.wav");
    EXPECT_EQ(series[10], "10010.wav");  // stays on the top of the scale

    // With the 50 ms that closed the loop, the pause is 350 ms, and the series starts over at
    // 10001.
    later(300);
    mgrGame::playCarrySound();
    later(5);
    mgrGame::playCarrySound();  // too soon after the last: dropped
    EXPECT_EQ(heard(), std::vector<std::string>{"10001.wav"});

    // The throttle reads the run clock: a wall clock set back an hour does not silence the next hour.
    h.engine.clock().shiftWall(-3600000);
    // This makes 305 ms since the last sound that played, so the series starts over again.
    later(300);
    mgrGame::playCarrySound();
    EXPECT_EQ(heard(), std::vector<std::string>{"10001.wav"});
}
