// The parts of a building that read its customers.

#include "buildings/base/base_building.h"

std::vector<int> baseBuildingScript::getCustomerUsedHolderIndexList() { return {}; }
void baseBuildingScript::cleanCustomerStayTimeCalculate() {}
bool baseBuildingScript::isAllCustomerServiceComplted() const { return false; }
bool baseBuildingScript::isBuildingCustomerArrived() const { return false; }
int baseBuildingScript::getOneCustomerFoodId() const { return 0; }

const FoodInfoMap& baseBuildingScript::getBuildingCustomerOriginNeedFoodInfoDict() {
    if (!customersNeedFoodInfoDict) customersNeedFoodInfoDict.emplace();
    return *customersNeedFoodInfoDict;
}
