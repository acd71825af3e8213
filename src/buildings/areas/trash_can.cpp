/*
 * Lets the roles touching the can discard what they carry, one call per listing and tick. Entry
 * takes any role without looking at its errand; the first listing starts the loop timer and the
 * exit that empties the list stops it.
 */
#include "buildings/areas/trash_can.h"

#include "buildings/areas/role_contacts.h"
#include "characters/base_role_script.h"
#include "platform/core/record_impl.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(trashCanScript, guideObject)

void trashCanScript::start() {
    if (guideObject && guideObject->childCount() > 0) guideObject->child(0)->setRotation(mgrGame::mainCameraLookRot());
}

int trashCanScript::getHitHandleFrameCount() { return 5; }

void trashCanScript::doHitedHandle() {
    if (!bHiting) return;
    // Works on a copy, so the walk stays valid if a discard changes the contact list.
    auto roles = hitedPlayerScriptList;
    for (auto& ref : roles) {
        auto* role = ref.tryGet();
        if (!role || areas::playerHeldBack(*role)) continue;
        role->tryDiscardCarryObject(object());
    }
}

void trashCanScript::onTriggerEnter(platform::Collider& other) { onRoleEnter(other); }
void trashCanScript::onTriggerExit(platform::Collider& other) { onRoleExit(other); }
void trashCanScript::onCollisionEnter(platform::Collider& other) { onRoleEnter(other); }
void trashCanScript::onCollisionExit(platform::Collider& other) { onRoleExit(other); }

void trashCanScript::onRoleEnter(platform::Collider& other) {
    auto role = areas::roleOf(other);
    if (!role) return;
    // Listings are counted per contact: a role entering with two colliders is listed twice and
    // needs two exits to be gone.
    hitedPlayerScriptList.push_back(role);
    if (!bHiting) {
        bHiting = true;
        areas::stopAreaTimer(currTimerUid);
        // The callback holds a reference it can test, so a tick arriving after the can is gone
        // does nothing.
        platform::Ref<trashCanScript> self(this);
        currTimerUid = areas::startAreaTimer(*this, getHitHandleFrameCount(), [self] {
            if (self) self->doHitedHandle();
        });
    }
}

void trashCanScript::onRoleExit(platform::Collider& other) {
    if (hitedPlayerScriptList.empty()) return;
    if (areas::forgetRole(hitedPlayerScriptList, areas::roleOf(other))) {
        bHiting = false;
        areas::stopAreaTimer(currTimerUid);
    }
}
