#pragma once
// takeawayScript: the takeaway window. One courier at a time stands at its seat "customerHolder1", the
// others wait in the stage's line behind it. The foods of the courier's order are dropped onto "holder1"
// and handed over bottom first, one every 800 ms. A complete order pays no coins: its share of the price
// goes to the takeaway record's uncollected income, and the order is rated good or late.
//
// An optional preset stock, as on the eating table, lies on "holderBuildingNeed", apart from the foods
// handed to couriers, so that a preset item is never passed on.

#include <cstdint>
#include <string>

#include "buildings/areas/drop_area.h"
#include "buildings/base/base_building.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/prefab.h"

class takeawayScript : public baseBuildingScript {
public:
    COMPONENT(takeawayScript)

    static constexpr int64_t kTickMs = 800;
    static constexpr float kStepBack = 1.4f;
    static constexpr float kStepBackSeconds = 1;
    static constexpr float kTurnSeconds = 0.3f;

    void start() override;
    void onDestroy() override;
    void onBuildingIdInited() override;
    std::optional<std::vector<CustomerHolderInfo>> getCustomerStayValidHolderList() override;
    void onCustomerArrivedStay(customerScript& customer) override;

    /// The serve tick: one item to the courier at the seat, or the settling of a complete order.
    void customUpdate();
    /// The seat, from which the stage lines up the waiting couriers; none when the content lacks it.
    platform::Ref<platform::GameObject> getCustomerWaitHolder();
    glm::vec3 getFoodTargetPos(platform::GameObject& holder, platform::GameObject& item);
    bool repositionFoodHolderFunc(platform::GameObject& holder, platform::GameObject& item);

    // Authored fields.
    int32_t presetBuildingNeedFoodId = 0;
    int32_t presetBuildingNeedFoodCount = 0;

    // Run-time state.
    platform::OrderedMap<std::string, bool> customerEatHolderDict;
    int64_t customerArrivedTime = 0;  // seconds

private:
    void settle(customerScript& customer);
    std::string timerUid;
};

class takeawayDropAreaScript : public baseDropAreaScript {
public:
    COMPONENT(takeawayDropAreaScript)
    void doHitedHandle() override;
    void onDropObjectSuccessed() override;
    platform::Ref<platform::GameObject> getValidDropHolder(const std::string& foodId) override;
    bool filterValidDropObject(platform::GameObject& item) override;
    void onMainRoleDropAreaTriggerEnter() override {}

private:
    platform::Ref<takeawayScript> counter();
};
