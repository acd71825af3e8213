/*
 * Checks how the assistants choose their next job on a small floor built by hand. Street loads its
 * tables, creates the managers, then adds dining tables, stoves and stores and marks their ids as
 * unlocked. A test asks it for an idle assistant, calls decide for one look for work, and reads
 * the step, the food and the target building that were settled on. To get another look without
 * waiting for the walk to finish, a test sets assistantStep back to IDLE itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "buildings/production/stove.h"
#include "buildings/table/eat_table.h"
#include "characters/staff/back_assistant.h"
#include "characters/staff/front_assistant.h"
#include "framework/data/cfg_loader.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_store.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"
#include "support/headless_engine.h"

namespace {

using platform::GameObject;
using platform::Ref;

// A floor the assistants walk on with their real agents, four tables, two stoves of two raw foods and a
// store of each food, all under one stage root.
const char* kTables = R"({
  "item_db": {"2": {"id": "2"}},
  "food_db": {"1001": {"id": "1001", "carryHeight": 0.25}, "1002": {"id": "1002", "carryHeight": 0.25},
              "1101": {"id": "1101", "carryHeight": 0.22}},
  "building_db": {
    "8101": {"id": "8101", "buildingType": 1}, "8104": {"id": "8104", "buildingType": 1},
    "8109": {"id": "8109", "buildingType": 1}, "8114": {"id": "8114", "buildingType": 1},
    "8102": {"id": "8102", "buildingType": 12, "dropFoodId1": 1001, "carryFoodId": 1101},
    "8107": {"id": "8107", "buildingType": 12, "dropFoodId1": 1002, "carryFoodId": 1101},
    "8103": {"id": "8103", "buildingType": 24, "dropFoodId1": 1001, "carryFoodId": 1001},
    "8108": {"id": "8108", "buildingType": 24, "dropFoodId1": 1002, "carryFoodId": 1002}},
  "role_db": {"300": {"id": "300", "roleType": 3, "defaultEnergy": 30, "perSubEnergy": -1},
              "310": {"id": "310", "roleType": 6, "defaultEnergy": 30, "perSubEnergy": -1}},
  "front_assistant_ablity_level_db": {"1": {"1": {"value": 4}}, "2": {"1": {"value": 4}}},
  "back_assistant_ablity_level_db": {"1": {"1": {"value": 4}}, "2": {"1": {"value": 4}}},
  "chef_ablity_level_db": {"1": {"1": {"value": 2000}}, "2": {"1": {"value": 4}}},
  "main_role_ablity_level_db": {"2": {"1": {"value": 4}}},
  "stage_db": {"1": {"id": "1"}}
})";

struct Street : HeadlessEngine {
    // The base class is fully built before this reference is bound, so the engine already exists.
    platform::Scene& scene = engine.scene();
    Ref<GameObject> stage;
    std::vector<Ref<table3Script>> tables;
    std::vector<Ref<zaotai01Script>> stoves;
    std::vector<Ref<GameObject>> storeAreas;

    Street() {
        // Loaded ahead of the managers and buildings, which refer to these rows by id. EXPECT is
        // used because gtest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(CfgLoader::loadFromText(kTables));
        auto game = scene.create("GameRoot");
        game->addComponent<mItem>();
        game->addComponent<mAutoIncreaseItem>();
        game->addComponent<mgrGame>();
        game->addComponent<mgrFrontAssistant>();
        game->addComponent<mgrBackAssistant>();
        game->addComponent<mgrChef>();  // the stoves' stack limit
        stage = scene.create("stage");
        auto floor = at(stage, "floor", {0, -0.5f, 0});
        floor->setLayer(platform::layers::kGround);
        // The box is 1 thick and centred at -0.5, so its top lies at height 0, where the buildings
        // and assistants stand. It reaches 30 units each way, beyond the farthest store at z = 20.
        floor->addComponent<platform::BoxCollider>()->size = {60, 1, 60};
        // One frame runs with the managers and the floor in place before the first building is
        // added.
        frames(1);
        int i = 0;
        for (int id : {8101, 8104, 8109, 8114}) {
            // The four tables stand at x = -12, -4, 4 and 12.
            auto t = at(stage, "table", {-12.0f + 8 * i++, 0, 3});
            // The drop area is attached before the table's own script, so it is there from the
            // script's first moment. The stoves below are built in the same order.
            at(t, "dropArea", {0, 0, -1})->addComponent<table3DropAreaScript>();
            tables.push_back(t->addComponent<table3Script>());
            tables.back()->setBuildingId(id);
            mgrGame::markUnlockedBuildingId(id);
        }
        i = 0;
        for (int id : {8102, 8107}) {
            auto s = at(stage, "stove", {-6.0f + 12 * i++, 0, 15});
            // The number of children in this holder is the stove's stock of its first input. A
            // test fills or empties the stove by adding or destroying children.
            at(s, "dropHolder1", {-1, 1, 0});
            at(s, "dropArea1", {-1.5f, 0, 0})->addComponent<zaotai01DropArea1Script>();
            stoves.push_back(s->addComponent<zaotai01Script>());
            stoves.back()->setBuildingId(id);
            mgrGame::markUnlockedBuildingId(id);
        }
        i = 0;
        for (int id : {8103, 8108}) {
            auto s = at(stage, "store", {-6.0f + 12 * i++, 0, 20});
            storeAreas.push_back(at(s, "carryArea", {0, 0, -1.5f}));
            // A store needs nothing beyond the base building script here: its id leads to the row
            // that says which food it gives out.
            s->addComponent<baseBuildingScript>()->setBuildingId(id);
            mgrGame::markUnlockedBuildingId(id);
        }
        frames(1);
    }
    Ref<GameObject> at(Ref<GameObject> parent, const std::string& name, glm::vec3 p) {
        auto o = scene.create(name, parent);
        o->setLocalPosition(p);
        return o;
    }
    template <class T>
    Ref<T> assistant(int roleId) {
        // Starts between the tables at z = 3 and the stoves at z = 15. The agent is added before
        // the assistant script, so the script can find it on its own body.
        auto body = at(stage, "assistant", {0, 0, 8});
        body->addComponent<platform::NavAgent>()->speed = 4;
        auto a = body->addComponent<T>();
        a->assistantId = roleId;
        a->setRoleId(roleId);
        frames(2);
        // Set after two frames of start-up, so that each test begins from the same step whatever
        // those frames did.
        a->assistantStep = ASSISTANT_STEP::IDLE;
        return a;
    }
    /// One look for work, at once.
    void decide(StaffAssistantScript& a) {
        // Zero means the wait between looks is already over. Without it the timer check could
        // return without looking.
        a.nextIdleCheckCarryTime = 0;
        a.onTimerLoopCheck();
    }
};

}  // namespace

TEST(FrontAssistant, ServesTheOneTableInNeedAndTakesTurnsWhenNoneIs) {
    Street s;
    auto waiter = s.assistant<eatTable3AssistantPlayerScript>(300);
    // Just the table at index 2, building 8109, is short of food, so it is the one sensible
    // target.
    s.tables[2]->addBuildingNeedFood(1101, 4);
    s.decide(*waiter);
    ASSERT_EQ(waiter->assistantStep, ASSISTANT_STEP::TO_CARRY);
    EXPECT_EQ(waiter->assistantAutoDropBuildingScript.tryGet(), s.tables[2].tryGet());
    // Both stoves turn out 1101, and the assistant at x = 0 is equally far from the one at -6 and
    // the one at 6. Either is a right answer, so the check below accepts both.
    EXPECT_EQ(waiter->assistantRelateFoodId, 1101);
    // The nearest producer of lamb skewers is a stove, and the walk heads for its pick-up.
    EXPECT_TRUE(waiter->assistantAutoCarryBuildingScript.tryGet() == s.stoves[0].tryGet() ||
                waiter->assistantAutoCarryBuildingScript.tryGet() == s.stoves[1].tryGet());
    s.frames(2);
    // A moving agent shows that the decision also started the walk, beyond setting the step.
    EXPECT_GT(glm::length(waiter->agent->velocity()), 0.0f);
}

TEST(FrontAssistant, WithNothingNeededOneLookPutsEveryTableAsideAndTheNextStartsAgain) {
    Street s;
    auto idle = s.assistant<eatTable3AssistantPlayerScript>(300);
    s.decide(*idle);
    EXPECT_EQ(idle->assistantStep, ASSISTANT_STEP::IDLE);
    // No table needs anything, so this single look goes through all four and notes each as
    // visited.
    EXPECT_EQ(idle->tempServicedBuildingHistoryDict.size(), 4u);
    s.decide(*idle);
    // With all four noted there is nothing left to pick, so the second look clears the record and
    // every table is open to choice again.
    EXPECT_TRUE(idle->tempServicedBuildingHistoryDict.empty());
}

TEST(BackAssistant, FetchesTheFirstInputOfALowStoveAndAlternatesItsFoods) {
    Street s;
    auto hand = s.assistant<zaotai01AssistantPlayerScript>(310);
    // The first stove's holder is full (4 items): only the second is served.
    auto holder = s.stoves[0]->gameObject().find("dropHolder1");
    // Bare objects are enough, since what counts is how many children the holder has. Four reaches
    // the limit, so this stove is passed over.
    for (int i = 0; i < 4; ++i) s.at(holder, "item", {0, 0, 0});
    s.decide(*hand);
    ASSERT_EQ(hand->assistantStep, ASSISTANT_STEP::TO_CARRY);
    // 1002 is the first input of the second stove, building 8107.
    EXPECT_EQ(hand->assistantRelateFoodId, 1002);
    EXPECT_EQ(hand->assistantAutoDropBuildingScript.tryGet(), s.stoves[1].tryGet());

    // At three items the first stove is served again, and the food just brought waits its turn.
    s.scene.destroy(holder->child(0));
    // The frame makes sure the destroyed item is gone from the holder, so the next look counts
    // three.
    s.frames(1);
    hand->assistantStep = ASSISTANT_STEP::IDLE;
    s.decide(*hand);
    ASSERT_EQ(hand->assistantStep, ASSISTANT_STEP::TO_CARRY);
    // The second stove is still empty, but 1002 was fetched last time and is on record, so the
    // choice falls on 1001 for the first stove.
    EXPECT_EQ(hand->assistantRelateFoodId, 1001);
    // Both foods brought: the next look finds nothing and forgets them, the one after may bring either.
    hand->assistantStep = ASSISTANT_STEP::IDLE;
    s.decide(*hand);
    EXPECT_EQ(hand->assistantStep, ASSISTANT_STEP::IDLE);
    // Both foods were on record, so the look found no candidate. Clearing the record is what stops
    // the assistant from idling for good.
    EXPECT_TRUE(hand->tempNeedCarryedFoodIdHistoryDict.empty());
    s.decide(*hand);
    EXPECT_EQ(hand->assistantStep, ASSISTANT_STEP::TO_CARRY);
}
