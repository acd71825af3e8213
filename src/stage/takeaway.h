#pragma once
// mgrTakeaway: the takeaway service's numbers. The counter credits each settled order's income and rates
// it good or bad; the stage reads the rating's row to pace new couriers; the takeaway screen shows the
// numbers, pays out the income and raises the service level. Its state is static (it belongs to the
// running engine); the component only loads the saved record on its first frame.

#include <cstdint>
#include <vector>

#include "framework/core/event_listener.h"
#include "platform/core/record.h"
#include "platform/scene/game_object.h"

namespace db_d {
struct takeaway_level_db;
struct takeaway_rate_db;
}  // namespace db_d
class customerTakeawayScript;

class mgrTakeaway : public platform::Component, public IEventListener {
public:
    /// The saved record, under the save key "mgrTakeaway"; members in this order. The income not yet
    /// collected is kept too, so that coins earned at the counter survive a restart; a record written
    /// without it reads as 0.
    struct SaveInfo {
        int32_t goodRateValue = 0;
        int32_t takeawayLv = 0;
        int32_t completedOrderCount = 0;
        int32_t unreceivedMoney = 0;
        RECORD(SaveInfo)
    };

    static constexpr int kIncomeReason = 18;
    static constexpr int kUpgradeReason = 19;

    void awake() override;
    void start() override;
    bool isListenerValid() override { return !destroyed(); }
    static platform::Ref<mgrTakeaway> Inst();

    static SaveInfo& currSaveInfo();
    static void loadRecord();
    static void saveRecord();

    // Level and income share.
    static int getTakeawayLv();
    static bool isMaxTakeawayLv();
    static int getIncomreDiscount();
    static int getNextIncomreDiscount();
    /// The coins that take the service from this level to the next: the current level's row. The screen
    /// shows it, the upgrade charges it and the coin offer is handed it. 0 at the top level.
    static int getUpgradeCostAmount();
    static bool tryUpgrade(bool bIgnoreCheck);

    // Rating.
    static int getGoodRateRatio();
    static const db_d::takeaway_rate_db* getGoodRateConfigData();
    static void addGoodRate(int count);
    static void addCompletedOrderCount(int count);
    static int getCompletedOrderCount();
    static void fullGoodRate();
    static void resetTakeawayData();

    // Income waiting in the takeaway screen.
    static int unreceivedMoney();
    /// Credits one settled order's income (saturating) and saves.
    static void addUnreceivedMoney(int coins);
    /// The income of one order: ceil(price × share / 100).
    static int orderIncome(int orderPrice, int incomeDiscount);
    /// Pays the waiting income, twice it for a video, and zeroes it (behind the item pop-up when the
    /// channel asks for one, then only once it is confirmed).
    static void receiveTakeawayMoney(bool bAd);

    // The stage's queue of couriers, not saved.
    static std::vector<platform::Ref<customerTakeawayScript>>& waitTakeawayCustomerScriptList();
    static int64_t& nextGenTakeawayWaitCustomerTime();

private:
    static void payOut(bool bAd);
};
