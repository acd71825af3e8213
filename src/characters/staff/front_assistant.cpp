/*
 * Gives the step machine the front hall's rules and picks the table, the food and the next table
 * for a leftover load. A history of served buildings makes the assistant take turns: delivering
 * marks a building, the candidate test skips marked ones, and the step machine clears the marks
 * when no candidate remains.
 */
#include "characters/staff/front_assistant.h"

#include "buildings/areas/drop_area.h"
#include "buildings/base/base_building.h"
#include "framework/core/base_msg.h"
#include "framework/core/tools.h"
#include "platform/core/record_impl.h"
#include "stage/game/mgr_game.h"
#include "stage/staff/front_assistant_manager.h"

COMPONENT_FIELDS(eatTable3AssistantPlayerScript, assistantId, stepEnteredMs)

namespace {
const AssistantKind kFrontHall{
    .roleType = ROLE_TYPE::FRONT_ASSISTANT,
    .speed = mgrFrontAssistant::getSpeed,
    .stackCount = mgrFrontAssistant::getStackCount,
    .upgradeMsg = BASE_MSG::MSG_FRONT_ASSISTANT_ABLITY_UPGRADE_SUC,
    .checksDropTarget = true,
    .reroutesLeftovers = true,
    .takeawayOnlyWhileServing = true,
};
}  // namespace

baseAssistantPlayerScript::baseAssistantPlayerScript() : StaffAssistantScript(kFrontHall) {}

std::vector<int> eatTable3AssistantPlayerScript::getServiceBuildingType() {
    return {BUILDING_TYPE::EAT, BUILDING_TYPE::TAKE_AWAY};
}

std::optional<TMP_needFoodBuildingInfo> eatTable3AssistantPlayerScript::getBuildingNeedFoodId(
    baseBuildingScript& building) {
    if (building.isBuildingAllNeedFoodCountFull() && building.customerObjectList.empty()) return std::nullopt;
    auto needs = openNeeds(building);
    if (!needs) return std::nullopt;
    auto area = firstDropArea(building);
    std::vector<TMP_needFoodBuildingInfo> picks;
    // An order for 5 with 2 delivered is listed with 3. That count does not limit the load, since
    // isLimitCarryFoodCount is false and startTrip then stores 0.
    for (auto& [id, need] : *needs)
        picks.push_back({need.foodId, need.needCount - need.gotCount, building.buildingData->buildingType, area});
    return Tools::randomFromArr(picks);
}

bool eatTable3AssistantPlayerScript::isValidServiceBuilding(baseBuildingScript& building) {
    return tempServicedBuildingHistoryDict.empty() ||
           !tempServicedBuildingHistoryDict.contains(building.getBuildingId());
}

void eatTable3AssistantPlayerScript::onDropComplete() {
    auto* building = assistantAutoDropBuildingScript.tryGet();
    if (!building) return;
    auto left = building->getCustomerLeftNeedFoodInfoDict();
    // A building whose customers still want something stays unmarked, so the assistant may come
    // straight back to it.
    if (!left || left->empty()) tempServicedBuildingHistoryDict.set(building->getBuildingId(), true);
}

bool eatTable3AssistantPlayerScript::checkOtherCustomerNeedDropingFood() {
    auto* current = assistantAutoDropBuildingScript.tryGet();
    if (!current || !current->buildingData) return false;
    // Takes the first match in stage order, not the nearest. Buildings with beggars, of another
    // type, locked, or already marked are passed over.
    for (auto& b : stageBuildings()) {
        auto* other = b.tryGet();
        if (!other || other == current || !other->buildingData || other->getBuildingId() == 0 ||
            other->getBuildingId() == current->getBuildingId())
            continue;
        if (!other->beggerScriptList.empty() || other->bHandleBegger) continue;
        if (other->buildingData->buildingType != current->buildingData->buildingType) continue;
        if (!mgrGame::isUnlockedBuildingId(other->getBuildingId()) || !isValidServiceBuilding(*other)) continue;
        if (other->buildingData->buildingType == BUILDING_TYPE::TAKE_AWAY &&
            other->buildingStatus != BUILDING_STATUS::SERVICING)
            continue;
        auto needs = openNeeds(*other);
        // The needs are keyed by food id as text, so the id in hand is converted before the
        // lookup.
        if (!needs || !needs->contains(std::to_string(assistantRelateFoodId))) continue;
        // Has to run while the old building is still the target, because it marks that one as
        // served. The step is left alone: a caller not already in TO_DROP must set it.
        onDropComplete();
        assistantNeedCarryFoodCount = static_cast<int>(carryedGameObjestList.size());
        auto area = firstDropArea(*other);
        if (auto* a = area.tryGet()) dropAreaPos = a->gameObject().position();
        assistantAutoDropBuildingScript = b;
        startMoveToTarget(dropAreaPos);
        return true;
    }
    return false;
}
