#pragma once
// StaffRoster: the one implementation of the three staff managers. A manager recruits its staff (counted
// as items of their role ids), keeps the two ability levels its staff share and charges for them, and keeps
// the staff hired for a limited time, removing each hire once its end has passed. The managers differ only
// by the StaffKind they hand in: their role type, tables, messages, reasons and record names.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/core/ref.h"
#include "stage/staff/staff_records.h"

namespace platform {
class GameObject;
}

/// What sets one manager apart; `SaveInfo` names its hire counter and hire map differently.
template <class SaveInfo, class Hire>
struct StaffKind {
    const char* className;  // the save key, and the prefix of its load error
    int roleType;
    AbilityTable abilityTable;
    bool rolesInChefTable;  // chef_db, else assistant_db
    int recruitReason;
    int upgradeReason;
    const char* upgradeMsg;
    const char* addHireMsg;
    const char* removeHireMsg;
    bool speedStepsDown;  // a speed level without a row falls back to the nearest level below
    int32_t SaveInfo::*hireIndex;
    platform::OrderedMap<std::string, Hire> SaveInfo::*hires;
};

template <class Manager>
class StaffRoster {
public:
    using SaveInfo = typename Manager::SaveInfo;
    using Hire = typename Manager::Hire;

    /// The first-frame set-up: a fresh record, the saved one read over it, the 1 s expiry check started.
    void setUp(platform::Ref<platform::GameObject> owner);
    void loadRecord();
    void saveRecord();
    void checkExpiry();

    bool tryAdd(int roleId, bool bIgnoreCheck, bool bTest);
    std::vector<int> getRecruited() const;
    int getAblityLevelByType(int ablityType) const;
    bool tryUpgradeAblity(int ablityType, bool bIgnoreCheck);
    float getSpeed();
    int getStackCount() const;

    Hire addHire(int roleId, int64_t exprieTime);
    std::vector<Hire> getValidHires() const;
    void removeHire(const std::string& uniId);

    std::vector<int> getUnlocked() const;
    bool isPreBuildingUnlocked(int roleId) const;

    SaveInfo record;

private:
    static const StaffKind<SaveInfo, Hire>& kind() { return Manager::kKind; }
    int32_t& hireIndex() { return record.*kind().hireIndex; }
    platform::OrderedMap<std::string, Hire>& hires() { return record.*kind().hires; }
    const platform::OrderedMap<std::string, Hire>& hires() const { return record.*kind().hires; }
};
