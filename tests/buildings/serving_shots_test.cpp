// The serving loop drawn by the real renderer over the street: a table with its guests and their food, and a
// coin pile on its way to the player. The pictures go to the test's temporary folder as
// buildings_table_served.png and buildings_coins_flying.png.

#include <gtest/gtest.h>

#include <filesystem>

#include "buildings/areas/carry_food_object.h"
#include "buildings/coins/coin.h"
#include "buildings/production/stove.h"
#include "buildings/table/eat_table.h"
#include "characters/customers/customer_script.h"
#include "characters/player_script.h"
#include "framework/core/pool.h"
#include "framework/loading/res_loader.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_rendering.h"
#include "platform/ui/ui_system.h"
#include "stage/game/mgr_game.h"
#include "support/game.h"

using namespace harness;
using platform::GameObject;
using platform::Ref;

namespace {

// Brings up the whole game and lets it run nine seconds before it looks for the player. The player
// Ref stays empty when no object has that name, so a test has to check it before use.
struct Street {
    Game game;
    Ref<GameObject> player;

    Street() {
        game.run(9s);
        player = game.engine().scene().find("player");
        // Until the player's body comes with its own component, the shot gives it one to collect with.
        if (player && !player->getComponent<playerScript>()) {
            // The centre sits at half the height, 0.9 of 1.8, so the capsule's lower end is at the
            // object's origin and the player stands on the ground at y 0.
            auto capsule = player->addComponent<platform::CapsuleCollider>();
            capsule->radius = 0.4f;
            capsule->height = 1.8f;
            capsule->center = {0, 0.9f, 0};
            player->addComponent<platform::Rigidbody>()->useGravity = false;
            player->addComponent<playerScript>();
        }
    }
    platform::Engine& engine() { return game.engine(); }

    // The prefab may arrive some frames after the request, so the game is stepped until the
    // callback has filled asset, for 120 steps at most. On failure the expectation is recorded and
    // an empty Ref comes back, which is why the test asserts the table and the stove.
    Ref<GameObject> place(const std::string& address, glm::vec3 at) {
        std::shared_ptr<PrefabAsset> asset;
        ResLoader::loadRes<PrefabAsset>(address, [&](std::shared_ptr<PrefabAsset> a) { asset = std::move(a); });
        for (int i = 0; i < 120 && !asset; ++i) game.step();
        EXPECT_TRUE(asset) << address;
        if (!asset) return {};
        auto o = engine().scene().instantiate(asset->prefab);
        o->setPosition(at);
        return o;
    }
    // Items are marked idle at once, as if they had already landed, because nothing throws them
    // here. The stack is laid out once at the end, when all n items are in the holder.
    void lay(Ref<GameObject> holder, int food, int n) {
        for (int i = 0; i < n; ++i) {
            auto item = mgrGame::genCarryFoodObject(food, holder);
            item->getComponent<carryFoodObjectScript>()->bIdle = true;
        }
        mgrGame::repositionCarryObject(holder);
    }
    /// The camera rig looks at a point, as the stage's camera does when it follows the player.
    void lookAt(glm::vec3 at) {
        if (auto rig = engine().scene().find("MainCamera")) rig->setPosition(at);
    }
    std::filesystem::path shot(const std::string& name) {
        auto& renderer = engine().system<platform::render::Renderer>();
        if (auto* ui = engine().findSystem<platform::ui::UiSystem>()) platform::ui::connectToRenderer(*ui, renderer);
        auto file = std::filesystem::path(::testing::TempDir()) / name;
        EXPECT_TRUE(renderer.shot(file.string())) << renderer.error();
        // The triangle count shows that something was drawn, which a written file alone would not
        // prove.
        EXPECT_GT(renderer.stats().triangles, 0u);
        return file;
    }
};

}  // namespace

TEST(ServingShots, ATableBeingServedAndACoinPileFlyingToThePlayer) {
    Street s;
    ASSERT_TRUE(s.player);
    auto tableObject = s.place("Assets/Game/res/building/table.prefab", {-5, 0, 3});
    auto stoveObject = s.place("Assets/Game/res/building/stove.prefab", {0, 0, 9});
    ASSERT_TRUE(tableObject && stoveObject);
    s.game.step();
    auto table = tableObject->getComponent<table3Script>();
    table->setBuildingId(8101);
    table->buildingStatus = BUILDING_STATUS::SERVICING;
    auto stove = stoveObject->getComponent<zaotai01Script>();
    stove->setBuildingId(8102);
    stove->buildingStatus = BUILDING_STATUS::IDLE;
    s.lay(stoveObject->find("carryHolder"), 1101, 3);
    s.lay(stoveObject->find("dropHolder1"), 1001, 2);

    auto seats = table->getCustomerStayValidHolderList();
    ASSERT_TRUE(seats && seats->size() >= 3);
    for (int i = 0; i < 3; ++i) {
        auto guest = s.place("Assets/Game/res/role/customer01.prefab", (*seats)[i].holder->position());
        auto c = guest->getComponent<customerScript>();
        if (!c) c = guest->addComponent<customerTable3Script>();
        // Three guests order 6 of 1101 and 3 of 1106 together, while 3 and 2 are laid on the table
        // later, so the food cannot cover all the orders.
        c->addNeedFood(1101, 2);
        c->addNeedFood(1106, 1);
        // The index has to come from the same seat entry as the position, since it ties the guest
        // to that holder.
        c->customerBuildingHolderIndex = (*seats)[i].holderIndex;
        guest->setRotation((*seats)[i].holder->rotation());
        table->addCustomer(guest);
    }
    s.game.step();
    for (auto& guest : table->customerObjectList) {
        auto c = guest->getComponent<customerScript>();
        c->onCustomerArrivedStay();
        table->onCustomerArrivedStay(*c);
    }
    s.lay(tableObject->find("holder1"), 1101, 3);
    s.lay(tableObject->find("beerHolder"), 1106, 2);
    s.player->setPosition({-1.5f, 0, 1.0f});
    s.game.run(0.5s);
    s.lookAt({-5, 0, 2});
    auto served = s.shot("buildings_table_served.png");
    std::cout << "table being served: " << served.string() << "\n";

    // The pool is stocked before the payment below, and a coin is switched off before it goes in;
    // y -20 keeps it under the street until then.
    for (int i = 0; i < 20; ++i) {
        auto coin = s.place("Assets/Game/res/prefab/qian.prefab", {0, -20, 0});
        coin->setActive(false);
        Pool::Inst().putByKey(POOL_KEY_TYPE::qian, coin);
    }
    table->customerGiveServiceMoney(120, nullptr, 0);
    s.game.run(1.5s);
    // The coins have had 1.5 s since the payment. The player is then set in their area, and the
    // picture follows 0.55 s later, while they are still on their way.
    s.player->setPosition(tableObject->find("receiveMoneyArea")->position());
    s.game.run(0.55s);
    s.lookAt(s.player->position());
    auto flying = s.shot("buildings_coins_flying.png");
    std::cout << "coins flying: " << flying.string() << "\n";
    s.game.run(2s);
}
