// The joystick as the player's thumb drives it: direction, angle and cap, one finger at a time, and never
// stuck when a touch's end goes missing.

#include <gtest/gtest.h>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/input/custom_joy_stick.h"
#include "framework/input/joy_stick.h"
#include "stage/game/mgr_game.h"
#include "widget_fixture.h"

using platform::TouchPhase;

namespace {

// One drag and what it should give: the finger's shift from the press point with y down, the angle
// in degrees from screen up with right as positive, the length after the cap, and the unit
// direction on the screen.
struct Drag {
    glm::vec2 by;
    float angle;
    float offset;
    glm::vec2 direction;
};

}  // namespace

TEST(JoyStickState, GivesTheAngleFromScreenUpAndCapsTheLength) {
    HeadlessEngine run;
    // The first row is 200 long and is cut to 60. The diagonal one is sqrt(30² + 30²) = 42.426,
    // below the cap, so it keeps its length.
    const Drag drags[] = {
        {{200, 0}, 90, 60, {1, 0}},   {{0, 30}, 180, 30, {0, 1}},
        {{0, -30}, 0, 30, {0, -1}},   {{-30, -30}, -45, 42.426f, {-0.7071f, -0.7071f}},
        {{-50, 0}, -90, 50, {-1, 0}},
    };
    // JoyStick is driven through static calls and its state outlives a pass, so each pass ends its
    // drag before the next starts.
    for (auto& d : drags) {
        JoyStick::startDir({100, 100});
        JoyStick::moveDir(glm::vec2(100, 100) + d.by);
        EXPECT_NEAR(JoyStick::angle(), d.angle, 1e-3) << d.by.x << "," << d.by.y;
        EXPECT_NEAR(JoyStick::offset(), d.offset, 1e-3);
        EXPECT_NEAR(JoyStick::uiDirection().x, d.direction.x, 1e-3);
        EXPECT_NEAR(JoyStick::uiDirection().y, d.direction.y, 1e-3);
        // Without a world camera the direction is the screen's, y flipped to point up.
        EXPECT_NEAR(JoyStick::worldDirection().y, -d.direction.y, 1e-3);
        EXPECT_TRUE(JoyStick::moveDirOnce());
        JoyStick::endDir();
        EXPECT_FALSE(JoyStick::activeDir());
        EXPECT_EQ(JoyStick::worldDirection(), glm::vec3(0));
    }
    // A press that never moves keeps the last angle and has not moved.
    JoyStick::startDir({10, 10});
    EXPECT_FALSE(JoyStick::moveDirOnce());
    // The -90 is left over from the last row, the drag to the left.
    EXPECT_NEAR(JoyStick::angle(), -90, 1e-3);
    JoyStick::endDir();
}

TEST(JoyStickState, TheOrbitDragNeverTiltsPastTheLimit) {
    HeadlessEngine run;
    JoyStick::startEuler({0, 0, 0});
    // The positions are absolute, each 1000 further down than the last, so the pitch is pushed
    // against its limit again and again. The second loop does the same upwards and must reach the
    // opposite limit.
    for (int i = 0; i < 20; ++i) JoyStick::moveEuler({0, float(i + 1) * 1000, 0});
    EXPECT_FLOAT_EQ(JoyStick::euler().x, JoyStick::kMaxPitch);
    for (int i = 0; i < 40; ++i) JoyStick::moveEuler({0, -float(i + 1) * 1000, 0});
    EXPECT_FLOAT_EQ(JoyStick::euler().x, -JoyStick::kMaxPitch);
}

TEST(JoyStickState, TheDesktopFallbackDragsWithTheMouseAndSteersWithKeysUntilTheStickExists) {
    HeadlessEngine run;
    auto& input = run.engine.input();
    // Input is queued before this is called: the engine's frame takes it in first, then
    // updateByTouch reads the result. The other way round, the stick would see it a frame late.
    auto frame = [&] {
        run.frames(1);
        JoyStick::updateByTouch();
    };
    auto key = [&](int code, bool down) { input.push({platform::InputEvent::Kind::Key, {}, code, down, {}}); };
    frame();
    // The mouse arrives from the top left, y down, as the stick's own drags do.
    input.touch(0, TouchPhase::Down, {100, 100});
    frame();
    EXPECT_TRUE(JoyStick::activeDir());
    input.touch(0, TouchPhase::Move, {100, 300});
    frame();
    // The mouse went 200 straight down, which is 180 degrees from up, with the length capped at
    // 60.
    EXPECT_NEAR(JoyStick::angle(), 180, 1e-3);
    EXPECT_NEAR(JoyStick::offset(), 60, 1e-3);
    input.touch(0, TouchPhase::Up, {100, 300});
    frame();
    EXPECT_FALSE(JoyStick::activeDir());

    key('d', true);
    key(' ', true);
    frame();
    EXPECT_TRUE(JoyStick::activeDir());
    EXPECT_NEAR(JoyStick::angle(), 90, 1e-3);
    EXPECT_TRUE(JoyStick::jump());
    key('d', false);
    key(' ', false);
    frame();
    EXPECT_FALSE(JoyStick::activeDir());
    EXPECT_FALSE(JoyStick::jump());

    // isUiMode returns a reference, so this sets the flag itself. While it is set, a steering key
    // starts no drag.
    JoyStick::isUiMode() = true;
    key('w', true);
    frame();
    EXPECT_FALSE(JoyStick::activeDir());
}

// Puts a real CustomJoyStick on the screen and counts its begin and end messages, so a test can
// tell one drag from a repeated start or end.
struct StickOnScreen : WidgetScreens {
    platform::Ref<CustomJoyStick> stick;
    int begins = 0, ends = 0;

    void SetUp() override {
        // The base set-up comes first, since the stick is built from the packages and added to the
        // root of its ui. If the assert below fails, the test body is not run.
        WidgetScreens::SetUp();
        stick = platform::refCast<CustomJoyStick>(ui.packages().build(CustomJoyStick::kAddress));
        ASSERT_TRUE(stick);
        stick->setPosition({0, 0});
        ui.root()->addChild(stick);
        QZEventDispatcher::RegisterCommonEvent(BASE_MSG::MSG_JOY_STICKER_BEGIN, [this](const EventData&) { ++begins; });
        QZEventDispatcher::RegisterCommonEvent(BASE_MSG::MSG_JOY_STICKER_END, [this](const EventData&) { ++ends; });
    }
    // The stick takes touches once this mark is set, so the tests that steer call it first.
    void introSeen() { mgrGame::markFirstGuidePlayer(); }
};

TEST_F(StickOnScreen, IgnoresTouchesUntilTheOpeningIntroHasPlayed) {
    touch(TouchPhase::Down, {300, 600});
    touch(TouchPhase::Move, {400, 600});
    EXPECT_FALSE(JoyStick::activeDir());
    EXPECT_EQ(begins, 0);
    touch(TouchPhase::Up, {400, 600});
}

TEST_F(StickOnScreen, ADragRightMovesTheKnobSixtyUnitsAndTheAngleIsNinety) {
    introSeen();
    touch(TouchPhase::Down, {300, 600});
    EXPECT_TRUE(JoyStick::activeDir());
    EXPECT_EQ(begins, 1);
    touch(TouchPhase::Move, {500, 600});
    EXPECT_NEAR(JoyStick::angle(), 90, 1e-3);
    EXPECT_NEAR(JoyStick::offset(), 60, 1e-3);
    // The knob's position is relative to the stick, so the press point is converted to the same
    // space before comparing. The finger moved 200, the knob 60.
    glm::vec2 start = stick->globalToLocal({300, 600});
    EXPECT_NEAR(stick->spriteCenter->x() - start.x, 60, 1e-3);
    // A second finger neither moves the drag nor starts another.
    touch(TouchPhase::Down, {100, 900}, 1);
    touch(TouchPhase::Move, {100, 300}, 1);
    EXPECT_NEAR(JoyStick::angle(), 90, 1e-3);
    touch(TouchPhase::Up, {100, 300}, 1);
    // Lifting the second finger must not end the drag the first one still holds.
    EXPECT_TRUE(JoyStick::activeDir());
    touch(TouchPhase::Up, {500, 600});
    EXPECT_FALSE(JoyStick::activeDir());
    EXPECT_EQ(ends, 1);
    // On release the knob returns to the middle of the stick.
    EXPECT_EQ(stick->spriteCenter->position(), stick->size() * 0.5f);
}

TEST_F(StickOnScreen, LosingFocusEndsTheDragAndTheNextTouchSteersAgain) {
    introSeen();
    touch(TouchPhase::Down, {300, 600});
    touch(TouchPhase::Move, {300, 500});
    game.engine.input().focus(false);
    game.frames(1);
    EXPECT_FALSE(JoyStick::activeDir());
    // A touchId of -1 means that no finger holds the stick.
    EXPECT_EQ(stick->touchId, -1);
    EXPECT_EQ(ends, 1);
    game.engine.input().focus(true);
    game.frames(1);

    // A drag whose end never reached the stick: the host no longer knows the touch, so it cancels
    // nothing; the focus loss still resets the stick.
    touch(TouchPhase::Down, {300, 600}, 2);
    // Makes the stick follow an id that no finger has, so the release of touch 2 does not match
    // and the drag stays active.
    stick->touchId = 42;
    touch(TouchPhase::Up, {300, 600}, 2);
    ASSERT_TRUE(JoyStick::activeDir());
    game.engine.input().focus(false);
    game.frames(1);
    EXPECT_FALSE(JoyStick::activeDir());
    EXPECT_EQ(stick->touchId, -1);
    // One end for each of the two focus losses; the unmatched release added none.
    EXPECT_EQ(ends, 2);
    game.engine.input().focus(true);
    game.frames(1);
    touch(TouchPhase::Down, {300, 600}, 3);
    touch(TouchPhase::Move, {240, 600}, 3);
    EXPECT_TRUE(JoyStick::activeDir());
    EXPECT_NEAR(JoyStick::angle(), -90, 1e-3);
    touch(TouchPhase::Up, {240, 600}, 3);
}

TEST_F(StickOnScreen, ADragWhoseEndWasLostDoesNotRefuseTheNextTouch) {
    introSeen();
    touch(TouchPhase::Down, {300, 600}, 2);
    // The end of touch 2 never reached the stick: the host forgot the touch.
    stick->touchId = 42;
    touch(TouchPhase::Up, {300, 600}, 2);
    EXPECT_TRUE(JoyStick::activeDir());
    touch(TouchPhase::Down, {300, 600}, 4);
    touch(TouchPhase::Move, {300, 700}, 4);
    // With no focus loss in between, the new press itself must replace the stale id 42. The stick
    // then follows touch 4, whose move 100 down reads as 180 degrees.
    EXPECT_EQ(stick->touchId, 4);
    EXPECT_NEAR(JoyStick::angle(), 180, 1e-3);
    touch(TouchPhase::Up, {300, 700}, 4);
}

TEST_F(StickOnScreen, DisposingTheStickMidDragClearsTheDrag) {
    introSeen();
    touch(TouchPhase::Down, {300, 600});
    // The drag is kept in JoyStick's static state, which outlives the stick, so disposing has to
    // clear it or the drag would stay active with nothing left to end it. The release afterwards
    // arrives with the stick already disposed.
    stick->dispose();
    EXPECT_FALSE(JoyStick::activeDir());
    touch(TouchPhase::Up, {300, 600});
}
