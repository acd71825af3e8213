// The game-state manager's 0.03 s loop with 500 registered millisecond timers, as the stage runs it.

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"

static void TimerLoopTick500(benchmark::State& state) {
    platform::HostServices services;
    services.clock = std::make_shared<platform::VirtualClock>(0);
    platform::Engine engine{services};
    engine.log().setEnabled(false);
    auto owner = engine.scene().create("owner");
    int calls = 0;
    for (int i = 0; i < 500; ++i) {
        TimerDataStruct t;
        // The durations cycle through ten values: i = 0 gives 50 ms, i = 9 gives 500 ms and i = 10
        // is back at 50, so each value is shared by 50 timers.
        t.dur = 50 + (i % 10) * 50;
        t.timerCall = [&calls] { ++calls; };
        t.caller = owner;
        mgrGame::addTimerLoopCall(std::move(t));
    }
    for (auto _ : state) {
        // The clock is virtual, so it moves only by this advance and no iteration waits.
        engine.clock().advance(0.03);
        mgrGame::onCustomTimerLoopCall();
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(TimerLoopTick500)->Unit(benchmark::kMicrosecond);
