// The behaviours scene content puts on its objects: taps on scene objects, the trailing follow camera and
// an object kept under its target.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/input/scene_behaviours.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "support/headless_engine.h"

using platform::TouchPhase;

namespace {

struct World : HeadlessEngine {
    platform::Ref<platform::GameObject> object(const std::string& name, glm::vec3 at) {
        auto o = engine.scene().create(name);
        o->setPosition(at);
        return o;
    }
    void touch(int id, TouchPhase phase, glm::vec2 at) {
        engine.input().touch(id, phase, at);
        frames(1);
    }
};

}  // namespace

TEST(SceneTaps, OnlyThePrimaryPointerTapsAndAHitNamesTheObject) {
    World w;
    w.object("camera", {0, 0, -10})->addComponent<platform::render::Camera>();
    w.object("crate", {0, 0, 0})->addComponent<platform::BoxCollider>()->size = {2, 2, 2};
    auto detector = w.object("taps", {0, 0, 0});
    detector->addComponent<ColliderEvent>();
    std::vector<std::string> tapped;
    QZEventDispatcher::RegisterCommonEvent(BASE_MSG::MSG_ON_CLICK_COLLIDER_DOWN, [&](const EventData& data) {
        auto* o = data.as<platform::GameObject>();
        tapped.push_back(o ? o->name() : "?");
    });
    glm::vec2 centre{288, 512};

    // The first finger (fingers are numbered from 1) and the mouse tap; a second finger does not.
    w.touch(1, TouchPhase::Down, centre);
    w.touch(2, TouchPhase::Down, centre);
    w.touch(2, TouchPhase::Up, centre);
    w.touch(1, TouchPhase::Up, centre);
    w.touch(0, TouchPhase::Down, centre);
    w.touch(0, TouchPhase::Up, centre);
    // A press beside the crate hits nothing.
    w.touch(0, TouchPhase::Down, {10, 10});
    w.touch(0, TouchPhase::Up, {10, 10});
    // A press made while the detector slept is not taken for a tap when it wakes.
    detector->setActive(false);
    w.touch(0, TouchPhase::Down, centre);
    w.touch(0, TouchPhase::Up, centre);
    detector->setActive(true);
    w.frames(2);
    EXPECT_EQ(tapped, (std::vector<std::string>{"crate", "crate"}));
    EXPECT_TRUE(w.logged("click...crate"));
}

TEST(FollowCamera, ClosesHalfTheGapEachFrameAndCanHoldItsHeight) {
    for (bool lockY : {false, true}) {
        World w;
        auto target = w.object("player", {10, 5, 0});
        auto rig = w.object("rig", {0, 0, 0});
        auto follow = rig->addComponent<CameraFollow>();
        follow->target = target;
        follow->dis = 4;
        follow->offset = {0, 1, 0};
        follow->lockY = lockY;
        // Looking along +z: the rest place is 4 behind the target, lifted 1.
        glm::vec3 rest{10, (lockY ? 0 : 5) + 1, -4};
        w.frames(1);
        EXPECT_NEAR(glm::distance(rig->position(), rest * 0.5f), 0, 1e-4) << lockY;
        w.frames(40);
        EXPECT_NEAR(glm::distance(rig->position(), rest), 0, 1e-3) << lockY;
    }
    // Its angles are its own, reached the same way.
    World w;
    auto rig = w.object("rig", {0, 0, 0});
    auto follow = rig->addComponent<CameraFollow>();
    follow->target = w.object("player", {0, 0, 0});
    follow->euler = {30, 0, 0};
    auto wanted = w.object("wanted", {0, 0, 0});
    wanted->setEulerAngles({30, 0, 0});
    w.frames(1);
    EXPECT_NEAR(glm::abs(glm::dot(rig->rotation(), wanted->rotation())), std::cos(glm::radians(7.5f)), 1e-3);
    w.frames(40);
    EXPECT_NEAR(glm::abs(glm::dot(rig->rotation(), wanted->rotation())), 1, 1e-5);
}

TEST(FollowTarget, StaysJustBelowItsTargetWhateverOffsetItWasGiven) {
    World w;
    auto target = w.object("player", {3, 2, 1});
    auto follower = w.object("shadow", {0, 0, 0})->addComponent<FollowTarget>();
    follower->target = target;
    follower->offset = {5, 5, 5};
    w.frames(1);
    target->setPosition({4, 2, 1});
    w.frames(1);
    EXPECT_NEAR(glm::distance(follower->gameObject().position(), glm::vec3(4, 0.9f, 1)), 0, 1e-4);
}
