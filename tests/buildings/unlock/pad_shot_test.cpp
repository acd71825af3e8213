// Pictures of a pad being paid (the see-through building and the filling ring) and of the goods cart at a
// store, drawn offscreen from the shipped models and prefabs on the old corner's floor. They land in the
// build folder's "shots"; the pictures in docs/screens come from the whole game.

#include <gtest/gtest.h>

#include <filesystem>

#include "buildings/store/store.h"
#include "framework/ui/director.h"
#include "pad_fixture.h"
#include "platform/assets/content_folder.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_light.h"
#include "screens/panels/offers/money_offers.h"

namespace {

// Adds to PadWorld what a picture needs: the shipped prefabs read from the content folder, the
// ground, a camera and a light. Pads and cart are left to the test, which places them and chooses
// when to take a shot.
struct PadShots : PadWorld {
    platform::assets::ContentFolder content;

    // The building and food rows go to the base first. content is a member and does not exist
    // while PadWorld is being built, so files are read in the body.
    PadShots()
        : PadWorld(
              platform::Json{
                  {"building_db",
                   {{"8101", shipped("8101", "table", 10)},
                    {"8103", shipped("8103", "freezer", 20)},
                    {"8102", shipped("8102", "stove", 20)}}},
                  {"food_db",
                   {{"1001", {{"id", "1001"}, {"carryHeight", 0.25}, {"prefab", "Assets/Game/res/food/1001.prefab"}}}}},
                  {"bbq_reputation_db", {{"1", {{"storeCarPerFoodCount", 4}, {"storeCarTransGapTime", 6000}}}}}},
              {}, EATERY_CONTENT_DIR) {
        std::string error;
        EXPECT_TRUE(content.open(EATERY_CONTENT_DIR, error)) << error;
        // These are the addresses that shipped writes into the rows' prefab field, so the asset
        // source can answer when a pad asks for its building.
        for (const char* kind : {"table", "freezer", "stove"})
            serve(std::string("Assets/Game/res/building/") + kind + ".prefab");
        serve("Assets/Game/res/food/1001.prefab");
        place("Assets/Game/res/map/map_area0.prefab", {});
        auto rig = engine.scene().create("MainCamera");
        rig->setPosition({-5.6f, 0, 3.7f});
        // Offset and tilt sit on a child of MainCamera. Moving the rig thus shifts the view
        // without changing its angle, which the test uses for its second picture.
        auto pivot = engine.scene().create("pivot", rig);
        pivot->setLocalPosition({-10.927f / 1.6f, 26.046f / 1.6f, -18.927f / 1.6f});
        pivot->setLocalEulerAngles({50, 30, 0});
        engine.scene().create("camera", pivot)->addComponent<platform::render::Camera>();
        auto light = engine.scene().create("light")->addComponent<platform::render::SceneLight>();
        light->sunDirection = {-0.62f, -0.7f, 0.5f};
        light->sunColor = {1, 0.82f, 0.6f};
        light->sunIntensity = 1.0f;
        light->skyAmbient = {0.4f, 0.4f, 0.52f};
        light->groundAmbient = {0.4f, 0.31f, 0.25f};
    }
    // Static, because it runs in the base's initialiser, before this object has any members to
    // use.
    static platform::Json shipped(const std::string& id, const std::string& kind, int cost) {
        auto r = row(id, cost, 10);
        r["prefab"] = "Assets/Game/res/building/" + kind + ".prefab";
        return r;
    }
    platform::Json json(const std::string& address) {
        platform::Json j;
        std::string error;
        EXPECT_TRUE(content.json(address, j, error)) << error;
        return j;
    }
    void serve(const std::string& address) {
        auto asset = std::make_shared<PrefabAsset>();
        asset->type = "prefab";
        platform::ReadContext ctx;
        asset->prefab = platform::ObjectTemplate::fromJson(json(address), ctx);
        // Registers the template under its address without putting anything in the scene. place
        // does the opposite: it instantiates straight from the file and leaves the source alone.
        source->put(address, asset);
    }
    platform::Ref<platform::GameObject> place(const std::string& address, glm::vec3 at,
                                              platform::Ref<platform::GameObject> parent = {}) {
        platform::ReadContext ctx;
        auto o = engine.scene().instantiate(platform::ObjectTemplate::fromJson(json(address), ctx), parent);
        o->setPosition(at);
        return o;
    }
    platform::Ref<moneyUnlockAreaScript> shippedPad(int id, glm::vec3 at) {
        auto o = place("Assets/Game/res/unlock/unlock_pad.prefab", at, street);
        auto p = o->getComponent<moneyUnlockAreaScript>();
        p->buildingId = id;
        return p;
    }
    void shot(const std::string& name) {
        auto folder = std::filesystem::path(EATERY_CONTENT_DIR).parent_path() / "shots";
        std::filesystem::create_directories(folder);
        auto file = (folder / (name + ".png")).string();
        engine.setScreen({576, 1024});
        auto& renderer = engine.system<platform::render::Renderer>();
        // A failed assertion leaves just this helper; the test is marked failed and goes on to its
        // next step.
        ASSERT_TRUE(renderer.shot(file)) << renderer.error();
    }
};

}  // namespace

TEST(PadShots, APadBeingPaidAndTheCartAtAStore) {
    PadShots w;
    auto table = w.shippedPad(8101, {-5, 0, 3});
    auto grill = w.shippedPad(8102, {-6, 0, 9});
    w.settle(0.6);
    ASSERT_TRUE(table->buildingObject);
    // Half of the table's cost of 10. At one coin a payment, UnlockCadence's plan puts the five at
    // 650, 795, 935, 1070 and 1200 ms after the entry, so 1.6 seconds cover them.
    w.giveCoins(5);
    w.stepOn(*table);
    w.play(1.6);  // half the cost paid, the ring half full
    EXPECT_EQ(PadWorld::missing(*table), "5");
    w.shot("pad_paying");

    w.stepOff(*table);
    Director::closePanel<PanelDailyMoneyDialog>();  // the coin offer of the empty purse
    // The five coins are spent by now, and the store is still expected to be unlocked below, so a
    // call with true does not need coins in the purse.
    table->tryUnlockBuilding(true);
    grill->tryUnlockBuilding(true);
    auto store = w.shippedPad(8103, {-9, 0, 20});
    w.settle(0.3);
    store->tryUnlockBuilding(true);
    w.settle(1.0);
    auto cart = w.place("Assets/Game/res/building/goods_cart.prefab", {0, 0, 22}, w.street);
    cart->setEulerAngles({0, -90, 0});
    w.engine.scene().find("MainCamera")->setPosition({-8.1f, 0, 20.4f});
    w.play(3.5);
    EXPECT_TRUE(store->isUnlocked());
    w.shot("cart_at_store");
}
