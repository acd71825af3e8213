/*
 * Checks how mgrGame starts on a save, repairs it, and writes changes back to the "mgrGame"
 * record. Each test builds a State, which loads the tables, stores the given records, attaches the
 * managers and runs one frame. The static mgrGame calls then act on that started manager, and the
 * results are read from its live record, from the stored JSON, from the item store or from the
 * log. Unlock messages are queued, so a test that expects one has to drain the dispatcher first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/core/event_dispatcher.h"
#include "framework/data/cfg_loader.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_store.h"
#include "support/headless_engine.h"

namespace {

// Items 601 and 631 are both rides, but only 601 has an auto_increase_db row. The ride tests below
// rest on that difference. The repuProvide of a building is the amount of item 5 that its
// unlocking pays.
const char* kTables = R"({
  "item_db": {"2": {"id": "2"}, "5": {"id": "5"}, "601": {"id": "601", "initCount": 1},
              "631": {"id": "631", "initCount": 0}},
  "auto_increase_db": {"601": {"itemId": "601", "maxAmount": 1, "increaseCount": 1, "increaseDelta": 180}},
  "building_db": {"8101": {"id": "8101", "pointId": "8101", "repuProvide": 10},
                  "8106": {"id": "8106", "pointId": "8106", "repuProvide": 20}},
  "main_role_ablity_level_db": {"1": {"1": {"id": "1", "level": "1", "value": 4.5}},
                                "2": {"1": {"id": "2", "level": "1", "value": 4}}},
  "stage_db": {"1": {"id": "1"}},
  "stage_guide_db": {"210": {"id": "210"}},
  "drive_template_db": {"601": {"id": "601"}, "631": {"id": "631"}}
})";

// The managers on a root object, started on a save whose "mgrGame" and "items_data" are given.
struct State : HeadlessEngine {
    platform::Ref<platform::GameObject> root = engine.scene().create("root");
    std::vector<std::string> unlockMessages;

    // The order matters: tables first, then the scene objects made by `before`, then the records,
    // and the managers last, since they read all of these when they start. A record is written
    // only if one is given.
    explicit State(const std::string& saved = "", const std::string& items = "",
                   const std::function<void(platform::Scene&)>& before = {}) {
        // A non-fatal check is used because GoogleTest's ASSERT macros cannot be used in a
        // constructor.
        EXPECT_TRUE(CfgLoader::loadFromText(kTables));
        if (before) before(engine.scene());
        if (!saved.empty()) FileRecord::setData("mgrGame", saved);
        if (!items.empty()) FileRecord::setData("items_data", items);
        root->addComponent<mItem>();
        root->addComponent<mAutoIncreaseItem>();
        root->addComponent<mgrGame>();
        // The listener keeps `this`, so a State has to stay where it was built while messages can
        // still arrive.
        QZEventDispatcher::RegisterCommonEvent("MSG_UNLOCK_NEW_BUIDING",
                                               [this](const EventData& d) { unlockMessages.push_back(d.text()); });
        frames(1);
    }
    // Parses the stored text and not the manager's memory, so a value found here has really been
    // saved. Without a record it yields an empty object.
    platform::Json saved() { return platform::Json::parse(FileRecord::getData("mgrGame").value_or("{}")); }
};

}  // namespace

TEST(GameRecord, ANewPlayerIsRepairedToTheStartingValues) {
    State s;
    auto& r = mgrGame::currSaveInfo();
    EXPECT_EQ(r.stageId, 1);
    EXPECT_TRUE(r.unlockedSkinIdDict.contains("1"));
    EXPECT_EQ(mgrGame::getCurrAbilityLevel(1), 1);
    EXPECT_EQ(mgrGame::getCurrAbilityLevel(2), 1);
    EXPECT_FLOAT_EQ(r.playerMoveSpeed, 4.0f);  // 4.5 truncated
    EXPECT_EQ(r.maxPlayerCarryCount, 4);
    EXPECT_FALSE(mgrGame::getVibrateEnable());
}

// The text does not parse, so the load is logged as an error and the start-up repair supplies the
// same stage 1 as for a new player.
TEST(GameRecord, AnUnreadableRecordStartsOverAndIsLogged) {
    State s("{not json");
    EXPECT_TRUE(s.logged("mgrGame.loadRecord error"));
    EXPECT_EQ(mgrGame::currSaveInfo().stageId, 1);
}

TEST(GameRecord, PadPaymentsAddUpAndAreSaved) {
    State s;
    for (int i = 0; i < 3; ++i) mgrGame::addUnlockBuildingCostedMoney(8101, 10);
    EXPECT_EQ(mgrGame::getUnlockBuildingCostedMoney(8101), 30);
    // The total is already in the record, though no frame has run since the payments.
    EXPECT_EQ(s.saved()["unlockBuildingId2CostedMoneyDict"]["8101"], 30);
}

TEST(GameRecord, ABuildingUnlockedTwiceRewardsOnce) {
    State s;
    mgrGame::markUnlockedBuildingId(8101);
    mgrGame::markUnlockedBuildingId(8101);
    QZEventDispatcher::Update();  // the root component drains queued messages once a frame
    EXPECT_EQ(mItem::Inst()->getItemAmount("5"), 10);
    // The second call neither pays the 10 of item 5 again nor sends another message.
    EXPECT_EQ(s.unlockMessages, std::vector<std::string>{"8101"});
    EXPECT_EQ(s.saved()["lastUnlockedBuildingId"], "8101");
    EXPECT_TRUE(mgrGame::isUnlockedBuildingId(8101));
    // Id 0 counts as unlocked, which lets a table row use 0 for "no building needed".
    EXPECT_TRUE(mgrGame::isUnlockedBuildingId(0));
}

TEST(GameRecord, TheGuidedStartEndsWithStep210AndBuilding8106) {
    State s;
    EXPECT_FALSE(mgrGame::isAllStageGuideCompleted());
    mgrGame::markCompletedStageGuideId(210);
    // Step 210 alone is not enough; the start ends only when building 8106 is unlocked as well.
    EXPECT_FALSE(mgrGame::isAllStageGuideCompleted());
    mgrGame::markUnlockedBuildingId(8106);
    EXPECT_TRUE(mgrGame::isAllStageGuideCompleted());
    EXPECT_TRUE(s.saved()["bAllStageGuideCompleted"]);
}

TEST(GameRecord, TheDebugMoneySwitchCountsEveryStepAsDone) {
    State s;
    db::rcf_db().b_click_setting_add_money = 1;
    EXPECT_TRUE(mgrGame::isCompletedStageGuideId(205));
    EXPECT_TRUE(mgrGame::isAllStageGuideCompleted());
    // The switch changes the answers but not the record, so the save does not keep the guide as
    // completed.
    EXPECT_FALSE(mgrGame::currSaveInfo().bAllStageGuideCompleted);
}

TEST(GameRecord, AnAdRideWhoseTokenIsBackEndsAtStart) {
    // The ad ride's token is back (1): its time is over.
    State ride(R"({"specialTypeUsingItemDict": {"1": "601"}})", R"({"601": {"amount": 1, "bRepeated": false}})");
    EXPECT_EQ(mgrGame::getSpecialTypeUsingItemId(1), 0);
}

TEST(GameRecord, ABoughtVehicleIsNotTakenOffAtStart) {
    // A shop vehicle is owned with amount 1 and has no refill row: it stays in use.
    State owned(R"({"specialTypeUsingItemDict": {"1": "631"}})", R"({"631": {"amount": 1, "bRepeated": false}})");
    EXPECT_EQ(mgrGame::getSpecialTypeUsingItemId(1), 631);
}

TEST(GameRecord, TheLookRotationIsTheCameraBelowTheRig) {
    platform::Ref<platform::GameObject> camera;
    // The camera chain has to exist before the manager starts, so it is built in the `before`
    // hook. Only the pivot is turned, so the camera gets its world rotation from its parent.
    State s("", "", [&](platform::Scene& scene) {
        auto rig = scene.create("MainCamera");
        auto pivot = scene.create("pivot");
        camera = scene.create("camera");
        pivot->setParent(rig);
        camera->setParent(pivot);
        pivot->setLocalEulerAngles({50, 30, 0});
    });
    auto expected = camera->rotation();
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1 instead of the components.
    EXPECT_NEAR(std::abs(glm::dot(mgrGame::mainCameraLookRot(), expected)), 1.0f, 1e-5f);
}

TEST(GameRecord, TheFirstCollectionOffersOnlyARideWhoseTimeRunsOut) {
    State s;
    db::rcf_db().b_first_receive_pop_drive_tool = 1;
    // During the guided start every collection makes the offer; 631 is a shop vehicle without a refill row.
    for (int i = 0; i < 20; ++i) mgrGame::tryPopFirstReceiveCustomerEatMoney();
    EXPECT_TRUE(s.logged("ride offer 601"));
    // Both rides have a drive_template_db row, so 631 is left out by its lack of a refill row.
    // Twenty offers test this on many picks rather than one.
    EXPECT_FALSE(s.logged("ride offer 631"));
}
