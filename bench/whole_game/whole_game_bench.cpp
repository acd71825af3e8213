// The whole game on a full restaurant (every building open, every kind of staff hired, the street as busy
// as it gets): its update a frame at a time without drawing, beside the floor of the two libraries it is
// built on given the same numbers of walking agents and trigger volumes, and the frame drawn by the
// software rasteriser at the design screen size.
//
// The restaurant is made afresh by the game's own state code, unless EATERY_FULL_RESTAURANT names a data
// folder holding one (as eatery-full-restaurant writes).

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "full_restaurant.h"
#include "host/game_host.h"
#include "library_floor.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_rendering.h"
#include "platform/ui/ui_system.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSettleFrames = 60 * 60;  // a minute of play, so that the street is as busy as it gets
constexpr int kMeasuredFrames = 60 * 30;
constexpr int kDrawnFrames = 120;

struct Counts {
    int agents = 0;
    int triggers = 0;
    int people = 0;
};
// Counted by the game's benchmark, read by the floor's, which runs after it.
Counts counted{60, 200};

/// The agents in the crowd now (a seated customer's agent is switched off and costs the crowd nothing) and
/// the trigger volumes; `people` counts every character on the street, walking or not.
Counts countWorld(platform::Engine& engine) {
    Counts c;
    for (auto& agent : engine.scene().findAll<platform::NavAgent>()) {
        ++c.people;
        if (agent->isOnNavMesh()) ++c.agents;
    }
    for (auto& collider : engine.scene().findAll<platform::Collider>())
        if (collider->isTrigger) ++c.triggers;
    return c;
}

/// A running game on a copy of the full restaurant, a minute into play; its data folder goes with it.
class SettledGame {
public:
    SettledGame() {
        data_ = fs::temp_directory_path() / ("eatery-bench-full-" + std::to_string(::getpid()));
        fs::remove_all(data_);
        if (const char* given = std::getenv("EATERY_FULL_RESTAURANT"))
            fs::copy(given, data_, fs::copy_options::recursive);
        else
            floor_bench::makeFullRestaurant(data_, EATERY_CONTENT_DIR);
        host::GameOptions options;
        options.dataFolder = data_;
        options.contentFolder = EATERY_CONTENT_DIR;
        options.seed = 5;
        options.screen = {576, 1024};
        game_ = std::make_unique<host::GameHost>(options);
        game_->start();
        game_->engine().log().setEcho(false);
        for (int i = 0; i < kSettleFrames; ++i) game_->step();
    }
    ~SettledGame() {
        game_->stop();
        game_.reset();
        fs::remove_all(data_);
    }
    host::GameHost& operator*() { return *game_; }
    host::GameHost* operator->() { return game_.get(); }

private:
    fs::path data_;
    std::unique_ptr<host::GameHost> game_;
};

void WholeGameFrame(benchmark::State& state) {
    SettledGame game;
    counted = countWorld(game->engine());
    for (auto _ : state) game->step();
    state.counters["agents"] = counted.agents;
    state.counters["triggers"] = counted.triggers;
    state.counters["people"] = counted.people;
    state.counters["objects"] = static_cast<double>(game->engine().scene().objectCount());
    state.counters["faults"] = static_cast<double>(game->engine().faults().count());
}
BENCHMARK(WholeGameFrame)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredFrames);

void LibraryFloorFrame(benchmark::State& state) {
    floor_bench::LibraryFloor floor(counted.agents, counted.triggers);
    for (int i = 0; i < 120; ++i) floor.frame();  // everyone under way
    for (auto _ : state) floor.frame();
    state.counters["agents"] = counted.agents;
    state.counters["triggers"] = counted.triggers;
    state.counters["overlaps"] = floor.overlaps();
}
BENCHMARK(LibraryFloorFrame)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredFrames);

/// The frame as the window draws it (the street under the main screen), without the update around it.
void WholeGameDraw(benchmark::State& state) {
    SettledGame game;
    auto& engine = game->engine();
    auto& renderer = engine.system<platform::render::Renderer>();
    if (auto* ui = engine.findSystem<platform::ui::UiSystem>()) platform::ui::connectToRenderer(*ui, renderer);
    renderer.drawFrame();  // the first frame uploads the street's meshes and pictures
    if (!renderer.isOpen()) return state.SkipWithError(("no GL context: " + renderer.error()).c_str());
    for (auto _ : state) {
        game->step();
        renderer.drawFrame();
        state.SetIterationTime(renderer.stats().drawMs / 1000);
    }
    state.counters["draw_calls"] = static_cast<double>(renderer.stats().drawCalls);
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
}
BENCHMARK(WholeGameDraw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kDrawnFrames);

}  // namespace
