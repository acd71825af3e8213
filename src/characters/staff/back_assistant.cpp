/*
 * Supplies the back kitchen's settings to the shared step machine and decides which machine a
 * kitchen hand feeds next. The step machine asks for the building types when it starts and for a
 * food whenever it looks for work. The choice depends on a food history that the step machine
 * fills as trips begin and clears when a search yields nothing.
 */
#include "characters/staff/back_assistant.h"

#include "buildings/areas/drop_area.h"
#include "buildings/base/base_building.h"
#include "framework/core/base_msg.h"
#include "platform/core/record_impl.h"
#include "stage/staff/back_assistant_manager.h"

COMPONENT_FIELDS(zaotai01AssistantPlayerScript, assistantId, stepEnteredMs)

namespace {
const AssistantKind kBackKitchen{
    .roleType = ROLE_TYPE::BACK_ASSISTANT,
    .speed = mgrBackAssistant::getSpeed,
    .stackCount = mgrBackAssistant::getStackCount,
    .upgradeMsg = BASE_MSG::MSG_BACK_ASSISTANT_ABLITY_UPGRADE_SUC,
    .checksDropTarget = false,
    .reroutesLeftovers = false,
    .takeawayOnlyWhileServing = false,
};
}  // namespace

baseBackAssistantPlayerScript::baseBackAssistantPlayerScript() : StaffAssistantScript(kBackKitchen) {}

std::vector<int> zaotai01AssistantPlayerScript::getServiceBuildingType() {
    return {BUILDING_TYPE::ZAO_TAI, BUILDING_TYPE::POPCORN_MACHINE};
}

std::optional<TMP_needFoodBuildingInfo> zaotai01AssistantPlayerScript::getBuildingNeedFoodId(
    baseBuildingScript& building) {
    if (!building.buildingData) return std::nullopt;
    auto areas = building.gameObject().getComponentsInChildren<baseDropAreaScript>();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!areas[i]->getValidDropHolder("")) continue;
        // Areas and holders pair up by order: area 0 belongs to dropHolder1, area 1 to
        // dropHolder2.
        auto holder = building.gameObject().find("dropHolder" + std::to_string(i + 1));
        if (!holder) return std::nullopt;
        if (i > 0) continue;  // only the first input is ever fetched
        int food = building.buildingData->dropFoodId1;
        if (static_cast<int>(holder->childCount()) >= getNeedCarryCount() || food == 0) return std::nullopt;
        // With 5 in the history, a stove wanting 5 is passed over for one wanting 6. When no
        // machine qualifies, tryGotoCarryFood clears the history and 5 is allowed again.
        if (tempNeedCarryedFoodIdHistoryDict.contains(food)) continue;
        return TMP_needFoodBuildingInfo{food, 0, building.buildingData->buildingType, areas[i]};
    }
    return std::nullopt;
}
