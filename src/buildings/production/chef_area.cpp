/*
 * Keeps track of who is at a cooking place and answers whether somebody can cook there. Two
 * sources feed the answer: the assigned chef, who counts while idle at the post, and a list of
 * roles in contact with the area. Contacts maintain the list, and a dispatched message reports a
 * new chef or a departing player.
 */
#include "buildings/production/chef_area.h"

#include <algorithm>

#include "buildings/areas/role_contacts.h"
#include "characters/base_role_script.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "platform/core/record_impl.h"

COMPONENT_FIELDS(chefAreaScript)

using platform::Ref;

void chefAreaScript::setChefScript(Ref<baseChefPlayerScript> chef) {
    _chefScript = std::move(chef);
    // Sent after the chef is stored, so a listener that asks this area during the dispatch sees
    // the new one.
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_PLAYER_OFF_CHEFING);
}

bool chefAreaScript::isChefWorking() const {
    auto chef = chefRole();
    return chef && chef->assistantStep == ASSISTANT_STEP::IDLE;
}

bool chefAreaScript::isExistMakeRole() const {
    if (isChefWorking()) return true;
    // A chef in the contact list does not count here; chefs count through isChefWorking() alone.
    return std::any_of(hitedPlayerScriptList.begin(), hitedPlayerScriptList.end(),
                       [](const Ref<baseRoleScript>& r) { return r && areas::isPlayer(*r); });
}

Ref<baseRoleScript> chefAreaScript::firstPlayer() const {
    if (hitedPlayerScriptList.empty()) return {};
    // Looks at the front entry and no further: if a chef entered before the player, the result is
    // empty.
    auto& first = hitedPlayerScriptList.front();
    return first && areas::isPlayer(*first) ? first : Ref<baseRoleScript>();
}

// Trigger and collision contacts share one pair of handlers, so the same role may be reported
// twice; onRoleEnter() lists it once.
void chefAreaScript::onTriggerEnter(platform::Collider& other) { onRoleEnter(other); }
void chefAreaScript::onTriggerExit(platform::Collider& other) { onRoleExit(other); }
void chefAreaScript::onCollisionEnter(platform::Collider& other) { onRoleEnter(other); }
void chefAreaScript::onCollisionExit(platform::Collider& other) { onRoleExit(other); }

void chefAreaScript::onRoleEnter(platform::Collider& other) {
    // While the assigned chef works, nobody new is listed.
    if (isChefWorking()) return;
    auto role = areas::roleOf(other);
    if (!role || (role->roleType != ROLE_TYPE::CHEF && role->roleType != ROLE_TYPE::MAIN_ROLE)) return;
    if (std::find(hitedPlayerScriptList.begin(), hitedPlayerScriptList.end(), role) != hitedPlayerScriptList.end())
        return;
    hitedPlayerScriptList.push_back(role);
}

void chefAreaScript::onRoleExit(platform::Collider& other) {
    auto role = areas::roleOf(other);
    // Must be determined before forgetRole() changes the list. It also implies that role is set,
    // which the dereference below relies on.
    const bool wasListed = role && std::find(hitedPlayerScriptList.begin(), hitedPlayerScriptList.end(), role) !=
                                       hitedPlayerScriptList.end();
    areas::forgetRole(hitedPlayerScriptList, role);
    if (wasListed && areas::isPlayer(*role)) QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_PLAYER_OFF_CHEFING);
}
