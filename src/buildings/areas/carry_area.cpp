/*
 * Serves ready items to the roles touching the area, from a loop timer that runs while the contact
 * list has entries. Trigger and collision contacts share one path: an accepted entry lists the
 * role, the first one starts the timer, and the exit that empties the list stops it. A tick asks
 * getValidCarryObject for an item, lets the role take it and redraws the counter. The base hooks
 * report no stock and no item, so the base class alone hands out nothing.
 */
#include "buildings/areas/carry_area.h"

#include <algorithm>

#include "buildings/areas/carry_food_object.h"
#include "buildings/areas/role_contacts.h"
#include "buildings/base/base_building.h"
#include "characters/base_role_script.h"
#include "framework/fx/custom_number.h"
#include "stage/game/mgr_game.h"

using platform::GameObject;
using platform::Ref;

void baseCarryAreaScript::start() {
    getBuilding();
    updateShowCount(true);
}

int baseCarryAreaScript::getHitHandleFrameCount() { return 5; }

void baseCarryAreaScript::doHitedHandle() {
    if (!bHiting) return;
    // Walk a copy: a pick-up can make the role leave (or die) while the list is walked.
    auto roles = hitedPlayerScriptList;
    for (auto& ref : roles) {
        auto* role = ref.tryGet();
        if (!role || areas::playerHeldBack(*role)) continue;
        auto item = getValidCarryObject(*role);
        if (!item) return;  // nothing ready: nobody else is served this tick
        if (areas::isPlayer(*role)) {
            auto food = item->getComponent<carryFoodObjectScript>();
            if (!food || food->foodId <= 0) continue;
            // A limit of 0, also used when the food has no row, means no limit. With a limit of 3,
            // a player already carrying 3 of this food is passed over and the next role still gets
            // its turn; assistants skip this test.
            const int limit = food->foodData ? food->foodData->maxCarryCount : 0;
            if (limit != 0 && role->hasCarryedFoodCount(food->foodId) >= limit) continue;
        }
        role->tryDoHitCarryObject(item);
        updateShowCount(false);
    }
}

void baseCarryAreaScript::updateShowCount(bool bAdaptRot) {
    if (gameObject().childCount() == 0) return;
    if (!carryAreaCountNumberScript)
        carryAreaCountNumberScript = gameObject().child(0)->getComponent<CustomNumberScript>();
    if (!carryAreaCountNumberScript) return;
    auto& counter = carryAreaCountNumberScript->gameObject();
    // The turn towards the camera is done from start(); the refresh after each pick-up passes
    // false and leaves the rotation alone.
    if (bAdaptRot) counter.setRotation(mgrGame::mainCameraLookRot());
    auto building = getBuilding();
    const int capacity = building ? building->getStackCount() : 0;
    // With 3 items ready and room for 8 the text is "3_8"; without a building the second number is
    // 0.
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

void baseCarryAreaScript::onRoleEnter(platform::Collider& other) {
    auto role = areas::roleOf(other);
    if (!role) return;
    if (areas::isPlayer(*role)) {
        onMainRoleCarryAreaTriggerEnter();
    } else {
        auto building = getBuilding();
        const int carryFood = building && building->buildingData ? building->buildingData->carryFoodId : 0;
        // The errand is checked on entry and not again by the tick. A missing building row makes
        // carryFood 0, which no assistant matches because its own food must not be 0.
        if (!building || role->assistantAutoCarryBuildingScript != building ||
            role->assistantStep != ASSISTANT_STEP::TO_CARRY || role->assistantRelateFoodId == 0 ||
            role->assistantRelateFoodId != carryFood)
            return;
    }
    // Each accepted contact adds a listing and each exit removes one, so a player touching with
    // two colliders stays listed until both have left.
    hitedPlayerScriptList.push_back(role);
    if (!bHiting) {
        bHiting = true;
        startTimer();
    }
}

void baseCarryAreaScript::onRoleExit(platform::Collider& other) {
    if (hitedPlayerScriptList.empty()) return;
    if (areas::forgetRole(hitedPlayerScriptList, areas::roleOf(other))) {
        bHiting = false;
        stopTimer();
    }
}

void baseCarryAreaScript::startTimer() {
    // currTimerUid holds a single id, so a running timer must be stopped before its id is
    // overwritten, or nothing could stop it later.
    stopTimer();
    Ref<baseCarryAreaScript> self(this);
    currTimerUid = areas::startAreaTimer(*this, getHitHandleFrameCount(), [self] {
        if (self) self->doHitedHandle();
    });
}

void baseCarryAreaScript::stopTimer() { areas::stopAreaTimer(currTimerUid); }
