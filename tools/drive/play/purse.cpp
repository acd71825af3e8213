#include "drive/play/purse.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "buildings/base/building_types.h"
#include "buildings/unlock/money_unlock_area.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"
#include "stage/staff/staff_records.h"

namespace drive::play {

namespace {

constexpr int kChefRole = 4;  // role_db.roleType of the chefs; the assistants' caps are their own
constexpr int kFrontRole = 3, kBackRole = 6;
constexpr int kStaffKinds[] = {kChefRole, kFrontRole, kBackRole};
constexpr int kAbilities[] = {1, 2};

int owned(const std::string& itemId) {
    auto items = mItem::Inst();
    return items ? items->getItemAmount(itemId, true) : 0;
}

/// Whether the desk building of this type (and, for the type shared by several, this prefab) is open.
bool deskOpen(int type, const char* prefabPart) {
    for (auto& [id, row] : db::get_building_db_map())
        if (row.buildingType == type && row.prefab.find(prefabPart) != std::string::npos)
            return mgrGame::isUnlockedBuildingId(Tools::safeParseInt(id, 0));
    return false;
}

int openStoves() {
    int stoves = 0;
    for (auto& [id, row] : db::get_building_db_map())
        if (row.buildingType == BUILDING_TYPE::ZAO_TAI && mgrGame::isUnlockedBuildingId(Tools::safeParseInt(id, 0)))
            ++stoves;
    return stoves;
}

int chainIndex(int building) {
    int index = 0;
    for (auto& [id, row] : db::get_building_db_map()) {
        if (Tools::safeParseInt(id, 0) == building) return index;
        ++index;
    }
    return index;
}

/// A stove or station makes nothing until a store gives its raw food, yet guests order its dish as soon as
/// it opens, and wait. So one whose raw food no open store gives is bought only with that store's price too.
int storeStillToBuy(const db_d::building_db& kitchen) {
    if (kitchen.dropFoodId1 == 0 || kitchen.buildingType == BUILDING_TYPE::MAT_STORE) return 0;
    for (auto& [id, row] : db::get_building_db_map()) {
        if (row.carryFoodId != kitchen.dropFoodId1 || row.buildingType != BUILDING_TYPE::MAT_STORE) continue;
        int store = Tools::safeParseInt(id, 0);
        if (mgrGame::isUnlockedBuildingId(store)) return 0;
        return std::max(0, row.costMoney - mgrGame::getUnlockBuildingCostedMoney(store));
    }
    return 0;
}

}  // namespace

void Purse::look(int coins) {
    if (last_ >= 0 && coins > last_) aside_ += static_cast<int>(std::lround((coins - last_) * (1 - kPadShare)));
    aside_ = std::clamp(aside_, 0, std::max(coins, 0));
    last_ = coins;
}

void Purse::spentAside(int coins) { aside_ = std::max(0, aside_ - coins); }

std::optional<Pad> Purse::nextPad() {
    std::optional<Pad> next;
    int nextIndex = 0;
    for (auto& area : platform::Engine::current().scene().findAll<moneyUnlockAreaScript>()) {
        if (!area->isShown() || area->isUnlocked() || !area->buildingData) continue;
        int index = chainIndex(area->buildingId);
        if (next && index >= nextIndex) continue;
        auto at = area->gameObject().position();
        next = Pad{area,
                   area->buildingId,
                   std::max(0, area->buildingData->costMoney - area->costedMoneyNum),
                   storeStillToBuy(*area->buildingData),
                   {at.x, at.z}};
        nextIndex = index;
    }
    return next;
}

std::optional<int> Purse::hireCost(int roleId) {
    auto key = std::to_string(roleId);
    auto* role = db::get_role_db(key);
    if (!role) return std::nullopt;
    int have = owned(key);
    auto* price = db::get_role_count_icon_db(key, std::to_string(have + 1));
    if (!price || !mgrGame::isUnlockedBuildingId(price->preUnlockBuildingId)) return std::nullopt;
    int cap = 0;
    if (role->roleType == kChefRole) {
        auto* chef = db::get_chef_db(key);
        if (!chef) return std::nullopt;
        cap = std::min(chef->maxRecruitCount, openStoves());
    } else {
        auto* assistant = db::get_assistant_db(key);
        if (!assistant) return std::nullopt;
        cap = assistant->maxRecruitCount;
    }
    if (have >= cap) return std::nullopt;
    return price->addCostAmount;
}

std::optional<int> Purse::upgradeCost(int abilityId) {
    auto* row = db::get_main_role_ablity_level_db(std::to_string(abilityId),
                                                  std::to_string(mgrGame::getCurrAbilityLevel(abilityId)));
    if (!row || row->bLast) return std::nullopt;
    return row->upgradeCostAmount;
}

std::optional<int> Purse::staffUpgradeCost(int roleType, int abilityId) {
    AbilityTable table = AbilityTable::chef;
    int level = 0;
    bool working = false;
    for (auto& [id, role] : db::get_role_db_map())
        if (role.roleType == roleType && owned(id) > 0) working = true;
    switch (roleType) {
        case kChefRole:
            level = mgrChef::getAblityLevelByType(abilityId);
            working = true;
            break;
        case kFrontRole:
            table = AbilityTable::front;
            level = mgrFrontAssistant::getAblityLevelByType(abilityId);
            break;
        case kBackRole:
            table = AbilityTable::back;
            level = mgrBackAssistant::getAblityLevelByType(abilityId);
            break;
        default:
            return std::nullopt;
    }
    auto row = staffAbilityRow(table, abilityId, level);
    if (!working || !row || row->bLast) return std::nullopt;
    return row->upgradeCostAmount;
}

std::optional<Purchase> Purse::next() {
    // A hire takes work off the player's hands for good, so it counts at a fifth of its price against
    // upgrades: the stoves, tables and the station wait for hands far more than for speed.
    constexpr double kHireWeight = 0.2;
    std::optional<Purchase> best;
    double bestWorth = 0;
    auto consider = [&](Purchase purchase, std::optional<int> cost, double weight) {
        if (!cost) return;
        purchase.cost = *cost;
        double worth = *cost * weight;
        if (!best || worth < bestWorth) best = purchase, bestWorth = worth;
    };
    if (deskOpen(0, "desk_recruit")) {
        // A chef can be hired only while a stove has none: that stove's dish comes from nobody, so the chef
        // goes first, paid from any coins.
        for (auto& [id, row] : db::get_chef_db_map())
            consider({Purchase::Recruit, Tools::safeParseInt(id, 0), 0, 0, true}, hireCost(Tools::safeParseInt(id, 0)),
                     0);
        for (auto& [id, row] : db::get_assistant_db_map())
            consider({Purchase::Recruit, Tools::safeParseInt(id, 0)}, hireCost(Tools::safeParseInt(id, 0)),
                     kHireWeight);
        for (int kind : kStaffKinds)
            for (int ability : kAbilities)
                consider({Purchase::Recruit, ability, kind}, staffUpgradeCost(kind, ability), 1);
    }
    if (deskOpen(18, "desk_upgrade"))
        for (int ability : kAbilities) consider({Purchase::Upgrade, ability}, upgradeCost(ability), 1);
    return best;
}

}  // namespace drive::play
