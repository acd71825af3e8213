#pragma once
// A headless stage for the building tests: the foods, buildings, reputation and chef rows the buildings
// read, the managers they call, and buildings, coins and characters put together by hand with the named
// children the buildings look for. The bus drain runs with every frame.

#include <nlohmann/json.hpp>

#include <string>

#include "buildings/areas/carry_food_object.h"
#include "buildings/coins/coin.h"
#include "characters/base_role_script.h"
#include "characters/customers/customer_script.h"
#include "characters/player_script.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/data/cfg_loader.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"
#include "stage/staff/chef_manager.h"
#include "support/headless_engine.h"

inline const char* kBuildingTables = R"({
  "item_db": {"2": {"id": "2", "initCount": 0}, "5": {"id": "5", "initCount": 0}},
  "item_add_sub_statis_db": [{"index": 0}, {"index": 1, "bAddItem": true}],
  "food_db": {
    "1001": {"id": "1001", "carryHeight": 0.25},
    "1002": {"id": "1002", "carryHeight": 0.25},
    "1101": {"id": "1101", "price": 10, "carryHeight": 0.22, "bMainFood": true},
    "1102": {"id": "1102", "price": 15, "carryHeight": 0.25, "bMainFood": true, "maxCarryCount": 3},
    "1106": {"id": "1106", "price": 8, "drunkRatio": 8, "carryHeight": 0.35, "table3DropCarryHolder": "beerHolder"},
    "1108": {"id": "1108", "price": 20, "carryHeight": 0.2, "table3DropCarryHolder": "peiCaiHolder"}},
  "building_db": {
    "8101": {"id": "8101", "buildingType": 1, "maxCustomerCount": 4},
    "8102": {"id": "8102", "buildingType": 12, "dropFoodId1": 1001, "carryFoodId": 1101},
    "8107": {"id": "8107", "buildingType": 12, "dropFoodId1": 1002, "dropFoodId2": 1001, "carryFoodId": 1102}},
  "bbq_reputation_db": {"1": {"id": "1", "repuExp": 50, "totalStayTimeMin": 90, "totalStayTimeMax": 120}},
  "main_role_ablity_level_db": {"2": {"1": {"id": "2", "level": "1", "value": 4}}},
  "chef_ablity_level_db": {"1": {"1": {"id": "1", "level": "1", "value": 2000}},
                           "2": {"1": {"id": "2", "level": "1", "value": 4}}},
  "role_db": {"320": {"id": "320", "roleType": 4, "perSubEnergy": -1}}
})";

/// A role standing in for the player or a member of staff, with a fixed stack limit.
class TestRole : public baseRoleScript {
public:
    int limit = 8;
    int asKind = ROLE_TYPE::MAIN_ROLE;
    int getMaxCarryCount() override { return limit; }
    void start() override {
        baseRoleScript::start();
        roleType = asKind;
    }
};

struct BuildingFixture : HeadlessEngine {
    platform::Ref<platform::GameObject> root = engine.scene().create("root");
    platform::Ref<mItem> items;

    explicit BuildingFixture(const platform::Json& extraTables = platform::Json::object()) {
        auto t = platform::Json::parse(kBuildingTables);
        t.merge_patch(extraTables);
        EXPECT_TRUE(CfgLoader::loadFromText(t.dump()));
        items = root->addComponent<mItem>();
        root->addComponent<mAutoIncreaseItem>();
        root->addComponent<mgrGame>();
        root->addComponent<mgrChef>();
        frames(1);
    }

    /// One frame, with the bus drain the game's root object would run.
    void frame() {
        engine.step(kFrame);
        QZEventDispatcher::Update();
    }
    void run(double s) {
        for (double t = 0; t < s - 1e-9; t += kFrame) frame();
    }
    int coins() { return items->getItemAmount(ITEM_ID::COIN, true); }

    platform::Ref<platform::GameObject> child(platform::Ref<platform::GameObject> parent, const std::string& name,
                                              glm::vec3 at = glm::vec3(0)) {
        auto o = engine.scene().create(name, parent);
        o->setLocalPosition(at);
        return o;
    }

    /// A coin as its template is: a box that falls, with its component; put in the pool ready for piles.
    platform::Ref<platform::GameObject> coin() {
        auto c = engine.scene().create("qian");
        c->addComponent<platform::BoxCollider>()->size = glm::vec3(0.4f, 0.08f, 0.4f);
        c->addComponent<platform::Rigidbody>();
        c->addComponent<QianScript>();
        return c;
    }
    void poolCoins(int n) {
        for (int i = 0; i < n; ++i) {
            auto c = coin();
            c->setActive(false);
            Pool::Inst().putByKey(POOL_KEY_TYPE::qian, c);
        }
    }

    /// A body with a carry mount and a collider, for a role.
    platform::Ref<platform::GameObject> body(const std::string& name, glm::vec3 at) {
        auto b = engine.scene().create(name);
        b->setPosition(at);
        auto mount = child(b, "BaseGuandian_carry", {0, 2, 0});
        child(mount, "Guadian_carray");
        child(b, "Guadian_full")->setActive(false);
        child(child(b, "tipGameObject"), "tipTired")->setActive(false);
        auto capsule = b->addComponent<platform::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
        auto rb = b->addComponent<platform::Rigidbody>();
        rb->useGravity = false;
        return b;
    }
    platform::Ref<TestRole> role(int kind, glm::vec3 at, int limit = 8) {
        auto r = body(kind == ROLE_TYPE::MAIN_ROLE ? "player" : "staff", at)->addComponent<TestRole>();
        r->asKind = kind;
        r->limit = limit;
        return r;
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
