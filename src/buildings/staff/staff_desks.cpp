/*
 * Opens screens when the player lingers at a desk or walks into the dog house. DeskTriggerScript
 * holds the timing: entering stamps the time if accepts agrees, update waits out the gap and asks
 * ready, then act runs and bHandled blocks a repeat until the player leaves. The recruit and
 * upgrade desks ignore an entry while their panel is found and need their pad unlocked; the stove
 * desk keeps the defaults.
 */
#include "buildings/staff/staff_desks.h"

#include "buildings/unlock/money_unlock_area.h"
#include "characters/player_script.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/ui/director.h"
#include "platform/core/record_impl.h"
#include "platform/physics/collider.h"
#include "screens/panels/dog_house_screen.h"
#include "screens/panels/recruit_screen.h"
#include "screens/panels/upgrade_screen.h"
#include "stage/game/mgr_game.h"
#include "stage/notices/mgr_alert.h"

COMPONENT_FIELDS(AssistantRecruitScript, serviceBuildingType)
COMPONENT_FIELDS(roleUpgradeScript, serviceBuildingType)
COMPONENT_FIELDS(zaotai01AssistantRecruitScript, serviceBuildingType)
COMPONENT_FIELDS(AssistantRecruitTriggerAreaScript)
COMPONENT_FIELDS(roleUpgradeTriggerAreaScript)
COMPONENT_FIELDS(zaotai01AssistantRecruitTriggerAreaScript)
COMPONENT_FIELDS(DoghouseScript)

namespace {
glm::vec3 waitHolderOf(const platform::GameObject& desk) {
    auto holder = desk.find("waitHolder");
    return holder ? holder->position() : desk.position();
}

bool isPlayer(platform::Collider& other) {
    return static_cast<bool>(other.gameObject().getComponentInParent<playerScript>());
}

void pauseStage(const char* reason) {
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_PAUSE_STAGE, std::string(reason));
}
}  // namespace

glm::vec3 AssistantRecruitScript::getIdleHolderPos() const { return waitHolderOf(gameObject()); }
glm::vec3 roleUpgradeScript::getIdleHolderPos() const { return waitHolderOf(gameObject()); }
glm::vec3 zaotai01AssistantRecruitScript::getIdleHolderPos() const { return waitHolderOf(gameObject()); }

void AssistantRecruitScript::addServiceBuildingTypeList(int type) {
    // The field keeps the latest type, the list all of them in order of the calls, repeats
    // included.
    serviceBuildingType = type;
    serviceBuildingTypeList.push_back(type);
}

// ---- Lingering ----

void DeskTriggerScript::onTriggerEnter(platform::Collider& other) {
    if (!isPlayer(other) || !accepts()) return;
    bHiting = true;
    lastHandleHitTime = Tools::runMillisecond();
}

// Does not ask accepts: leaving re-arms the desk even while its screen is still open.
void DeskTriggerScript::onTriggerExit(platform::Collider& other) {
    if (!isPlayer(other)) return;
    bHiting = false;
    lastHandleHitTime = Tools::runMillisecond();
    bHandled = false;
}

void DeskTriggerScript::update() {
    if (bHandled || !bHiting) return;
    int64_t now = Tools::runMillisecond();
    // Entered at 1000 ms with a gap of 300, the desk acts on the first frame at or after 1300; if
    // ready is false then, it keeps asking each frame without a new wait.
    if (now - lastHandleHitTime < HandleHitGap || !ready()) return;
    act();
    bHandled = true;
    lastHandleHitTime = now;
}

bool DeskTriggerScript::padUnlocked() const {
    auto parent = gameObject().parent();
    auto pad = parent ? parent->parent() : platform::Ref<platform::GameObject>();
    auto area = pad ? pad->getComponent<moneyUnlockAreaScript>() : platform::Ref<moneyUnlockAreaScript>();
    // A missing parent, pad or unlock area counts as locked, so a desk placed elsewhere in the
    // tree does not act.
    return area && mgrGame::isUnlockedBuildingId(area->buildingId);
}

bool AssistantRecruitTriggerAreaScript::accepts() const { return !Director::findPanel<PanelRecruit>(-1); }

void AssistantRecruitTriggerAreaScript::act() {
    pauseStage(PanelRecruit::kPauseReason);
    Director::openPanel<PanelRecruit>();
}

bool roleUpgradeTriggerAreaScript::accepts() const { return !Director::findPanel<PanelUpgrade>(-1); }

void roleUpgradeTriggerAreaScript::act() {
    pauseStage(PanelUpgrade::kPauseReason);
    Director::openPanel<PanelUpgrade>();
}

void zaotai01AssistantRecruitTriggerAreaScript::act() {
    auto parent = gameObject().parent();
    auto holder = parent ? parent->find("waitHolder") : platform::Ref<platform::GameObject>();
    // Worked out now and copied into the callback, so the answer does not depend on the desk still
    // being there.
    glm::vec3 at = holder ? holder->position() : gameObject().position();
    mgrAlert::alertDialog("招聘一个灶台帮手?",
                          [at] { QZEventDispatcher::DispatchEventImm(BASE_MSG::GOT_ZAO_TAI_01_ASSISTANT, at); }, {});
}

// ---- The dog house ----

void DoghouseScript::onTriggerEnter(platform::Collider& other) {
    if (!isPlayer(other)) return;
    pauseStage(PanelDogHouse::kPauseReason);
    Director::openPanel<PanelDogHouse>();
}
