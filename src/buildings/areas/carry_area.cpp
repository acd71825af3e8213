#include "buildings/areas/carry_area.h"

#include "buildings/base/base_building.h"
#include "framework/fx/custom_number.h"
#include "stage/game/mgr_game.h"

using platform::GameObject;
using platform::Ref;

void baseCarryAreaScript::start() {
    getBuilding();
    updateShowCount(true);
}

int baseCarryAreaScript::getHitHandleFrameCount() { return 5; }
void baseCarryAreaScript::doHitedHandle() {}

void baseCarryAreaScript::updateShowCount(bool bAdaptRot) {
    if (gameObject().childCount() == 0) return;
    if (!carryAreaCountNumberScript)
        carryAreaCountNumberScript = gameObject().child(0)->getComponent<CustomNumberScript>();
    if (!carryAreaCountNumberScript) return;
    auto& counter = carryAreaCountNumberScript->gameObject();
    if (bAdaptRot) counter.setRotation(mgrGame::mainCameraLookRot());
    auto building = getBuilding();
    const int capacity = building ? building->getStackCount() : 0;
    carryAreaCountNumberScript->setNumberValue(std::to_string(getOwnedCarryObjectCount()) + "_" +
                                               std::to_string(capacity));
    counter.setActive(true);
}

int baseCarryAreaScript::getOwnedCarryObjectCount() { return 0; }
Ref<GameObject> baseCarryAreaScript::getValidCarryObject(baseRoleScript&) { return {}; }
void baseCarryAreaScript::onMainRoleCarryAreaTriggerEnter() {}

void baseCarryAreaScript::onTriggerEnter(platform::Collider& other) { onRoleEnter(other); }
void baseCarryAreaScript::onTriggerExit(platform::Collider& other) { onRoleExit(other); }
void baseCarryAreaScript::onCollisionEnter(platform::Collider& other) { onRoleEnter(other); }
void baseCarryAreaScript::onCollisionExit(platform::Collider& other) { onRoleExit(other); }

Ref<baseBuildingScript> baseCarryAreaScript::getBuilding() {
    if (!buildingScript) buildingScript = gameObject().getComponentInParent<baseBuildingScript>();
    return buildingScript;
}

void baseCarryAreaScript::onRoleEnter(platform::Collider&) {}
void baseCarryAreaScript::onRoleExit(platform::Collider&) {}

void baseCarryAreaScript::startTimer() {
    stopTimer();
    TimerDataStruct data;
    data.dur = getHitHandleFrameCount() * 16;
    data.caller = object();
    Ref<baseCarryAreaScript> self(this);
    data.timerCall = [self] {
        if (self) self->doHitedHandle();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(data));
}

void baseCarryAreaScript::stopTimer() {
    if (!currTimerUid.empty()) mgrGame::stopTimerLoop(currTimerUid);
    currTimerUid.clear();
}
