// The parts of a building that read its customers.

#include <algorithm>

#include "buildings/base/base_building.h"
#include "characters/customers/customer_script.h"

namespace {
// Null covers a dead reference as well as an object without a customerScript, so one test is
// enough for the loops below.
customerScript* customerOf(const platform::Ref<platform::GameObject>& object) {
    auto* o = object.tryGet();
    return o ? o->getComponent<customerScript>().tryGet() : nullptr;
}
}  // namespace

// Customers sharing a seat index are reported once, in list order: indexes 2, 1, 2 give {2, 1}.
std::vector<int> baseBuildingScript::getCustomerUsedHolderIndexList() {
    std::vector<int> used;
    for (auto& object : customerObjectList)
        if (auto* c = customerOf(object))
            if (std::find(used.begin(), used.end(), c->customerBuildingHolderIndex) == used.end())
                used.push_back(c->customerBuildingHolderIndex);
    return used;
}

void baseBuildingScript::cleanCustomerStayTimeCalculate() {
    for (auto& object : customerObjectList)
        if (auto* c = customerOf(object)) c->arrivedStayTime = 0;
}

// The empty group is refused first because all_of over nothing would be true. An entry that has
// lost its customerScript also makes the answer false.
bool baseBuildingScript::isAllCustomerServiceComplted() const {
    if (customerObjectList.empty()) return false;
    return std::all_of(customerObjectList.begin(), customerObjectList.end(), [](auto& object) {
        auto* c = customerOf(object);
        return c && c->customerActionStep == CUSTOMER_ACTION_STEP::SERVICE_COMPLETED;
    });
}

// Here an entry without a customerScript does not hold the group back, unlike in
// isAllCustomerServiceComplted; only a customer still in TO_TARGET does.
bool baseBuildingScript::isBuildingCustomerArrived() const {
    if (customerObjectList.empty()) return false;
    return std::none_of(customerObjectList.begin(), customerObjectList.end(), [](auto& object) {
        auto* c = customerOf(object);
        return c && c->customerActionStep == CUSTOMER_ACTION_STEP::TO_TARGET;
    });
}

// The first unmet need in list order wins; 0 means that nobody in the group wants anything more.
int baseBuildingScript::getOneCustomerFoodId() const {
    for (auto& object : customerObjectList)
        if (auto* c = customerOf(object))
            for (auto& [key, info] : c->customerFoodNeedDict)
                if (info.needCount > info.gotCount) return info.foodId;
    return 0;
}

// Sums what is missing at the moment of the first demand, so later deliveries do not lower it. Two
// customers needing 3 (1 already got) and 2 of the same food give 2 + 2 = 4. The reference points
// into the member, so it must not be kept past a clean of the group.
const FoodInfoMap& baseBuildingScript::getBuildingCustomerOriginNeedFoodInfoDict() {
    if (!customersNeedFoodInfoDict || customersNeedFoodInfoDict->empty()) {
        FoodInfoMap ordered;
        for (auto& object : customerObjectList) {
            auto* c = customerOf(object);
            if (!c) continue;
            for (auto& [key, info] : c->customerFoodNeedDict) {
                const int left = info.needCount - info.gotCount;
                if (left <= 0) continue;
                auto& sum = ordered[key];
                sum.foodId = info.foodId;
                sum.needCount += left;
            }
        }
        // An empty sum is not kept, so the next demand looks again (the group may not have ordered yet).
        if (!ordered.empty() || !customersNeedFoodInfoDict) customersNeedFoodInfoDict = std::move(ordered);
    }
    // The optional is filled by now: when it held nothing, even an empty sum was stored above.
    return *customersNeedFoodInfoDict;
}
