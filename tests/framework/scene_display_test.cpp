// The small display components that scene content carries: the frame-rate readout, the tiled background
// that follows a camera, baked lightmaps installed and removed with their content, the effect makers'
// lifetime log, and the number row when its component goes alone. Content can name each of them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/fx/anim_player.h"
#include "framework/fx/custom_number.h"
#include "framework/fx/fps_gui.h"
#include "framework/fx/prefab_lightmap_data.h"
#include "framework/fx/spine_controller_script.h"
#include "framework/fx/sprite_sheet_player.h"
#include "framework/fx/test_tools.h"
#include "framework/fx/tile_map.h"
#include "platform/fx/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_system.h"
#include "support/fake_asset_source.h"
#include "support/headless_engine.h"

using platform::GameObject;
using platform::Ref;
using platform::render::LightmapSettings;
using platform::render::MeshRenderer;

namespace {

// Parses an object template from JSON. Content problems fail the running test with the first
// message, but the template is still returned, so the test goes on.
platform::ObjectTemplate templateOf(const char* json) {
    platform::ReadContext ctx;
    auto t = platform::ObjectTemplate::fromJson(nlohmann::ordered_json::parse(json), ctx);
    EXPECT_TRUE(ctx.ok()) << (ctx.problems.empty() ? "" : ctx.problems.front());
    return t;
}

}  // namespace

TEST(FpsGUI, MeasuresEveryHalfSecondAndAFirstLateMeasureShowsZero) {
    HeadlessEngine run;
    auto& ui = run.engine.system<platform::ui::UiSystem>();
    // The first measure spans the time since the engine started, not since the component was
    // added: about 1 frame over 10 s is 0.1, which rounds to 0.
    run.seconds(10);  // the counter arrives long after the start
    auto fps = run.engine.scene().create("Main")->addComponent<FpsGUI>();
    run.frames(1);
    // One frame over the ten seconds since the start rounds to nothing.
    EXPECT_EQ(FpsGUI::value(), 0);
    EXPECT_EQ(fps->shownText(), "FPS:0");
    // Still inside the half-second window, so the old value has to stand. The next 0.1 s closes
    // the window, and about 30 frames over 0.5 s give 60.
    run.seconds(0.45);
    EXPECT_EQ(FpsGUI::value(), 0);
    run.seconds(0.1);
    EXPECT_EQ(FpsGUI::value(), 60);
    EXPECT_EQ(fps->shownText(), "FPS:60");

    // The label stands offsetSpace pixels down the screen, whatever the UI's scale, over every screen.
    auto label = ui.overlay()->child("FpsGUI");
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->localToGlobal().y, 500, 0.5f);
    EXPECT_FALSE(label->touchable());
    // The label's place and size are meant in screen pixels, so a new screen size must not move
    // it. The scale is updated before the frame in which the label adapts to it.
    run.engine.setScreen({1152, 2048});
    ui.updateScale();
    run.frames(1);
    EXPECT_NEAR(label->localToGlobal().y, 500, 0.5f);
    // The font size is divided by the UI scale to stay at 30 pixels on screen: at a scale of 2 the
    // style would hold 15.
    EXPECT_NEAR(platform::refCast<platform::ui::TextField>(label)->style().size * ui.contentScale(), 30, 0.01f);

    // Disabling clears the text. After enabling, one frame is enough to show a rate again, without
    // waiting for a new half-second window.
    fps->setEnabled(false);
    EXPECT_EQ(fps->shownText(), "");
    fps->setEnabled(true);
    run.frames(1);
    EXPECT_EQ(fps->shownText(), "FPS:60");
    // The label hangs in the UI overlay, not under the object, so the component has to remove it
    // when its object is destroyed.
    run.engine.scene().destroy(fps->gameObject());
    EXPECT_FALSE(ui.overlay()->child("FpsGUI"));
}

// Sets up an orthographic camera on a portrait screen and a tile prefab that arrives only when the
// source is told to answer, so the map can be checked both before and after loading.
struct TiledBackground : ::testing::Test {
    HeadlessEngine run;
    std::shared_ptr<FakeAssetSource> source = FakeAssetSource::install();
    Ref<platform::render::Camera> camera;

    void SetUp() override {
        // The screen size has to be set before a map is built, as the number of tiles follows from
        // it. With a half height of 10, the half width is 10 * 1080 / 1920 = 5.625.
        run.engine.setScreen({1080, 1920});
        auto o = run.engine.scene().create("Camera2D");
        o->setPosition({0, 0, -10});
        camera = o->addComponent<platform::render::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10;  // 20 units high, 11.25 wide
        auto tile = std::make_shared<PrefabAsset>();
        tile->type = "prefab";
        tile->prefab.name = "Tile";
        source->put(TileMap::kTileAddress, tile);
    }
    Ref<GameObject> tile(const std::string& name) { return run.engine.scene().find(name); }
};

TEST_F(TiledBackground, CoversTheScreenOnWholeStepsAndFollowsTheCamera) {
    TileMap map(camera);
    // One tile more than the rounded-up count is needed because the screen's corner usually falls
    // inside a tile. Here 1080 / 512 = 2.11 rounds up to 3, plus 1 is 4; 1920 / 512 = 3.75 gives 4
    // + 1 = 5.
    EXPECT_EQ(map.tileWidth(), 4);   // ceil(1080 / 512) + 1
    EXPECT_EQ(map.tileHeight(), 5);  // ceil(1920 / 512) + 1
    // The grid's size is known at once, but its tiles appear only after the prefab has been
    // loaded.
    EXPECT_TRUE(map.tiles().empty());
    source->answerAll();
    ASSERT_EQ(map.tiles().size(), 4u);
    ASSERT_EQ(map.tiles()[3].size(), 5u);
    EXPECT_EQ(map.tiles()[3][4]->name(), "34");  // column, then row
    EXPECT_EQ(map.tiles()[1][0]->name(), "10");

    // The screen's bottom-left corner is at (-5.625, -10): tile column -2, row -2.
    EXPECT_NEAR(TileMap::bottomLeft().x, -5.625f, 1e-3);
    EXPECT_NEAR(TileMap::bottomLeft().y, -10, 1e-3);
    auto at = [&](int i, int j) { return map.tiles()[size_t(i)][size_t(j)]->position(); };
    // A tile is 5.12 units wide and placed by its centre. The corner's column is floor(-5.625 /
    // 5.12) = -2, so the first centre lies at (-2 + 0.5) * 5.12 = -7.68. The row works out the
    // same, from floor(-10 / 5.12) = -2.
    EXPECT_NEAR(at(0, 0).x, -1.5f * 5.12f, 1e-4);
    EXPECT_NEAR(at(0, 0).y, -1.5f * 5.12f, 1e-4);
    // The last tile is column -2 + 3 = 1 and row -2 + 4 = 2. Its far edges reach 10.24 and 15.36,
    // beyond the screen's right edge at 5.625 and top at 10.
    EXPECT_NEAR(at(3, 4).x, 1.5f * 5.12f, 1e-4);
    EXPECT_NEAR(at(3, 4).y, 2.5f * 5.12f, 1e-4);
    EXPECT_EQ(at(0, 0).z, 0);

    // A move that keeps the corner over the same tile leaves the grid; past the tile's edge, it shifts whole.
    camera->gameObject().setPosition({0.4f, 0, -10});
    run.frames(1);
    EXPECT_NEAR(at(0, 0).x, -1.5f * 5.12f, 1e-4);
    camera->gameObject().setPosition({1, 0, -10});
    run.frames(1);
    EXPECT_NEAR(at(0, 0).x, -0.5f * 5.12f, 1e-4);
    EXPECT_NEAR(at(0, 0).y, -1.5f * 5.12f, 1e-4);

    // The grid lives until its first tile goes.
    run.engine.scene().destroy(map.tiles()[0][0]);
    camera->gameObject().setPosition({30, 0, -10});
    run.frames(2);
    // Column 1 keeps its place from the last shift, (-1 + 1 + 0.5) * 5.12. Had the grid still
    // followed the camera to x = 30, it would stand far to the right.
    EXPECT_NEAR(at(1, 0).x, 0.5f * 5.12f, 1e-4);
}

TEST_F(TiledBackground, AMissingTileIsReportedAndLeavesNoGrid) {
    // The fixture has already stored the tile, so it is taken out again before the map asks for
    // it.
    source->assets.clear();
    TileMap map(camera);
    source->answerAll();
    run.frames(1);
    EXPECT_TRUE(map.tiles().empty());
    EXPECT_TRUE(run.logged("TileMap: no tile at Assets/Game/res/prefab/Tile.prefab"));
}

// A stall baked on its own: two renderers lit from two pictures.
constexpr const char* kBakedStall = R"({"name": "stall", "children": [
  {"name": "roof", "components": [{"type": "MeshRenderer"}]},
  {"name": "counter", "components": [{"type": "MeshRenderer"}]}],
 "components": [{"type": "PrefabLightmapData", "fields": {
   "autoSet": true,
   "m_Lightmaps": ["stall_light_0", "stall_light_1"],
   "m_RendererInfo": [
     {"renderer": "roof#MeshRenderer", "lightmapIndex": 1, "lightmapOffsetScale": [0.5, 0.5, 0.25, 0]},
     {"renderer": "counter#MeshRenderer", "lightmapIndex": 0, "lightmapOffsetScale": [1, 0.5, 0, 0.5]}]}}]})";

TEST(PrefabLightmapData, InstallsItsLightOnTheFirstFrameAndClearsItWhenItGoes) {
    HeadlessEngine run;
    auto& scene = run.engine.scene();
    auto stall = scene.instantiate(templateOf(kBakedStall));
    auto roof = stall->find("roof")->getComponent<MeshRenderer>();
    auto counter = stall->find("counter")->getComponent<MeshRenderer>();
    // Creating the object does not touch its renderers yet; the lightmap is applied in the first
    // frame.
    EXPECT_EQ(roof->lightmapIndex, -1);
    run.frames(1);
    auto& settings = run.engine.system<LightmapSettings>();
    EXPECT_EQ(settings.lightmapsMode, platform::render::LightmapsMode::NonDirectional);
    ASSERT_EQ(settings.lightmaps.size(), 2u);
    EXPECT_EQ(settings.lightmaps[1].lightmapColor, "stall_light_1");
    // The index points into the installed list, so the roof is lit by stall_light_1 and the
    // counter by stall_light_0. Swapped entries would light each part with the other's picture.
    EXPECT_EQ(roof->lightmapIndex, 1);
    EXPECT_EQ(roof->lightmapScaleOffset, glm::vec4(0.5f, 0.5f, 0.25f, 0));
    EXPECT_EQ(counter->lightmapIndex, 0);
    EXPECT_EQ(counter->lightmapScaleOffset, glm::vec4(1, 0.5f, 0, 0.5f));

    scene.destroy(stall);
    // No frame runs in between: the lightmaps are gone as soon as the destroy call returns.
    EXPECT_TRUE(settings.lightmaps.empty());
}

TEST(PrefabLightmapData, LeavesTheSceneAloneUnlessAskedOrWithoutRenderers) {
    HeadlessEngine run;
    auto& settings = run.engine.system<LightmapSettings>();
    // Stands for lighting that was installed by something else, so a wrong overwrite or removal
    // shows.
    settings.lightmaps = {{"street_light", ""}};
    auto o = run.engine.scene().create("stall");
    // autoSet keeps its default here, so this component neither installs its picture nor clears
    // the list when it goes.
    auto manual = o->addComponent<PrefabLightmapData>();
    manual->m_Lightmaps = {"stall_light_0"};
    auto empty = run.engine.scene().create("sign")->addComponent<PrefabLightmapData>();
    // Asks for its light to be set but lists no renderers, so nothing is installed and the street
    // light stays.
    empty->autoSet = true;
    empty->m_Lightmaps = {"sign_light_0"};
    run.frames(1);
    ASSERT_EQ(settings.lightmaps.size(), 1u);
    EXPECT_EQ(settings.lightmaps[0].lightmapColor, "street_light");
    run.engine.scene().destroy(*manual);
    EXPECT_EQ(settings.lightmaps.size(), 1u);
    // Content that asks for its light to be set also takes all of it away when it goes.
    run.engine.scene().destroy(*empty);
    EXPECT_TRUE(settings.lightmaps.empty());
}

TEST(TestTools, RefreshLogsTheLifetimeOfItsEmitterOnceAndSwitchesOff) {
    HeadlessEngine run;
    auto o = run.engine.scene().create("smoke");
    auto emitter = o->addComponent<platform::fx::ParticleEmitter>();
    emitter->lifetimeMin = 0.5f;
    emitter->lifetimeMax = 1.5f;
    auto tools = o->addComponent<TestTools>();
    run.frames(2);
    EXPECT_FALSE(run.logged(" - "));
    // refresh works as a one-shot switch: the component clears it after logging, so it must be set
    // again for each further line.
    tools->refresh = true;
    run.frames(2);
    EXPECT_FALSE(tools->refresh);
    // The line gives the kind of range, a lifetime equal to the upper bound, then the lower and
    // upper bounds.
    EXPECT_TRUE(run.logged("TwoConstants - 1.5 - 0.5 - 1.5"));
    // Equal bounds are reported as a constant instead of a range.
    emitter->lifetimeMin = 1.5f;
    tools->refresh = true;
    run.frames(1);
    EXPECT_TRUE(run.logged("Constant - 1.5 - 1.5 - 1.5"));
}

TEST(SceneDisplay, ContentNamesEveryComponentWithItsFields) {
    HeadlessEngine run;
    auto branch = run.engine.scene().instantiate(templateOf(R"({"name": "props",
      "components": [{"type": "SpriteRenderer"}, {"type": "AnimPlayer"}, {"type": "SpineControllerScript"},
        {"type": "FpsGUI", "fields": {"offsetSpace": 120}},
        {"type": "TestTools", "fields": {"dis": 0.5}},
        {"type": "SpriteSheetPlayer", "fields": {"loop": true, "fps": 12, "_animSpeed": 1.5, "render": "#SpriteRenderer",
          "anims": [{"name": "glow", "sprites": [{"picture": "lantern_glow", "columns": 2, "rows": 2, "frame": 3}]}]}}]})"));
    EXPECT_TRUE(branch->getComponent<AnimPlayer>());
    EXPECT_TRUE(branch->getComponent<SpineControllerScript>());
    EXPECT_EQ(branch->getComponent<FpsGUI>()->offsetSpace, 120);
    EXPECT_FLOAT_EQ(branch->getComponent<TestTools>()->dis, 0.5f);
    auto player = branch->getComponent<SpriteSheetPlayer>();
    // "#SpriteRenderer" has no object path before the mark, so it refers to a component on the
    // same object. The reference must resolve to the very renderer created from this template.
    EXPECT_EQ(player->render, branch->getComponent<platform::render::SpriteRenderer>());
    EXPECT_EQ(player->fps, 12);
    // The content sets the underscored field, and the accessor has to return that value.
    EXPECT_FLOAT_EQ(player->animSpeed(), 1.5f);
    ASSERT_EQ(player->anims.size(), 1u);
    EXPECT_EQ(player->anims[0].sprites[0], (SpriteFrame{"lantern_glow", 2, 2, 3}));
}

TEST(SceneDisplay, ANumberRemovedFromItsObjectTakesItsRowWithIt) {
    HeadlessEngine run;
    auto pad = run.engine.scene().instantiate(templateOf(R"({"name": "pad",
      "components": [{"type": "CustomNumberScript", "fields": {"_numberValue": "35"}}],
      "children": [
        {"name": "originNumber", "children": [
          {"name": "3", "active": false, "components": [{"type": "SpriteRenderer"}]},
          {"name": "5", "active": false, "components": [{"type": "SpriteRenderer"}]}]},
        {"name": "showNumber"}]})"));
    // The row is built during the first frame. The inactive digits under originNumber serve as
    // patterns, and "35" puts two objects under showNumber.
    run.frames(1);
    EXPECT_EQ(pad->find("showNumber")->childCount(), 2u);
    // Only the component is destroyed while the pad and showNumber live on, so the digits would
    // stay behind if the component did not remove them itself.
    run.engine.scene().destroy(*pad->getComponent<CustomNumberScript>());
    EXPECT_EQ(pad->find("showNumber")->childCount(), 0u);
}
