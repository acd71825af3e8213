/*
 * Binds the shared StaffRoster to the back assistants: kKind holds what sets them apart, and the
 * methods pass their calls on to one run-local roster. Its two member pointers lead the roster to
 * this record's hire counter and hire table, whose names differ between staff kinds. awake()
 * publishes the instance, and start() then sets the roster up with the component's object.
 */
#include "stage/staff/back_assistant_manager.h"

#include "framework/core/base_msg.h"
#include "platform/core/engine.h"
#include "platform/core/record_impl.h"

// A field added to SaveInfo has to be listed here too to become part of the record.
RECORD_FIELDS(mgrBackAssistant::SaveInfo, adAssisIndex, adAssisDict, ablityLevelDict)

const StaffKind<mgrBackAssistant::SaveInfo, AdAssistantInfo> mgrBackAssistant::kKind{
    .className = "mgrBackAssistant",
    .roleType = 6,
    .abilityTable = AbilityTable::back,
    .rolesInChefTable = false,
    .recruitReason = 16,
    .upgradeReason = 5,
    .upgradeMsg = BASE_MSG::MSG_BACK_ASSISTANT_ABLITY_UPGRADE_SUC,
    .addHireMsg = BASE_MSG::ADD_AD_BACK_ASSISTANT,
    .removeHireMsg = BASE_MSG::REMOVE_AD_BACK_ASSISTANT,
    .speedStepsDown = false,
    .hireIndex = &SaveInfo::adAssisIndex,
    .hires = &SaveInfo::adAssisDict,
};

namespace {
platform::RunLocal<platform::Ref<mgrBackAssistant>> instance;
// Held apart from the component, so the static methods work without going through Inst().
platform::RunLocal<StaffRoster<mgrBackAssistant>> state;
}  // namespace

void mgrBackAssistant::awake() { *instance = platform::Ref<mgrBackAssistant>(this); }
void mgrBackAssistant::start() { state->setUp(object()); }
void mgrBackAssistant::loadRecord() { state->loadRecord(); }
platform::Ref<mgrBackAssistant> mgrBackAssistant::Inst() { return *instance; }
StaffRoster<mgrBackAssistant>& mgrBackAssistant::roster() { return *state; }

bool mgrBackAssistant::tryAddAssistant(int roleId, bool bIgnoreCheck, bool bTest) {
    // Both flags are bool, so swapping them would still compile; keep the order.
    return state->tryAdd(roleId, bIgnoreCheck, bTest);
}
std::vector<int> mgrBackAssistant::getRecruited() { return state->getRecruited(); }
int mgrBackAssistant::getAblityLevelByType(int ablityType) { return state->getAblityLevelByType(ablityType); }
bool mgrBackAssistant::tryUpgradeAblity(int ablityType, bool bIgnoreCheck) {
    return state->tryUpgradeAblity(ablityType, bIgnoreCheck);
}
float mgrBackAssistant::getSpeed() { return state->getSpeed(); }
int mgrBackAssistant::getStackCount() { return state->getStackCount(); }
AdAssistantInfo mgrBackAssistant::addAdAssis(int roleId, int64_t exprieTime) {
    return state->addHire(roleId, exprieTime);
}
std::vector<AdAssistantInfo> mgrBackAssistant::getValidAdAssis() { return state->getValidHires(); }
void mgrBackAssistant::removeAdAssis(const std::string& uniId) { state->removeHire(uniId); }
// Despite the name, this asks the back assistants' roster, not the chefs'.
std::vector<int> mgrBackAssistant::getUnlockedChef() { return state->getUnlocked(); }
bool mgrBackAssistant::isPreBuildingUnlocked(int roleId) { return state->isPreBuildingUnlocked(roleId); }
void mgrBackAssistant::saveRecord() { state->saveRecord(); }
// Gives the live record; a change made through it reaches the save when the record is next saved.
mgrBackAssistant::SaveInfo& mgrBackAssistant::currSaveInfo() { return state->record; }
