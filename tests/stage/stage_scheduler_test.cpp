// The customer scheduler's rules on the real street, with its once-a-second tick held by a pause so that each
// case calls the rule itself: the group a free table gets, the waiting line's limits, the event customers, and
// the VIPs who dance before anybody sits.

#include <gtest/gtest.h>

#include <algorithm>

#include "buildings/base/base_building.h"
#include "characters/customers/customer_script.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "street.h"

namespace {

constexpr const char* kHold = "scheduler_test";

std::vector<platform::Ref<baseBuildingScript>> tables(stageBase& stage) {
    std::vector<platform::Ref<baseBuildingScript>> out;
    for (auto& b : stage.loadedBuildingScriptArr)
        if (b && b->buildingData && b->buildingData->buildingType == 1) out.push_back(b);
    return out;
}

// Four tables and the lamb chain; once the buildings are listed and the customer kinds loaded, the tick is
// held.
platform::Ref<stageBase> heldStreet(harness::Game& game, bool guideOver = true) {
    auto stage = street::open(game, {8101, 8102, 8103, 8104, 8109, 8114}, 0, guideOver);
    if (!stage) return {};
    street::settle(game, *stage, 4);
    QZEventDispatcher::DispatchEventImm(BASE_MSG::MSG_PAUSE_STAGE, std::string(kHold));
    return stage;
}

// The sizes of the groups now seated, table by table (0 for a free table).
std::vector<int> groups(stageBase& stage) {
    std::vector<int> out;
    for (auto& t : tables(stage)) out.push_back(static_cast<int>(t->customerObjectList.size()));
    return out;
}

}  // namespace

TEST(StageScheduler, AFreeTableGetsOneGroupWithinTheLevelsSize) {
    struct Case {
        int groupLimit;  // the level's perTableMaxCustomer
        bool guideOver;
        int least, most;  // group sizes seen over four tables
        int foodCount;    // 0: the order's own draw
    };
    for (const Case& c : {Case{1, true, 1, 1, 0}, Case{4, true, 1, 3, 0}, Case{4, false, 1, 1, 4}}) {
        SCOPED_TRACE(testing::Message() << c.groupLimit << (c.guideOver ? " after" : " during") << " the guide");
        harness::Tables limits;
        for (int level = 1; level <= 5; ++level)
            limits.set("bbq_reputation_db/" + std::to_string(level) + "/perTableMaxCustomer", c.groupLimit);
        harness::Game game{street::noNaturalArrivals(limits)};
        auto stage = heldStreet(game, c.guideOver);
        ASSERT_TRUE(stage);
        ASSERT_LE(mgrGame::getCurrRepId(), 5);
        ASSERT_EQ(tables(*stage).size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(stage->tryAutoGenEatCustomer(true)) << i;
        EXPECT_FALSE(stage->tryAutoGenEatCustomer(true)) << "no table is free";
        auto sizes = groups(*stage);
        for (int n : sizes) {
            EXPECT_GE(n, c.least);
            EXPECT_LE(n, c.most) << "a common group leaves the table's last seat free";
        }
        if (c.most > 1) {
            EXPECT_GT(*std::max_element(sizes.begin(), sizes.end()), 1) << "groups, not only singles";
        }
        if (c.foodCount) {
            for (auto& customer : stage->gameObject().getComponentsInChildren<customerTable3Script>())
                for (auto& [food, info] : customer->customerFoodNeedDict) EXPECT_EQ(info.needCount, c.foodCount);
        }
    }
}

TEST(StageScheduler, EventCustomersJoinTheLineUpToItsCap) {
    struct Case {
        int value;
        int waiting;  // already in the line
        int added;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{3, 0, 3}, Case{9, 0, 5}, Case{2, 17, 1}, Case{4, 18, 0}}) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " with " << c.waiting << " waiting");
        harness::Game game{street::noNaturalArrivals()};
        auto stage = heldStreet(game);
        ASSERT_TRUE(stage);
        for (int i = 0; i < c.waiting; ++i) stage->tryAutoGenWaitCustomer(true);
        ASSERT_EQ(static_cast<int>(stage->waitCustomerScriptList.size()), c.waiting);
        mgrGame::CommonParamObjectStruct event;
        event.paramInt1 = 1;
        event.paramInt2 = c.value;
        QZEventDispatcher::DispatchEventImm(BASE_MSG::EVENT_GEN_WAIT_CUSTOMER, event);
        game.run(std::chrono::seconds(2));  // the camera reaches the entrance, then they come
        EXPECT_EQ(static_cast<int>(stage->waitCustomerScriptList.size()) - c.waiting, c.added);
        for (int i = 0; i < 60 * 10 && stage->bForceCameraMoveToTarget; ++i) game.step();
        EXPECT_FALSE(stage->bForceCameraMoveToTarget) << "the camera is back";
    }
}

// A star comes with three escorts and dances at the VIP entrance; nobody is seated before the dance ends,
// then the four take one table together, VIPs before the common line.
TEST(StageScheduler, AStarsDanceHoldsBackSeatingThenItsPartyFillsATable) {
    harness::Game game{street::noNaturalArrivals()};
    auto stage = heldStreet(game);
    ASSERT_TRUE(stage);
    stage->tryAutoGenWaitCustomer(true);
    mgrGame::CommonParamObjectStruct event;
    event.paramInt1 = 3;
    event.paramInt2 = 220;
    QZEventDispatcher::DispatchEventImm(BASE_MSG::EVENT_GEN_WAIT_CUSTOMER, event);
    for (int i = 0; i < 60 * 10 && stage->getVipWaitCustomerCount() == 0; ++i) game.step();
    ASSERT_EQ(stage->getVipWaitCustomerCount(), 4);
    game.run(std::chrono::milliseconds(300));
    ASSERT_TRUE(stage->waitVipCustomerScriptList.front()->bEnterDancing);
    EXPECT_FALSE(stage->tryAutoGenEatCustomer(true));
    EXPECT_EQ(groups(*stage), std::vector<int>(4, 0));

    game.run(std::chrono::seconds(4));
    ASSERT_FALSE(stage->waitVipCustomerScriptList.front()->bEnterDancing);
    EXPECT_TRUE(stage->tryAutoGenEatCustomer(true));
    EXPECT_EQ(stage->getVipWaitCustomerCount(), 0);
    auto sizes = groups(*stage);
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{0, 0, 0, 4}));
    EXPECT_EQ(stage->waitCustomerScriptList.size(), 1u) << "the common line waits for the next table";
}
