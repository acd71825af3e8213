#include "buildings/areas/drop_area.h"

#include <algorithm>

#include "buildings/base/base_building.h"
#include "stage/game/mgr_game.h"

using platform::GameObject;
using platform::Ref;

void baseDropAreaScript::start() { getBuilding(); }
int baseDropAreaScript::getHitHandleFrameCount() { return 5; }
void baseDropAreaScript::doHitedHandle() {}
void baseDropAreaScript::onDropObjectSuccessed() {}
Ref<GameObject> baseDropAreaScript::getValidDropHolder(const std::string&) { return {}; }
bool baseDropAreaScript::filterValidDropObject(GameObject&) { return false; }

bool baseDropAreaScript::isHitedPlayerScript(const baseRoleScript& role) const {
    return std::any_of(hitedPlayerScriptList.begin(), hitedPlayerScriptList.end(),
                       [&](const Ref<baseRoleScript>& r) { return r.tryGet() == &role; });
}

void baseDropAreaScript::onMainRoleDropAreaTriggerEnter() {}

void baseDropAreaScript::onTriggerEnter(platform::Collider& other) { onRoleEnter(other); }
void baseDropAreaScript::onTriggerExit(platform::Collider& other) { onRoleExit(other); }
void baseDropAreaScript::onCollisionEnter(platform::Collider& other) { onRoleEnter(other); }
void baseDropAreaScript::onCollisionExit(platform::Collider& other) { onRoleExit(other); }

Ref<baseBuildingScript> baseDropAreaScript::getBuilding() {
    if (!buildingScript) buildingScript = gameObject().getComponentInParent<baseBuildingScript>();
    return buildingScript;
}

bool baseDropAreaScript::skipsPlayer(const baseRoleScript&) { return false; }
void baseDropAreaScript::onRoleEnter(platform::Collider&) {}
void baseDropAreaScript::onRoleExit(platform::Collider&) {}

void baseDropAreaScript::startTimer() {
    stopTimer();
    TimerDataStruct data;
    data.dur = getHitHandleFrameCount() * 16;
    data.caller = object();
    Ref<baseDropAreaScript> self(this);
    data.timerCall = [self] {
        if (self) self->doHitedHandle();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(data));
}

void baseDropAreaScript::stopTimer() {
    if (!currTimerUid.empty()) mgrGame::stopTimerLoop(currTimerUid);
    currTimerUid.clear();
}
