#pragma once
// A small world for the physics and navigation tests and benchmarks: two rooms on one floor, a wall between
// them with one doorway, agents that wander between random points, trigger volumes and a pile of coins.
// Header only, so the benchmarks can use it as well.

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"

namespace sample {

using namespace platform;

constexpr float kRoomHalf = 12.0f;  // the floor runs from -12 to 12 on x and z
constexpr float kDoorWidth = 3.0f;  // the doorway in the middle wall, centred on x 0
constexpr float kWallHeight = 2.5f;
constexpr float kWallThickness = 0.5f;

inline Ref<GameObject> solidBox(Scene& scene, const std::string& name, glm::vec3 center, glm::vec3 size,
                                int layer = layers::kDefault) {
    auto o = scene.create(name);
    o->setPosition(center);
    o->setLayer(layer);
    o->addComponent<BoxCollider>()->size = size;
    return o;
}

/// A floor whose top is at y 0.
inline Ref<GameObject> floorTile(Scene& scene, glm::vec3 center, glm::vec3 size) {
    return solidBox(scene, "floor", {center.x, -size.y / 2, center.z}, size, layers::kGround);
}

/// The floor, the outer walls and the middle wall along z 0 with its doorway.
inline void twoRooms(Scene& scene, float doorWidth = kDoorWidth) {
    float h = kRoomHalf, t = kWallThickness, y = kWallHeight / 2;
    floorTile(scene, {0, 0, 0}, {2 * h, 1, 2 * h});
    solidBox(scene, "wall_north", {0, y, h + t / 2}, {2 * h + 2 * t, kWallHeight, t});
    solidBox(scene, "wall_south", {0, y, -h - t / 2}, {2 * h + 2 * t, kWallHeight, t});
    solidBox(scene, "wall_east", {h + t / 2, y, 0}, {t, kWallHeight, 2 * h});
    solidBox(scene, "wall_west", {-h - t / 2, y, 0}, {t, kWallHeight, 2 * h});
    float side = h - doorWidth / 2;
    solidBox(scene, "wall_middle_west", {-h + side / 2, y, 0}, {side, kWallHeight, t});
    solidBox(scene, "wall_middle_east", {h - side / 2, y, 0}, {side, kWallHeight, t});
}

/// A character body as the game makes one: an agent, a kinematic body and one capsule.
inline Ref<GameObject> walker(Scene& scene, glm::vec3 at, const std::string& name = "walker") {
    auto o = scene.create(name);
    o->setPosition(at);
    auto capsule = o->addComponent<CapsuleCollider>();
    capsule->radius = 0.35f;
    capsule->height = 1.8f;
    capsule->center = {0, 0.9f, 0};
    o->addComponent<Rigidbody>()->isKinematic = true;
    o->addComponent<NavAgent>();
    return o;
}

/// Walks to a random point of the floor, and on arrival (judged as the staff judge it) to the next.
struct Wanderer : Component {
    int arrivals = 0;

    void update() override {
        auto agent = gameObject().getComponent<NavAgent>();
        if (!agent || !agent->isOnNavMesh()) return;
        if (agent->hasPath()) return;
        if (started) ++arrivals;
        started = true;
        auto& random = engine().random();
        float reach = kRoomHalf - 1.0f;
        agent->setDestination({random.rangeFloat(-reach, reach), 0, random.rangeFloat(-reach, reach)});
    }

private:
    bool started = false;
};

/// A pile of coins dropped from above one spot, as a table pays.
inline std::vector<Ref<GameObject>> coinPile(Scene& scene, glm::vec3 at, int count) {
    std::vector<Ref<GameObject>> coins;
    auto& random = scene.engine().random();
    for (int i = 0; i < count; ++i) {
        glm::vec3 spread(random.rangeFloat(-0.45f, 0.45f), 0.4f + 0.15f * i, random.rangeFloat(-0.45f, 0.45f));
        auto coin = solidBox(scene, "coin", at + spread, {0.5f, 0.12f, 0.5f});
        coin->setEulerAngles({0, random.rangeFloat(0, 360), 0});
        coin->addComponent<Rigidbody>();
        coins.push_back(coin);
    }
    return coins;
}

/// The whole sample: two rooms, `agents` wanderers, `volumes` trigger volumes on a grid and a pile of coins.
struct SampleScene {
    std::vector<Ref<GameObject>> walkers;
    std::vector<Ref<GameObject>> volumes;
    std::vector<Ref<GameObject>> coins;
};

inline SampleScene sampleScene(Engine& engine, int agents = 60, int volumeCount = 200, int coinCount = 20) {
    Scene& scene = engine.scene();
    SampleScene out;
    twoRooms(scene);
    auto& random = engine.random();
    float reach = kRoomHalf - 1.0f;
    for (int i = 0; i < volumeCount; ++i) {
        int columns = 20;
        float step = 2 * reach / (columns - 1);
        glm::vec3 at(-reach + step * (i % columns), 0.5f, -reach + step * ((i / columns) % columns) * 2.0f);
        auto v = scene.create("volume");
        v->setPosition(at);
        auto box = v->addComponent<BoxCollider>();
        box->size = {0.9f, 1.0f, 0.9f};
        box->isTrigger = true;
        out.volumes.push_back(v);
    }
    for (int i = 0; i < agents; ++i) {
        glm::vec3 at(random.rangeFloat(-reach, reach), 0, random.rangeFloat(-reach, reach));
        if (std::abs(at.z) < 1.0f) at.z = 2.0f;
        auto w = walker(scene, at);
        w->addComponent<Wanderer>();
        out.walkers.push_back(w);
    }
    out.coins = coinPile(scene, {4, 0, 6}, coinCount);
    return out;
}

}  // namespace sample
