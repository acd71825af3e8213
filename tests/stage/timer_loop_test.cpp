#include <gtest/gtest.h>

#include "framework/core/tools.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "support/headless_engine.h"

namespace {

// The loop's ticks are driven by hand here, 30 ms of game clock apart.
struct Loop : HeadlessEngine {
    platform::Ref<platform::GameObject> owner = engine.scene().create("owner");
    void tick() {
        engine.step(0.03);
        mgrGame::onCustomTimerLoopCall();
    }
    std::string add(int64_t dur, std::function<void()> fn) {
        TimerDataStruct t;
        t.dur = dur;
        t.timerCall = std::move(fn);
        t.caller = owner;
        return mgrGame::addTimerLoopCall(std::move(t));
    }
};

}  // namespace

TEST(TimerLoop, JoinsAtTheNextTickAndRunsAtMostOncePerTick) {
    Loop loop;
    int zero = 0, slow = 0;
    EXPECT_EQ(loop.add(0, [&] { ++zero; }), "1");
    EXPECT_EQ(loop.add(1000, [&] { ++slow; }), "2");
    EXPECT_EQ(zero, 0);
    for (int i = 0; i < 10; ++i) loop.tick();
    EXPECT_EQ(zero, 10);  // a zero period becomes 16 ms: once per tick
    EXPECT_EQ(slow, 1);
    for (int i = 0; i < 34; ++i) loop.tick();  // 1.02 s after its first run
    EXPECT_EQ(slow, 2);
}

TEST(TimerLoop, RegisteringInsideACallbackWaitsForTheNextTick) {
    Loop loop;
    int inner = 0;
    bool added = false;
    loop.add(16, [&] {
        if (!added) loop.add(16, [&] { ++inner; });
        added = true;
    });
    loop.tick();
    EXPECT_EQ(inner, 0);
    loop.tick();
    EXPECT_EQ(inner, 1);
}

TEST(TimerLoop, StoppingBeforeItJoinsReallyStopsIt) {
    Loop loop;
    int runs = 0;
    auto id = loop.add(16, [&] { ++runs; });
    mgrGame::stopTimerLoop(id);
    mgrGame::stopTimerLoop(id);  // queued once
    for (int i = 0; i < 5; ++i) loop.tick();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(mgrGame::runningTimerLoopCount(), 0u);
}

TEST(TimerLoop, ADestroyedOwnerEndsItsTimers) {
    Loop loop;
    int runs = 0;
    loop.add(16, [&] { ++runs; });
    loop.tick();
    loop.engine.scene().destroy(loop.owner);
    loop.tick();
    loop.tick();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(mgrGame::runningTimerLoopCount(), 0u);
}

// The loop runs on the run clock: a wall clock set back an hour (or forward a day) neither freezes a timer
// nor makes one fire early, while the saved-time clock does see the jump.
TEST(TimerLoop, AWallClockJumpChangesNothing) {
    for (int64_t shift : {int64_t{-3600000}, int64_t{86400000}}) {
        Loop loop;
        int runs = 0;
        loop.add(300, [&] { ++runs; });
        loop.tick();
        ASSERT_EQ(runs, 1);
        int64_t wall = Tools::nowMillisecond(), run = Tools::runMillisecond();
        loop.engine.clock().shiftWall(shift);
        EXPECT_EQ(Tools::nowMillisecond() - wall, shift);
        EXPECT_EQ(Tools::runMillisecond(), run);
        for (int i = 0; i < 10; ++i) loop.tick();  // 300 ms later
        EXPECT_EQ(runs, 2) << shift;
    }
}
