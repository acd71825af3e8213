#include "buildings/areas/trash_can.h"

#include "platform/core/record_impl.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(trashCanScript, guideObject)

void trashCanScript::start() {
    if (guideObject && guideObject->childCount() > 0) guideObject->child(0)->setRotation(mgrGame::mainCameraLookRot());
}

int trashCanScript::getHitHandleFrameCount() { return 5; }
void trashCanScript::doHitedHandle() {}
void trashCanScript::onTriggerEnter(platform::Collider& other) { onRoleEnter(other); }
void trashCanScript::onTriggerExit(platform::Collider& other) { onRoleExit(other); }
void trashCanScript::onCollisionEnter(platform::Collider& other) { onRoleEnter(other); }
void trashCanScript::onCollisionExit(platform::Collider& other) { onRoleExit(other); }
void trashCanScript::onRoleEnter(platform::Collider&) {}
void trashCanScript::onRoleExit(platform::Collider&) {}
