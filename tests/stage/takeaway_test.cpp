/*
 * Checks the takeaway manager's rating, order income, pending money, record loading and upgrades
 * on a headless engine with fixed tables. Apart from the income sums, the tests build a Takeaway,
 * which puts tables and record in place, attaches the components and runs one frame. They then
 * call mgrTakeaway's static functions and read the outcome from those, from the amount of item "2"
 * or from the stored record.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/core/event_dispatcher.h"
#include "framework/data/cfg_loader.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "platform/scene/scene.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_store.h"
#include "stage/takeaway.h"
#include "support/headless_engine.h"

namespace {

// The shipped level and rate rows.
const char* kTables = R"({
  "item_db": {"2": {"id": "2"}},
  "takeaway_level_db": {
    "1": {"id": "1", "pointId": "tw_1", "incomeDiscount": 60, "upgradeCostAmount": 3000},
    "2": {"id": "2", "pointId": "tw_2", "incomeDiscount": 70, "upgradeCostAmount": 6000},
    "3": {"id": "3", "pointId": "tw_3", "incomeDiscount": 80, "upgradeCostAmount": 10000},
    "4": {"id": "4", "pointId": "tw_4", "incomeDiscount": 90, "upgradeCostAmount": 16000},
    "5": {"id": "5", "pointId": "tw_5", "incomeDiscount": 100, "upgradeCostAmount": 0}},
  "takeaway_rate_db": {
    "1": {"id": "1", "rate": 40, "maxWaitCount": 2, "minGenOrderTime": 25, "maxGenOrderTime": 40, "goodServiceTime": 90},
    "2": {"id": "2", "rate": 70, "maxWaitCount": 3, "minGenOrderTime": 18, "maxGenOrderTime": 30, "goodServiceTime": 75},
    "3": {"id": "3", "rate": 90, "maxWaitCount": 4, "minGenOrderTime": 12, "maxGenOrderTime": 22, "goodServiceTime": 60},
    "4": {"id": "4", "rate": 100, "maxWaitCount": 5, "minGenOrderTime": 8, "maxGenOrderTime": 15, "goodServiceTime": 50}}
})";

struct Takeaway : HeadlessEngine {
    platform::Ref<platform::GameObject> root = engine.scene().create("root");
    std::vector<std::string> upgrades;

    // Tables and record go in before the components, so a load made at their creation or on the
    // first frame finds both. An empty string writes no record, which is the new player's case.
    explicit Takeaway(const std::string& saved = "", int coins = 0) {
        EXPECT_TRUE(CfgLoader::loadFromText(kTables));
        if (!saved.empty()) FileRecord::setData("mgrTakeaway", saved);
        root->addComponent<mItem>();
        root->addComponent<mAutoIncreaseItem>();
        root->addComponent<mgrTakeaway>();
        // The handler keeps this fixture's address, so the object must stay where it was built, as
        // the tests' locals do.
        QZEventDispatcher::RegisterCommonEvent("MSG_TAKEAWAY_UPGRADE_SUCCESSED",
                                               [this](const EventData&) { upgrades.push_back("up"); });
        frames(1);
        if (coins > 0) mItem::Inst()->addItem("2", coins);
    }
    int coins() { return mItem::Inst()->getItemAmount("2"); }
    // A record that was never written reads as an empty object, so the parser does not get empty
    // text.
    platform::Json saved() { return platform::Json::parse(FileRecord::getData("mgrTakeaway").value_or("{}")); }
};

}  // namespace

TEST(TakeawayRecord, TheRatingRowIsTheFirstWhoseRateReachesThePercentage) {
    Takeaway t;
    struct Case {
        int good, orders, percent;
        const char* row;
    };
    // Row rates are 40, 70, 90 and 100, and a tie stays in its row: 70 gives row 2, 71 gives row
    // 3. With no orders the percentage is 0 for a value of 0 but 100 for a value of 2, and a
    // negative value such as -3 of 2 is held at 0.
    for (auto c : {Case{0, 0, 0, "1"}, Case{2, 0, 100, "4"}, Case{2, 4, 50, "2"}, Case{-3, 2, 0, "1"},
                   Case{4, 10, 40, "1"}, Case{41, 100, 41, "2"}, Case{70, 100, 70, "2"}, Case{71, 100, 71, "3"},
                   Case{9, 10, 90, "3"}, Case{99, 100, 99, "4"}, Case{5, 5, 100, "4"}}) {
        // The reference reaches the live record, so both counters are overwritten for each case
        // and one fixture serves them all.
        auto& r = mgrTakeaway::currSaveInfo();
        r.goodRateValue = c.good;
        r.completedOrderCount = c.orders;
        EXPECT_EQ(mgrTakeaway::getGoodRateRatio(), c.percent) << c.good << "/" << c.orders;
        auto* row = mgrTakeaway::getGoodRateConfigData();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, c.row) << c.good << "/" << c.orders;
    }
}

TEST(TakeawayRecord, ThreeGoodOrdersAndOneLateMakeFiftyPercentAndAreSaved) {
    Takeaway t;
    // A late order takes a point away and still counts as completed: 1 + 1 + 1 - 1 = 2 of 4
    // orders, so 50 percent.
    for (int rate : {1, 1, 1, -1}) {
        mgrTakeaway::addGoodRate(rate);
        mgrTakeaway::addCompletedOrderCount(1);
    }
    EXPECT_EQ(mgrTakeaway::getGoodRateRatio(), 50);
    // No frame runs between the calls and this read, so the counters have to reach the stored
    // record within the calls themselves.
    EXPECT_EQ(t.saved()["goodRateValue"], 2);
    EXPECT_EQ(t.saved()["completedOrderCount"], 4);
}

TEST(TakeawayRecord, OrderIncomeIsTheLevelsShareRoundedUp) {
    // 30 * 85 / 100 is 25.5 and becomes 26, while the exact 24 on the next line must not be pushed
    // up to 25.
    EXPECT_EQ(mgrTakeaway::orderIncome(30, 85), 26);
    EXPECT_EQ(mgrTakeaway::orderIncome(40, 60), 24);
    EXPECT_EQ(mgrTakeaway::orderIncome(41, 60), 25);  // 24.6
    EXPECT_EQ(mgrTakeaway::orderIncome(0, 60), 0);
    EXPECT_EQ(mgrTakeaway::orderIncome(100, 100), 100);
}

TEST(TakeawayRecord, PendingIncomeSurvivesARestartAndIsCollectedOnce) {
    std::string saved;
    {
        Takeaway t;
        mgrTakeaway::addUnreceivedMoney(26);
        mgrTakeaway::addUnreceivedMoney(94);
        // The text is taken while the first fixture still lives; handing it to a second one plays
        // the restart.
        saved = FileRecord::getData("mgrTakeaway").value_or("");
    }
    Takeaway t(saved);
    EXPECT_EQ(mgrTakeaway::unreceivedMoney(), 120);
    // Passing true pays the pending 120 twice over, hence 240 coins. The later call finds nothing
    // pending and must leave the balance alone.
    mgrTakeaway::receiveTakeawayMoney(true);
    EXPECT_EQ(t.coins(), 240);
    EXPECT_EQ(mgrTakeaway::unreceivedMoney(), 0);
    EXPECT_EQ(t.saved()["unreceivedMoney"], 0);
    mgrTakeaway::receiveTakeawayMoney(false);
    EXPECT_EQ(t.coins(), 240);
}

TEST(TakeawayRecord, ARecordWithoutPendingIncomeReadsAsZeroAndLevelZeroAsOne) {
    // Older-shaped data: the unreceivedMoney member is absent, and the stored level 0 has no row
    // in the table, so it must read as 1.
    Takeaway t(R"({"goodRateValue":3,"takeawayLv":0,"completedOrderCount":4})");
    EXPECT_EQ(mgrTakeaway::unreceivedMoney(), 0);
    EXPECT_EQ(mgrTakeaway::getTakeawayLv(), 1);
    EXPECT_EQ(mgrTakeaway::getGoodRateRatio(), 75);
}

TEST(TakeawayRecord, AnUnreadableRecordStartsFromZeros) {
    Takeaway t("{broken");
    EXPECT_TRUE(t.logged("mgrTakeaway.loadRecord error"));
    EXPECT_EQ(mgrTakeaway::getTakeawayLv(), 1);
    EXPECT_EQ(mgrTakeaway::getCompletedOrderCount(), 0);
}

TEST(TakeawayRecord, AnUpgradeChargesThePriceOfTheCurrentLevelsRow) {
    // The balance equals level 1's price exactly, so this also pins that having just enough is
    // accepted and leaves 0.
    Takeaway t("", 3000);
    EXPECT_EQ(mgrTakeaway::getUpgradeCostAmount(), 3000);
    EXPECT_TRUE(mgrTakeaway::tryUpgrade(false));
    EXPECT_EQ(t.coins(), 0);
    EXPECT_EQ(mgrTakeaway::getTakeawayLv(), 2);
    EXPECT_EQ(mgrTakeaway::getIncomreDiscount(), 70);
    EXPECT_EQ(mgrTakeaway::getNextIncomreDiscount(), 80);
    EXPECT_EQ(t.saved()["takeawayLv"], 2);

    // Short of the next price (6000): nothing changes.
    mItem::Inst()->addItem("2", 5999);
    EXPECT_EQ(mgrTakeaway::getUpgradeCostAmount(), 6000);
    EXPECT_FALSE(mgrTakeaway::tryUpgrade(false));
    EXPECT_EQ(t.coins(), 5999);
    EXPECT_EQ(mgrTakeaway::getTakeawayLv(), 2);
    // Update lets queued events arrive before the count, which must show one message for the
    // upgrade made and none for the one refused.
    QZEventDispatcher::Update();
    EXPECT_EQ(t.upgrades.size(), 1u);
}

TEST(TakeawayRecord, TheTopLevelRefusesAnUpgradeAndHasNoPrice) {
    // Row 5 costs 0 and the balance is large, so a price check alone would let the upgrade
    // through; the refusal has to come from the level.
    Takeaway t(R"({"takeawayLv":5})", 100000);
    EXPECT_TRUE(mgrTakeaway::isMaxTakeawayLv());
    EXPECT_EQ(mgrTakeaway::getUpgradeCostAmount(), 0);
    EXPECT_EQ(mgrTakeaway::getNextIncomreDiscount(), 0);
    EXPECT_FALSE(mgrTakeaway::tryUpgrade(true));
    EXPECT_EQ(t.coins(), 100000);
}
