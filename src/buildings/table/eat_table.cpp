#include "buildings/table/eat_table.h"

#include "platform/core/record_impl.h"

COMPONENT_FIELDS(table3Script, noPresetNeedFoodShowObject, yesPresetNeedFoodShowObject, presetBuildingNeedFoodId,
                 presetBuildingNeedFoodCount)
COMPONENT_FIELDS(table3DropAreaScript)

using platform::GameObject;
using platform::Ref;

void table3Script::start() { baseBuildingScript::start(); }
void table3Script::onDestroy() { baseBuildingScript::onDestroy(); }
void table3Script::onBuildingIdInited() {}
std::optional<std::vector<CustomerHolderInfo>> table3Script::getCustomerStayValidHolderList() {
    return std::vector<CustomerHolderInfo>{};
}
void table3Script::onCustomerArrivedStay(customerScript& customer) {
    baseBuildingScript::onCustomerArrivedStay(customer);
}
void table3Script::cleanDropHolderFood() {}
void table3Script::customUpdate() {}
glm::vec3 table3Script::getFoodTargetPos(GameObject&, GameObject&) { return glm::vec3(0); }
bool table3Script::repositionFoodHolderFunc(GameObject&, GameObject&) { return true; }
void table3Script::cleanDrunk() {
    drunkCustomerList.clear();
    bHandleDrunkness = false;
    hideDrunkEventTip();
}
void table3Script::cleanEviction() {
    beggerScriptList.clear();
    bHandleBegger = false;
}
void table3Script::customAutoLeaveNoMoney() {}
void table3Script::settle() {}
void table3Script::leaveWithoutPaying() {}
void table3Script::payAndRelease() {}
bool table3Script::checkStayLimit() { return false; }
bool table3Script::serveOneItem() { return false; }
void table3Script::checkEverythingEaten() {}

void table3DropAreaScript::doHitedHandle() {}
void table3DropAreaScript::onDropObjectSuccessed() {}
Ref<GameObject> table3DropAreaScript::getValidDropHolder(const std::string&) { return {}; }
bool table3DropAreaScript::filterValidDropObject(GameObject&) { return false; }
Ref<table3Script> table3DropAreaScript::table() { return gameObject().getComponentInParent<table3Script>(); }
