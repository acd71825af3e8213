#include "buildings/production/stove.h"

#include "buildings/areas/carry_food_object.h"
#include "buildings/production/chef_area.h"
#include "buildings/production/timed_bar.h"
#include "framework/core/timer.h"
#include "platform/core/record_impl.h"

COMPONENT_FIELDS(zaotai01Script, noPresetNeedFoodShowObject, yesPresetNeedFoodShowObject, chefMakeProgressScript,
                 standbyEffObject1, standbyEffObject2)
COMPONENT_FIELDS(zaotai01CarryAreaScript)
COMPONENT_FIELDS(zaotai01DropArea1Script)
COMPONENT_FIELDS(zaotai01DropArea2Script)

using platform::GameObject;
using platform::Ref;

void zaotai01Script::start() { baseBuildingScript::start(); }
void zaotai01Script::onBuildingIdInited() { adaptBuildingFoodIcon(); }
void zaotai01Script::onMsgUnlockNewBuiding(const EventData&) {}
int zaotai01Script::getMakeTime() { return baseBuildingScript::getMakeTime(); }
int zaotai01Script::getStackCount() { return baseBuildingScript::getStackCount(); }
void zaotai01Script::customUpdate() {}
void zaotai01Script::checkCanChaocai() {}
bool zaotai01Script::isCarryFoodFull() { return false; }
void zaotai01Script::onClickPlayerMakeSpeed() {}
void zaotai01Script::onMsgAdUnlockBuilding(const EventData&) {}
void zaotai01Script::startSyncMainRolePosTimer() {}
void zaotai01Script::stopSyncMainRolePosTimer() {}
void zaotai01Script::onSyncMainRolePosTimer() {}
void zaotai01Script::cookWhilePresent() {}
void zaotai01Script::startCooking() {}
void zaotai01Script::abandonProduct() {}
void zaotai01Script::finishProduct() {}
void zaotai01Script::showClickFire() {}

Ref<GameObject> zaotai01CarryAreaScript::getValidCarryObject(baseRoleScript&) { return {}; }
int zaotai01CarryAreaScript::getOwnedCarryObjectCount() { return 0; }
Ref<GameObject> zaotai01DropArea1Script::getValidDropHolder(const std::string&) { return {}; }
bool zaotai01DropArea1Script::filterValidDropObject(GameObject&) { return false; }
Ref<GameObject> zaotai01DropArea2Script::getValidDropHolder(const std::string&) { return {}; }
bool zaotai01DropArea2Script::filterValidDropObject(GameObject&) { return false; }
