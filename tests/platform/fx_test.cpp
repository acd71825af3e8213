/*
 * Drives particle emitters and trails through whole engine frames and checks both what they hold
 * and what they hand over as billboards. Each test builds its own engine on a virtual clock, and
 * time moves only through step(), never by waiting. The last test reads its emitters from prefabs
 * in the content folder instead of setting the fields by hand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/assets/content_folder.h"
#include "platform/core/engine.h"
#include "platform/fx/billboards.h"
#include "platform/fx/particle_emitter.h"
#include "platform/fx/trail.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"

using namespace platform;
using namespace platform::fx;

namespace {

constexpr double kFrame = 1.0 / 60;

HostServices services() {
    HostServices s;
    s.clock = std::make_shared<VirtualClock>(0);
    return s;
}

// Steps whole frames until the given time is covered. The 1e-9 slack keeps rounding in the summed
// t from adding a frame: 0.25 seconds gives 15 steps.
void run(Engine& engine, double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.step(kFrame);
}

}  // namespace

TEST(Effects, ABurstFliesFadesAndIsGoneAndNeverTouchesTheGamesDraws) {
    Engine engine{services()};
    auto pile = engine.scene().create("coins");
    auto burst = pile->addComponent<ParticleEmitter>();
    burst->loop = false;
    burst->duration = 0.1f;
    // With no steady rate the burst is the only source, so the count below must be exactly 12.
    burst->rate = 0;
    burst->burst = 12;
    // Equal minimum and maximum take out the spread, so the limits checked later hold for each
    // particle.
    burst->lifetimeMin = burst->lifetimeMax = 0.5f;
    burst->speedMin = burst->speedMax = 4;
    burst->gravity = 9.8f;
    burst->startColor = "#FFC53D";
    burst->endColor = "#FFC53D00";

    engine.step(kFrame);
    ASSERT_EQ(burst->particles().size(), 12u);
    const auto& batches = billboards();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].count, 12u);
    EXPECT_NEAR(batches[0].items[0].color.r, 1.0f, 1e-6);
    // About half of the 0.5 second life has passed, so an even fade from opaque to clear is near
    // 0.5. At speed 4 a particle flies about 1 unit, of which gravity can take back about 0.3.
    run(engine, 0.25);
    for (auto& p : burst->particles()) {
        EXPECT_GT(glm::length(p.position), 0.3f);  // flown out
        EXPECT_LT(p.color.a, 0.6f);                // fading
    }
    // The 0.65 seconds run so far exceed both the emitter's duration and the particles' life.
    run(engine, 0.4);
    EXPECT_TRUE(burst->particles().empty());
    EXPECT_FALSE(burst->isBusy());
    EXPECT_TRUE(billboards().empty());

    Random untouched{services().seed};  // effects draw from a generator of their own
    // Equal first draws from the same seed mean that nothing was taken from the engine's
    // generator.
    EXPECT_EQ(engine.random().next(), untouched.next());
}

TEST(Effects, SmokeRunsWhileShownAndStartsAfreshWhenShownAgain) {
    Engine engine{services()};
    auto coals = engine.scene().create("coals");
    auto smoke = coals->addComponent<ParticleEmitter>();
    smoke->rate = 30;
    smoke->lifetimeMin = 1;
    smoke->lifetimeMax = 1.5f;
    run(engine, 1);
    // 30 a second for one second, and none lives shorter than that second; the tolerance covers a
    // frame or two at the ends.
    EXPECT_NEAR(static_cast<double>(smoke->particles().size()), 30, 2);
    coals->setActive(false);
    // Hiding clears the particles at once, before another frame runs.
    EXPECT_TRUE(smoke->particles().empty());
    run(engine, 0.5);
    EXPECT_TRUE(billboards().empty());
    coals->setActive(true);
    run(engine, 0.5);
    // Half a second at 30 a second gives 15, so nothing from before the hiding came back.
    EXPECT_NEAR(static_cast<double>(smoke->particles().size()), 15, 2);
}

TEST(Effects, ATrailFollowsItsObjectAndFadesBehindIt) {
    Engine engine{services()};
    auto coin = engine.scene().create("coin");
    auto trail = coin->addComponent<Trail>();
    trail->time = 0.5f;
    for (int i = 0; i < 20; ++i) {
        coin->setPosition({i * 0.1f, 0, 0});
        engine.step(kFrame);
    }
    const auto& dots = trail->billboards();
    ASSERT_GT(dots.size(), 10u);
    // The last pass set i to 19, which puts the coin at 1.9. The dots run from newest to oldest.
    EXPECT_NEAR(dots.front().position.x, 1.9f, 1e-4);  // the head is where the coin is
    EXPECT_GT(dots.front().color.a, dots.back().color.a);
    EXPECT_GT(dots.front().size, dots.back().size);
    run(engine, 0.6);  // standing still: the way behind fades out
    EXPECT_TRUE(trail->billboards().empty());
}

TEST(Effects, TheAuthoredEffectsPlayFromTheirPrefabs) {
    HostServices s = services();
    Engine engine{s};
    assets::ContentFolder content;
    std::string error;
    ASSERT_TRUE(content.open(EATERY_CONTENT_DIR, error)) << error;
    for (const char* name : {"smoke", "sparkles", "coin_burst"}) {
        SCOPED_TRACE(name);
        Json json;
        ASSERT_TRUE(content.json(std::string("Assets/Game/res/prefab/fx/") + name + ".prefab", json, error)) << error;
        ReadContext ctx;
        auto effect = engine.scene().instantiate(ObjectTemplate::fromJson(json, ctx));
        ASSERT_TRUE(ctx.ok()) << ctx.problems.front();
        auto emitter = effect->getComponent<ParticleEmitter>();
        ASSERT_TRUE(emitter);
        run(engine, 0.3);
        EXPECT_FALSE(emitter->particles().empty());
        for (auto& p : emitter->particles()) EXPECT_GT(p.color.a, 0);
    }
    EXPECT_EQ(engine.faults().count(), 0u);
}
