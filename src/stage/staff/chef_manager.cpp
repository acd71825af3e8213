/*
 * Binds the shared StaffRoster to the chefs, with kKind as the description and one run-local
 * roster as the state behind the static methods. Unlike the assistants, chefs have their roles in
 * the chef table and a speed that steps down, as it is a make time where less is faster. awake()
 * publishes the instance before start() sets up the roster.
 */
#include "stage/staff/chef_manager.h"

#include "framework/core/base_msg.h"
#include "platform/core/engine.h"
#include "platform/core/record_impl.h"

RECORD_FIELDS(mgrChef::SaveInfo, adChefIndex, adChefDict, ablityLevelDict)

const StaffKind<mgrChef::SaveInfo, AdChefInfo> mgrChef::kKind{
    .className = "mgrChef",
    .roleType = 4,
    .abilityTable = AbilityTable::chef,
    .rolesInChefTable = true,
    .recruitReason = 15,
    .upgradeReason = 4,
    .upgradeMsg = BASE_MSG::MSG_CHEF_ABLITY_UPGRADE_SUC,
    .addHireMsg = BASE_MSG::ADD_AD_CHEF,
    .removeHireMsg = BASE_MSG::REMOVE_AD_CHEF,
    .speedStepsDown = true,
    .hireIndex = &SaveInfo::adChefIndex,
    .hires = &SaveInfo::adChefDict,
};

namespace {
// Empty until awake() has run, so Inst() called earlier gives an empty reference.
platform::RunLocal<platform::Ref<mgrChef>> instance;
platform::RunLocal<StaffRoster<mgrChef>> state;
}  // namespace

void mgrChef::awake() { *instance = platform::Ref<mgrChef>(this); }
void mgrChef::start() { state->setUp(object()); }
void mgrChef::loadRecord() { state->loadRecord(); }
platform::Ref<mgrChef> mgrChef::Inst() { return *instance; }
// The live roster, not a copy: changes made through it are seen by the methods here.
StaffRoster<mgrChef>& mgrChef::roster() { return *state; }

bool mgrChef::tryAddChef(int roleId, bool bIgnoreCheck, bool bTest) {
    return state->tryAdd(roleId, bIgnoreCheck, bTest);
}
std::vector<int> mgrChef::getRecruited() { return state->getRecruited(); }
int mgrChef::getAblityLevelByType(int ablityType) { return state->getAblityLevelByType(ablityType); }
bool mgrChef::tryUpgradeAblity(int ablityType, bool bIgnoreCheck) {
    return state->tryUpgradeAblity(ablityType, bIgnoreCheck);
}
float mgrChef::getSpeed() { return state->getSpeed(); }
int mgrChef::getStackCount() { return state->getStackCount(); }
// Returns the new hire's record, whose id removeAdChef takes to end that hire.
AdChefInfo mgrChef::addAdChef(int roleId, int64_t exprieTime) { return state->addHire(roleId, exprieTime); }
std::vector<AdChefInfo> mgrChef::getValidAdChef() { return state->getValidHires(); }
void mgrChef::removeAdChef(const std::string& uniId) { state->removeHire(uniId); }
std::vector<int> mgrChef::getUnlockedChef() { return state->getUnlocked(); }
bool mgrChef::isPreBuildingUnlocked(int roleId) { return state->isPreBuildingUnlocked(roleId); }
void mgrChef::saveRecord() { state->saveRecord(); }
// Writing through this reference skips the roster's own checks and does not save by itself.
mgrChef::SaveInfo& mgrChef::currSaveInfo() { return state->record; }
