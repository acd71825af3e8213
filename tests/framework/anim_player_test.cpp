// The animator wrapper as content uses it: a state played from a point of its clip at a speed, a pose held
// still, and nothing at all on an object without an animator.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/fx/anim_player.h"
#include "platform/animation/animation_system.h"
#include "platform/scene/scene.h"
#include "support/headless_engine.h"

using platform::Ref;
using platform::animation::Animator;

namespace {

// An arm that rises steadily from 0 to 2 over two seconds.
constexpr const char* kClips = R"({"clips": [
  {"name": "lift", "length": 2.0, "loop": true, "limbs": [
    {"limb": "arm", "keys": [{"t": 0, "pos": [0, 0, 0]}, {"t": 2.0, "pos": [0, 2, 0]}]}]}
]})";

struct Puppet {
    HeadlessEngine run;
    Ref<platform::GameObject> body, arm;
    Ref<Animator> animator;
    Ref<AnimPlayer> player;

    explicit Puppet(float animatorSpeed = 1) {
        std::vector<std::string> problems;
        run.engine.system<platform::animation::AnimationSystem>().addSet(
            "anim/puppet",
            platform::animation::AnimationSet::fromJson(nlohmann::ordered_json::parse(kClips), problems));
        body = run.engine.scene().create("body");
        arm = run.engine.scene().create("arm", body);
        animator = body->addComponent<Animator>();
        animator->controller = "anim/puppet";
        animator->speed = animatorSpeed;
        player = body->addComponent<AnimPlayer>();
    }
    float armHeight() const { return arm->localPosition().y; }
};

}  // namespace

TEST(AnimPlayer, PlaysFromThePointAskedAtTheSpeedAskedOrTheAnimatorsOwn) {
    Puppet puppet(3);
    EXPECT_FLOAT_EQ(puppet.player->animOriginSpeed, 3);

    puppet.player->playAnim("lift", 0.25f, 0.5f);
    EXPECT_EQ(puppet.animator->currentState(), "lift");
    EXPECT_FLOAT_EQ(puppet.animator->speed, 0.5f);
    EXPECT_NEAR(puppet.armHeight(), 0.5f, 1e-5);  // a quarter of the way up, at once
    puppet.run.seconds(1);
    EXPECT_NEAR(puppet.armHeight(), 1.0f, 0.02f);  // half a second of clip in one second

    // Playing the state that plays starts it again from the point asked; a negative speed is the origin's.
    puppet.player->playAnim("lift", 0, -1);
    EXPECT_FLOAT_EQ(puppet.animator->speed, 3);
    EXPECT_NEAR(puppet.armHeight(), 0, 1e-5);
    puppet.run.seconds(0.5);
    EXPECT_NEAR(puppet.armHeight(), 1.5f, 0.06f);
}

TEST(AnimPlayer, SimulateHoldsThePoseItShows) {
    Puppet puppet;
    puppet.player->simulate("lift", 0.75f);
    EXPECT_NEAR(puppet.armHeight(), 1.5f, 1e-5);
    puppet.run.seconds(5);
    EXPECT_NEAR(puppet.armHeight(), 1.5f, 1e-4);
    EXPECT_EQ(puppet.animator->currentState(), "lift");
}

TEST(AnimPlayer, EmptyNamesAndObjectsWithoutAnAnimatorDoNothing) {
    Puppet puppet;
    puppet.player->playAnim("", 0.5f, 2);
    puppet.player->simulate("", 0.5f);
    EXPECT_EQ(puppet.animator->currentState(), "");
    EXPECT_FLOAT_EQ(puppet.animator->speed, 1);

    puppet.player->setTrigger("jump");
    EXPECT_TRUE(puppet.animator->triggerSet("jump"));

    auto bare = puppet.run.engine.scene().create("bare")->addComponent<AnimPlayer>();
    EXPECT_FLOAT_EQ(bare->animOriginSpeed, 1);
    bare->playAnim("lift", 0, 1);
    bare->simulate("lift", 0.5f);
    bare->setTrigger("jump");
    EXPECT_FALSE(bare->animator());

    // An animator added later is found on the next use.
    puppet.run.engine.scene().create("arm", bare->object());
    auto late = bare->gameObject().addComponent<Animator>();
    late->controller = "anim/puppet";
    bare->playAnim("lift", 0, 2);
    EXPECT_EQ(bare->animator(), late);
    EXPECT_EQ(late->currentState(), "lift");
    EXPECT_FLOAT_EQ(late->speed, 2);
}
