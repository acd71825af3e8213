// The per-frame cost of motion: running tweens, and animators playing on the street's people. These are
// the tween and animation shares of the frame budget for 60 walking people and 200 triggers.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_system.h"

namespace {

constexpr double kFrame = 1.0 / 60;

platform::HostServices headless() {
    platform::HostServices services;
    services.clock = std::make_shared<platform::VirtualClock>(0);
    services.contentFolder = EATERY_CONTENT_DIR;
    return services;
}

/// Tweens of every kind the game uses, on their own objects, looping so that they never run out.
void RunningTweens(benchmark::State& state) {
    using namespace platform;
    Engine engine(headless());
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto o = engine.scene().create("coin");
        const float f = static_cast<float>(i % 17);
        switch (i % 4) {
            case 0:
                tween::move(o, {f, 1, -f}, 0.8).loops(tween::kInfiniteLoops, tween::LoopType::Yoyo);
                break;
            case 1:
                tween::jump(o, {f, 0, f}, 0.8, 1.5f).loops(tween::kInfiniteLoops);
                break;
            case 2:
                tween::punchScale(o, {0.5f, -0.4f, 0}, 1, 5).loops(tween::kInfiniteLoops);
                break;
            default: {
                auto& s = tween::sequence();
                s.append(tween::moveLocalX(o, -5, 0.5))
                    .append(tween::rotateLocal(o, {0, 720, 0}, 0.3, tween::RotateMode::Beyond360));
                s.appendInterval(0.2).loops(tween::kInfiniteLoops);
            }
        }
    }
    engine.step(kFrame);
    for (auto _ : state) engine.step(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
    state.SetLabel(std::to_string(count) + " running tweens (moves, jumps, punches, sequences)");
}
BENCHMARK(RunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// People with six limbs each, running, from the shipped clip set.
void PlayingAnimators(benchmark::State& state) {
    using namespace platform;
    Engine engine(headless());
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto person = engine.scene().create("person");
        for (const char* limb : {"body", "head", "armL", "armR", "legL", "legR"}) engine.scene().create(limb, person);
        auto animator = person->addComponent<animation::Animator>();
        animator->controller = "Assets/Game/res/anim/person.anim";
        animator->play(i % 2 ? "run" : "idle");
        if (!animator->isPlaying(i % 2 ? "run" : "idle"))
            return state.SkipWithError("the people's clips are not built");
    }
    engine.step(kFrame);
    int frame = 0;
    for (auto _ : state) {
        // Now and then everyone changes state, as the staff do when they stop and go.
        if (++frame % 120 == 0)
            for (auto& a : engine.scene().findAll<animation::Animator>())
                a->crossFade(a->currentState() == "run" ? "idle" : "run", 0.2f);
        engine.step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetLabel(std::to_string(count) + " animated people, six limbs each");
}
BENCHMARK(PlayingAnimators)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
