// Models on scene objects, their materials, the camera's conversions, and what a frame shows.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/missing.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_library.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_light.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "render/sample_street.h"

namespace platform::render {
namespace {

// The lamp hangs at (0, 2, 0) + (0.8, -0.3, 0) = (0.8, 1.7, 0) from the stall's own origin. The
// boxes and the sphere have no names, so they become mesh and not objects: the top level yields
// two children, carryArea and awning.
const char* kStall = R"({"parts": [
    {"shape": "box", "size": [2, 1, 1], "color": "#B9783F", "position": [0, 0.5, 0]},
    {"name": "carryArea", "position": [0, 1.2, 0]},
    {"name": "awning", "position": [0, 2, 0], "children": [
        {"shape": "box", "size": [2.2, 0.1, 1.2], "color": "#E4572E"},
        {"name": "lamp", "position": [0.8, -0.3, 0], "children": [{"shape": "sphere", "radius": 0.1, "color": "#FFC53D"}]}]}
]})";

// Each test gets an engine of its own. The engine has to be declared before the renderer
// reference, since members are initialised in that order and the reference is taken out of the
// engine. SetUp registers the stall from text, so tests that use it need no content folder.
struct Street : ::testing::Test {
    Engine engine{sample::sampleHost()};
    Renderer& renderer = engine.system<Renderer>();
    void SetUp() override { renderer.models().add("stall", Json::parse(kStall)); }
};

TEST_F(Street, AModelPutsItsNamedPartsUnderTheObjectOnce) {
    auto stall = engine.scene().create("stall");
    stall->addComponent<MeshRenderer>()->setModel("stall");
    auto carry = stall->find("carryArea");
    ASSERT_TRUE(carry);
    EXPECT_EQ(carry->localPosition(), glm::vec3(0, 1.2f, 0));
    ASSERT_TRUE(stall->find("awning/lamp"));
    // The stall stands at the origin and the awning has no sideways offset, so the lamp's world x
    // is 0 + 0 + 0.8. It is compared with a tolerance because it comes through a chain of
    // transforms.
    EXPECT_NEAR(stall->find("awning/lamp")->position().x, 0.8f, 1e-5f);
    EXPECT_TRUE(stall->find("awning")->getComponent<MeshRenderer>()->mesh());

    // A copy already has the parts; putting the model on it again adds none.
    auto copy = engine.scene().instantiate(*stall);
    copy->getComponent<MeshRenderer>()->setModel("stall");
    EXPECT_EQ(copy->childCount(), 2u);
    // The lamp is the awning's one named part; its unnamed box is the mesh the awning itself
    // carries.
    EXPECT_EQ(copy->find("awning")->childCount(), 1u);
}

TEST_F(Street, AMissingModelIsReportedOnceAndTheObjectStaysWithoutIt) {
    auto a = engine.scene().create("a");
    auto b = engine.scene().create("b");
    a->addComponent<MeshRenderer>()->setModel("no_such_model");
    b->addComponent<MeshRenderer>()->setModel("no_such_model");
    // The stall is known but the path after the # is not. This failure is reported under its own
    // key, "model part", apart from a model that is missing altogether.
    b->getComponent<MeshRenderer>()->setModel("stall#no/such/part");
    EXPECT_FALSE(a->getComponent<MeshRenderer>()->mesh());
    // Two objects asked for the same name, and the list still holds it once.
    EXPECT_EQ(std::count(missingList().begin(), missingList().end(), "model no_such_model"), 1);
    EXPECT_TRUE(isMissing("model part stall#no/such/part"));
    std::vector<uint8_t> pixels;
    int w, h;
    // Renderers left without a mesh have to be passed over: the frame succeeds and no fault is
    // recorded.
    EXPECT_TRUE(renderer.capture(pixels, w, h));
    EXPECT_EQ(engine.faults().count(), 0u);
}

TEST_F(Street, SwappedMaterialsComeBackAsTheyWere) {
    auto stall = engine.scene().create("stall");
    auto r = stall->addComponent<MeshRenderer>();
    // The colour is set before the model, so the material made for it already carries the tint.
    // Six digits give full alpha: #FF0000 becomes (1, 0, 0, 1).
    r->color = "#FF0000";
    r->setModel("stall");
    // Held as a pointer so that the end of the test can check for the very same material and not
    // merely an equal one.
    auto original = r->sharedMaterial();
    EXPECT_EQ(original->color("_Color"), glm::vec4(1, 0, 0, 1));
    auto ghost = std::make_shared<Material>("Ghost/Transparent");
    ghost->setColor("_Color", {0.3f, 0.7f, 1, 0.5f});
    r->swapMaterial(ghost);
    // A second swap on top of the first. Only the material from before the first swap may be
    // remembered; saving the current one on every swap would make the restore return the ghost.
    r->swapMaterial(std::make_shared<Material>("Unlit"));
    EXPECT_TRUE(r->materialSwapped());
    EXPECT_EQ(r->material().kind(), ShaderKind::Unlit);
    r->restoreMaterial();
    EXPECT_EQ(r->sharedMaterial(), original);
    EXPECT_FALSE(r->materialSwapped());

    // An unknown shader name still gives a usable material: it falls back to Lit and the name is
    // reported. A property that was not set returns the default handed to getFloat, here 0.25.
    Material odd("Toon/Outline");
    EXPECT_EQ(odd.kind(), ShaderKind::Lit);
    EXPECT_TRUE(isMissing("shader Toon/Outline"));
    EXPECT_FLOAT_EQ(odd.getFloat("_Glossiness", 0.25f), 0.25f);
}

TEST_F(Street, PrefabsNameTheModelByField) {
    ObjectTemplate t;
    t.name = "stallPrefab";
    auto fields = std::make_shared<Json>(Json::parse(R"({"model": "stall", "castShadows": false})"));
    // The component is named by a string and its fields are JSON, so instantiate has to build the
    // mesh and the named parts from the "model" field alone. They are expected at once, with no
    // frame in between.
    t.components.push_back({"MeshRenderer", fields});
    auto made = engine.scene().instantiate(t);
    auto r = made->getComponent<MeshRenderer>();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->castShadows);
    EXPECT_TRUE(r->mesh());
    EXPECT_TRUE(made->find("carryArea"));
}

TEST(BuiltContent, ModelsAreReadFromTheBundlesByName) {
    HostServices host = sample::sampleHost();
    // The folder has to be in the host before the engine is built from it, which is why this test
    // does not use the Street fixture.
    host.contentFolder = EATERY_CONTENT_DIR;
    Engine engine{host};
    auto stool = engine.scene().create("stool");
    auto r = stool->addComponent<MeshRenderer>();
    r->setModel("stool");
    ASSERT_TRUE(r->mesh());
    // A plain box has 12 triangles, so more than 20 means a shaped model was read.
    EXPECT_GT(r->mesh()->triangles(), 20u);
    EXPECT_FALSE(isMissing("model stool"));
}

TEST_F(Street, CameraPointsGoToTheScreenAndBack) {
    sample::buildStreet(engine);
    Ref<Camera> camera = Camera::main();
    ASSERT_TRUE(camera);
    // What the camera looks at is the middle of the screen.
    glm::vec3 target = camera->gameObject().position() + camera->gameObject().forward() * 58.0f;
    glm::vec3 middle = camera->worldToScreenPoint(target);
    EXPECT_NEAR(middle.x, 288, 0.5f);
    EXPECT_NEAR(middle.y, 512, 0.5f);
    EXPECT_NEAR(middle.z, 58, 1e-3f);
    // The camera's right is the screen's right; up is up the screen.
    EXPECT_GT(camera->worldToScreenPoint(target + camera->gameObject().right()).x, middle.x + 5);
    // Screen y grows downwards, so a point one unit higher in the world has a smaller y.
    EXPECT_LT(camera->worldToScreenPoint(target + glm::vec3(0, 1, 0)).y, middle.y - 5);
    // Each touch makes the full round: screen to the plane y = 0, back to the screen, and back to
    // the world. The last leg works because worldToScreenPoint leaves the depth in z, which
    // screenToWorldPoint needs to find the same point again.
    for (glm::vec2 touch : {glm::vec2(10, 20), glm::vec2(288, 900), glm::vec2(570, 1000)}) {
        glm::vec3 ground;
        ASSERT_TRUE(camera->screenPointToPlane(touch, 0, ground));
        EXPECT_NEAR(ground.y, 0, 1e-3f);
        glm::vec3 back = camera->worldToScreenPoint(ground);
        EXPECT_NEAR(back.x, touch.x, 0.05f);
        EXPECT_NEAR(back.y, touch.y, 0.05f);
        glm::vec3 again = camera->screenToWorldPoint(back);
        EXPECT_NEAR(glm::distance(again, ground), 0, 1e-2f);
    }
}

TEST_F(Street, ThingsOutOfViewAreNotDrawn) {
    sample::buildStreet(engine);
    std::vector<uint8_t> px;
    int w, h;
    ASSERT_TRUE(renderer.capture(px, w, h));
    const auto before = renderer.stats().triangles;
    auto far = engine.scene().create("far");
    far->setPosition({400, 0, 400});
    auto r = far->addComponent<MeshRenderer>();
    // The triangle count also takes in casters drawn for shadows. With its shadow off, the stall
    // can add triangles only by being in the camera's view.
    r->castShadows = false;
    r->setModel("stall");
    ASSERT_TRUE(renderer.capture(px, w, h));
    EXPECT_EQ(renderer.stats().triangles, before);
    // The same stall in view raises the count, which shows that the equality above came from
    // culling and not from a stall that never draws.
    far->setPosition({0, 0, 0});
    ASSERT_TRUE(renderer.capture(px, w, h));
    EXPECT_GT(renderer.stats().triangles, before);
}

TEST_F(Street, TheShotIsLitAndShadowed) {
    sample::buildStreet(engine);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer.capture(px, w, h));
    ASSERT_EQ(w, 576);
    ASSERT_EQ(h, 1024);
    // Reads the frame's colour where a world point lands. Pixels are four bytes each, row by row:
    // (288, 512) in a frame 576 wide starts at byte (512 * 576 + 288) * 4 = 1180800. The point has
    // to be on screen, as the index is not checked.
    auto at = [&](glm::vec3 world) {
        glm::vec3 s = Camera::main()->worldToScreenPoint(world);
        const uint8_t* p = px.data() + (size_t(int(s.y)) * size_t(w) + size_t(int(s.x))) * 4;
        return glm::vec3(p[0], p[1], p[2]);
    };
    // Open pavement in the sun against the pavement in a table's shadow, cast away from the sun.
    Lighting& light = renderer.lighting();
    // sunDirection is the way the light travels, so with its height dropped it points along the
    // ground to where shadows fall.
    glm::vec3 away = glm::normalize(glm::vec3(light.sunDirection.x, 0, light.sunDirection.z));
    glm::vec3 sunny = at({-6.5f, 0, -4.5f});
    glm::vec3 shaded = at(glm::vec3(-3, 0, -1.5f) + away * 0.9f);
    EXPECT_GT(sunny.r, 180);
    // The channels are floats here, so the sums cannot wrap. With a sunny pixel of 200 in each
    // channel, 600 in all, the shaded one must stay under 480.
    EXPECT_LT(shaded.r + shaded.g + shaded.b, (sunny.r + sunny.g + sunny.b) * 0.8f);
    EXPECT_GT(renderer.stats().triangles, 5000);
}

// Shadows of things that stand still are kept from frame to frame: once the street has settled, a table
// that moves takes its shadow along and a crate that goes takes its shadow away, frame after frame, and a
// table on the move leaves no shadow behind, just as on a first frame of the same street.
TEST_F(Street, KeptShadowsFollowWhatMovesAndGoes) {
    sample::buildStreet(engine);
    auto table = engine.scene().find("table");
    auto crate = engine.scene().find("crate");
    ASSERT_TRUE(table && crate);
    const glm::vec3 tableAt = table->position();
    std::vector<uint8_t> moved, gone, goneOn, px;
    int w = 0, h = 0;
    // The three reference pictures are taken first, while nothing has stood still long enough to
    // be kept: the table moved, then the crate gone as well, then the table moved on with the
    // crate still gone. The later frames must match them byte for byte.
    table->setPosition({-1, 0, 1});
    ASSERT_TRUE(renderer.capture(moved, w, h));
    crate->setActive(false);
    ASSERT_TRUE(renderer.capture(gone, w, h));
    table->setPosition({1, 0, 3});
    ASSERT_TRUE(renderer.capture(goneOn, w, h));

    table->setPosition(tableAt);
    crate->setActive(true);
    ASSERT_TRUE(renderer.capture(px, w, h));
    // The table and the crate have just changed, so this count includes the casters drawn for
    // their shadows. It is the figure the settled street has to stay below.
    const auto unsettled = renderer.stats().triangles;
    // A turn of the sun and back, once all is still: the kept shadows then hold the table and the crate too.
    for (int frame = 0; frame < 40; ++frame) ASSERT_TRUE(renderer.capture(px, w, h));
    Lighting& light = renderer.lighting();
    const glm::vec3 sun = light.sunDirection;
    light.sunDirection = sun + glm::vec3(0.05f, 0, 0);
    ASSERT_TRUE(renderer.capture(px, w, h));
    light.sunDirection = sun;
    for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(renderer.capture(px, w, h));
    EXPECT_LT(renderer.stats().triangles, unsettled);  // the settled street's casters are not drawn again
    // Makes sure the picture differs before the table moves; otherwise the comparisons below would
    // prove nothing.
    ASSERT_NE(px, moved);

    table->setPosition({-1, 0, 1});
    // Forty frames cover both the time when the table's shadow is drawn afresh and the time after
    // it is taken into the kept ones. The picture may not change at the handover.
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_TRUE(renderer.capture(px, w, h));
        ASSERT_TRUE(px == moved) << "frame " << frame << " after the table moved";
    }
    crate->setActive(false);
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_TRUE(renderer.capture(px, w, h));
        ASSERT_TRUE(px == gone) << "frame " << frame << " after the crate went";
    }
    // One frame halfway between (-1, 0, 1) and (1, 0, 3). A shadow left behind here would show up
    // against the reference, which never had the table at this spot.
    table->setPosition({0, 0, 2});
    ASSERT_TRUE(renderer.capture(px, w, h));
    table->setPosition({1, 0, 3});
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(renderer.capture(px, w, h));
        ASSERT_TRUE(px == goneOn) << "frame " << frame << " after the table went on";
    }
}

// The sun's view follows the camera: while it moves every caster is drawn afresh, and once it stops the
// kept shadows are those of where it stopped.
TEST_F(Street, KeptShadowsFollowTheCamera) {
    sample::buildStreet(engine);
    auto rig = engine.scene().find("MainCamera");
    ASSERT_TRUE(rig);
    const glm::vec3 from = rig->position(), to = from + glm::vec3(2, 0, 1);
    std::vector<uint8_t> there, px;
    int w = 0, h = 0;
    // The reference is the first frame of all, taken at the end position before any shadow could
    // be kept.
    rig->setPosition(to);
    ASSERT_TRUE(renderer.capture(there, w, h));
    rig->setPosition(from);
    // Lets the street settle at the starting position, so that the kept shadows belong to a
    // different view from the one compared later.
    for (int frame = 0; frame < 35; ++frame) ASSERT_TRUE(renderer.capture(px, w, h));
    for (int step = 1; step <= 3; ++step) {
        // The steps go a third, two thirds and the whole of the way, so the last frame of this
        // loop is already taken at the end position.
        rig->setPosition(from + (to - from) * (float(step) / 3));
        ASSERT_TRUE(renderer.capture(px, w, h));
    }
    for (int frame = 0; frame < 3; ++frame) {
        // Compared before the next capture, so frame 0 is the one from the last step of the move.
        ASSERT_TRUE(px == there) << "frame " << frame << " after the camera stopped";
        ASSERT_TRUE(renderer.capture(px, w, h));
    }
}

TEST_F(Street, AScenesOwnLightReplacesTheRenderersWhileItIsActive) {
    sample::buildStreet(engine);
    // Captures a new frame on each call and returns the colour of the same patch of open pavement.
    // It uses EXPECT because a fatal assertion cannot be used in a function that returns a value.
    auto pavement = [&] {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer.capture(px, w, h));
        glm::vec3 s = Camera::main()->worldToScreenPoint({-6.5f, 0, -4.5f});
        const uint8_t* p = px.data() + (size_t(int(s.y)) * size_t(w) + size_t(int(s.x))) * 4;
        return glm::vec3(p[0], p[1], p[2]);
    };
    const glm::vec3 daylight = pavement();
    auto dusk = engine.scene().create("dusk");
    auto light = dusk->addComponent<SceneLight>();
    // With the sun at zero only the ambient light is left, and its blue is twice its red.
    light->sunIntensity = 0;
    light->skyAmbient = light->groundAmbient = glm::vec3(0.2f, 0.2f, 0.4f);
    const glm::vec3 lit = pavement();
    EXPECT_LT(lit.r, daylight.r * 0.5f);
    // The ratio of blue to red compares the tint apart from the brightness, which has dropped as
    // well.
    EXPECT_GT(lit.b / lit.r, daylight.b / daylight.r);
    dusk->setActive(false);
    // Exact equality: the scene's light must leave the renderer's own lighting as it was, ready to
    // return once the object is inactive.
    EXPECT_EQ(pavement(), daylight);
}

}  // namespace
}  // namespace platform::render
