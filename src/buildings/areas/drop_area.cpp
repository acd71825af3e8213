/*
 * Takes carried items from the roles touching the area and books them on the building. Entry
 * decides who is listed: the player freely, an assistant by its step and food; the first listing
 * starts the loop timer and the exit that empties the list stops it. A tick finds a holder, lets
 * the role drop one item that passes the subclass filter, and books its food to the preset need or
 * to the customers' tally. With the base hooks there is no holder and no item fits, so a subclass
 * has to supply both.
 */
#include "buildings/areas/drop_area.h"

#include <algorithm>

#include "buildings/areas/role_contacts.h"
#include "buildings/base/base_building.h"
#include "characters/base_role_script.h"
#include "stage/game/mgr_game.h"

using platform::GameObject;
using platform::Ref;

void baseDropAreaScript::start() { getBuilding(); }
int baseDropAreaScript::getHitHandleFrameCount() { return 5; }

void baseDropAreaScript::doHitedHandle() {
    if (!bHiting || hitedPlayerScriptList.empty()) return;
    auto roles = hitedPlayerScriptList;
    Ref<baseDropAreaScript> self(this);
    for (auto& ref : roles) {
        auto* role = ref.tryGet();
        if (!role || skipsPlayer(*role)) continue;
        auto building = getBuilding();
        if (!areas::isPlayer(*role) && role->assistantAutoDropBuildingScript != building) return;
        auto holder = getValidDropHolder("");
        // Without a holder the whole tick ends, since the search does not depend on the role and
        // the next one would fare no better.
        if (!holder) return;
        // Read before the drop, and again for each role, so the item is booked to the need that
        // was open when it was handed over. With a preset of 4 and 3 received, this drop is booked
        // as the fourth; the next role in the same tick finds the preset full and its item goes to
        // the customers' tally.
        const bool presetOpen = building && !building->isBuildingAllNeedFoodCountFull();
        const int foodId = role->tryDoHitDropObject(
            holder, [self](const Ref<GameObject>& item) { return self && item && self->filterValidDropObject(*item); },
            nullptr, presetOpen);
        // Food 0 means that nothing was dropped, so there is nothing to book and the next role is
        // tried.
        if (foodId == 0) continue;
        if (!building || building->_buildingId == 0) return;
        building->cleanCustomerStayTimeCalculate();
        if (presetOpen)
            building->addBuildingGotFoodCount(foodId, 1);
        else
            building->addDropedCustomersFoodInfo(foodId, 1);
        onDropObjectSuccessed();
    }
}

void baseDropAreaScript::onDropObjectSuccessed() {}
Ref<GameObject> baseDropAreaScript::getValidDropHolder(const std::string&) { return {}; }
bool baseDropAreaScript::filterValidDropObject(GameObject&) { return false; }

bool baseDropAreaScript::isHitedPlayerScript(const baseRoleScript& role) const {
    // Compares addresses; a listing whose role has died yields null and matches nobody.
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

bool baseDropAreaScript::skipsPlayer(const baseRoleScript& role) { return areas::playerHeldBack(role); }

void baseDropAreaScript::onRoleEnter(platform::Collider& other) {
    auto role = areas::roleOf(other);
    // A listed role is not added again, so a second contact does not give it two drops per tick.
    if (!role || isHitedPlayerScript(*role)) return;
    if (areas::isPlayer(*role)) {
        onMainRoleDropAreaTriggerEnter();
    } else {
        auto building = getBuilding();
        const int step = role->assistantStep;
        // Here an assistant needs some drop target; whether that target is this building is tested
        // by the tick.
        if (!role->assistantAutoDropBuildingScript || !building || building->_buildingId == 0) return;
        if (step != ASSISTANT_STEP::TO_DROP && step != ASSISTANT_STEP::TO_TRASH) return;
        if (step == ASSISTANT_STEP::TO_DROP) {
            // Without its row the building takes no food of anybody's errand.
            if (!building->buildingData) return;
            const auto& row = *building->buildingData;
            const bool takesAnyOrder =
                row.buildingType == BUILDING_TYPE::EAT || row.buildingType == BUILDING_TYPE::TAKE_AWAY;
            const int food = role->assistantRelateFoodId;
            // With drop foods 7 and 0, an errand for 7 is let in and one for 9 is not. The test
            // for 0 comes first because an errand without a food would otherwise match the unused
            // second slot.
            if (!takesAnyOrder && (food == 0 || (food != row.dropFoodId1 && food != row.dropFoodId2))) return;
        }
    }
    hitedPlayerScriptList.push_back(role);
    if (!bHiting) {
        bHiting = true;
        startTimer();
    }
}

void baseDropAreaScript::onRoleExit(platform::Collider& other) {
    if (hitedPlayerScriptList.empty()) return;
    if (areas::forgetRole(hitedPlayerScriptList, areas::roleOf(other))) {
        bHiting = false;
        stopTimer();
    }
}

void baseDropAreaScript::startTimer() {
    // Stopping first keeps at most one timer per area, as only one id is remembered.
    stopTimer();
    Ref<baseDropAreaScript> self(this);
    currTimerUid = areas::startAreaTimer(*this, getHitHandleFrameCount(), [self] {
        if (self) self->doHitedHandle();
    });
}

void baseDropAreaScript::stopTimer() { areas::stopAreaTimer(currTimerUid); }
