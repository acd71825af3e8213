// Service on the real street, with buildings opened through the saved progress: customers come in through the
// entrance line, sit down as a group at a table nobody uses, within the level's group size, and walk out by
// the exit. A customer kind whose content is missing is reported once and the service goes on without it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "buildings/base/base_building.h"
#include "buildings/table/eat_table.h"
#include "characters/customers/customer_script.h"
#include "platform/core/missing.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/markers/stage_markers.h"
#include "stage/stage_base.h"
#include "support/game.h"

namespace {

platform::Ref<stageBase> stageOf(harness::Game& game) {
    for (int i = 0; i < 60 * 20 && !mgrGame::currStageBase(); ++i) game.step();
    return mgrGame::currStageBase();
}

// Level 5 (three to a group at most, four tables served at once), the guided start over, and three tables
// with the lamb chain and the beer machine open; customers sit only 4 to 5 s before they give up.
platform::Ref<stageBase> openStreet(harness::Game& game) {
    if (!stageOf(game)) return {};
    mItem::Inst()->addItem("5", 150, -1, 0);  // with the buildings' own share: 235, level 5
    mgrGame::markFirstGuidePlayer();
    for (int id : {8101, 8102, 8103, 8106, 8104, 8109}) mgrGame::markUnlockedBuildingId(id);
    mgrGame::markCompletedStageGuideId(210);
    game.restart();
    return stageOf(game);
}

struct Seen {
    glm::vec3 first{0};
    glm::vec3 last{0};
    bool queued = false;
    bool leaving = false;
};

}  // namespace

TEST(StageService, CustomersQueueSitInGroupsAtAFreeTableAndLeaveByTheExit) {
    harness::Game game{harness::Tables{}
                           .set("bbq_reputation_db/5/totalStayTimeMin", 4)
                           .set("bbq_reputation_db/5/totalStayTimeMax", 5)
                           .set("role_db/201/prefab", "Assets/Game/res/role/nobody.prefab")};
    auto stage = openStreet(game);
    ASSERT_TRUE(stage);
    ASSERT_EQ(mgrGame::getCurrRepId(), 5);

    std::map<customerScript*, Seen> seen;
    std::map<baseBuildingScript*, std::size_t> lastCount;
    std::vector<Seen> done;  // customers whose component went, in the order they went
    int groups = 0, largest = 0, seatedAtBusyTable = 0;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        game.step();
        ASSERT_TRUE(stage);
        std::set<customerScript*> alive;
        for (auto& c : stage->gameObject().getComponentsInChildren<customerTable3Script>()) {
            auto [it, fresh] = seen.try_emplace(c.get());
            if (fresh) it->second.first = c->gameObject().position();
            it->second.last = c->gameObject().position();
            it->second.leaving |= c->customerActionStep == CUSTOMER_ACTION_STEP::BACK_HOME;
            alive.insert(c.get());
        }
        for (auto& c : stage->waitCustomerScriptList)
            if (auto it = seen.find(c.get()); it != seen.end()) it->second.queued = true;
        // A body goes back to its pool without its component; a later customer may get the same address.
        for (auto it = seen.begin(); it != seen.end();)
            if (alive.count(it->first))
                ++it;
            else
                done.push_back(it->second), it = seen.erase(it);
        for (auto& b : stage->loadedBuildingScriptArr) {
            auto* table = dynamic_cast<table3Script*>(b.get());
            if (!table) continue;
            std::size_t now = table->customerObjectList.size(), before = lastCount[table];
            if (now > before) {
                if (before > 0)
                    ++seatedAtBusyTable;  // a group joined by later arrivals
                else
                    ++groups;
                largest = std::max(largest, static_cast<int>(now));
            }
            lastCount[table] = now;
        }
    }

    ASSERT_TRUE(stage->customerEntranceHolderScript && stage->customerOutHolderScript);
    glm::vec3 entrance = stage->customerEntranceHolderScript->gameObject().position();
    glm::vec3 exit = stage->customerOutHolderScript->gameObject().position();
    EXPECT_GE(groups, 4) << "tables keep being seated as groups leave";
    EXPECT_EQ(seatedAtBusyTable, 0) << "a group sits down at once, at a table nobody used";
    EXPECT_GE(largest, 2);
    EXPECT_LE(largest, 3) << "level 5 seats at most three together";
    int queued = 0, left = 0;
    for (auto& [c, s] : seen) done.push_back(s);
    for (auto& s : done) {
        queued += s.queued;
        // Everyone comes in on the entrance line: the queue runs back from it, a lone newcomer starts beside it
        // (the crowd may shove one that lands next to another by a few tenths).
        EXPECT_NEAR(s.first.x, entrance.x, 1.5f);
        EXPECT_LE(s.first.z, entrance.z + 1.5f);
    }
    EXPECT_GT(queued, 0) << "some customers waited in the line before they were seated";
    for (auto& s : done)
        if (s.leaving && glm::distance(s.last, exit) < 1.5f) ++left;
    EXPECT_GE(left, 4) << "customers walk out by the exit";

    auto& missing = platform::missingList();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing.front().find("nobody"), std::string::npos);
    EXPECT_EQ(stage->loadedCustomerDict.find("201"), nullptr);
}
