#include "stage/markers/stage_markers.h"

#include "platform/core/record_impl.h"

COMPONENT_FIELDS(CustomerEntranceHolderScript)
COMPONENT_FIELDS(CustomerOutHolderScript)
COMPONENT_FIELDS(VipCustomerEntranceHolderScript)
COMPONENT_FIELDS(drunknessEventColliderScript)
COMPONENT_FIELDS(evictionEventColliderScript)
COMPONENT_FIELDS(tiredEventColliderScript)
COMPONENT_FIELDS(guideStepScript, stepId)
COMPONENT_FIELDS(AssistantRecruitScript, serviceBuildingType, serviceBuildingTypeList)
COMPONENT_FIELDS(roleUpgradeScript, serviceBuildingType)
COMPONENT_FIELDS(zaotai01AssistantRecruitScript, serviceBuildingType)

namespace {
glm::vec3 idleHolderPos(const platform::GameObject& desk) {
    auto holder = desk.find("waitHolder");
    return holder ? holder->position() : desk.position();
}
}  // namespace

glm::vec3 AssistantRecruitScript::getIdleHolderPos() const { return idleHolderPos(gameObject()); }
glm::vec3 roleUpgradeScript::getIdleHolderPos() const { return idleHolderPos(gameObject()); }
glm::vec3 zaotai01AssistantRecruitScript::getIdleHolderPos() const { return idleHolderPos(gameObject()); }

void AssistantRecruitScript::addServiceBuildingTypeList(int type) {
    serviceBuildingType = type;
    serviceBuildingTypeList.push_back(type);
}
