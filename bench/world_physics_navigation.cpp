// The cost of the 3D world's services in a busy frame: 60 agents wandering between random points over two
// rooms joined by one doorway, with 200 trigger volumes and a pile of coins; each walker runs its animation
// and pulses a tip over its head, as tired staff do. Measures whole engine frames; the scene's own per-frame
// hooks are the small wanderers, so nearly all of it is physics, navigation, animation and tweens.

#include <benchmark/benchmark.h>

#include "../tests/support/sample_world.h"
#include "platform/animation/animator.h"
#include "platform/navigation/navigation_system.h"
#include "platform/physics/physics_system.h"
#include "platform/tween/object_tweens.h"

namespace {

platform::HostServices headless() {
    platform::HostServices services;
    services.clock =
        std::make_shared<platform::VirtualClock>(platform::VirtualClock::parseLocal("2026-01-05T09:00:00"));
    services.seed = 11;
    services.contentFolder = EATERY_CONTENT_DIR;
    return services;
}

void WorldFrame(benchmark::State& state) {
    platform::Engine engine(headless());
    engine.log().setEcho(false);
    auto scene = sample::sampleScene(engine, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto& w : scene.walkers) {
        for (const char* limb : {"body", "head", "armL", "armR", "legL", "legR"}) engine.scene().create(limb, w);
        auto animator = w->addComponent<platform::animation::Animator>();
        animator->controller = "Assets/Game/res/anim/person.anim";
        animator->play("run");
        if (!animator->isPlaying("run")) return state.SkipWithError("the people's clips are not built");
        auto tip = engine.scene().create("tipTired", w);
        tip->setLocalPosition({0, 2.4f, 0});
        platform::tween::punchScale(tip, {0.2f, 0.2f, 0.2f}, 0.4, 5).loops(platform::tween::kInfiniteLoops);
    }
    for (int i = 0; i < 120; ++i) engine.step(1.0 / 60);  // everyone under way, the coins settled
    for (auto _ : state) engine.step(1.0 / 60);
    int arrivals = 0;
    for (auto& w : scene.walkers) arrivals += w->getComponent<sample::Wanderer>()->arrivals;
    state.counters["arrivals"] = arrivals;
    state.counters["faults"] = static_cast<double>(engine.faults().count());
    state.SetLabel(std::to_string(state.range(0)) + " agents, " + std::to_string(state.range(1)) +
                   " trigger volumes, 20 coins; animated and tweened");
}
BENCHMARK(WorldFrame)->Args({60, 200})->Unit(benchmark::kMillisecond)->MinTime(3.0);

/// Baking the two rooms from scratch, as the first frame of a stage does.
void BakeTwoRooms(benchmark::State& state) {
    platform::Engine engine(headless());
    sample::twoRooms(engine.scene());
    auto geometry = engine.system<platform::NavigationSystem>().collectGeometry();
    for (auto _ : state) {
        platform::NavMesh mesh;
        mesh.bake(geometry);
        benchmark::DoNotOptimize(mesh.polygonCount());
    }
}
BENCHMARK(BakeTwoRooms)->Unit(benchmark::kMillisecond);

}  // namespace
