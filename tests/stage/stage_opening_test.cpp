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

int countSent(const std::vector<QZEventDispatcher::SentMessage>& sent, const std::string& id) {
    int n = 0;
    for (auto& m : sent) n += m.id == id;
    return n;
}

// Runs until the main screen stands, then a little more; the bus journal from there on is returned by
// the caller's own takeJournal.
platform::Ref<stageBase> stageOf(harness::Game& game) {
    for (int i = 0; i < 60 * 20 && !mgrGame::currStageBase(); ++i) game.step();
    return mgrGame::currStageBase();
}

}  // namespace

TEST(StageOpening, PlaysOnceThenTheJoystickSteersAlongTheMapTurn) {
    harness::Game game;
    auto stage = stageOf(game);
    ASSERT_TRUE(stage);
    QZEventDispatcher::takeJournal();
    EXPECT_FALSE(mgrGame::isFirstGuidePlayer());
    ASSERT_TRUE(stage->guideObject);
    EXPECT_FALSE(stage->guideObject->activeSelf());

    game.run(std::chrono::seconds(4));
    auto sent = QZEventDispatcher::takeJournal();
    EXPECT_EQ(countSent(sent, BASE_MSG::MSG_MAIN_CAMERA_TWEEN_TO_ORIGIN), 1);
    EXPECT_EQ(countSent(sent, BASE_MSG::MSG_START_NORMAL_STAGE_GUIDE), 1);
    EXPECT_TRUE(mgrGame::isFirstGuidePlayer());
    EXPECT_TRUE(stage->guideObject->activeSelf());
    auto main = Director::findPanel<PanelGame>();
    ASSERT_TRUE(main && main->sliderCamera);
    EXPECT_TRUE(main->sliderCamera->visible());
    EXPECT_DOUBLE_EQ(main->sliderCamera->value(), 0.5);

    // Straight up the screen: along (sin 30°, 0, cos 30°), facing yaw 30.
    auto& player = *stage->mainRole;
    glm::vec3 from = player.position();
    game.touch(platform::TouchPhase::Down, {288, 560});
    game.touch(platform::TouchPhase::Move, {288, 500});
    ASSERT_TRUE(JoyStick::activeDir());
    game.run(std::chrono::seconds(1));
    glm::vec3 moved = player.position() - from;
    ASSERT_GT(glm::length(moved), 1.0f);
    EXPECT_NEAR(moved.x / glm::length(moved), 0.5f, 0.02f);
    EXPECT_NEAR(moved.z / glm::length(moved), 0.866f, 0.02f);
    EXPECT_NEAR(player.yaw(), 30, 0.5f);

    // Straight left: angle -90 turns the player to yaw 300.
    game.touch(platform::TouchPhase::Move, {228, 560});
    game.run(std::chrono::milliseconds(200));
    EXPECT_NEAR(player.yaw(), 300, 0.5f);
    game.touch(platform::TouchPhase::Up, {228, 560});
    glm::vec3 stopped = player.position();
    game.run(std::chrono::milliseconds(500));
    EXPECT_NEAR(glm::length(player.position() - stopped), 0, 0.2f);

    // The next start shows the guide at once and plays no opening.
    game.restart();
    stage = stageOf(game);
    ASSERT_TRUE(stage);
    QZEventDispatcher::takeJournal();
    game.run(std::chrono::seconds(4));
    EXPECT_EQ(countSent(QZEventDispatcher::takeJournal(), BASE_MSG::MSG_MAIN_CAMERA_TWEEN_TO_ORIGIN), 0);
    EXPECT_TRUE(stage->guideObject->activeSelf());
}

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
