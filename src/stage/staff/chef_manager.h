#pragma once
// mgrChef: the chef manager. It recruits chefs for coins, keeps the speed (a stove's make time in ms) and
// stack levels that every chef and stove share, and keeps the chefs hired for a limited time, sending
// REMOVE_AD_CHEF once a hire's end has passed. Its state is class-level and belongs to the running engine;
// the component only runs the first-frame set-up and owns the 1 s expiry check.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/event_listener.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "platform/scene/game_object.h"
#include "stage/staff/staff_records.h"
#include "stage/staff/staff_roster.h"

class mgrChef : public platform::Component, public IEventListener {
public:
    /// The record under the save key "mgrChef".
    struct SaveInfo {
        int32_t adChefIndex = 0;  // the last hire id handed out; ids are never reused
        platform::OrderedMap<std::string, AdChefInfo> adChefDict;
        platform::OrderedMap<std::string, int32_t> ablityLevelDict;
        RECORD(SaveInfo)
    };
    using Hire = AdChefInfo;
    static const StaffKind<SaveInfo, Hire> kKind;

    void awake() override;
    void start() override;
    bool isListenerValid() override { return true; }
    void loadRecord();
    static platform::Ref<mgrChef> Inst();

    /// Recruits one chef of the role; bTest only answers, silently; bIgnoreCheck charges nothing.
    static bool tryAddChef(int roleId, bool bIgnoreCheck, bool bTest);
    /// The chef role ids with at least one recruited, in role table order.
    static std::vector<int> getRecruited();
    static int getAblityLevelByType(int ablityType);
    static bool tryUpgradeAblity(int ablityType, bool bIgnoreCheck);
    /// The make time in ms of the speed level, or of the nearest level below that has a row.
    static float getSpeed();
    static int getStackCount();
    static AdChefInfo addAdChef(int roleId, int64_t exprieTime);
    /// The hires whose end lies ahead of now.
    static std::vector<AdChefInfo> getValidAdChef();
    static void removeAdChef(const std::string& uniId);
    static std::vector<int> getUnlockedChef();
    static bool isPreBuildingUnlocked(int roleId);
    static void saveRecord();
    static SaveInfo& currSaveInfo();

    static StaffRoster<mgrChef>& roster();
};
