/*
 * Holds the takeaway service's saved counters and turns them into a level, a rating row and coins
 * to collect. The add methods cap their sums and save at once, while the rating is worked out
 * afresh from the counters whenever it is asked for. Coins gather in unreceivedMoney until
 * receiveTakeawayMoney passes them through payOut to the item store. Level lookups go through
 * getTakeawayLv, which lifts a stored 0 to 1. The courier queue and its next time sit beside the
 * record.
 */
#include "stage/takeaway.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "channel/statistics/game_statistics.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "framework/ui/director.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/log.h"
#include "platform/core/missing.h"
#include "platform/core/record_impl.h"
#include "screens/panels/offers/money_offers.h"
#include "screens/panels/offers/offer_contexts.h"
#include "screens/panels/panel_item_get.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"
#include "stage/notices/mgr_alert.h"

RECORD_FIELDS(mgrTakeaway::SaveInfo, goodRateValue, takeawayLv, completedOrderCount, unreceivedMoney)

namespace {
const std::string kSaveKey = "mgrTakeaway";

struct TakeawayState {
    platform::Ref<mgrTakeaway> instance;
    mgrTakeaway::SaveInfo record;
    std::vector<platform::Ref<customerTakeawayScript>> waiting;
    int64_t nextGenTime = 0;
};
platform::RunLocal<TakeawayState> state;

// Adds in 64 bits and then clamps, so a counter stops at the int32 limit instead of overflowing:
// 2147483647 + 1 stays 2147483647.
int32_t saturatingAdd(int32_t a, int32_t b) {
    int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void openCoinOffer(int moneyAmount) {
    Director::openPanel<PanelDailyMoneyDialog>(PanelDailyMoneyDialogContext{moneyAmount});
}

// Null when the table has no such level, which is how the top level is recognised.
const db_d::takeaway_level_db* levelRow(int level) { return db::get_takeaway_level_db(std::to_string(level)); }
}  // namespace

void mgrTakeaway::awake() { state->instance = platform::Ref<mgrTakeaway>(this); }

platform::Ref<mgrTakeaway> mgrTakeaway::Inst() { return state->instance; }

void mgrTakeaway::start() {
    state->record = SaveInfo{};
    loadRecord();
}

mgrTakeaway::SaveInfo& mgrTakeaway::currSaveInfo() { return state->record; }

void mgrTakeaway::loadRecord() {
    auto& r = state->record;
    r = SaveInfo{};
    auto text = FileRecord::getData(kSaveKey).value_or("");
    if (text.empty()) return;
    try {
        auto parsed = platform::parseJson(text);
        if (!parsed.is_object()) throw std::runtime_error("the saved text is not a JSON object");
        platform::ReadContext ctx;
        platform::record::fromJson(r, parsed, ctx);
    } catch (const std::exception& e) {
        platform::logError("mgrTakeaway.loadRecord error {}", e.what());
        r = SaveInfo{};
    }
}

void mgrTakeaway::saveRecord() { FileRecord::setData(kSaveKey, platform::record::toText(state->record)); }

int mgrTakeaway::getTakeawayLv() { return std::max(state->record.takeawayLv, 1); }

bool mgrTakeaway::isMaxTakeawayLv() { return levelRow(getTakeawayLv() + 1) == nullptr; }

int mgrTakeaway::getIncomreDiscount() {
    auto* row = levelRow(getTakeawayLv());
    return row ? row->incomeDiscount : 0;
}

int mgrTakeaway::getNextIncomreDiscount() {
    auto* row = levelRow(getTakeawayLv() + 1);
    return row ? row->incomeDiscount : 0;
}

int mgrTakeaway::getUpgradeCostAmount() {
    if (isMaxTakeawayLv()) return 0;
    auto* row = levelRow(getTakeawayLv());
    return row ? row->upgradeCostAmount : 0;
}

// Moves the service up one level. The cost comes from the current level's row, the new level and
// its statistics point from the next one. bIgnoreCheck skips the charge as well as the balance
// test, so the upgrade is then free.
bool mgrTakeaway::tryUpgrade(bool bIgnoreCheck) {
    auto* next = levelRow(getTakeawayLv() + 1);
    if (!next) {
        mgrAlert::alertText("已经是最高等级~");
        return false;
    }
    if (!bIgnoreCheck) {
        int cost = getUpgradeCostAmount();
        auto items = mItem::Inst();
        if (!items || items->getItemAmount(ITEM_ID::COIN) < cost) {
            openCoinOffer(cost);
            mgrAlert::alertText("钱不够~");
            return false;
        }
        items->subItem(ITEM_ID::COIN, cost, kUpgradeReason);
    }
    state->record.takeawayLv = std::max(1, std::atoi(next->id.c_str()));
    saveRecord();
    GameStatistics::statisCommonEvent(next->pointId, "0", "0");
    // Sent after the new level is stored and saved, so a listener that asks for the level gets the
    // new one.
    QZEventDispatcher::DispatchEvent("MSG_TAKEAWAY_UPGRADE_SUCCESSED");
    return true;
}

// A whole percentage from 0 to 100, rounded down: 7 good out of 9 orders is about 0.778, so 77.
// Counting 0 orders as 1 avoids a division by zero, and the clamp covers a goodRateValue below 0
// or above the order count.
int mgrTakeaway::getGoodRateRatio() {
    auto& r = state->record;
    double ratio = static_cast<double>(r.goodRateValue) / std::max(r.completedOrderCount, 1);
    return static_cast<int>(std::floor(std::clamp(ratio, 0.0, 1.0) * 100));
}

// Finds the lowest rate at or above the ratio in one pass, whatever the table's order. With rates
// 60, 80 and 100, a ratio of 77 gives the row for 80. The result is null when no rate reaches the
// ratio.
const db_d::takeaway_rate_db* mgrTakeaway::getGoodRateConfigData() {
    int ratio = getGoodRateRatio();
    const db_d::takeaway_rate_db* best = nullptr;
    // The rows by ascending rate, the first that reaches the ratio; of equal rates the earlier row wins.
    for (auto& [key, row] : db::get_takeaway_rate_db_map())
        if (row.rate >= ratio && (!best || row.rate < best->rate)) best = &row;
    return best;
}

void mgrTakeaway::addGoodRate(int count) {
    state->record.goodRateValue = saturatingAdd(state->record.goodRateValue, count);
    saveRecord();
}

void mgrTakeaway::addCompletedOrderCount(int count) {
    state->record.completedOrderCount = saturatingAdd(state->record.completedOrderCount, count);
    saveRecord();
}

int mgrTakeaway::getCompletedOrderCount() { return state->record.completedOrderCount; }

// Makes the ratio 100 once an order has been completed; with none it stays 0. Like
// resetTakeawayData it changes memory only, and the next saveRecord writes it out.
void mgrTakeaway::fullGoodRate() { state->record.goodRateValue = state->record.completedOrderCount; }

void mgrTakeaway::resetTakeawayData() {
    state->record.goodRateValue = 0;
    state->record.completedOrderCount = 0;
    state->record.takeawayLv = 0;
}

int mgrTakeaway::unreceivedMoney() { return state->record.unreceivedMoney; }

void mgrTakeaway::addUnreceivedMoney(int coins) {
    if (coins <= 0) return;
    state->record.unreceivedMoney = saturatingAdd(state->record.unreceivedMoney, coins);
    saveRecord();
}

// The product is taken in 64 bits and clamped to int32 before the division. A price of 55 at a
// share of 30 gives 1650, then 16.5, which is rounded up to 17.
int mgrTakeaway::orderIncome(int orderPrice, int incomeDiscount) {
    int product =
        static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(orderPrice) * incomeDiscount,
                                             std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    return static_cast<int>(std::ceil(static_cast<float>(product) / 100.0f));
}

void mgrTakeaway::payOut(bool bAd) {
    int coins = state->record.unreceivedMoney;
    if (coins <= 0) return;
    // Zeroed and saved before the coins are handed out, so a second call finds 0 and pays nothing.
    state->record.unreceivedMoney = 0;
    saveRecord();
    int paid = bAd ? saturatingAdd(coins, coins) : coins;
    if (auto items = mItem::Inst()) items->addItem(ITEM_ID::COIN, paid, kIncomeReason);
}

void mgrTakeaway::receiveTakeawayMoney(bool bAd) {
    if (db::rcf_db().b_show_item_got_reward_ui == 1) {
        ItemInfo info;
        info.itemId = ITEM_ID::COIN;
        info.count = state->record.unreceivedMoney;
        // payOut reads the amount when the callback runs, so coins credited while the pop-up is
        // open are paid too.
        info.cb = [bAd] { payOut(bAd); };
        Director::openPanelByWait<PanelItemGet>(info);
        return;
    }
    payOut(bAd);
}

std::vector<platform::Ref<customerTakeawayScript>>& mgrTakeaway::waitTakeawayCustomerScriptList() {
    return state->waiting;
}

int64_t& mgrTakeaway::nextGenTakeawayWaitCustomerTime() { return state->nextGenTime; }
