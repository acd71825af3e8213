#pragma once
// A headless engine with the food and role rows the character tests need, and bodies built by hand with the
// named children the characters look for.

#include <nlohmann/json.hpp>

#include <string>

#include "buildings/areas/carry_food_object.h"
#include "framework/data/cfg_loader.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "support/headless_engine.h"

struct RoleFixture : HeadlessEngine {
    RoleFixture() {
        loadTables(platform::Json::object());
        // The game state's 0.03 s loop drives the characters' millisecond timers.
        engine.scene().create("GameRoot")->addComponent<mgrGame>();
    }

    /// The shared rows, with extra tables or rows merged over them.
    void loadTables(const platform::Json& extra) {
        platform::Json t = {
            {"food_db",
             {{"1001", {{"id", "1001"}, {"carryHeight", 0.25}}},
              {"1101", {{"id", "1101"}, {"carryHeight", 0.22}}},
              {"1106", {{"id", "1106"}, {"carryHeight", 0.35}}}}},
            {"role_db",
             {{"300",
               {{"id", "300"},
                {"roleType", 3},
                {"defaultEnergy", 30},
                {"perSubEnergy", -1},
                {"tiredAniNameArr", {"lei", "dadun"}},
                {"tiredEffectNameArr", {"fx_tired_sweat"}}}}}},
        };
        t.merge_patch(extra);
        ASSERT_TRUE(CfgLoader::loadFromText(t.dump()));
    }

    /// A body with a carry mount, a stack holder inside it, a full marker and a tip object.
    platform::Ref<platform::GameObject> body(const std::string& name = "role") {
        auto& scene = engine.scene();
        auto b = scene.create(name);
        auto mount = scene.create("BaseGuandian_carry", b);
        mount->setLocalPosition(glm::vec3(0, 2, 0));
        scene.create("Guadian_carray", mount);
        auto full = scene.create("Guadian_full", b);
        full->setActive(false);
        auto tip = scene.create("tipGameObject", b);
        scene.create("tipTired", tip)->setActive(false);
        scene.create("map01_yingzi", b);
        return b;
    }

    /// A carried item of a food, lying loose in the scene.
    platform::Ref<platform::GameObject> item(int foodId) {
        auto o = engine.scene().create("carryFoodObject");
        o->addComponent<carryFoodObjectScript>()->setFoodId(foodId);
        return o;
    }

    static int foodOf(const platform::Ref<platform::GameObject>& o) {
        return o->getComponent<carryFoodObjectScript>()->foodId;
    }
};
