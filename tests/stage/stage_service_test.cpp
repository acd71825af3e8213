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
#include "characters/staff/chef.h"
#include "framework/core/tools.h"
#include "platform/core/missing.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/markers/stage_markers.h"
#include "stage/staff/chef_manager.h"
#include "stage/stage_base.h"
#include "street.h"
#include "support/game.h"

namespace {

struct Seen {
    glm::vec3 first{0};
    glm::vec3 last{0};
    bool queued = false;
    bool leaving = false;
};

// Follows the street frame by frame: every customer from its first to its last position, and each table's
// groups as they sit down.
struct Watch {
    std::map<customerScript*, Seen> seen;
    std::map<baseBuildingScript*, std::size_t> lastCount;
    std::vector<Seen> done;  // customers whose component went, in the order they went
    int groups = 0, largest = 0, seatedAtBusyTable = 0;

    void run(harness::Game& game, stageBase& stage, int seconds) {
        for (int frame = 0; frame < 60 * seconds; ++frame) {
            game.step();
            look(stage);
        }
    }
    void look(stageBase& stage) {
        std::set<customerScript*> alive;
        for (auto& c : stage.gameObject().getComponentsInChildren<customerTable3Script>()) {
            auto [it, fresh] = seen.try_emplace(c.get());
            if (fresh) it->second.first = c->gameObject().position();
            it->second.last = c->gameObject().position();
            it->second.leaving |= c->customerActionStep == CUSTOMER_ACTION_STEP::BACK_HOME;
            alive.insert(c.get());
        }
        for (auto& c : stage.waitCustomerScriptList)
            if (auto it = seen.find(c.get()); it != seen.end()) it->second.queued = true;
        // A body goes back to its pool without its component; a later customer may get the same address.
        for (auto it = seen.begin(); it != seen.end();)
            if (alive.count(it->first))
                ++it;
            else
                done.push_back(it->second), it = seen.erase(it);
        for (auto& b : stage.loadedBuildingScriptArr) {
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
    /// How many walked out and are gone, ending at the exit.
    int leftBy(glm::vec3 exit) const {
        int left = 0;
        for (auto& s : done) left += s.leaving && glm::distance(s.last, exit) < 1.5f;
        return left;
    }
};

harness::Tables shortStays() {
    return harness::Tables{}
        .set("bbq_reputation_db/5/totalStayTimeMin", 4)
        .set("bbq_reputation_db/5/totalStayTimeMax", 5);
}

}  // namespace

TEST(StageService, CustomersQueueSitInGroupsAtAFreeTableAndLeaveByTheExit) {
    harness::Game game{shortStays().set("role_db/201/prefab", "Assets/Game/res/role/nobody.prefab")};
    // Level 5 (three to a group at most, four tables served at once) with three tables and the lamb chain open;
    // customers sit only 4 to 5 s before they give up.
    auto stage = street::open(game, {8101, 8102, 8103, 8104, 8109}, 150);
    ASSERT_TRUE(stage);
    ASSERT_EQ(mgrGame::getCurrRepId(), 5);
    Watch watch;
    watch.run(game, *stage, 90);

    ASSERT_TRUE(stage->customerEntranceHolderScript && stage->customerOutHolderScript);
    glm::vec3 entrance = stage->customerEntranceHolderScript->gameObject().position();
    glm::vec3 exit = stage->customerOutHolderScript->gameObject().position();
    EXPECT_GE(watch.groups, 4) << "tables keep being seated as groups leave";
    EXPECT_EQ(watch.seatedAtBusyTable, 0) << "a group sits down at once, at a table nobody used";
    EXPECT_GE(watch.largest, 2);
    EXPECT_LE(watch.largest, 3) << "level 5 seats at most three together";
    int queued = 0;
    for (auto& [c, s] : watch.seen) watch.done.push_back(s);
    for (auto& s : watch.done) {
        queued += s.queued;
        // Everyone comes in on the entrance line: the queue runs back from it, a lone newcomer starts a step
        // beside it and may be on its way by the frame it is first seen.
        EXPECT_NEAR(s.first.x, entrance.x, 2.0f);
        EXPECT_LE(s.first.z, entrance.z + 2.0f);
    }
    EXPECT_GT(queued, 0) << "some customers waited in the line before they were seated";
    EXPECT_GE(watch.leftBy(exit), 4) << "customers walk out by the exit";

    auto& missing = platform::missingList();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing.front().find("nobody"), std::string::npos);
    EXPECT_EQ(stage->loadedCustomerDict.find("201"), nullptr);
}

// The phone's clock set an hour back in the middle of service: the stage's timers, the customers' stays and
// the tables run on as before; only what is saved in wall time moves with it (a hire still ends at its
// wall-clock expiry, now an hour further off).
TEST(StageService, AnHourBackOnTheClockDuringServiceChangesNothingOnTheStreet) {
    harness::Game game{shortStays()};
    auto stage = street::open(game, {8101, 8102, 8103, 8104, 8109}, 150);
    ASSERT_TRUE(stage);
    auto hire = mgrChef::addAdChef(321, Tools::nowSecond() + 600);
    Watch before;
    before.run(game, *stage, 30);
    ASSERT_TRUE(stage->customerOutHolderScript);
    glm::vec3 exit = stage->customerOutHolderScript->gameObject().position();
    ASSERT_GE(before.groups, 2);
    auto chefs = stage->gameObject().getComponentsInChildren<baseChefPlayerScript>();
    ASSERT_EQ(chefs.size(), 1u);

    game.shiftClock(std::chrono::hours(-1));
    Watch after;
    after.seen = before.seen;
    after.lastCount = before.lastCount;
    after.run(game, *stage, 30);
    EXPECT_GE(after.groups, before.groups - 1) << "seating goes on at its pace";
    EXPECT_GE(after.leftBy(exit), 2) << "seated customers still give up after their stay and leave";
    EXPECT_EQ(stage->gameObject().getComponentsInChildren<baseChefPlayerScript>().size(), 1u);
    auto valid = mgrChef::getValidAdChef();
    ASSERT_EQ(valid.size(), 1u);
    EXPECT_EQ(valid.front().uniId, hire.uniId);
    EXPECT_EQ(valid.front().exprieTime - Tools::nowSecond(), 600 + 3600 - 60)
        << "the hire's expiry is wall time: an hour further off";
}
