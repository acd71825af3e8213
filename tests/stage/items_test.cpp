/*
 * Runs the item store, its timed refills and the mgrGame rules that depend on item amounts against
 * a small set of tables. Each test builds a Store, moves the wall clock with later() and then
 * reads amounts; no frame runs in between, so a due refill has to show up in the read itself. The
 * recorded ITEM_CHANGE events show what was really applied. Reputation, boosts, decorations and
 * food orders go through mgrGame, which takes its coins and tokens from the same store.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "buildings/customer_food_info.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/cfg_loader.h"
#include "framework/data/file_record.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_store.h"
#include "support/headless_engine.h"

namespace {

// A small economy: coins and reputation, a refilled token, a capped refill, reputation levels, abilities,
// decorations and a menu with one locked slot.
const char* kTables = R"({
  "item_db": {"2": {"id": "2", "initCount": 0}, "5": {"id": "5", "initCount": 0},
              "701": {"id": "701", "initCount": 1}, "702": {"id": "702", "initCount": 1},
              "801": {"id": "801", "initCount": 0}, "900": {"id": "900", "initCount": 50},
              "910": {"id": "910", "initCount": 0}},
  "item_add_sub_statis_db": [{"index": 0, "bAddItem": true}, {"index": 1, "bAddItem": true}],
  "auto_increase_db": {
    "701": {"itemId": "701", "maxAmount": 1, "increaseCount": 1, "increaseDelta": 300},
    "702": {"itemId": "702", "maxAmount": 1, "increaseCount": 1, "increaseDelta": 120, "bAdPause": true},
    "801": {"itemId": "801", "maxAmount": 3, "increaseCount": 3, "dayUpdate": true},
    "900": {"itemId": "900", "maxAmount": 100, "increaseCount": 1, "increaseDelta": 60},
    "910": {"itemId": "910", "maxAmount": 5, "increaseCount": 1, "increaseDelta": 0}},
  "bbq_reputation_db": {"1": {"id": "1", "repuExp": 50, "perCommonCustomMaxEatFoodCount": [1, 3]},
                        "2": {"id": "2", "repuExp": 100, "unlockEatAreaIndex": 1}},
  "main_role_ablity_level_db": {
    "1": {"1": {"id": "1", "level": "1", "value": 4.5, "upgradeCostAmount": 100},
          "2": {"id": "1", "level": "2", "value": 5.5, "bLast": true}},
    "2": {"1": {"id": "2", "level": "1", "value": 4, "upgradeCostAmount": 80},
          "2": {"id": "2", "level": "2", "value": 7.9, "bLast": true}}},
  "deco_template_db": {"5101": {"id": "5101", "decoType": 1, "level": 1, "incomeAddition": 0},
                       "5102": {"id": "5102", "decoType": 1, "level": 2, "incomeAddition": 3, "upgradeCost": 600}},
  "stage_db": {"1": {"id": "1"}},
  "food_db": {"1101": {"id": "1101", "bMainFood": true}, "1106": {"id": "1106"}, "1107": {"id": "1107"}},
  "building_type_2_need_food_db": {"1": {"buildingType": "1",
     "needFoodBuildingId1": 0, "needFoodId1": 1101, "needFoodMinCount1": 2, "needFoodMaxCount1": 4,
     "needFoodBuildingId2": 8106, "needFoodId2": 1106, "needFoodMinCount2": 1, "needFoodMaxCount2": 3,
     "needFoodBuildingId3": 0, "needFoodId3": 1107, "needFoodMinCount3": 1, "needFoodMaxCount3": 2}}
})";

// Tables, save, components and first frame come in that order, so each component starts on
// finished data. The list of changes is emptied at the end, so a test sees only the events it
// causes itself.
struct Store : HeadlessEngine {
    platform::Ref<platform::GameObject> root = engine.scene().create("root");
    platform::Ref<mItem> items;
    std::vector<ItemChangeEvent> changes;

    /// `before` runs once the tables are loaded and before the store starts, to prepare the save.
    explicit Store(const std::function<void()>& before = {}) {
        EXPECT_TRUE(CfgLoader::loadFromText(kTables));
        if (before) before();
        items = root->addComponent<mItem>();
        root->addComponent<mAutoIncreaseItem>();
        root->addComponent<mgrGame>();
        // The event is copied, because the reference passed to a listener is not kept beyond the
        // call.
        QZEventDispatcher::RegisterCommonEvent("ITEM_CHANGE", [this](const EventData& d) {
            if (auto* e = d.as<ItemChangeEvent>()) changes.push_back(*e);
        });
        frames(1);
        changes.clear();
    }
    // Moves only the wall clock and runs no frame. The LL suffix makes the product 64-bit, so a
    // large number of seconds does not overflow int.
    void later(int seconds) { engine.clock().shiftWall(seconds * 1000LL); }
};

}  // namespace

TEST(ItemStore, NewPlayerStartsAtInitialAmountsAndSavesThem) {
    Store s;
    EXPECT_EQ(s.items->getItemAmount("900", true), 50);
    // The starting amounts are already in the stored record after the first frame, without any
    // change of an item.
    auto saved = platform::Json::parse(FileRecord::getData("items_data").value_or("{}"));
    EXPECT_EQ(saved["701"]["amount"], 1);
    EXPECT_EQ(saved["2"]["bRepeated"], false);
}

TEST(ItemStore, AddsAndSubtractsWithEventsAndRefusals) {
    Store s;
    // Adding zero or a negative count does nothing and sends no event, so addItem cannot be used
    // to take items away.
    s.items->addItem("2", 0);
    s.items->addItem("2", -5);
    EXPECT_TRUE(s.changes.empty());
    s.items->addItem("2", 30, 1, 1);
    EXPECT_TRUE(s.items->subItem("2", 30, -1));
    // The amount is 0 by now, so taking 1 is refused without an event. Taking 0 succeeds, also
    // without one, which leaves exactly two events for the four calls after the first check.
    EXPECT_FALSE(s.items->subItem("2", 1, -1));
    EXPECT_TRUE(s.items->subItem("2", 0, -1));
    ASSERT_EQ(s.changes.size(), 2u);
    EXPECT_EQ(s.changes[0].changeCount, 30);
    EXPECT_EQ(s.changes[0].param1, 1);
    // changeCount carries the sign of the change, while count is the amount left after it.
    EXPECT_EQ(s.changes[1].changeCount, -30);
    EXPECT_EQ(s.changes[1].count, 0);
}

TEST(ItemStore, AmountsSaturateAtTheIntLimit) {
    Store s;
    s.items->addItem("2", 2147483000);
    s.items->addItem("2", 1000);
    EXPECT_EQ(s.items->getItemAmount("2"), 2147483647);
    // Only 2147483647 - 2147483000 = 647 of the 1000 fit, and the event reports what was added,
    // not what was asked for.
    EXPECT_EQ(s.changes.back().changeCount, 647);
}

TEST(Refill, ASpentTokenComesBackAfterItsInterval) {
    Store s;
    EXPECT_TRUE(s.items->subItem("701", 1));
    // The interval of 701 is 300 seconds: at 299 nothing has come back, and one second later the
    // token is there.
    s.later(299);
    EXPECT_EQ(s.items->getItemAmount("701"), 0);
    s.later(1);
    EXPECT_EQ(s.items->getItemAmount("701"), 1);
    // The latest change is the refill, which is told apart from other changes by its reason 5.
    EXPECT_EQ(s.changes.back().reason, 5);
}

TEST(Refill, CatchesUpWholeIntervalsAndStopsAtTheCap) {
    Store s;
    // 630 seconds hold ten whole intervals of 60, so 50 becomes 60 and the half interval adds
    // nothing. The next hundred intervals would pass 100, so the amount stops at maxAmount.
    s.later(60 * 10 + 30);  // ten and a half intervals
    EXPECT_EQ(s.items->getItemAmount("900"), 60);
    s.later(60 * 100);
    EXPECT_EQ(s.items->getItemAmount("900"), 100);
}

// Item 702 has an interval of 120 seconds and bAdPause set. At the second read 140 seconds have
// passed since it was spent, yet the pause holds the refill back. After the resume one second
// counts as already gone: 1 + 118 = 119 is too short, and one more second makes 120. The 100
// seconds before the ad are not credited.
TEST(Refill, AVideoAdHoldsTheClockAndRestartsTheInterval) {
    Store s;
    EXPECT_TRUE(s.items->subItem("702", 1));  // the speed boost starts
    s.later(100);
    mAutoIncreaseItem::Inst()->pauseAdRefresh(std::nullopt);
    s.later(40);
    EXPECT_EQ(s.items->getItemAmount("702"), 0);               // no refill during the ad
    mAutoIncreaseItem::Inst()->resumeAdRefresh(std::nullopt);  // the clock restarts one second back
    s.later(118);
    EXPECT_EQ(s.items->getItemAmount("702"), 0);
    s.later(1);
    EXPECT_EQ(s.items->getItemAmount("702"), 1);
}

TEST(Refill, ARowWithoutAnIntervalNeverRefillsAndSaysSoOnce) {
    Store s;
    // An increaseDelta of 0 is no interval to divide the passed time by, so the row is skipped
    // however long the wait.
    s.later(3600);
    EXPECT_EQ(s.items->getItemAmount("910"), 0);
    EXPECT_EQ(s.items->getItemAmount("910"), 0);
    int warnings = 0;
    // The comparison adds 1 for each log line that mentions 910. Two reads above must leave just
    // one such line.
    for (auto& line : s.engine.log().captured()) warnings += line.find("910") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST(Refill, TheFirstStartOfADayFillsTheDailyRowsOnce) {
    struct Case {
        int64_t lastDailyAgo;
        int expected;
    };
    // 09:00 now: a day ago is yesterday, an hour ago is today.
    for (auto c : {Case{86400, 3}, Case{3600, 0}}) {
        // The hook runs after the HeadlessEngine base is built, so nowSecond() already reads this
        // engine's clock. Each case gets a Store of its own, and with it a new first start.
        Store s([&] {
            FileRecord::setData("items_data", R"({"801": {"amount": 0, "bRepeated": false}})");
            FileRecord::setData("auto_time_data", std::to_string(Tools::nowSecond() - c.lastDailyAgo));
        });
        EXPECT_EQ(s.items->getItemAmount("801"), c.expected) << c.lastDailyAgo;
        auto day = std::stoll(FileRecord::getData("auto_time_data").value_or("0"));
        // A daily fill stamps the current time into "auto_time_data"; a start on the same day
        // leaves the old stamp alone. The stamp is what keeps a second start from filling again.
        EXPECT_EQ(day, c.expected ? Tools::nowSecond() : Tools::nowSecond() - c.lastDailyAgo);
    }
}

TEST(Reputation, LevelsBoostsAndDecorationBonus) {
    Store s;
    EXPECT_EQ(mgrGame::getCurrRepId(), 1);
    // The repuExp of a level is the amount that has to be exceeded to leave it: 50 is still level
    // 1, 51 is level 2.
    s.items->addItem("5", 50);
    EXPECT_EQ(mgrGame::getCurrRepId(), 1);  // exactly the threshold stays
    s.items->addItem("5", 1);
    EXPECT_EQ(mgrGame::getCurrRepId(), 2);
    s.items->addItem("5", 500);
    EXPECT_EQ(mgrGame::getCurrRepId(), 2);  // above the last row: the last level

    // A new player: level-1 values truncated; boosts only while their token is spent.
    EXPECT_FLOAT_EQ(mgrGame::getAblitySpeed(), 4.0f);
    EXPECT_FLOAT_EQ(mgrGame::getPlayerMoveSpeed(), 4.0f);
    EXPECT_EQ(mgrGame::getMaxPlayerCarryCount(false), 4);
    // The boosts work in reverse to ordinary items: spending the token switches the effect on, and
    // its refill ends it. Passing true to getMaxPlayerCarryCount leaves the boost out, giving 4
    // instead of 50.
    s.items->subItem("702", 1);
    s.items->subItem("701", 1);
    EXPECT_FLOAT_EQ(mgrGame::getPlayerMoveSpeed(), 5.5f);
    EXPECT_EQ(mgrGame::getMaxPlayerCarryCount(false), 50);
    EXPECT_EQ(mgrGame::getMaxPlayerCarryCount(true), 4);

    // Exactly the upgradeCostAmount of the level 1 row, so the upgrade leaves 0 coins.
    s.items->addItem("2", 80);
    EXPECT_TRUE(mgrGame::tryUpgradeAbilityLevel(2, false));
    EXPECT_EQ(mgrGame::getAblityStackCount(), 7);  // 7.9 truncated
    EXPECT_EQ(s.items->getItemAmount("2"), 0);
    EXPECT_FALSE(mgrGame::tryUpgradeAbilityLevel(2, true));  // top level

    // Decoration level 1 adds 0 percent, so 10 stays 10. Level 2 adds 3 percent, which makes 10.3,
    // and any fraction counts as a whole coin. There is no level 3 row, so the second upgrade is
    // refused.
    EXPECT_EQ(mgrGame::applyIncomeAddition(10), 10);
    EXPECT_TRUE(mgrGame::tryUpgradeDeco("1", true));
    EXPECT_EQ(mgrGame::applyIncomeAddition(10), 11);  // 10.3 rounded up
    EXPECT_FALSE(mgrGame::tryUpgradeDeco("1", true));
}

TEST(FoodOrders, NeverTwiceAndNeverFromALockedBuilding) {
    Store s;
    // The order is random, so the rules are checked on fifty of them. Foods 1101 and 1107 name
    // building 0, which counts as unlocked.
    for (int i = 0; i < 50; ++i) {
        auto order = mgrGame::randomCustomerEatFoodIdAndCount(1, 0);
        ASSERT_TRUE(order.has_value());
        EXPECT_EQ(order->front().foodId, 1101);  // the main food comes first
        std::set<int> seen;
        for (auto& f : *order) {
            // insert() reports false for an id that is already in the set, which catches a food
            // ordered twice.
            EXPECT_TRUE(seen.insert(f.foodId).second);
            EXPECT_NE(f.foodId, 1106);  // its building 8106 is locked
        }
        EXPECT_LE(order->size(), 3u);
    }
    // There is no menu row for building type 7, and the answer is then an empty optional, not an
    // empty order.
    EXPECT_FALSE(mgrGame::randomCustomerEatFoodIdAndCount(7, 0).has_value());
}
