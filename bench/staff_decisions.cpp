// The cost of the staff deciding their work: 20 assistants (10 waiters, 10 kitchen hands) on a street of
// 12 tables, 8 stoves and 8 stores, each running its 500 ms step at the moment it looks for work: the
// search of the stage's buildings (looked up anew once a second), the choice among their needs and the
// nearest producer. One iteration is one round of all 20 decisions, which the game spreads over 30 frames
// (500 ms at 60 frames a second).

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "buildings/production/stove.h"
#include "buildings/table/eat_table.h"
#include "characters/staff/back_assistant.h"
#include "characters/staff/front_assistant.h"
#include "framework/data/cfg_loader.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_store.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/front_assistant_manager.h"

namespace {

using platform::GameObject;
using platform::Ref;

constexpr int kTables = 12, kStoves = 8, kStaff = 20;
constexpr int kFramesPerRound = 30;

platform::HostServices headless(const std::shared_ptr<platform::VirtualClock>& clock) {
    platform::HostServices services;
    services.clock = clock;
    return services;
}

std::string tables() {
    platform::Json t;
    t["item_db"]["2"] = {{"id", "2"}};
    t["food_db"]["1001"] = {{"id", "1001"}, {"carryHeight", 0.25}};
    t["food_db"]["1101"] = {{"id", "1101"}, {"carryHeight", 0.22}};
    for (int i = 0; i < kTables; ++i)
        t["building_db"][std::to_string(8101 + i)] = {{"id", std::to_string(8101 + i)}, {"buildingType", 1}};
    for (int i = 0; i < kStoves; ++i) {
        t["building_db"][std::to_string(8201 + i)] = {
            {"id", std::to_string(8201 + i)}, {"buildingType", 12}, {"dropFoodId1", 1001}, {"carryFoodId", 1101}};
        t["building_db"][std::to_string(8301 + i)] = {
            {"id", std::to_string(8301 + i)}, {"buildingType", 24}, {"dropFoodId1", 1001}, {"carryFoodId", 1001}};
    }
    t["role_db"]["300"] = {{"id", "300"}, {"roleType", 3}, {"defaultEnergy", 1000000}, {"perSubEnergy", -1}};
    t["role_db"]["310"] = {{"id", "310"}, {"roleType", 6}, {"defaultEnergy", 1000000}, {"perSubEnergy", -1}};
    t["front_assistant_ablity_level_db"] = {{"1", {{"1", {{"value", 4}}}}}, {"2", {{"1", {{"value", 4}}}}}};
    t["back_assistant_ablity_level_db"] = t["front_assistant_ablity_level_db"];
    t["chef_ablity_level_db"] = {{"1", {{"1", {{"value", 2000}}}}}, {"2", {{"1", {{"value", 4}}}}}};
    t["main_role_ablity_level_db"] = {{"2", {{"1", {{"value", 4}}}}}};
    return t.dump();
}

Ref<GameObject> child(platform::Scene& scene, Ref<GameObject> parent, const std::string& name, glm::vec3 at) {
    auto o = scene.create(name, parent);
    o->setLocalPosition(at);
    return o;
}

void StaffDecidingTheirWork(benchmark::State& state) {
    auto clock = std::make_shared<platform::VirtualClock>(platform::VirtualClock::parseLocal("2026-01-05T09:00:00"));
    platform::Engine engine(headless(clock));
    auto& scene = engine.scene();
    CfgLoader::loadFromText(tables());
    auto game = scene.create("GameRoot");
    game->addComponent<mItem>();
    game->addComponent<mAutoIncreaseItem>();
    game->addComponent<mgrGame>();
    game->addComponent<mgrFrontAssistant>();
    game->addComponent<mgrBackAssistant>();
    auto stage = scene.create("stage");
    auto floor = child(scene, stage, "floor", {0, -0.5f, 0});
    floor->setLayer(platform::layers::kGround);
    floor->addComponent<platform::BoxCollider>()->size = {120, 1, 60};
    engine.step(1.0 / 60);

    // Every table wants lamb skewers for its own stock; every stove is low on raw lamb.
    for (int i = 0; i < kTables; ++i) {
        auto t = child(scene, stage, "table", {-50.0f + 8 * i, 0, 3});
        child(scene, t, "dropArea", {0, 0, -1})->addComponent<table3DropAreaScript>();
        auto table = t->addComponent<table3Script>();
        table->setBuildingId(8101 + i);
        table->addBuildingNeedFood(1101, 4);
        mgrGame::markUnlockedBuildingId(8101 + i);
    }
    for (int i = 0; i < kStoves; ++i) {
        auto s = child(scene, stage, "stove", {-40.0f + 10 * i, 0, 15});
        child(scene, s, "dropHolder1", {-1, 1, 0});
        child(scene, s, "dropArea1", {-1.5f, 0, 0})->addComponent<zaotai01DropArea1Script>();
        child(scene, s, "carryArea", {0, 0, -1.5f});
        s->addComponent<zaotai01Script>()->setBuildingId(8201 + i);
        mgrGame::markUnlockedBuildingId(8201 + i);
        auto store = child(scene, stage, "store", {-40.0f + 10 * i, 0, 20});
        child(scene, store, "carryArea", {0, 0, -1.5f});
        store->addComponent<baseBuildingScript>()->setBuildingId(8301 + i);
        mgrGame::markUnlockedBuildingId(8301 + i);
    }
    std::vector<Ref<StaffAssistantScript>> staff;
    for (int i = 0; i < kStaff; ++i) {
        auto body = child(scene, stage, i % 2 ? "kitchenHand" : "waiter", {-20.0f + 2 * i, 0, 8});
        body->addComponent<platform::NavAgent>()->speed = 4;
        Ref<StaffAssistantScript> s;
        if (i % 2) {
            auto b = body->addComponent<zaotai01AssistantPlayerScript>();
            b->assistantId = 310;
            s = b;
        } else {
            auto f = body->addComponent<eatTable3AssistantPlayerScript>();
            f->assistantId = 300;
            s = f;
        }
        s->setRoleId(s->assistantId);
        staff.push_back(s);
    }
    for (int i = 0; i < 3; ++i) engine.step(1.0 / 60);

    for (auto _ : state) {
        clock->advance(0.5);  // a round is 500 ms of play: the stage's buildings are looked up anew each second
        for (auto& s : staff) {
            s->assistantStep = ASSISTANT_STEP::IDLE;
            s->nextIdleCheckCarryTime = 0;
            s->tempNeedCarryedFoodIdHistoryDict.clear();
            s->onTimerLoopCheck();
        }
    }
    int trips = 0;
    for (auto& s : staff) trips += s->assistantStep == ASSISTANT_STEP::TO_CARRY;
    state.counters["trips_started"] = trips;
    // An item is a frame: a round of 20 decisions is what 30 frames of play hold.
    state.SetItemsProcessed(state.iterations() * kFramesPerRound);
    state.SetLabel("a round of 20 decisions; items are the 30 frames it is spread over");
}
BENCHMARK(StaffDecidingTheirWork)->Unit(benchmark::kMicrosecond);

}  // namespace
