// The physics and navigation sample drawn by the real renderer: the two rooms with their doorway, sixty
// wanderers, two hundred trigger volumes (seen as ghosts) and a pile of coins, after a few seconds of play.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "support/headless_engine.h"
#include "support/sample_world.h"

using namespace platform;
using namespace platform::render;

namespace {

glm::vec4 hex(const char* text) {
    glm::vec4 c;
    parseHexColor(text, c);
    return c;
}

// The object gets its own copy of the mesh, so a caller may pass a temporary or go on using the
// original.
void draw(const Ref<GameObject>& o, const MeshData& mesh) {
    o->addComponent<MeshRenderer>()->setMesh(std::make_shared<MeshData>(mesh));
}

MeshData walkerMesh(glm::vec4 shirt) {
    MeshData body = shapes::roundedBox({0.6f, 0.8f, 0.45f}, 0.18f, 3, shirt);
    MeshData out;
    out.append(body, glm::translate(glm::mat4(1), {0, 0.75f, 0}));
    out.append(shapes::roundedBox({0.24f, 0.4f, 0.26f}, 0.08f, 2, hex("#3F6FB5")),
               glm::translate(glm::mat4(1), {-0.15f, 0.2f, 0}));
    out.append(shapes::roundedBox({0.24f, 0.4f, 0.26f}, 0.08f, 2, hex("#3F6FB5")),
               glm::translate(glm::mat4(1), {0.15f, 0.2f, 0}));
    out.append(shapes::sphere(0.36f, 14, hex("#F6C9A0")), glm::translate(glm::mat4(1), {0, 1.45f, 0}));
    // The sphere is scaled first and moved afterwards, so the move is not scaled: the flattened
    // cap of hair stays centred at 1.62.
    out.append(shapes::sphere(0.3f, 12, hex("#4A2C17")),
               glm::translate(glm::mat4(1), {0, 1.62f, -0.05f}) * glm::scale(glm::mat4(1), {1.1f, 0.6f, 1.1f}));
    out.append(shapes::sphere(0.05f, 6, hex("#4A2C17")), glm::translate(glm::mat4(1), {-0.12f, 1.47f, 0.33f}));
    out.append(shapes::sphere(0.05f, 6, hex("#4A2C17")), glm::translate(glm::mat4(1), {0.12f, 1.47f, 0.33f}));
    // Done after the last append, since the bounds have to take in every piece.
    out.computeBounds();
    return out;
}

TEST(WorldSample, DrawsTheRoomsTheWanderersTheVolumesAndTheCoins) {
    HostServices host;
    // The fixed time and seed start each run from the same state.
    host.clock = std::make_shared<VirtualClock>(VirtualClock::parseLocal("2026-01-05T19:00:00"));
    host.screen = {576, 1024};
    host.seed = 5;
    Engine engine{host};
    auto world = sample::sampleScene(engine);
    Scene& scene = engine.scene();

    // The meshes take their size from the colliders, so the picture shows the floor and walls that
    // the physics works with.
    for (auto& r : scene.roots()) {
        if (r->name() == "floor") {
            auto size = r->getComponent<BoxCollider>()->size;
            draw(r, shapes::box(size, hex("#E9D8B8")));
        } else if (r->name().rfind("wall", 0) == 0) {
            draw(r, shapes::box(r->getComponent<BoxCollider>()->size, hex("#C8734F")));
        }
    }
    const char* shirts[] = {"#E4572E", "#52B83C", "#2E9BE6", "#FFC53D", "#FFFFFF"};
    // The shirts repeat after five: walker 5 wears the colour of walker 0.
    for (std::size_t i = 0; i < world.walkers.size(); ++i) draw(world.walkers[i], walkerMesh(hex(shirts[i % 5])));
    // Each volume shows as the marking of an area on the floor.
    auto ghost = std::make_shared<Material>("Ghost/Transparent");
    ghost->setColor("_Color", {0.32f, 0.72f, 0.24f, 0.55f});
    for (auto& v : world.volumes) {
        glm::vec3 size = v->getComponent<BoxCollider>()->size;
        MeshData plate;
        // The plate lies at the foot of the volume. For one 2 high its middle is at -0.98 and it
        // reaches down to -0.995, just clear of the bottom face at -1, so it does not flicker
        // against a floor there.
        plate.append(shapes::box({size.x, 0.03f, size.z}, hex("#FFFFFF")),
                     glm::translate(glm::mat4(1), {0, -size.y / 2 + 0.02f, 0}));
        plate.computeBounds();
        draw(v, plate);
        // Has to follow draw(), which adds the renderer. One material is shared by the plates of
        // all the volumes.
        v->getComponent<MeshRenderer>()->setMaterial(ghost);
        v->getComponent<MeshRenderer>()->castShadows = false;
    }
    for (auto& c : world.coins) draw(c, shapes::cylinder(0.25f, 0.25f, 0.12f, 16, hex("#FFC53D")));

    auto rig = scene.create("MainCamera");
    rig->setPosition({0, 0, -1});
    auto pivot = scene.create("pivot", rig);
    pivot->setLocalEulerAngles({0, 30, 0});
    auto cam = scene.create("camera", pivot);
    cam->setLocalEulerAngles({50, 0, 0});
    // Steps back 80 units against the view direction, so the camera looks at the pivot. Pitched by
    // 50 degrees that is about (0, 61.3, -51.4). The rotation has to be set first, as it is read
    // here.
    cam->setLocalPosition(-(cam->localRotation() * glm::vec3(0, 0, 1)) * 80.0f);
    cam->addComponent<Camera>();

    // 480 steps of a sixtieth make eight seconds of play.
    for (int i = 0; i < 480; ++i) engine.step(1.0 / 60);
    auto& renderer = engine.system<Renderer>();
    // The picture goes into the source tree, so each run writes it anew.
    const std::string file = std::string(EATERY_SOURCE_DIR) + "/docs/sample_scene.png";
    ASSERT_TRUE(renderer.shot(file)) << renderer.error();
    EXPECT_EQ(engine.faults().count(), 0u);
}

}  // namespace
