// The cost of one engine frame: a scene of active objects, each with a per-frame hook, and the empty game
// as the driver and the tests host it.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "host/game_host.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"

namespace {

platform::HostServices headless() {
    platform::HostServices services;
    services.clock =
        std::make_shared<platform::VirtualClock>(platform::VirtualClock::parseLocal("2026-01-05T09:00:00"));
    return services;
}

/// A per-frame hook that does what small game scripts do: read the frame time and move its object.
struct Drifter : platform::Component {
    void update() override {
        auto p = gameObject().localPosition();
        p.x += static_cast<float>(engine().deltaTime()) * 0.01f;
        gameObject().setLocalPosition(p);
    }
};

void FrameWithActiveObjects(benchmark::State& state) {
    platform::Engine engine(headless());
    const auto objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) engine.scene().create("object")->addComponent<Drifter>();
    engine.step(1.0 / 60);  // the first frame runs every first-frame hook once
    for (auto _ : state) engine.step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * objects);
    state.SetLabel(std::to_string(objects) + " objects, each with a per-frame hook");
}
BENCHMARK(FrameWithActiveObjects)->Arg(10'000)->Unit(benchmark::kMillisecond);

void EmptyGameFrame(benchmark::State& state) {
    auto data = std::filesystem::temp_directory_path() / ("eatery-bench-" + std::to_string(::getpid()));
    host::GameOptions options;
    options.dataFolder = data;
    options.contentFolder = EATERY_CONTENT_DIR;
    {
        host::GameHost game(options);
        game.start();
        for (auto _ : state) game.step();
        state.SetItemsProcessed(state.iterations());
        state.SetLabel("frames of the hosted game");
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(EmptyGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
