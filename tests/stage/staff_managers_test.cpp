/*
 * Checks recruiting, ability upgrades and timed hires for chefs, front assistants and back
 * assistants with one set of tests. Each entry of kKinds wraps the static calls of one manager,
 * and the parameterised tests run once per entry. A Staff object starts the managers on a chosen
 * save, unlocks the first pre-building and records tips and messages as text. Recruit messages
 * arrive during the call, while upgrade messages are queued and need a frame. The last two tests
 * look at the saved records, whose field names differ between the managers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/cfg_loader.h"
#include "framework/data/file_record.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_store.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"
#include "support/headless_engine.h"

namespace {

// Two counts a role, a locked pre-building for the second, and two levels an ability.
const char* kTables = R"({
  "item_db": {"2": {"id": "2"}},
  "building_db": {"8110": {"id": "8110", "name": "招聘台"}, "8112": {"id": "8112", "name": "玉米烤炉"}},
  "role_db": {"300": {"id": "300", "roleType": 3}, "310": {"id": "310", "roleType": 6},
              "320": {"id": "320", "roleType": 4}},
  "assistant_db": {
    "300": {"id": "300", "maxRecruitCount": 2, "preUnlockBuildingId": 8110, "gotMsg": "GOT_EAT_TABLE3_ASSISTANT"},
    "310": {"id": "310", "maxRecruitCount": 2, "preUnlockBuildingId": 8110, "gotMsg": "GOT_ZAO_TAI_01_ASSISTANT"}},
  "chef_db": {"320": {"id": "320", "maxRecruitCount": 2, "preUnlockBuildingId": 8110, "gotMsg": "GOT_ZAO_TAI_CHEF"}},
  "role_count_icon_db": {
    "300": {"1": {"id": "300", "count": "1", "addCostAmount": 600},
            "2": {"id": "300", "count": "2", "addCostAmount": 1500, "preUnlockBuildingId": 8112}},
    "310": {"1": {"id": "310", "count": "1", "addCostAmount": 600},
            "2": {"id": "310", "count": "2", "addCostAmount": 1500, "preUnlockBuildingId": 8112}},
    "320": {"1": {"id": "320", "count": "1", "addCostAmount": 600},
            "2": {"id": "320", "count": "2", "addCostAmount": 1500, "preUnlockBuildingId": 8112}}},
  "chef_ablity_level_db": {
    "1": {"1": {"value": 2500, "upgradeCostAmount": 300, "pointId": 40101},
          "2": {"value": 2200, "upgradeCostAmount": 800, "pointId": 40102},
          "5": {"value": 1350, "bLast": true, "pointId": 40105}},
    "2": {"1": {"value": 4, "upgradeCostAmount": 600, "pointId": 40201},
          "2": {"value": 6.9, "bLast": true, "pointId": 40202}}},
  "front_assistant_ablity_level_db": {
    "1": {"1": {"value": 3.5, "upgradeCostAmount": 500}, "2": {"value": 4, "bLast": true}},
    "2": {"1": {"value": 3, "upgradeCostAmount": 600}, "2": {"value": 4, "bLast": true}}},
  "back_assistant_ablity_level_db": {
    "1": {"1": {"value": 3.5, "upgradeCostAmount": 500}, "2": {"value": 4, "bLast": true}},
    "2": {"1": {"value": 3, "upgradeCostAmount": 600}, "2": {"value": 4, "bLast": true}}},
  "stage_db": {"1": {"id": "1"}}
})";

// The three managers under one set of calls, so each rule is checked for every kind of staff.
struct Kind {
    // Also the suffix of the test name, and what the ability test uses to pick the stack size it
    // expects.
    std::string name;
    int roleId;
    // Messages for a recruit, an ability upgrade, the start of a hire and its end, in this order.
    std::string gotMsg, upgradeMsg, addMsg, removeMsg;
    // Takes the role id, whether the recruit is free, and whether this is only a test that changes
    // nothing.
    std::function<bool(int, bool, bool)> tryAdd;
    // Takes the ability type (1 or 2) and whether the upgrade is free.
    std::function<bool(int, bool)> upgrade;
    std::function<int(int)> level;
    std::function<int()> stack;
    // Takes the role id and the second at which the hire ends, as an absolute time.
    std::function<int(int, int64_t)> hire;  // the hire id
    std::function<std::vector<int>()> validHires;
};

// The parameter is `auto` so that one function serves the hire lists of all three managers; it
// needs only elements with a uniId.
std::vector<int> ids(const auto& hires) {
    std::vector<int> out;
    for (auto& h : hires) out.push_back(h.uniId);
    return out;
}

// The entries are filled by position, so their order has to match the fields of Kind. The message
// ids are all strings, and two of them swapped would still compile. The lambdas reduce each
// manager's own hire type to its id, which gives the three kinds one signature.
const Kind kKinds[] = {
    {"chef", 320, "GOT_ZAO_TAI_CHEF", "MSG_CHEF_ABLITY_UPGRADE_SUC", "ADD_AD_CHEF", "REMOVE_AD_CHEF",
     mgrChef::tryAddChef, mgrChef::tryUpgradeAblity, mgrChef::getAblityLevelByType, mgrChef::getStackCount,
     [](int r, int64_t t) { return mgrChef::addAdChef(r, t).uniId; }, [] { return ids(mgrChef::getValidAdChef()); }},
    {"front", 300, "GOT_EAT_TABLE3_ASSISTANT", "MSG_FRONT_ASSISTANT_ABLITY_UPGRADE_SUC", "ADD_AD_FRONT_ASSISTANT",
     "REMOVE_AD_FRONT_ASSISTANT", mgrFrontAssistant::tryAddAssistant, mgrFrontAssistant::tryUpgradeAblity,
     mgrFrontAssistant::getAblityLevelByType, mgrFrontAssistant::getStackCount,
     [](int r, int64_t t) { return mgrFrontAssistant::addAdAssis(r, t).uniId; },
     [] { return ids(mgrFrontAssistant::getValidAdAssis()); }},
    {"back", 310, "GOT_ZAO_TAI_01_ASSISTANT", "MSG_BACK_ASSISTANT_ABLITY_UPGRADE_SUC", "ADD_AD_BACK_ASSISTANT",
     "REMOVE_AD_BACK_ASSISTANT", mgrBackAssistant::tryAddAssistant, mgrBackAssistant::tryUpgradeAblity,
     mgrBackAssistant::getAblityLevelByType, mgrBackAssistant::getStackCount,
     [](int r, int64_t t) { return mgrBackAssistant::addAdAssis(r, t).uniId; },
     [] { return ids(mgrBackAssistant::getValidAdAssis()); }},
};

// Drains the bus once a frame, as the persistent root does in the game.
struct BusDrain : platform::Component {
    void update() override { QZEventDispatcher::Update(); }
};

// The item store, the game state and the three managers on a root, on a save of the given records.
struct Staff : HeadlessEngine {
    platform::Ref<platform::GameObject> root = engine.scene().create("root");
    std::vector<std::string> tips, messages;

    // The save is written after the tables are loaded and before the managers are attached, so
    // that they load it when they start.
    explicit Staff(const std::function<void()>& save = {}) {
        EXPECT_TRUE(CfgLoader::loadFromText(kTables));
        if (save) save();
        root->addComponent<BusDrain>();
        root->addComponent<mItem>();
        root->addComponent<mAutoIncreaseItem>();
        root->addComponent<mgrGame>();
        root->addComponent<mgrFrontAssistant>();
        root->addComponent<mgrBackAssistant>();
        root->addComponent<mgrChef>();
        QZEventDispatcher::RegisterCommonEvent("UI_SHOW_TIP", [this](const EventData& d) { tips.push_back(d.text()); });
        for (auto& k : kKinds)
            for (auto* id : {&k.gotMsg, &k.upgradeMsg, &k.addMsg, &k.removeMsg})
                QZEventDispatcher::RegisterCommonEvent(*id, [this, id = *id](const EventData& d) {
                    auto* p = d.as<mgrGame::CommonParamObjectStruct>();
                    // A message with two numbers is stored as "ID a/b", for a recruit the role id
                    // and the new count. Others are stored as "ID text", for an upgrade the
                    // ability type.
                    messages.push_back(id + (p ? " " + std::to_string(p->paramInt1) + "/" + std::to_string(p->paramInt2)
                                               : " " + d.text()));
                });
        frames(1);
        // Every role row names 8110 as its pre-building, so recruiting would be refused without
        // this. The frame after it drains the queued messages, and the list is then cleared, so a
        // test begins with none.
        mgrGame::markUnlockedBuildingId(8110);
        frames(1);
        messages.clear();
    }
    int coins() { return mItem::Inst()->getItemAmount("2"); }
    int owned(int roleId) { return mItem::Inst()->getItemAmount(std::to_string(roleId)); }
    void give(int n) { mItem::Inst()->addItem("2", n); }
};

// GoogleTest finds this by argument-dependent lookup and prints the name of the kind in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

class StaffManagers : public testing::TestWithParam<Kind> {};

// The generated names have to be unique and may hold only letters, digits and underscores, because
// they become part of the test name. A new kind needs such a name too.
INSTANTIATE_TEST_SUITE_P(EachKind, StaffManagers, testing::ValuesIn(kKinds),
                         [](const auto& info) { return info.param.name; });

}  // namespace

TEST_P(StaffManagers, ATestRecruitAnswersWithoutChangingAnything) {
    auto& k = GetParam();
    Staff s;
    EXPECT_FALSE(k.tryAdd(k.roleId, false, true));  // no coins
    EXPECT_TRUE(k.tryAdd(k.roleId, true, true));    // the coins are not looked at
    s.give(600);
    EXPECT_TRUE(k.tryAdd(k.roleId, false, true));
    // A queued message would arrive only now, so the empty list covers both kinds of sending.
    s.frames(1);
    EXPECT_EQ(s.coins(), 600);
    EXPECT_EQ(s.owned(k.roleId), 0);
    EXPECT_TRUE(s.tips.empty());
    EXPECT_TRUE(s.messages.empty());
}

TEST_P(StaffManagers, ARecruitChargesThePriceOfTheNewCountAndAnnouncesIt) {
    auto& k = GetParam();
    Staff s;
    s.give(700);
    ASSERT_TRUE(k.tryAdd(k.roleId, false, false));
    EXPECT_EQ(s.owned(k.roleId), 1);
    // The price comes from the row of the count being reached: the first recruit costs 600 of the
    // 700 coins.
    EXPECT_EQ(s.coins(), 100);
    ASSERT_EQ(s.messages.size(), 1u);  // sent at once
    EXPECT_EQ(s.messages[0], k.gotMsg + " " + std::to_string(k.roleId) + "/1");

    // The second count's building is still locked: that is told before anything else.
    s.give(5000);
    // There are 5100 coins, more than enough for the price of 1500, so the refusal comes from
    // building 8112 alone.
    EXPECT_FALSE(k.tryAdd(k.roleId, false, false));
    EXPECT_EQ(s.tips.back(), "前置建筑玉米烤炉未解锁");
    mgrGame::markUnlockedBuildingId(8112);
    ASSERT_TRUE(k.tryAdd(k.roleId, false, false));
    EXPECT_EQ(s.coins(), 5100 - 1500);
    EXPECT_EQ(s.messages.back(), k.gotMsg + " " + std::to_string(k.roleId) + "/2");

    // At the cap the coins do not matter.
    EXPECT_FALSE(k.tryAdd(k.roleId, false, false));
    // maxRecruitCount is 2. Even a free test recruit is refused there, so a caller can use the
    // test answer to see that the cap is reached.
    EXPECT_FALSE(k.tryAdd(k.roleId, true, true));
    EXPECT_EQ(s.tips.back(), "已达招募数量上限");
    EXPECT_EQ(s.owned(k.roleId), 2);
}

TEST_P(StaffManagers, ShortOfCoinsNothingIsChargedOrRecruited) {
    auto& k = GetParam();
    Staff s;
    // One coin short of the price for the first recruit.
    s.give(599);
    EXPECT_FALSE(k.tryAdd(k.roleId, false, false));
    EXPECT_EQ(s.tips.back(), "钱不够~");
    EXPECT_EQ(s.coins(), 599);
    EXPECT_EQ(s.owned(k.roleId), 0);
    EXPECT_TRUE(k.tryAdd(k.roleId, true, false));  // a free recruit
    EXPECT_EQ(s.coins(), 599);
    EXPECT_EQ(s.owned(k.roleId), 1);
}

TEST_P(StaffManagers, AbilitiesRiseForTheirPriceAndStopAtTheTop) {
    auto& k = GetParam();
    Staff s;
    s.give(599);
    // A new manager has each ability at level 1, and the price of 600 is the same in all three
    // tables.
    EXPECT_EQ(k.level(2), 1);
    EXPECT_FALSE(k.upgrade(2, false));
    EXPECT_EQ(s.tips.back(), "钱不够~");
    // 599 + 401 = 1000 coins, and 1000 - 600 leaves 400.
    s.give(401);
    ASSERT_TRUE(k.upgrade(2, false));
    EXPECT_EQ(s.coins(), 400);
    EXPECT_EQ(k.level(2), 2);
    EXPECT_EQ(k.stack(), k.name == "chef" ? 6 : 4);  // 6.9 truncated
    s.frames(1);
    EXPECT_EQ(s.messages.back(), k.upgradeMsg + " 2");  // queued

    // The top level refuses even a free upgrade, and says so.
    s.tips.clear();
    EXPECT_FALSE(k.upgrade(2, true));
    EXPECT_EQ(s.tips, std::vector<std::string>{"已经是最高等级~"});
    EXPECT_EQ(k.level(2), 2);
}

TEST_P(StaffManagers, AHireEndsOnTheSecondAfterItsEnd) {
    auto& k = GetParam();
    Staff s;
    // The end is three seconds away. A hire is valid while its end is later than now and is
    // removed once its end is earlier than now, so the second of the end itself belongs to neither
    // state.
    int64_t end = Tools::nowSecond() + 3;
    int first = k.hire(k.roleId, end);
    int second = k.hire(k.roleId, end + 100);
    EXPECT_EQ(second, first + 1);
    s.frames(1);
    EXPECT_EQ(s.messages.size(), 2u);
    // rfind with position 0 looks only at the start of the text, so this asks whether the message
    // begins with the id.
    EXPECT_EQ(s.messages[0].rfind(k.addMsg, 0), 0u);

    s.seconds(2);  // the end is one second ahead
    EXPECT_EQ(k.validHires(), (std::vector<int>{first, second}));
    s.seconds(1);  // the end is now: neither valid nor ended
    EXPECT_EQ(k.validHires(), std::vector<int>{second});
    EXPECT_EQ(s.messages.size(), 2u);
    s.seconds(2);  // past it: ended once
    int removed = 0;
    // Counts the messages that begin with the remove id. Two seconds past the end there must still
    // be just one, so an ended hire is not announced again.
    for (auto& m : s.messages) removed += m.rfind(k.removeMsg, 0) == 0;
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(k.validHires(), std::vector<int>{second});
}

TEST(StaffManagerRecords, HiresAndLevelsComeBackAndTheirNamesFollowTheManager) {
    int64_t end = 0;
    {
        Staff s;
        end = Tools::nowSecond() + 600;
        mgrChef::tryUpgradeAblity(1, true);
        // Role 321 has no row in the tables, yet the hire is recorded all the same.
        mgrChef::addAdChef(321, end);
        mgrFrontAssistant::addAdAssis(301, end);
        auto chef = platform::Json::parse(FileRecord::getData("mgrChef").value_or("{}"));
        EXPECT_EQ(chef["adChefIndex"], 1);
        EXPECT_EQ(chef["adChefDict"]["1"]["roleId"], 321);
        EXPECT_EQ(chef["ablityLevelDict"]["1"], 2);
        auto front = platform::Json::parse(FileRecord::getData("mgrFrontAssistant").value_or("{}"));
        EXPECT_EQ(front["adAssisIndex"], 1);
        // The key is spelled "exprieTime" in the stored record. Saves depend on that spelling, so
        // changing it would lose the end time of existing hires.
        EXPECT_EQ(front["adAssisDict"]["1"]["exprieTime"], end);
    }
    // The records are written by hand and not carried over, so the second half tests loading apart
    // from saving. The three managers get a full record, one without a level map and one that does
    // not parse.
    Staff again([end] {
        FileRecord::setData("mgrChef", R"({"adChefIndex":4,"adChefDict":{"4":{"uniId":4,"roleId":321,"exprieTime":)" +
                                           std::to_string(end) +
                                           R"(,"chefCount":0}},"ablityLevelDict":{"1":2,"2":1}})");
        FileRecord::setData("mgrBackAssistant", R"({"adAssisIndex":2})");
        FileRecord::setData("mgrFrontAssistant", "{broken");
    });
    EXPECT_EQ(mgrChef::getAblityLevelByType(1), 2);
    EXPECT_EQ(ids(mgrChef::getValidAdChef()), std::vector<int>{4});
    // The next id follows the saved index 4, so a new hire cannot take the id of one that is still
    // running.
    EXPECT_EQ(mgrChef::addAdChef(321, end).uniId, 5);         // ids only grow
    EXPECT_EQ(mgrBackAssistant::getAblityLevelByType(1), 1);  // no level map: both at 1
    EXPECT_EQ(mgrBackAssistant::getAblityLevelByType(2), 1);
    EXPECT_TRUE(again.logged("mgrFrontAssistant.loadRecord error"));
    EXPECT_EQ(mgrFrontAssistant::getAblityLevelByType(2), 1);
}

TEST(StaffManagerRecords, AChefSpeedLevelBeyondTheTableFallsBackWithoutBeingLowered) {
    Staff s([] { FileRecord::setData("mgrChef", R"({"ablityLevelDict":{"1":7,"2":1}})"); });
    // Level 7 lies past the last row, so the speed is taken from the bLast row at level 5, while
    // the stored level stays 7.
    EXPECT_FLOAT_EQ(mgrChef::getSpeed(), 1350);  // rows at 1, 2 and 5 only
    EXPECT_EQ(mgrChef::getAblityLevelByType(1), 7);
    // Changes the live record in place. A level of 0 is below the first row: the speed comes from
    // level 1, and the level then reads as 1.
    mgrChef::currSaveInfo().ablityLevelDict.set("1", 0);
    EXPECT_FLOAT_EQ(mgrChef::getSpeed(), 2500);
    EXPECT_EQ(mgrChef::getAblityLevelByType(1), 1);
    // Assistant speeds keep their fraction, unlike the stack count, which is truncated.
    EXPECT_FLOAT_EQ(mgrFrontAssistant::getSpeed(), 3.5f);
}
