#pragma once
// The records the three staff managers share: the ability types, a member of staff hired for a limited
// time, and the plain views of the rows that differ only by table between the managers.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/record.h"

/// The two abilities every kind of staff (and the player) levels up; they key the ability tables too.
struct ABLITY_TYPE {
    static constexpr int speed = 1;
    static constexpr int stack = 2;
};

/// A chef hired for a limited time; the payload of ADD_AD_CHEF and REMOVE_AD_CHEF.
struct AdChefInfo {
    int32_t uniId = 0;
    int32_t roleId = 0;
    int64_t exprieTime = 0;  // whole seconds of the wall clock (Tools::nowSecond)
    int32_t chefCount = 0;   // never set by the manager
    RECORD(AdChefInfo)
};

/// An assistant hired for a limited time; the payload of the front and back assistants' hire messages.
struct AdAssistantInfo {
    int32_t uniId = 0;
    int32_t roleId = 0;
    int64_t exprieTime = 0;
    int32_t chefCount = 0;
    RECORD(AdAssistantInfo)
};

/// One row of an ability table (chef, front, back or the player's), whichever table it came from.
struct StaffAbilityRow {
    float value = 0;
    bool bLast = false;
    int32_t upgradeCostAmount = 0;
    int32_t adMoneyAmount = 0;
    std::string pointId;  // the statistics id of reaching this level
};

/// The four ability tables by the role type that reads them.
enum class AbilityTable { chef, front, back, mainRole };

/// The row of `table` for (ability type, level), or nothing.
std::optional<StaffAbilityRow> staffAbilityRow(AbilityTable table, int ablityType, int level);

/// The per-role row of a staff role (chef_db or assistant_db), whichever table holds it.
struct StaffRoleRow {
    int32_t maxRecruitCount = 0;
    int32_t preUnlockBuildingId = 0;
    std::string gotMsg;
};
