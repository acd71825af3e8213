// Loads on the real street: a customer kind whose content is missing is reported once and skipped, and the
// visitor train is loaded once, however often it is asked for.

#include <gtest/gtest.h>

#include <algorithm>

#include "buildings/visitors/train_func_object.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "platform/core/missing.h"
#include "stage/game/mgr_game.h"
#include "stage/stage_base.h"
#include "support/game.h"

namespace {

int reported(const std::string& part) {
    auto& list = platform::missingList();
    return static_cast<int>(std::count_if(list.begin(), list.end(),
                                          [&](const std::string& m) { return m.find(part) != std::string::npos; }));
}

platform::Ref<stageBase> stageOf(harness::Game& game) {
    for (int i = 0; i < 60 * 20 && !mgrGame::currStageBase(); ++i) game.step();
    return mgrGame::currStageBase();
}

}  // namespace

TEST(StageLoads, AMissingCustomerKindIsReportedOnceAndSkipped) {
    harness::Game game{harness::Tables{}.set("role_db/201/prefab", "Assets/Game/res/role/nobody.prefab")};
    auto stage = stageOf(game);
    ASSERT_TRUE(stage);
    game.run(std::chrono::seconds(15));
    EXPECT_EQ(reported("nobody"), 1);
    EXPECT_EQ(stage->loadedCustomerDict.find("201"), nullptr);
    EXPECT_TRUE(stage->loadingCustomerId.empty()) << "a failed load does not hold back the next one";
}

TEST(StageLoads, AFirstKindThatNamesAnEscortBringsTheEscortsTemplateToo) {
    harness::Game game{harness::Tables{}.set("role_db/201/starCustomerEscortRoleId", "203")};
    auto stage = stageOf(game);
    ASSERT_TRUE(stage);
    game.run(std::chrono::seconds(3));
    EXPECT_NE(stage->loadedCustomerDict.find("203"), nullptr) << "the escort comes with its star, ahead of the gap";
}

TEST(StageLoads, TheTrainLoadsOnceAndAsksWhileItLoadsAreKept) {
    harness::Game game{harness::Tables{}};
    auto stage = stageOf(game);
    ASSERT_TRUE(stage);
    game.run(std::chrono::seconds(2));
    QZEventDispatcher::DispatchEventImm(BASE_MSG::ADV_GEN_EAT_CUSTOMER);
    QZEventDispatcher::DispatchEventImm(BASE_MSG::ADV_GEN_EAT_CUSTOMER);  // while the first load runs: kept
    EXPECT_TRUE(stage->bDownloadingTrainFuncObject);
    game.run(std::chrono::seconds(2));
    ASSERT_TRUE(stage->scriptTrainFunc);
    EXPECT_EQ(reported("trainFuncObject"), 0);
    // Asked again, the train content is used as it is: no second copy.
    QZEventDispatcher::DispatchEventImm(BASE_MSG::ADV_GEN_EAT_CUSTOMER);
    game.run(std::chrono::seconds(1));
    EXPECT_EQ(stage->object()->getComponentsInChildren<TrainFuncObjectScript>(true).size(), 1u);
}
