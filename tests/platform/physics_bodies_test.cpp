/*
 * Checks how bodies fall, rest, get pushed and report contacts, and what ray and sphere queries
 * find. The scenes are built from a few boxes, coins and a player. Some objects are moved by the
 * simulation and others by writing their transform, and after stepping frames the tests read
 * positions, sleep state or the counts kept by small logging components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"
#include "support/headless_engine.h"

using namespace platform;

namespace {

// Builds the objects used below. A box has no body unless a test adds one, so it stands still. A
// coin is a box with a body that falls. The player is a capsule whose body ignores gravity, so
// only the test's writes and contacts move him.
struct BodyScene : HeadlessEngine {
    Ref<GameObject> box(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger = false, int layer = 0) {
        auto o = engine.scene().create(name);
        o->setPosition(at);
        o->setLayer(layer);
        auto b = o->addComponent<BoxCollider>();
        b->size = size;
        b->isTrigger = trigger;
        return o;
    }
    Ref<GameObject> coin(glm::vec3 at) {
        auto o = box("coin", at, {0.5f, 0.1f, 0.5f});
        o->addComponent<Rigidbody>();
        return o;
    }
    Ref<GameObject> player(glm::vec3 at) {
        auto o = engine.scene().create("player");
        o->setPosition(at);
        auto c = o->addComponent<CapsuleCollider>();
        c->radius = 0.5f;
        c->height = 2.0f;
        // Raising the capsule by half its height puts the object's position at the feet: it spans
        // y 0 to 2.
        c->center = {0, 1.0f, 0};
        o->addComponent<Rigidbody>()->useGravity = false;
        return o;
    }
    PhysicsSystem& physics() { return engine.system<PhysicsSystem>(); }
};

TEST(PhysicsBodies, ACoinFallsAndRestsOnTheFloor) {
    BodyScene s;
    // One unit thick and centred at -0.5, so the top is at y 0.
    s.box("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto coin = s.coin({0, 3, 0});
    s.seconds(0.3);
    EXPECT_LT(coin->position().y, 3.0f);
    s.seconds(2);
    auto body = coin->getComponent<Rigidbody>();
    EXPECT_TRUE(body->isSleeping());
    // A sleeping body reports exactly zero, not merely a small velocity.
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    // Resting on the top at y 0: the coin's centre is half its height above it.
    EXPECT_NEAR(coin->position().y, 0.05f, 0.01f);
    EXPECT_NEAR(coin->position().x, 0.0f, 1e-4f);
}

TEST(PhysicsBodies, APileOfCoinsComesToRestStackedNotSunk) {
    BodyScene s;
    s.box("floor", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<Ref<GameObject>> coins;
    // Coins 0.1 thick start 0.12 apart, so none overlap at first, and small sideways offsets keep
    // the column from being perfectly straight. Coin 5 starts at x 0.10, y 0.90, z 0.04.
    for (int i = 0; i < 12; ++i) coins.push_back(s.coin({0.05f * (i % 3), 0.3f + 0.12f * i, 0.04f * (i % 2)}));
    s.seconds(4);
    float top = 0;
    for (auto& c : coins) {
        EXPECT_TRUE(c->getComponent<Rigidbody>()->isSleeping());
        // A coin lying flat on the floor has its centre at 0.05, so anything below 0.03 has sunk
        // in.
        EXPECT_GT(c->position().y, 0.03f);
        top = std::max(top, c->position().y);
    }
    // Twelve coins stacked flat would put the top centre at 1.15; 0.5 leaves room for some to
    // slide off.
    EXPECT_GT(top, 0.5f);  // they stand on one another
}

TEST(PhysicsBodies, ACoinThatLosesItsFloorFallsAgain) {
    BodyScene s;
    auto table = s.box("table", {0, 0.5f, 0}, {2, 1, 2});
    s.box("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto coin = s.coin({0, 2, 0});
    s.seconds(2);
    EXPECT_NEAR(coin->position().y, 1.05f, 0.01f);
    // Nothing touches the coin itself here. Removing what it rests on has to be enough to set it
    // falling again, from 1.05 down to 0.05.
    s.engine.scene().destroy(table);
    s.seconds(2);
    EXPECT_NEAR(coin->position().y, 0.05f, 0.01f);
}

TEST(PhysicsBodies, AWallPushesThePlayerBackAndHeSlidesAlongIt) {
    BodyScene s;
    s.box("wall", {0, 1, 2}, {10, 2, 1});  // its face towards the player at z 1.5
    auto player = s.player({0, 0, 0});
    // Walk diagonally into the wall for a second by writing the transform, as the joystick does.
    for (int i = 0; i < 60; ++i) {
        // Sixty steps of 0.05 add up to 3 on each axis. Nothing blocks x, but in z the contact has
        // to push him back each time.
        player->setPosition(player->position() + glm::vec3(0.05f, 0, 0.05f));
        s.frames(1);
    }
    EXPECT_NEAR(player->position().z, 1.0f, 0.02f);  // radius 0.5 in front of the face
    EXPECT_NEAR(player->position().x, 3.0f, 0.02f);  // the sideways part of every step survives
    EXPECT_NEAR(player->position().y, 0.0f, 1e-4f);
}

// Counts contacts with the player only, so the coin's steady contact with the floor does not show
// in the numbers.
struct HitLog : Component {
    int hits = 0, ends = 0;
    void onCollisionEnter(Collider& other) override { hits += other.gameObject().name() == "player"; }
    void onCollisionExit(Collider& other) override { ends += other.gameObject().name() == "player"; }
};

TEST(PhysicsBodies, ThePlayerTouchingACoinStartsOneCollisionThatEndsWhenHeLeaves) {
    BodyScene s;
    s.box("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto coin = s.coin({2, 0.06f, 0});
    auto log = coin->addComponent<HitLog>();
    s.seconds(1);
    auto player = s.player({0, 0, 0});
    // Thirty steps of 0.05 take him to x 1.5. At the coin's top, y 0.1, his rounded foot reaches
    // only 0.3 sideways, so he meets the coin's near edge at 1.75 around x 1.45.
    for (int i = 0; i < 30; ++i) {
        player->setPosition(player->position() + glm::vec3(0.05f, 0, 0));
        s.frames(1);
    }
    EXPECT_EQ(log->hits, 1);
    EXPECT_EQ(log->ends, 0);
    player->setPosition({-5, 0, 0});
    s.frames(1);
    EXPECT_EQ(log->ends, 1);
}

struct VolumeLog : Component {
    int enters = 0, stays = 0, exits = 0;
    void onTriggerEnter(Collider&) override { ++enters; }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider&) override { ++exits; }
};

// A body moved by physics alone: it falls into a volume, rests there asleep (and is still inside it every
// step), and falls out once its floor goes.
TEST(PhysicsBodies, AFallingCoinEntersAVolumeStaysInsideAtRestAndLeavesWhenItFallsOn) {
    BodyScene s;
    auto floor = s.box("floor", {0, -0.5f, 0}, {20, 1, 20});
    // A trigger does not hold the coin up: it spans y 0 to 1 and the coin falls through it to the
    // floor.
    auto volume = s.box("volume", {0, 0.5f, 0}, {2, 1, 2}, true);
    auto log = volume->addComponent<VolumeLog>();
    auto coin = s.coin({0, 4, 0});
    s.seconds(0.2);
    EXPECT_EQ(log->enters, 0);
    s.seconds(2);
    ASSERT_TRUE(coin->getComponent<Rigidbody>()->isSleeping());
    EXPECT_EQ(log->enters, 1);
    int stays = log->stays;
    s.frames(30);
    // One stay for each frame even though the coin is asleep, so sleep must not drop a body from
    // the volume's contacts.
    EXPECT_EQ(log->stays, stays + 30);
    EXPECT_EQ(log->exits, 0);

    s.engine.scene().destroy(floor);
    s.seconds(1);
    EXPECT_LT(coin->position().y, -1.0f);
    EXPECT_EQ(log->exits, 1);
    EXPECT_EQ(log->enters, 1);
}

TEST(PhysicsRaycast, HitsTheNearestColliderTriggersIncludedAndHonoursTheMask) {
    BodyScene s;
    auto volume = s.box("volume", {0, 0, 5}, {2, 2, 2}, true);
    auto wall = s.box("wall", {0, 0, 10}, {2, 2, 2}, false, 4);
    auto& physics = s.physics();

    auto hit = physics.raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, volume->getComponent<Collider>());
    // The volume is centred at 5 with half size 1, so the ray meets its face at 4, and the normal
    // points back towards the origin.
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

    // Ignoring triggers lets the ray pass through the volume to the wall behind it.
    auto solid = physics.raycast({0, 0, 0}, {0, 0, 1}, PhysicsSystem::kInfinity, LayerMask::all(), Triggers::Ignore);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->collider, wall->getComponent<Collider>());

    // A length of 3 ends before the face at 4. The next ray looks for layer 7, while the volume is
    // on 0 and the wall on 4. The last has no direction, which counts as a miss.
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 3.0f));
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask{7}));
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 0}));

    auto all = physics.raycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    // Hits come sorted by distance, nearest first.
    EXPECT_LT(all[0].distance, all[1].distance);

    // A collider moved this frame is found where it now stands.
    wall->setPosition({0, 0, 2});
    // No frame has run since the move, so the query itself has to take in the new transform. The
    // wall's face is now at z 1, ahead of the volume's at 4.
    auto moved = physics.raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->collider, wall->getComponent<Collider>());
    wall->setActive(false);
    EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1})->collider, volume->getComponent<Collider>());

    // So is a moving body (a character stepping into the tap's way).
    auto walker = s.box("walker", {0, 0, 50}, {1, 1, 1});
    walker->addComponent<Rigidbody>()->isKinematic = true;
    s.frames(1);
    walker->setPosition({0, 0, 1});
    EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1})->collider, walker->getComponent<Collider>());
}

TEST(PhysicsRaycast, OverlapSphereFindsWhatItTouches) {
    BodyScene s;
    auto near = s.box("near", {1, 0, 0}, {1, 1, 1}, true);
    s.box("far", {5, 0, 0}, {1, 1, 1});
    // The near box begins at x 0.5, inside the radius of 0.8, and the far one at 4.5. The near box
    // is a trigger, so triggers are found by default here too.
    auto found = s.physics().overlapSphere({0, 0, 0}, 0.8f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], near->getComponent<Collider>());
}

}  // namespace
