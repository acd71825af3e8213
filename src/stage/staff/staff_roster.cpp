// The staff managers' one set of rules, instantiated for the chef, front-hall and back-kitchen managers.

#include "stage/staff/staff_roster.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "channel/statistics/game_statistics.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "framework/ui/dialogs/panel_common_tip_dialog.h"
#include "framework/ui/director.h"
#include "platform/core/json_text.h"
#include "platform/core/log.h"
#include "platform/core/record_impl.h"
#include "screens/panels/offers/money_offers.h"
#include "screens/panels/offers/offer_contexts.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"
#include "stage/notices/mgr_alert.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"

namespace {
constexpr int64_t kExpiryCheckMs = 1000;
// The got-something tip's throttle types and controller pages.
constexpr int kTipAfterUpgrade = 1;
constexpr int kTipAfterRecruit = 3;

// Counts as zero when there is no item store, so a check made without one sees no coins and no
// staff instead of following a null pointer.
int amount(const std::string& itemId) {
    auto* items = mItem::Inst().tryGet();
    return items ? items->getItemAmount(itemId) : 0;
}

// The two tables have row types of their own, so the fields they share are copied into one struct.
// An empty result means the role is not in the table this manager reads, even if the other table
// has it.
std::optional<StaffRoleRow> roleRow(bool chefTable, int roleId) {
    auto key = std::to_string(roleId);
    if (chefTable) {
        if (auto* row = db::get_chef_db(key))
            return StaffRoleRow{row->maxRecruitCount, row->preUnlockBuildingId, row->gotMsg};
    } else if (auto* row = db::get_assistant_db(key)) {
        return StaffRoleRow{row->maxRecruitCount, row->preUnlockBuildingId, row->gotMsg};
    }
    return std::nullopt;
}

// The daily-money offer for the missing price.
void offerDailyMoney(int moneyAmount) {
    Director::openPanel<PanelDailyMoneyDialog>(std::any(PanelDailyMoneyDialogContext{moneyAmount}));
}

// The got-something tip after a recruit or an upgrade, when the remote switches ask for it. The throttle
// is asked first because its first call only stamps the time.
void maybeShowGotTip(int type) {
    if (!mgrGame::canAutoShowGotSomethingUiTime(type)) return;
    auto& show = db::rcf_db().b_auto_show_got_something_ui;
    // The switch list can be shorter than the type asked for, so its size is tested before the
    // index: type 3 needs at least four entries, the fourth of them equal to 1.
    if (static_cast<int>(show.size()) <= type || show[static_cast<std::size_t>(type)] != 1) return;
    // Marked only once both gates have passed, so a tip held back by the switch does not get this
    // far.
    mgrGame::markAutoShowGotSomethingUiTime(type);
    Director::openPanelByWait<PanelCommonTipDialog>(std::any(PanelCommonTipDialogContext{type}));
}
}  // namespace

template <class Manager>
void StaffRoster<Manager>::setUp(platform::Ref<platform::GameObject> owner) {
    // loadRecord reads the saved fields over whatever the record holds, so values from an earlier
    // set-up have to go first.
    record = SaveInfo{};
    loadRecord();
    TimerDataStruct timer;
    timer.dur = kExpiryCheckMs;
    // The callback captures nothing and asks Manager::roster() for the roster on each tick; the
    // owner object goes along as the timer's caller.
    timer.timerCall = [] { Manager::roster().checkExpiry(); };
    timer.caller = std::move(owner);
    mgrGame::addTimerLoopCall(std::move(timer));
}

template <class Manager>
void StaffRoster<Manager>::loadRecord() {
    // Turns true only after the whole record has been read, so a failure on the way still leads to
    // the starting levels below.
    bool levelsSaved = false;
    auto text = FileRecord::getData(kind().className).value_or("");
    if (!text.empty()) {
        try {
            auto parsed = platform::parseJson(text);
            if (!parsed.is_object()) throw std::runtime_error("the saved text is not a JSON object");
            platform::ReadContext ctx;
            platform::record::fromJson(record, parsed, ctx);
            levelsSaved = parsed.contains("ablityLevelDict");
        } catch (const std::exception& e) {
            platform::logError("{}.loadRecord error{}", kind().className, e.what());
            // Reading may have filled some fields before it threw, so the half-read record is
            // dropped. The stored text itself stays as it was until the next saveRecord.
            record = SaveInfo{};
        }
    }
    // A saved level map stays as it is; only a record without one starts both abilities at level 1.
    if (!levelsSaved && record.ablityLevelDict.empty()) {
        record.ablityLevelDict.set(std::to_string(ABLITY_TYPE::speed), 1);
        record.ablityLevelDict.set(std::to_string(ABLITY_TYPE::stack), 1);
    }
}

template <class Manager>
void StaffRoster<Manager>::saveRecord() {
    // The class name is the key for both saving and loading; if it changes, existing saves are no
    // longer found.
    FileRecord::setData(kind().className, platform::record::toText(record));
}

template <class Manager>
void StaffRoster<Manager>::checkExpiry() {
    if (hires().empty()) return;
    int64_t now = Tools::nowSecond();
    // The ids are collected first because removeHire erases from the map this loop walks, and
    // erasing during the walk would disturb it.
    std::vector<std::string> ended;
    // An end equal to the current second does not count as passed yet: a hire ending at 100 stays
    // at 100 and is removed by a check at 101 or later.
    for (auto& [id, hire] : hires())
        if (hire.exprieTime < now) ended.push_back(id);
    for (auto& id : ended) removeHire(id);
}

// Recruits one more member of a role. The checks run in a fixed order: staff row, building, cap,
// price row, coins. With bTest it is a dry run that answers the same question without alerts,
// offers, payment or a new member. bIgnoreCheck drops only the coin check and the payment; the
// building and the cap still apply.
template <class Manager>
bool StaffRoster<Manager>::tryAdd(int roleId, bool bIgnoreCheck, bool bTest) {
    auto roleKey = std::to_string(roleId);
    int owned = amount(roleKey);
    // The row is keyed by the count to be reached, not the present one: with 2 owned, the row for
    // 3 gives the price, the building and the statistics id.
    auto* countRow = db::get_role_count_icon_db(roleKey, std::to_string(owned + 1));
    auto role = roleRow(kind().rolesInChefTable, roleId);
    if (!role) {
        platform::logWarning("{}: role {} has no staff row", kind().className, roleId);
        return false;
    }
    // A missing row is not refused here, since it is to be expected for a role already at its cap;
    // the cap is tested first and gives the player its own message.
    int preBuilding = countRow ? countRow->preUnlockBuildingId : 0;
    if (!mgrGame::isUnlockedBuildingId(preBuilding)) {
        if (!bTest) {
            auto* building = db::get_building_db(std::to_string(preBuilding));
            mgrAlert::alertFmtText("前置建筑{0}未解锁", {building ? building->name : std::to_string(preBuilding)});
        }
        return false;
    }
    if (owned >= role->maxRecruitCount) {
        if (!bTest) mgrAlert::alertText("已达招募数量上限");
        return false;
    }
    // Below the cap every count has its row; a table without one recruits nothing rather than for free.
    if (!countRow) {
        platform::logWarning("{}: role {} has no price for count {}", kind().className, roleId, owned + 1);
        return false;
    }
    if (!bIgnoreCheck) {
        if (amount(ITEM_ID::COIN) < countRow->addCostAmount) {
            if (bTest) return false;
            // The offer is handed the full price, not the shortfall: with 300 coins and a price of
            // 500 it gets 500.
            offerDailyMoney(countRow->addCostAmount);
            mgrAlert::alertText("钱不够~");
            return false;
        }
        if (bTest) return true;
        mItem::Inst()->subItem(ITEM_ID::COIN, countRow->addCostAmount, kind().recruitReason);
    }
    // Only a dry run with bIgnoreCheck gets this far; the block above has already answered the
    // others.
    if (bTest) return true;
    // The item count is the staff count, so this one line is the recruitment: getRecruited and the
    // next price lookup both read it.
    mItem::Inst()->addItem(roleKey, 1, -1, 0);
    saveRecord();
    mgrGame::CommonParamObjectStruct param;
    param.paramInt1 = roleId;
    // Read again after addItem, so the message carries the new count: the first recruit of a role
    // sends 1.
    param.paramInt2 = amount(roleKey);
    QZEventDispatcher::DispatchEventImm(role->gotMsg, std::move(param));
    GameStatistics::statisCommonEvent(countRow->pointId, "0", "0");
    maybeShowGotTip(kTipAfterRecruit);
    return true;
}

template <class Manager>
std::vector<int> StaffRoster<Manager>::getRecruited() const {
    std::vector<int> out;
    // A role is listed once however many members it has; three items of one role id still give a
    // single entry.
    for (auto& [id, row] : db::get_role_db_map())
        if (row.roleType == kind().roleType && amount(id) > 0) out.push_back(Tools::safeParseInt(id));
    return out;
}

template <class Manager>
int StaffRoster<Manager>::getAblityLevelByType(int ablityType) const {
    auto* level = record.ablityLevelDict.find(std::to_string(ablityType));
    // An ability without an entry reads as level 0, one below the level a new record starts with.
    return level ? *level : 0;
}

// Raises one ability by a level. The row of the present level holds the price of leaving it, while
// the statistics id comes from the row of the level reached: going from 3 to 4 pays the price in
// row 3 and reports the id in row 4. bIgnoreCheck skips the coins but not the last-level test.
template <class Manager>
bool StaffRoster<Manager>::tryUpgradeAblity(int ablityType, bool bIgnoreCheck) {
    int level = getAblityLevelByType(ablityType);
    auto row = staffAbilityRow(kind().abilityTable, ablityType, level);
    if (!row) {
        platform::logWarning("{}: no row for ability {} at level {}", kind().className, ablityType, level);
        return false;
    }
    // Tested before the coins, so an ability at its last level neither costs anything nor brings
    // up the money offer.
    if (row->bLast) {
        mgrAlert::alertText("已经是最高等级~");
        return false;
    }
    if (!bIgnoreCheck) {
        if (amount(ITEM_ID::COIN) < row->upgradeCostAmount) {
            offerDailyMoney(row->upgradeCostAmount);
            mgrAlert::alertText("钱不够~");
            return false;
        }
        mItem::Inst()->subItem(ITEM_ID::COIN, row->upgradeCostAmount, kind().upgradeReason);
    }
    auto next = staffAbilityRow(kind().abilityTable, ablityType, level + 1);
    record.ablityLevelDict.set(std::to_string(ablityType), level + 1);
    saveRecord();
    // Only the statistic depends on the next row; the level has been raised and saved by now.
    if (next) GameStatistics::statisCommonEvent(next->pointId, "0", "0");
    // Sent after the level is stored, so a listener that calls getSpeed or getStackCount gets the
    // new value.
    QZEventDispatcher::DispatchEvent(kind().upgradeMsg, ablityType);
    maybeShowGotTip(kTipAfterUpgrade);
    return true;
}

// Not const, because the fallback may write the level. Without speedStepsDown only the exact level
// counts, and a missing row gives 0.
template <class Manager>
float StaffRoster<Manager>::getSpeed() {
    int level = getAblityLevelByType(ABLITY_TYPE::speed);
    if (!kind().speedStepsDown) {
        auto row = staffAbilityRow(kind().abilityTable, ABLITY_TYPE::speed, level);
        return row ? row->value : 0;
    }
    // Takes the nearest row at or below the stored level: with level 7 stored and rows up to 5, it
    // tries 7 and 6, then returns the value of row 5. The stored level stays 7.
    for (int l = level; l >= 1; --l)
        if (auto row = staffAbilityRow(kind().abilityTable, ABLITY_TYPE::speed, l)) return row->value;
    // Nothing at or below the stored level: level 1 in memory only, until the next save writes it.
    record.ablityLevelDict.set(std::to_string(ABLITY_TYPE::speed), 1);
    // For a stored level of 1 or more the loop has already tried level 1, so this can find a row
    // only when the stored level was 0 or less.
    auto first = staffAbilityRow(kind().abilityTable, ABLITY_TYPE::speed, 1);
    return first ? first->value : 0;
}

template <class Manager>
int StaffRoster<Manager>::getStackCount() const {
    auto row = staffAbilityRow(kind().abilityTable, ABLITY_TYPE::stack, getAblityLevelByType(ABLITY_TYPE::stack));
    // The cast cuts off the fraction, so a value of 3.9 gives a stack of 3.
    return row ? static_cast<int>(row->value) : 0;
}

// exprieTime is the moment the hire ends, in wall-clock seconds, not a length of time. The id
// counter belongs to the saved record and removeHire does not lower it, so the id of a removed
// hire is not handed out again: a counter at 4 gives id 5 even if hire 4 is gone.
template <class Manager>
typename StaffRoster<Manager>::Hire StaffRoster<Manager>::addHire(int roleId, int64_t exprieTime) {
    ++hireIndex();
    Hire hire;
    hire.uniId = hireIndex();
    hire.roleId = roleId;
    hire.exprieTime = exprieTime;
    hires().set(std::to_string(hire.uniId), hire);
    saveRecord();
    QZEventDispatcher::DispatchEvent(kind().addHireMsg, hire);
    return hire;
}

// Compares with the clock itself instead of relying on the timer, so a hire that has run out but
// still waits for checkExpiry is left out.
template <class Manager>
std::vector<typename StaffRoster<Manager>::Hire> StaffRoster<Manager>::getValidHires() const {
    std::vector<Hire> out;
    int64_t now = Tools::nowSecond();
    for (auto& [id, hire] : hires())
        if (hire.exprieTime > now) out.push_back(hire);
    return out;
}

template <class Manager>
void StaffRoster<Manager>::removeHire(const std::string& uniId) {
    auto* found = hires().find(uniId);
    // An unknown id saves and sends nothing, so removing the same hire twice gives one message.
    if (!found) return;
    // The pointer leads into the map and is no longer valid after the erase, yet the message still
    // needs the hire's data, hence the copy.
    Hire hire = *found;
    hires().erase(uniId);
    saveRecord();
    QZEventDispatcher::DispatchEvent(kind().removeHireMsg, hire);
}

// Lists the roles of this manager's type whose building is open, whether or not any member has
// been recruited.
template <class Manager>
std::vector<int> StaffRoster<Manager>::getUnlocked() const {
    std::vector<int> out;
    for (auto& [id, row] : db::get_role_db_map()) {
        int roleId = Tools::safeParseInt(id);
        if (row.roleType == kind().roleType && isPreBuildingUnlocked(roleId)) out.push_back(roleId);
    }
    return out;
}

template <class Manager>
bool StaffRoster<Manager>::isPreBuildingUnlocked(int roleId) const {
    auto role = roleRow(kind().rolesInChefTable, roleId);
    // Reads the building of the role's own row, while tryAdd reads the one in the row for the next
    // count, so a role listed as unlocked can still be refused there. A role without a staff row
    // counts as locked.
    return role && mgrGame::isUnlockedBuildingId(role->preUnlockBuildingId);
}

// The member templates are defined in this source file, so each manager needs its instantiation
// here; a further manager without one would fail to link.
template class StaffRoster<mgrChef>;
template class StaffRoster<mgrFrontAssistant>;
template class StaffRoster<mgrBackAssistant>;
