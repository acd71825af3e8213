// Reputation levels, the player's abilities and boosts, decorations and the first-collection ride offer.

#include <algorithm>
#include <cmath>

#include "buildings/coins/coin.h"
#include "channel/ads/ad_points.h"
#include "channel/statistics/game_statistics.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/ui/dialogs/panel_common_tip_dialog.h"
#include "framework/ui/director.h"
#include "screens/panels/offers/offer_openers.h"
#include "stage/game/mgr_game.h"
#include "stage/game/mgr_game_state.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"
#include "stage/notices/mgr_alert.h"

namespace {
// Turns the reputation item and the saved record into levels, speeds, carry counts and coin
// bonuses by looking them up in the database tables. The reputation level is worked out anew at
// each call, while ability and decoration levels live in the record and rise one step per upgrade.
// An upgrade checks the table and the coins, pays, changes the record and then sends its event, so
// listeners read the new level. buildDecoTable has to run before the decoration lookups, which
// find no rows in an empty table.
mItem* items() { return mItem::Inst().tryGet(); }
// Without an item store the amount counts as 0, so lookups still work and costs above 0 read as
// not affordable.
int amount(const std::string& id, bool refresh = true) { return items() ? items()->getItemAmount(id, !refresh) : 0; }
}  // namespace

// repuExp is the upper limit of a level, and that limit still belongs to it. With limits 100 and
// 250 for levels 1 and 2, an amount of 100 gives level 1 and 101 gives level 2. An empty table
// gives 0.
int mgrGame::getCurrRepId() {
    std::vector<std::pair<int, const db_d::bbq_reputation_db*>> rows;
    for (auto& [id, row] : db::get_bbq_reputation_db_map()) rows.emplace_back(Tools::safeParseInt(id), &row);
    if (rows.empty()) return 0;
    // The table keys are text, so they are sorted as numbers here; as text "10" would come before
    // "2". The search below also relies on repuExp rising with the id.
    std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
    int rep = amount(ITEM_ID::REPUTATION);
    for (auto& [id, row] : rows)
        if (row->repuExp >= rep) return id;
    // Past the last limit the player stays on the highest level.
    return rows.back().first;
}

// Gives the total amount and the limit of the current level, both counted from zero. On the last
// level the first number can exceed the second.
std::array<int, 2> mgrGame::getRealRepProgressCurrMax() {
    auto* row = db::get_bbq_reputation_db(std::to_string(getCurrRepId()));
    return {amount(ITEM_ID::REPUTATION), row ? row->repuExp : 0};
}

std::array<int, 2> mgrGame::getShowRepProgressCurrMax() {
    auto pair = getRealRepProgressCurrMax();
    // Shifts both numbers so the bar starts empty at each level: with limits 100 and 250 and an
    // amount of 180, {180, 250} becomes {80, 150}. This needs consecutive level ids; with no row
    // below, the totals stay as they are.
    if (auto* below = db::get_bbq_reputation_db(std::to_string(getCurrRepId() - 1))) {
        pair[0] -= below->repuExp;
        pair[1] -= below->repuExp;
    }
    return pair;
}

void mgrGame::tryUpdateLastStaticsReputationLv() {
    int level = getCurrRepId();
    auto& r = currSaveInfo();
    // The saved level only rises here, so falling back and climbing again reports nothing twice. A
    // jump from 3 to 5 reports 5 alone.
    if (level <= r.lastStaticsReputationLv) return;
    r.lastStaticsReputationLv = level;
    saveRecord();
    if (auto* row = db::get_bbq_reputation_db(std::to_string(level)))
        GameStatistics::statisCommonEvent(row->pointId, "0", "0");
}

void mgrGame::onItemChange(const void* event) {
    // The cast has no type check, so this handler may be registered only for messages that carry
    // an ItemChangeEvent.
    auto& e = *static_cast<const ItemChangeEvent*>(event);
    if (e.changeCount <= 0 || e.itemId != ITEM_ID::REPUTATION) return;
    auto* row = db::get_bbq_reputation_db(std::to_string(getCurrRepId()));
    // The saved index is not raised here, so the message goes out again on later reputation gains
    // until unlockedSceneIndex catches up.
    if (row && row->unlockEatAreaIndex > currSaveInfo().unlockedSceneIndex)
        QZEventDispatcher::DispatchEvent("MSG_UNLOCK_NEW_SCENE_AREA");
}

int mgrGame::getCurrAbilityLevel(int id) {
    auto* v = currSaveInfo().abilityLevelDict.find(std::to_string(id));
    return v ? *v : 0;
}

bool mgrGame::tryUpgradeAbilityLevel(int id, bool bIgnoreCost) {
    int level = getCurrAbilityLevel(id);
    // The row of the current level holds the price of leaving it, while the new value comes from
    // the row one level higher. A missing row ends the call without a tip.
    auto* row = db::get_main_role_ablity_level_db(std::to_string(id), std::to_string(level));
    if (!row) return false;
    if (row->bLast) {
        platform::logWarning("{}已经是最高级了...{}", id, level);
        mgrAlert::alertText("已经是最高等级~");
        return false;
    }
    if (!bIgnoreCost) {
        if (amount(ITEM_ID::COIN) < row->upgradeCostAmount) {
            platform::logWarning("钱不够...");
            mgrAlert::alertText("钱不够~");
            return false;
        }
        items()->subItem(ITEM_ID::COIN, row->upgradeCostAmount, 3);
    }
    currSaveInfo().abilityLevelDict.set(std::to_string(id), level + 1);
    auto* next = db::get_main_role_ablity_level_db(std::to_string(id), std::to_string(level + 1));
    if (next) {
        // Ability 2 is the carry count and ability 1 the move speed. The table value replaces the
        // saved one, so amounts added earlier through addMaxPlayerCarryCount or addPlayerMoveSpeed
        // are lost at the next upgrade.
        if (id == 2) setMaxPlayerCarryCount(static_cast<int>(next->value));
        if (id == 1) setPlayerMoveSpeed(next->value);
        GameStatistics::statisCommonEvent(next->pointId, "0", "0");
    }
    QZEventDispatcher::DispatchEvent("MSG_ABILITY_LEVEL_UPGRADE_SUC");
    saveRecord();
    auto& show = db::rcf_db().b_auto_show_got_something_ui;
    // The throttle is asked first, so its first call starts the waiting time even when the switch
    // in show[1] is off.
    if (canAutoShowGotSomethingUiTime(1) && show.size() > 1 && show[1] == 1) {
        markAutoShowGotSomethingUiTime(1);
        Director::openPanelByWait<PanelCommonTipDialog>(std::any(PanelCommonTipDialogContext{1}));
    }
    return true;
}

float mgrGame::getAblitySpeed() { return currSaveInfo().playerMoveSpeed; }
float mgrGame::getAblityStackCount() { return static_cast<float>(currSaveInfo().maxPlayerCarryCount); }

// Reads the first level of the carry ability from the table, whatever level the player has
// reached.
int mgrGame::getAblityStackCountLevel1() {
    auto* row = db::get_main_role_ablity_level_db("2", "1");
    return row ? static_cast<int>(row->value) : 0;
}

void mgrGame::setPlayerMoveSpeed(float count) {
    currSaveInfo().playerMoveSpeed = count;
    saveRecord();
}
void mgrGame::addPlayerMoveSpeed(float count) { setPlayerMoveSpeed(currSaveInfo().playerMoveSpeed + count); }

// Unlike the speed, a new carry count is also announced by event, after it has been saved.
void mgrGame::setMaxPlayerCarryCount(int count) {
    currSaveInfo().maxPlayerCarryCount = count;
    saveRecord();
    QZEventDispatcher::DispatchEvent("MSG_MAX_PLAYER_CARRY_COUNT_CHANGE", count);
}
void mgrGame::addMaxPlayerCarryCount(int delta) { setMaxPlayerCarryCount(currSaveInfo().maxPlayerCarryCount + delta); }

float mgrGame::getPlayerMoveSpeed() {
    float speed = currSaveInfo().playerMoveSpeed;
    int drive = getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE);
    // The ride's bonus is added to the result only; the saved speed stays free of it, so leaving
    // the ride needs no correction.
    if (drive > 0)
        if (auto* row = db::get_drive_template_db(std::to_string(drive))) speed += static_cast<float>(row->speedCount);
    if (amount(ITEM_ID::AD_ADD_SPEED) <= 0) speed += AD_SPEED_UP_COUNT;
    return speed;
}

int mgrGame::getMaxPlayerCarryCount(bool bIgnoreLimitness) {
    if (bIgnoreLimitness || amount(ITEM_ID::AD_LIMITLESS) > 0) return currSaveInfo().maxPlayerCarryCount;
    return AD_NO_LIMIT_CARRY_COUNT;
}

void mgrGame::unlockDog(int dogId) {
    auto* row = db::get_dog_db(std::to_string(dogId));
    if (!items()) return;
    items()->addItem(std::to_string(dogId), 1, -1, 0);
    QZEventDispatcher::DispatchEvent("MSG_UNLOCKED_DOG", dogId);
    if (!row) return;
    // The numbers cross over: addType 2 raises ability 1, the speed, and addType 1 raises ability
    // 2, the carry count. The upgrade is free, and at the top level it changes nothing but still
    // shows the tip.
    if (row->addType == 2) tryUpgradeAbilityLevel(1, true);
    if (row->addType == 1) tryUpgradeAbilityLevel(2, true);
    items()->addItem(row->followId, 1, -1, 0);
    QZEventDispatcher::DispatchEventImm("MSG_DOG_FOLLOW", dogId);
    if (items()->getItemAmount(row->limitTimeItemId) > 0) items()->subItem(row->limitTimeItemId, 1, -1);
}

void mgrGame::buildDecoTable() {
    // The table keeps pointers to the database rows, so it must be built again if those rows are
    // ever reloaded.
    auto& table = gameState().decoType2LevelDatasDict;
    table.clear();
    for (auto& [id, row] : db::get_deco_template_db_map()) table[std::to_string(row.decoType)].push_back(&row);
    for (auto& [type, rows] : table)
        std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->level < b->level; });
}

int mgrGame::getDecoIdByType(const std::string& decoType) {
    auto* levelRef = currSaveInfo().decoTypeToLevelDict.find(decoType);
    // A type with no saved level counts as level 1, so its first decoration is in place before any
    // upgrade. The result 0 means that no row matches.
    int level = levelRef ? *levelRef : 1;
    if (auto* rows = gameState().decoType2LevelDatasDict.find(decoType))
        for (auto* row : *rows)
            if (row->level == level) return Tools::safeParseInt(row->id);
    return 0;
}

platform::OrderedMap<std::string, std::string> mgrGame::getDecoTypeIdDict() {
    platform::OrderedMap<std::string, std::string> out;
    for (int type = 1; type <= 4; ++type) {
        int id = getDecoIdByType(std::to_string(type));
        // Types without a matching row are left out here, whereas getDecoTypeLevelDict lists all
        // four.
        if (id != 0) out.set(std::to_string(type), std::to_string(id));
    }
    return out;
}

platform::OrderedMap<std::string, std::string> mgrGame::getDecoTypeLevelDict() {
    platform::OrderedMap<std::string, std::string> out;
    for (int type = 1; type <= 4; ++type) {
        auto* v = currSaveInfo().decoTypeToLevelDict.find(std::to_string(type));
        out.set(std::to_string(type), std::to_string(v ? *v : 1));
    }
    return out;
}

bool mgrGame::tryUpgradeDeco(const std::string& decoType, bool bIgnoreCost) {
    // The next level is found by adding 1 to the current id, so the ids of one type must follow
    // each other in level order. The type check stops the step from the last level into the first
    // row of another type.
    auto* row = db::get_deco_template_db(std::to_string(getDecoIdByType(decoType) + 1));
    if (!row || std::to_string(row->decoType) != decoType) {
        mgrAlert::alertText("已经达最高级");
        return false;
    }
    if (!bIgnoreCost) {
        // Here the price stands in the row of the level being bought, not in that of the current
        // level as for abilities.
        if (amount(ITEM_ID::COIN, false) < row->upgradeCost) {
            mgrAlert::alertText("钱不够~");
            return false;
        }
        items()->subItem(ITEM_ID::COIN, row->upgradeCost, 9);
    }
    currSaveInfo().decoTypeToLevelDict.set(decoType, row->level);
    GameStatistics::statisCommonEvent(std::to_string(row->pointEventId), "0", "0");
    saveRecord();
    QZEventDispatcher::DispatchEvent("MSG_DECO_LEVEL_CHANGED", decoType);
    return true;
}

int mgrGame::getDecoTotalIncomeAddation() {
    int sum = 0;
    // Level 1 decorations count too, even if the player never upgraded them.
    for (auto& [type, id] : getDecoTypeIdDict())
        if (auto* row = db::get_deco_template_db(id)) sum += row->incomeAddition;
    return sum;
}

int mgrGame::applyIncomeAddition(int coins) { return creditedCoinValue(coins, getDecoTotalIncomeAddation()); }

bool mgrGame::isReceivedCustomerEatMoneyOnce() { return currSaveInfo().bReceivedCustomerEatMoneyOnce; }

void mgrGame::markReceivedCustomerEatMoneyOnce() {
    // Until the guided start is complete the flag stays false, and nothing is saved.
    if (!isAllStageGuideCompleted()) return;
    currSaveInfo().bReceivedCustomerEatMoneyOnce = true;
    saveRecord();
}

void mgrGame::tryPopFirstReceiveCustomerEatMoney() {
    if (isReceivedCustomerEatMoneyOnce()) return;
    // After the guided start the flag is set before the checks below, so the single chance is also
    // used up when the offer is switched off or a ride is already in use.
    markReceivedCustomerEatMoneyOnce();
    if (db::rcf_db().b_first_receive_pop_drive_tool != 1 || getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE) > 0)
        return;
    // Only rides whose time runs out (they have a refill row) are offered: a shop vehicle granted by the
    // video would have no end and would be owned for free.
    std::vector<std::string> ids;
    for (auto& [id, row] : db::get_drive_template_db_map())
        if (db::get_auto_increase_db(id)) ids.push_back(id);
    if (ids.empty()) return;
    std::string driveId = Tools::randomFromArr(ids);
    // This setting skips the offer and requests the video at once, with the ride id passed along.
    if (db::rcf_db().b_auto_show_ad_drive == 1) {
        mgrAdv::dispatchAdv("ad_get_drive", driveId, false, false, false);
        return;
    }
    offers::openRideOffer(Tools::safeParseInt(driveId));
}
