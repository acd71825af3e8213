#pragma once
// sauceScript: the cold-dish station. Every raw item laid on its "dropHolder1" becomes one dish on its
// "carryHolder" within 100 ms, until as many dishes wait there as the chefs' stack level allows. Nobody
// sits at it; the player and the waiters take the dishes from its pick-up area.

#include <string>

#include "buildings/areas/carry_area.h"
#include "buildings/areas/drop_area.h"
#include "buildings/base/base_building.h"
#include "platform/scene/prefab.h"

class sauceScript : public baseBuildingScript {
public:
    COMPONENT(sauceScript)

    static constexpr int64_t kTickMs = 100;

    void start() override;
    void onBuildingIdInited() override;
    bool isWillComeCustomerBuilding() override { return false; }
    int getStackCount() override;
    /// One conversion, when a raw item lies still and there is room for the dish.
    void convertOne();

    platform::Ref<platform::GameObject> dropHolder;
    platform::Ref<platform::GameObject> carryHolder;
    std::string currTimerUid;
};

class sauceScriptCarryAreaScript : public baseCarryAreaScript {
public:
    COMPONENT(sauceScriptCarryAreaScript)
    platform::Ref<platform::GameObject> getValidCarryObject(baseRoleScript& role) override;
    void onMainRoleCarryAreaTriggerEnter() override {}
};

/// The drop area of the sauce station and of the popcorn machine: their one raw food onto "dropHolder1",
/// four at most.
class sauceScriptDropAreaScript : public baseDropAreaScript {
public:
    COMPONENT(sauceScriptDropAreaScript)
    platform::Ref<platform::GameObject> getValidDropHolder(const std::string& foodId) override;
    bool filterValidDropObject(platform::GameObject& item) override;
};

class popcornMachineDropAreaScript : public sauceScriptDropAreaScript {
public:
    COMPONENT(popcornMachineDropAreaScript)
};
