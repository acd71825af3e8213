/*
 * Drives an Animator over a small hand-written clip set and reads the results from the limb it
 * moves. The fixture registers the set, builds a body with one arm below it and steps the engine
 * at a fixed frame length, so poses can be worked out from the clip times. The last two tests go
 * without the fixture: one feeds the clip parser bad keys, the other looks up states in the real
 * content.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/core/missing.h"
#include "platform/scene/scene.h"

using namespace platform;
using namespace platform::animation;

namespace {

constexpr double kFrame = 1.0 / 60;

// An arm that swings while running, hangs still when idle, and waves once.
constexpr const char* kClips = R"({"clips": [
  {"name": "run", "length": 1.0, "loop": true, "limbs": [
    {"limb": "arm", "keys": [{"t": 0, "pos": [0, 1, 0]}, {"t": 0.5, "pos": [0, 2, 0]}, {"t": 1.0, "pos": [0, 1, 0]}]}]},
  {"name": "idle", "length": 1.0, "loop": true, "limbs": [
    {"limb": "arm", "keys": [{"t": 0, "pos": [0, 0, 0]}]}]},
  {"name": "wave", "length": 0.5, "loop": false, "limbs": [
    {"limb": "arm", "keys": [{"t": 0, "rot": [0, 0, 0]}, {"t": 0.5, "rot": [0, 0, 90]}]}]}
]})";

class Animation : public ::testing::Test {
protected:
    // The set is registered before the animator is given its name. No default state is set, so
    // nothing plays until a test asks for it.
    Animation() : engine(services()) {
        std::vector<std::string> problems;
        system().addSet("anim/body", AnimationSet::fromJson(nlohmann::ordered_json::parse(kClips), problems));
        EXPECT_TRUE(problems.empty());
        body = engine.scene().create("body");
        arm = engine.scene().create("arm", body);
        animator = body->addComponent<Animator>();
        animator->controller = "anim/body";
    }
    // Runs after each fixture test, so a fault swallowed by the engine during a step still fails
    // that test.
    ~Animation() override { EXPECT_EQ(engine.faults().count(), 0u); }

    // Static because it supplies the argument for the engine, before any member of the fixture
    // exists.
    static HostServices services() {
        HostServices s;
        s.clock = std::make_shared<VirtualClock>(0);
        return s;
    }
    AnimationSystem& system() { return engine.system<AnimationSystem>(); }
    // The tiny margin absorbs rounding in the summed frame times: 0.5 s is 30 steps, and a sum
    // just short of 0.5 would otherwise add a thirty-first.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.step(kFrame);
    }

    Engine engine;
    Ref<GameObject> body, arm;
    Ref<Animator> animator;
};

}  // namespace

TEST_F(Animation, PlaysTheDefaultStateAndLoopsAtItsSpeed) {
    animator->defaultState = "run";
    animator->speed = 3;  // a dog's legs
    run(0.5);             // 1.5 s of the clip: half way up on the second lap
    EXPECT_EQ(animator->currentState(), "run");
    // One frame at speed 3 is 0.05 s of the clip, in which the arm moves 0.1, so the tolerance
    // allows for being one frame off.
    EXPECT_NEAR(arm->localPosition().y, 2, 0.11);
    EXPECT_FALSE(animator->clipEnded());
}

TEST_F(Animation, CrossFadeBlendsFromThePoseItIsIn) {
    animator->play("run");
    run(0.5);
    ASSERT_NEAR(arm->localPosition().y, 2, 0.05);
    animator->crossFade("idle", 0.4f);
    // The new state is named at once, although the pose has yet to move towards it.
    EXPECT_EQ(animator->currentState(), "idle");
    EXPECT_NEAR(arm->localPosition().y, 2, 0.05);  // nothing jumps
    run(0.2);
    // Half of the 0.4 s fade has passed, so the arm is midway between the held 2 and idle's 0. Had
    // run gone on playing underneath, it would be near 1.6 and the mix near 0.8, outside the
    // tolerance.
    EXPECT_NEAR(arm->localPosition().y, 1, 0.1);  // half way down
    run(0.25);
    EXPECT_FLOAT_EQ(arm->localPosition().y, 0);
}

// A clip that holds a limb in one pose rewrites it only when something else has moved it, so a limb at rest
// reads as unmoved to physics.
TEST_F(Animation, AHeldPoseIsWrittenOnlyWhenTheLimbIsElsewhere) {
    arm->setLocalPosition({0, 3, 0});
    animator->play("idle");
    // The pose is there without a step in between: play() applies it itself.
    EXPECT_EQ(arm->localPosition(), glm::vec3(0));
    uint64_t placed = arm->transformVersion();
    run(0.5);
    EXPECT_EQ(arm->transformVersion(), placed);
    arm->setLocalPosition({0, 5, 0});
    run(kFrame);
    EXPECT_EQ(arm->localPosition(), glm::vec3(0));
}

TEST_F(Animation, AClipThatDoesNotLoopEndsOnceAndHoldsItsLastPose) {
    std::vector<std::string> ends;
    animator->onClipEnd([&](const std::string& state) { ends.push_back(state); });
    animator->play("wave");
    run(0.3);
    EXPECT_FALSE(animator->clipEnded());
    // The clip ends at 0.5 s and the total is now 0.8 s, so many frames pass after the end without
    // a second call to the listener.
    run(0.5);
    EXPECT_TRUE(animator->clipEnded());
    EXPECT_GE(animator->normalizedTime(), 1);
    EXPECT_EQ(ends, std::vector<std::string>{"wave"});
    EXPECT_NEAR(arm->localEulerAngles().z, 90, 1e-3);

    animator->play("wave");  // still the state playing: nothing restarts
    EXPECT_TRUE(animator->clipEnded());
    animator->play("wave", true);
    EXPECT_FALSE(animator->clipEnded());
}

TEST_F(Animation, MissingSetsAndStatesAreReportedOnceAndChangeNothing) {
    animator->play("fly");
    animator->play("fly");
    EXPECT_EQ(animator->currentState(), "");
    auto other = engine.scene().create("other");
    auto lost = other->addComponent<Animator>();
    lost->controller = "anim/none";
    lost->play("run");
    run(0.1);
    // Both the repeated play() and the later frames could report the same gap again; the list must
    // hold one entry for each missing name.
    const auto& missing = missingList();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "animation state anim/body#fly"), 1);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "animation anim/none"), 1);
}

TEST(AnimationClips, BadSetsAreRefusedWithTheClipNamed) {
    std::vector<std::string> problems;
    // The keys neither start at 0 nor rise, yet the limb yields one problem, not two.
    AnimationSet::fromJson(nlohmann::ordered_json::parse(
                               R"({"clips": [{"name": "run", "length": 1, "limbs": [
                                   {"limb": "arm", "keys": [{"t": 0.5}, {"t": 0.2}]}]}]})"),
                           problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "clip run: limb arm: key times rise from 0 to the clip's length");
}

TEST(AnimationClips, ThePeopleOfTheStreetHaveTheirStatesInContent) {
    HostServices services;
    services.clock = std::make_shared<VirtualClock>(0);
    services.contentFolder = EATERY_CONTENT_DIR;
    Engine engine{services};
    auto set = engine.system<AnimationSystem>().set("Assets/Game/res/anim/person.anim");
    ASSERT_TRUE(set);
    for (const char* state : {"idle", "run", "idle2", "run2", "zuo_idle", "zuo_chi", "huanhu", "wudao01", "wudao02",
                              "wudao03", "lei", "dadun", "anmo", "tang", "kaochuan", "qi_idle", "qi_run", "gaoxing"})
        EXPECT_TRUE(set->find(state)) << state;
    // Standing with a stack lasts as long as the player stands: it loops.
    EXPECT_TRUE(set->find("idle2")->loop);
}
