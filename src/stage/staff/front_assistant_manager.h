#pragma once
// mgrFrontAssistant: the front-hall assistant manager. Its assistants carry food to the eating tables and the takeaway
// counter. It recruits them for coins, keeps the walking speed and carry limit that all of them share, and keeps the
// assistants hired for a limited time, sending REMOVE_AD_FRONT_ASSISTANT once a hire's end has passed. It is the chef
// manager's design (StaffRoster) with its own kind.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/event_listener.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "platform/scene/game_object.h"
#include "stage/staff/staff_records.h"
#include "stage/staff/staff_roster.h"

class mgrFrontAssistant : public platform::Component, public IEventListener {
public:
    /// The record under the save key "mgrFrontAssistant".
    struct SaveInfo {
        int32_t adAssisIndex = 0;  // the last hire id handed out; ids are never reused
        platform::OrderedMap<std::string, AdAssistantInfo> adAssisDict;
        platform::OrderedMap<std::string, int32_t> ablityLevelDict;
        RECORD(SaveInfo)
    };
    using Hire = AdAssistantInfo;
    static const StaffKind<SaveInfo, Hire> kKind;

    void awake() override;
    void start() override;
    bool isListenerValid() override { return true; }
    void loadRecord();
    static platform::Ref<mgrFrontAssistant> Inst();

    /// Recruits one assistant of the role; bTest only answers, silently; bIgnoreCheck charges nothing.
    static bool tryAddAssistant(int roleId, bool bIgnoreCheck, bool bTest);
    static std::vector<int> getRecruited();
    static int getAblityLevelByType(int ablityType);
    static bool tryUpgradeAblity(int ablityType, bool bIgnoreCheck);
    /// The walking speed of the current speed level.
    static float getSpeed();
    /// The carry limit of the current stack level.
    static int getStackCount();
    static AdAssistantInfo addAdAssis(int roleId, int64_t exprieTime);
    static std::vector<AdAssistantInfo> getValidAdAssis();
    static void removeAdAssis(const std::string& uniId);
    static std::vector<int> getUnlockedChef();
    static bool isPreBuildingUnlocked(int roleId);
    static void saveRecord();
    static SaveInfo& currSaveInfo();

    static StaffRoster<mgrFrontAssistant>& roster();
};
