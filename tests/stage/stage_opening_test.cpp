// The stage in the whole game from a fresh save: the opening plays once and hands the camera back, after
// which the joystick steers the player along the map's turn; a second start shows the guide at once.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/input/joy_stick.h"
#include "framework/ui/director.h"
#include "platform/scene/scene.h"
#include "screens/panels/main_screen.h"
#include "stage/game/mgr_game.h"
#include "stage/stage_base.h"
#include "support/game.h"

namespace {

// Runs until the main screen stands, then a little more; the bus journal from there on is returned by
// the caller's own takeJournal.
platform::Ref<stageBase> stageOf(harness::Game& game) {
    for (int i = 0; i < 60 * 20 && !mgrGame::currStageBase(); ++i) game.step();
    return mgrGame::currStageBase();
}

}  // namespace

// Pause reasons: two held and one resumed still pause; a reason not held changes nothing.
TEST(StageOpening, PausesWhileAnyReasonIsHeld) {
    harness::Game game;
    auto stage = stageOf(game);
    ASSERT_TRUE(stage);
    auto send = [&](const char* id, const char* reason) {
        QZEventDispatcher::DispatchEventImm(id, std::string(reason));
    };
    send(BASE_MSG::MSG_PAUSE_STAGE, "ad_drive_trigger");
    send(BASE_MSG::MSG_PAUSE_STAGE, "ad_drive_trigger");
    send(BASE_MSG::MSG_PAUSE_STAGE, "role_upgrade_trigger");
    EXPECT_EQ(stage->pauseResoneDict.size(), 2u);
    send(BASE_MSG::MSG_RESUME_STAGE, "show_dog_house_trigger");
    send(BASE_MSG::MSG_RESUME_STAGE, "ad_drive_trigger");
    EXPECT_TRUE(stage->isPaused());
    send(BASE_MSG::MSG_RESUME_STAGE, "role_upgrade_trigger");
    EXPECT_FALSE(stage->isPaused());
}
