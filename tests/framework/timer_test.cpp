/*
 * Pins down when Timer callbacks run, stop and restart as the engine's clock is stepped. Timers
 * belong to the engine once created, so most tests just count calls on the fixture and move time
 * forward.
 */
#include <gtest/gtest.h>

#include "framework/core/timer.h"
#include "platform/scene/scene.h"
#include "support/headless_engine.h"

namespace {

struct Timers : ::testing::Test {
    HeadlessEngine game;
    int calls = 0;
    // Frames of 0.01 s keep a call close to its due time; the tests leave a margin beyond that.
    void step(double seconds) { game.seconds(seconds, 0.01); }
};

}  // namespace

TEST_F(Timers, ALaterCallWhoseCallerIsDestroyedNeverRunsAndTheTimerIsDead) {
    auto caller = game.engine.scene().create("caller");
    auto timer = Timer::callLater(
        0.5f, [this] { ++calls; }, caller);
    step(0.3);
    game.engine.scene().destroy(caller);
    step(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(timer->dead());
    timer->start();
    step(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(game.logged("Timer已失效"));
}

TEST_F(Timers, ACallerAlreadyDeadAtCreationStillCounts) {
    auto caller = game.engine.scene().create("caller");
    game.engine.scene().destroy(caller);
    // A caller that is passed but already destroyed must not be treated like no caller at all.
    Timer::callLater(
        0.1f, [this] { ++calls; }, caller);
    step(0.5);
    EXPECT_EQ(calls, 0);
}

TEST_F(Timers, ALoopRunsUntilStoppedAndRestartsWithItsFullInterval) {
    auto timer = Timer::callLoop(1.0f, [this] { ++calls; });
    step(3.05);
    EXPECT_EQ(calls, 3);
    timer->stop();
    step(2.0);
    EXPECT_EQ(calls, 3);
    timer->start();
    // Counting starts again from zero: 0.9 s is too short, 1.1 s is enough.
    step(0.9);
    EXPECT_EQ(calls, 3);
    step(0.2);
    EXPECT_EQ(calls, 4);
}

TEST_F(Timers, ACountedLoopFinishesAndCanRunItsCountAgain) {
    auto timer = Timer::callLoop(0.1f, 3, [this] { ++calls; });
    step(1.0);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(timer->running());
    timer->start();
    step(1.0);
    EXPECT_EQ(calls, 6);
}

TEST_F(Timers, StartingARunningTimerKeepsItsProgress) {
    auto timer = Timer::callLater(1.0f, [this] { ++calls; });
    step(0.6);
    timer->start();
    // 0.6 + 0.5 = 1.1 s in total. Had start reset the timer, just 0.5 s would have counted.
    step(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(Timers, AFrameLoopRunsOncePerFrameWhateverTheFrameRate) {
    Timer::callLoopFrame([this] { ++calls; });
    game.frames(5, 0.25);
    game.frames(5, 0.0001);
    EXPECT_EQ(calls, 10);
}

TEST_F(Timers, ACallbackMayStopItsOwnTimer) {
    Timer::callLoop(0.1f, [this](Timer& self) {
        ++calls;
        // Without the stop, one second would bring about ten calls.
        self.stop();
    });
    step(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Timers, ADroppedHandleDoesNotStopARegisteredTimer) {
    Timer::callLater(0.2f, [this] { ++calls; });
    step(0.5);
    EXPECT_EQ(calls, 1);
}
