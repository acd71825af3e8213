/*
 * Binds the shared StaffRoster to the front assistants. kKind gives the roster their role type,
 * ability table, reasons and messages, so an upgrade or hire here is announced apart from those of
 * chefs and back assistants. The methods pass straight through to a run-local roster that is typed
 * on this class and so shares no levels or hires with the other managers.
 */
#include "stage/staff/front_assistant_manager.h"

#include "framework/core/base_msg.h"
#include "platform/core/engine.h"
#include "platform/core/record_impl.h"

// The names must match the members of SaveInfo, including the spelling of ablityLevelDict.
RECORD_FIELDS(mgrFrontAssistant::SaveInfo, adAssisIndex, adAssisDict, ablityLevelDict)

const StaffKind<mgrFrontAssistant::SaveInfo, AdAssistantInfo> mgrFrontAssistant::kKind{
    .className = "mgrFrontAssistant",
    .roleType = 3,
    .abilityTable = AbilityTable::front,
    .rolesInChefTable = false,
    .recruitReason = 17,
    .upgradeReason = 6,
    .upgradeMsg = BASE_MSG::MSG_FRONT_ASSISTANT_ABLITY_UPGRADE_SUC,
    .addHireMsg = BASE_MSG::ADD_AD_FRONT_ASSISTANT,
    .removeHireMsg = BASE_MSG::REMOVE_AD_FRONT_ASSISTANT,
    .speedStepsDown = false,
    .hireIndex = &SaveInfo::adAssisIndex,
    .hires = &SaveInfo::adAssisDict,
};

namespace {
// Set by awake() and read by Inst(); the roster below does not depend on it.
platform::RunLocal<platform::Ref<mgrFrontAssistant>> instance;
platform::RunLocal<StaffRoster<mgrFrontAssistant>> state;
}  // namespace

void mgrFrontAssistant::awake() { *instance = platform::Ref<mgrFrontAssistant>(this); }
// The roster gets the component's object here, so set-up waits until the component is started.
void mgrFrontAssistant::start() { state->setUp(object()); }
void mgrFrontAssistant::loadRecord() { state->loadRecord(); }
platform::Ref<mgrFrontAssistant> mgrFrontAssistant::Inst() { return *instance; }
StaffRoster<mgrFrontAssistant>& mgrFrontAssistant::roster() { return *state; }

bool mgrFrontAssistant::tryAddAssistant(int roleId, bool bIgnoreCheck, bool bTest) {
    return state->tryAdd(roleId, bIgnoreCheck, bTest);
}
std::vector<int> mgrFrontAssistant::getRecruited() { return state->getRecruited(); }
int mgrFrontAssistant::getAblityLevelByType(int ablityType) { return state->getAblityLevelByType(ablityType); }
bool mgrFrontAssistant::tryUpgradeAblity(int ablityType, bool bIgnoreCheck) {
    // Without bIgnoreCheck the roster applies its own conditions; the result tells whether the
    // upgrade went through.
    return state->tryUpgradeAblity(ablityType, bIgnoreCheck);
}
float mgrFrontAssistant::getSpeed() { return state->getSpeed(); }
int mgrFrontAssistant::getStackCount() { return state->getStackCount(); }
AdAssistantInfo mgrFrontAssistant::addAdAssis(int roleId, int64_t exprieTime) {
    return state->addHire(roleId, exprieTime);
}
// Returns a list by value, so editing an entry does not change the stored hire; currSaveInfo()
// reaches that.
std::vector<AdAssistantInfo> mgrFrontAssistant::getValidAdAssis() { return state->getValidHires(); }
void mgrFrontAssistant::removeAdAssis(const std::string& uniId) { state->removeHire(uniId); }
std::vector<int> mgrFrontAssistant::getUnlockedChef() { return state->getUnlocked(); }
bool mgrFrontAssistant::isPreBuildingUnlocked(int roleId) { return state->isPreBuildingUnlocked(roleId); }
void mgrFrontAssistant::saveRecord() { state->saveRecord(); }
mgrFrontAssistant::SaveInfo& mgrFrontAssistant::currSaveInfo() { return state->record; }
