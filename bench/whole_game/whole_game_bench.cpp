// The whole game's update on a full restaurant (every building open, every kind of staff hired, about fifty
// people on the street), a frame at a time and without drawing, beside the floor of the two libraries it is
// built on, given the same numbers of walking agents and trigger volumes as the game holds at that moment.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "host/game_host.h"
#include "library_floor.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace fs = std::filesystem;

namespace {

// The restaurant as the test player left it after the last building, kept with the benchmark.
const fs::path kFullRestaurant = fs::path(EATERY_SOURCE_DIR) / "bench" / "whole_game" / "full_restaurant";
constexpr int kSettleFrames = 60 * 60;  // a minute of play, so that the street is as busy as it gets

struct Counts {
    int agents = 0;
    int triggers = 0;
};
// Counted by the game's benchmark, read by the floor's, which runs after it.
Counts counted{60, 200};

Counts countWorld(platform::Engine& engine) {
    Counts c;
    for (auto& agent : engine.scene().findAll<platform::NavAgent>())
        if (agent->enabled()) ++c.agents;
    for (auto& collider : engine.scene().findAll<platform::Collider>())
        if (collider->isTrigger) ++c.triggers;
    return c;
}

void WholeGameFrame(benchmark::State& state) {
    if (!fs::exists(kFullRestaurant / ".rd")) return state.SkipWithError("no saved full restaurant");
    auto data = fs::temp_directory_path() / ("eatery-bench-full-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::copy(kFullRestaurant, data, fs::copy_options::recursive);
    host::GameOptions options;
    options.dataFolder = data;
    options.contentFolder = EATERY_CONTENT_DIR;
    options.seed = 5;
    {
        host::GameHost game(options);
        game.start();
        game.engine().log().setEcho(false);
        for (int i = 0; i < kSettleFrames; ++i) game.step();
        counted = countWorld(game.engine());
        for (auto _ : state) game.step();
        state.counters["agents"] = counted.agents;
        state.counters["triggers"] = counted.triggers;
        state.counters["objects"] = static_cast<double>(game.engine().scene().objectCount());
        state.counters["faults"] = static_cast<double>(game.engine().faults().count());
        game.stop();
    }
    fs::remove_all(data);
}
BENCHMARK(WholeGameFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void LibraryFloorFrame(benchmark::State& state) {
    floor_bench::LibraryFloor floor(counted.agents, counted.triggers);
    for (int i = 0; i < 120; ++i) floor.frame();  // everyone under way
    for (auto _ : state) floor.frame();
    state.counters["agents"] = counted.agents;
    state.counters["triggers"] = counted.triggers;
    state.counters["overlaps"] = floor.overlaps();
}
BENCHMARK(LibraryFloorFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
