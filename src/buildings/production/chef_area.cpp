#include "buildings/production/chef_area.h"

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "platform/core/record_impl.h"

COMPONENT_FIELDS(chefAreaScript)

void chefAreaScript::setChefScript(platform::Ref<baseChefPlayerScript> chef) {
    _chefScript = std::move(chef);
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_PLAYER_OFF_CHEFING);
}

bool chefAreaScript::isExistMakeRole() const { return isChefWorking(); }
bool chefAreaScript::isChefWorking() const { return false; }
void chefAreaScript::onTriggerEnter(platform::Collider& other) { onRoleEnter(other); }
void chefAreaScript::onTriggerExit(platform::Collider& other) { onRoleExit(other); }
void chefAreaScript::onCollisionEnter(platform::Collider& other) { onRoleEnter(other); }
void chefAreaScript::onCollisionExit(platform::Collider& other) { onRoleExit(other); }
void chefAreaScript::onRoleEnter(platform::Collider&) {}
void chefAreaScript::onRoleExit(platform::Collider&) {}
