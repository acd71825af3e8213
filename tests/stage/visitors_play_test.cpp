// The guard and the street's visitors in the running game, on a street with one table, its stove, its
// store and the beer machine open: a drunk carried off after a tap on the alarm, a beggar evicted the same
// way, a mouse that comes at a table's eighth group and pays once when caught.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "buildings/table/eat_table.h"
#include "buildings/visitors/extend_bigger_map_object.h"
#include "buildings/visitors/train_func_object.h"
#include "characters/customers/customer_script.h"
#include "characters/player_script.h"
#include "characters/visitors/begger.h"
#include "characters/visitors/dog.h"
#include "characters/visitors/guard.h"
#include "characters/visitors/mouse.h"
#include "characters/visitors/train_customer.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/data/db.h"
#include "framework/loading/loaded_asset.h"
#include "framework/loading/res_loader.h"
#include "framework/ui/director.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/node_query.h"
#include "platform/ui/ui_rendering.h"
#include "platform/ui/ui_system.h"
#include "screens/panels/offers/boost_offers.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/stage_base.h"
#include "street.h"
#include "support/game.h"

namespace {

using namespace std::chrono_literals;
using harness::Json;
using platform::GameObject;
using platform::Ref;

struct Street {
    harness::Game& game;
    Ref<stageBase> stage;
    Ref<table3Script> table;

    explicit Street(harness::Game& g) : game(g) {
        for (int i = 0; i < 60 * 20 && !mgrGame::currStageBase(); ++i) game.step();
        stage = mgrGame::currStageBase();
        game.run(3s);
        if (!stage) return;
        for (auto& b : stage->object()->getComponentsInChildren<table3Script>(true))
            if (b->getBuildingId() == 8101) table = b;
    }
    baseBaoAnScript* guard() { return stage ? stage->currBaoAnScript.tryGet() : nullptr; }
    playerScript* player() { return stage ? stage->mainRoleScript.tryGet() : nullptr; }

    /// Runs until the condition holds or the time is up; true when it held.
    template <class F>
    bool runUntil(F done, std::chrono::seconds most) {
        for (int i = 0; i < most.count() * 60; ++i) {
            if (done()) return true;
            game.step();
        }
        return done();
    }
    /// The group at the table has sat down.
    bool seated() {
        if (!table || table->customerObjectList.empty()) return false;
        return table->getComedCustomerCount() == static_cast<int>(table->customerObjectList.size());
    }
    /// Serves what the seated group asks for: the foods onto the player's stack, then the player onto the
    /// table's drop area, and back off it.
    void serve() {
        auto* p = player();
        ASSERT_TRUE(p && table);
        auto drop = table->gameObject().find("table3DropArea");
        ASSERT_TRUE(drop);
        for (int round = 0; round < 8 && !served(); ++round) {
            for (auto& object : table->customerObjectList) {
                auto customer = object->getComponent<customerScript>();
                if (!customer) continue;
                for (auto& [food, need] : customer->customerFoodNeedDict)
                    for (int i = need.gotCount; i < need.needCount && !p->isMaxCarryed(); ++i)
                        p->tryDoHitCarryObject(mgrGame::genCarryFoodObject(std::stoi(food), {}));
            }
            p->gameObject().setPosition(drop->position());
            runUntil([&] { return served() || !p->isCarrying(); }, 3s);
            game.step(10);
            p->gameObject().setPosition(aside(drop->position()));
            game.run(500ms);
        }
    }
    /// A spot on the plaza in front, out of the mice's way.
    static glm::vec3 aside(glm::vec3 from) { return {from.x, 0, -12}; }
    /// The player picks up the coins the group left on the table's coin pad.
    void collect() {
        auto* p = player();
        auto pad = table->gameObject().find("receiveMoneyArea");
        ASSERT_TRUE(p && pad);
        p->gameObject().setPosition(pad->position());
        game.run(3s);
        p->gameObject().setPosition(aside(pad->position()));
        game.run(500ms);
    }
    /// Every food the group asked for has reached the table.
    bool served() {
        for (auto& object : table->customerObjectList)
            if (auto customer = object->getComponent<customerScript>())
                for (auto& [food, need] : customer->customerFoodNeedDict)
                    if (need.gotCount < need.needCount) return false;
        return true;
    }
    /// Seats the next group and serves it.
    void serveNextGroup() {
        ASSERT_TRUE(runUntil([&] { return seated(); }, 60s));
        serve();
    }
    Ref<GameObject> drunkTip() {
        auto tips = table ? table->gameObject().find("tipGameObject") : Ref<GameObject>();
        return tips ? tips->find("tipDrunkness") : Ref<GameObject>();
    }
    /// The guard has brought everyone back to its post and stands there with nothing on its head.
    bool guardBackEmpty() {
        auto* g = guard();
        return g && g->assistantStep == BAOAN_STEP::IDLE && g->serviceBuildingList.empty() && !g->isCarrying() &&
               g->agent && g->agent->isStopped();
    }
    /// The street as the player sees it now, into the test's temporary folder.
    void shot(const std::string& name) {
        auto& renderer = game.engine().system<platform::render::Renderer>();
        if (auto* ui = game.engine().findSystem<platform::ui::UiSystem>())
            platform::ui::connectToRenderer(*ui, renderer);
        auto file = std::string(::testing::TempDir()) + name;
        EXPECT_TRUE(renderer.shot(file)) << renderer.error();
    }
    /// A tap where the object shows on the screen.
    void tapOn(const GameObject& object) {
        auto camera = platform::render::Camera::main();
        ASSERT_TRUE(camera);
        auto at = camera->worldToScreenPoint(object.position());
        game.tap(glm::vec2(at.x, at.y));
    }
};

}  // namespace

TEST(VisitorsPlay, ADrunkIsCarriedOffByTheGuardAfterATapOnTheAlarmAndTheTableIsFreed) {
    harness::Game game{street::afterGuide(), harness::Tables{}.set("food_db/1106/drunkRatio", 200)};
    Street street(game);
    ASSERT_TRUE(street.table);
    auto* guard = street.guard();
    ASSERT_TRUE(guard) << "the stage holds its guard";
    glm::vec3 post = guard->gameObject().position();

    street.serveNextGroup();
    ASSERT_TRUE(street.runUntil([&] { return !street.table->drunkCustomerList.empty(); }, 30s));
    auto drunks = street.table->drunkCustomerList;
    auto tip = street.drunkTip();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->activeInHierarchy()) << "the alarm shows";
    game.run(2s);
    EXPECT_EQ(guard->assistantStep, BAOAN_STEP::IDLE) << "the guard waits for the tap";

    street.tapOn(*tip);
    EXPECT_TRUE(street.table->bHandleDrunkness);
    EXPECT_FALSE(tip->activeInHierarchy());
    EXPECT_EQ(guard->assistantStep, BAOAN_STEP::TO_CARRY);
    ASSERT_TRUE(street.runUntil([&] { return guard->carryedGameObjestList.size() == drunks.size(); }, 40s));
    game.run(1200ms);
    street.shot("visitors_guard_carry.png");
    for (std::size_t i = 0; i < drunks.size(); ++i) {
        auto body = guard->carryedGameObjestList[i];
        EXPECT_EQ(body->parent(), guard->guandianCarryOb);
        EXPECT_EQ(body->getComponentInChildren<platform::animation::Animator>(true)->currentState(), "tang");
    }

    // Back at the post the stack goes into the pools, and the table takes the next group.
    ASSERT_TRUE(street.runUntil([&] { return street.guardBackEmpty(); }, 40s));
    EXPECT_LT(glm::distance(guard->gameObject().position(), post), 3.1f);
    for (auto& drunk : drunks) EXPECT_FALSE(drunk && drunk->gameObject().activeSelf());
    EXPECT_FALSE(street.table->bHandleDrunkness);
    EXPECT_TRUE(street.table->drunkCustomerList.empty());
    street.collect();
    EXPECT_TRUE(street.runUntil([&] { return street.seated(); }, 60s)) << "the freed table seats a new group";
}

TEST(VisitorsPlay, ABeggarSquatsAndIsEvictedTheSameWay) {
    harness::Game game{street::afterGuide()};
    Street street(game);
    ASSERT_TRUE(street.table && street.guard());
    ASSERT_TRUE(street.runUntil([&] { return street.seated(); }, 60s));
    QZEventDispatcher::DispatchEventImm(BASE_MSG::EVENT_COME_BEGGER, std::string("350"));
    Ref<baseBeggerPlayerScript> beggar;
    ASSERT_TRUE(street.runUntil(
        [&] {
            auto found = game.engine().scene().findAll<baseBeggerPlayerScript>(true);
            if (!found.empty()) beggar = found.front();
            return beggar && beggar->assistantStep == ASSISTANT_STEP::IDLE && beggar->targetBuilding;
        },
        40s));
    EXPECT_EQ(beggar->roleId(), 350);
    EXPECT_EQ(beggar->targetBuilding, Ref<baseBuildingScript>(street.table.get())) << "the one table with a group";
    EXPECT_TRUE(street.table->bCustomerAutoLeaveNoMoney) << "the group will leave without paying";
    auto tip = beggar->tipGameObject->find("tipEviction");
    ASSERT_TRUE(tip && tip->activeInHierarchy());
    game.run(1s);

    street.tapOn(*tip);
    EXPECT_TRUE(street.table->bHandleBegger);
    EXPECT_FALSE(tip->activeInHierarchy());
    ASSERT_TRUE(street.runUntil([&] { return street.guard()->isCarrying(); }, 40s));
    EXPECT_EQ(street.guard()->carryedGameObjestList.front(), beggar->object());
    ASSERT_TRUE(street.runUntil([&] { return street.guardBackEmpty(); }, 40s));
    EXPECT_FALSE(beggar->gameObject().activeSelf());
    EXPECT_FALSE(street.table->bHandleBegger);
    EXPECT_TRUE(street.table->beggerScriptList.empty());
    // The next beggar comes out of the pool: the same body, its component kept.
    auto key = mgrGame::getCustomerObjectPoolKey("350");
    ASSERT_TRUE(key);
    EXPECT_EQ(Pool::Inst().countByKey(*key), 1u);
}

TEST(VisitorsPlay, AMouseComesAtTheTablesEighthGroupAndPaysOnceWhenCaught) {
    harness::Game game{street::afterGuide(),
                       harness::Tables{}.set("mouse_event_config_db/1/ratio", 100).set("food_db/1106/drunkRatio", 0)};
    Street street(game);
    ASSERT_TRUE(street.table);
    for (int group = 1; group <= 7; ++group) {
        street.serveNextGroup();
        ASSERT_TRUE(street.runUntil([&] { return street.table->servicedTalleCustomerCount == group; }, 60s))
            << group << " served " << street.table->servicedTalleCustomerCount << " status "
            << street.table->buildingStatus << " customers " << street.table->customerObjectList.size() << " drunk "
            << street.table->drunkCustomerList.size() << " mice " << street.stage->showingMouseScriotList.size()
            << " servedAll " << street.served();
        street.collect();
        EXPECT_TRUE(street.stage->showingMouseScriotList.empty()) << group;
    }
    street.serveNextGroup();
    ASSERT_TRUE(street.runUntil([&] { return !street.stage->showingMouseScriotList.empty(); }, 60s))
        << "served " << street.table->servicedTalleCustomerCount;
    EXPECT_EQ(street.table->servicedTalleCustomerCount, 8);
    auto mouse = street.stage->showingMouseScriotList.front();
    ASSERT_EQ(street.stage->showingMouseScriotList.size(), 1u);
    game.run(1s);

    int coins = mItem::Inst()->getItemAmount("2");
    auto* p = street.player();
    p->gameObject().setPosition(mouse->gameObject().position());
    game.step(3);
    p->gameObject().setPosition(mouse->gameObject().position());
    game.run(1s);
    EXPECT_EQ(mItem::Inst()->getItemAmount("2"), coins + 30);
    EXPECT_TRUE(street.stage->showingMouseScriotList.empty());
    EXPECT_EQ(Pool::Inst().countByKey(mgrGame::getMouseObjectPoolKey()), 1u);
    EXPECT_FALSE(mouse->gameObject().activeSelf());
}

// The tour train with 16 VIPs already waiting: it rolls in to the station, ten passengers step down and walk
// off, and once it has gone only two more VIPs join the line, which is full at 18.
TEST(VisitorsPlay, TheTrainBringsItsPassengersAndFillsTheVipLineUpTo18) {
    harness::Game game{street::afterGuide()};
    Street street(game);
    ASSERT_TRUE(street.runUntil([&] { return street.seated(); }, 60s)) << "the one table is taken";
    for (int i = 0; i < 16; ++i) street.stage->addVipWaitCustomer(0, 0);
    ASSERT_EQ(street.stage->getVipWaitCustomerCount(), 16);
    QZEventDispatcher::DispatchEventImm(BASE_MSG::ADV_GEN_EAT_CUSTOMER);
    ASSERT_TRUE(street.runUntil([&] { return bool(street.stage->scriptTrainFunc); }, 5s));
    auto* train = street.stage->scriptTrainFunc.tryGet();
    auto body = train->trainObject;
    EXPECT_GT(body->localPosition().x, 10) << "it comes from down the track";
    ASSERT_TRUE(street.runUntil([&] { return body->localPosition().x == 0; }, 5s));
    game.run(1500ms);
    auto passengers = street.stage->object()->getComponentsInChildren<trainCustomerScript>();
    EXPECT_EQ(passengers.size(), 10u);
    street.shot("visitors_train_station.png");
    game.run(3s);
    EXPECT_GT(body->localPosition().x, 10) << "and has gone again";
    EXPECT_TRUE(street.stage->object()->getComponentsInChildren<trainCustomerScript>().empty());
    EXPECT_EQ(Pool::Inst().countByKey(mgrGame::getTrainCustomerObject()), 10u);
    EXPECT_EQ(street.stage->getVipWaitCustomerCount(), mgrGame::MAX_WAIT_CUSTOMER_COUNT);
}

// The dancer troupe of a growing map: eight dancers in two rows, drumming, then gone 7 s after the start.
TEST(VisitorsPlay, TheDancersFormTwoRowsDanceAndRunBack) {
    harness::Game game{street::afterGuide()};
    Street street(game);
    QZEventDispatcher::DispatchEventImm(BASE_MSG::MSG_TEST_DANCE);
    ASSERT_TRUE(street.runUntil([&] { return bool(street.stage->scriptExtendBiggerMapObj); }, 10s));
    auto* troupe = street.stage->scriptExtendBiggerMapObj.tryGet();
    game.run(1500ms);
    ASSERT_EQ(troupe->listDancer.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        auto& dancer = troupe->listDancer[i];
        EXPECT_TRUE(dancer->activeSelf());
        EXPECT_LT(glm::distance(dancer->localPosition(), extendBiggerMapObjectScript::formationSpot(int(i))), 0.01f);
        EXPECT_EQ(dancer->getComponentInChildren<platform::animation::Animator>()->currentState(), "qiaogu");
    }
    street.shot("visitors_dancers.png");
    game.run(6s);
    for (auto& dancer : troupe->listDancer) EXPECT_FALSE(dancer->activeSelf());
}

// The shipped bodies: each has its component, the children the code looks for and the states it plays.
TEST(VisitorsPlay, TheShippedBodiesHaveTheirPartsAndStates) {
    struct Body {
        const char* address;
        std::vector<std::string> children;
        std::vector<std::string> states;
    };
    const Body bodies[] = {
        {"Assets/Game/res/role/guard.prefab",
         {"Guadian_carray", "tipGameObject", "map01_yingzi"},
         {"run", "run2", "idle"}},
        {"Assets/Game/res/role/beggar.prefab", {"tipEviction"}, {"run", "idle"}},
        {"Assets/Game/res/role/rapper.prefab", {"tipGameObject"}, {"run", "idle", "idle2"}},
        {"Assets/Game/res/role/mouse.prefab", {"hitArea", "nearArea"}, {"run", "idle02"}},
        {"Assets/Game/res/role/dog.prefab", {}, {"run", "idle"}},
        {"Assets/Game/res/prefab/trainFuncObject.prefab", {"touristA", "touristB", "spot9"}, {"run", "idle"}},
        {"Assets/Game/res/prefab/extendBiggerMapObject.prefab", {"startHolder"}, {"run", "qiaogu"}},
    };
    harness::Game game;
    game.run(2s);
    for (auto& body : bodies) {
        std::shared_ptr<PrefabAsset> asset;
        ResLoader::loadRes<PrefabAsset>(body.address, [&](std::shared_ptr<PrefabAsset> a) { asset = std::move(a); });
        for (int i = 0; i < 120 && !asset; ++i) game.step();
        ASSERT_TRUE(asset) << body.address;
        auto o = game.engine().scene().instantiate(asset->prefab);
        for (auto& name : body.children) EXPECT_TRUE(o->findDeep(name)) << body.address << " " << name;
        auto animator = o->getComponentInChildren<platform::animation::Animator>(true);
        ASSERT_TRUE(animator) << body.address;
        for (auto& state : body.states) EXPECT_TRUE(animator->hasState(state)) << body.address << " " << state;
        game.step();
        if (o->getComponent<baseDogScript>()) {
            EXPECT_EQ(animator->speed, 3) << "the dog's legs run at three times";
        }
        game.engine().scene().destroy(*o);
    }
    // The visitors come by role id, the rapper and the beggar through their events' answers.
    EXPECT_EQ(db::get_role_db("330")->prefab, "Assets/Game/res/role/guard.prefab");
    EXPECT_EQ(db::get_role_db("340")->prefab, "Assets/Game/res/role/rapper.prefab");
    EXPECT_EQ(db::get_role_db("350")->prefab, "Assets/Game/res/role/beggar.prefab");
    EXPECT_EQ(db::get_role_db("291")->prefab, "Assets/Game/res/role/mouse.prefab");
    EXPECT_EQ(db::get_bbq_event_db("9003")->comeRapperRoleId1, 340);
    EXPECT_EQ(db::get_bbq_event_db("9004")->comeBeggerRoleId2, 350);
}

// The visitor-group offer in the running game: its video watched, the train comes with its VIPs.
TEST(VisitorsPlay, TheVisitorGroupVideoBringsTheTrainWithItsVips) {
    harness::Game game{street::afterGuide()};
    Street street(game);
    ASSERT_TRUE(street.runUntil([&] { return street.seated(); }, 60s)) << "the one table is taken";
    int vips = street.stage->getVipWaitCustomerCount();
    auto offer = Director::openPanel<PanelVisitorGroup>();
    game.run(1s);
    ASSERT_TRUE(offer && offer->isLoaded());
    auto buttons = platform::ui::findByPath(*offer, "cc_button_ad");
    ASSERT_FALSE(buttons.empty());
    auto r = platform::ui::screenRect(*buttons.front());
    game.tap({r.x + r.z * 0.5f, r.y + r.w * 0.5f});
    ASSERT_TRUE(street.runUntil([&] { return bool(street.stage->scriptTrainFunc); }, 10s));
    ASSERT_TRUE(street.runUntil([&] { return street.stage->getVipWaitCustomerCount() > vips; }, 15s));
    EXPECT_EQ(street.stage->getVipWaitCustomerCount(), vips + 8);
}
