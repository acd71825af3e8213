#pragma once
// zaotai01Script: the stove. Raw items dropped on "dropHolder1" (and "dropHolder2" for a second raw food)
// are cooked one at a time while a cook stands at its chef area, each over the make time shown on its bar,
// and stacked on "carryHolder" for the pick-up area. A tap on the speed button runs the bar three times as
// fast for a second, with up to three bursts of fire.

#include <memory>

#include "buildings/areas/carry_area.h"
#include "buildings/areas/drop_area.h"
#include "buildings/base/base_building.h"
#include "platform/scene/prefab.h"

class progressHorObjectScript;
class chefAreaScript;
class carryFoodObjectScript;
class Timer;

class zaotai01Script : public baseBuildingScript {
public:
    COMPONENT(zaotai01Script)

    static constexpr int MAX_EXIST_CLICK_EFF_COUNT = 3;
    static constexpr int64_t kTickMs = 100;

    void start() override;
    void onBuildingIdInited() override;
    bool isWillComeCustomerBuilding() override { return false; }
    void onMsgUnlockNewBuiding(const EventData& payload) override;
    int getMakeTime() override;
    int getStackCount() override;

    void customUpdate();
    /// The cooking state machine, run every tick.
    void checkCanChaocai();
    bool isCarryFoodFull();
    void onClickPlayerMakeSpeed();
    void onMsgAdUnlockBuilding(const EventData& payload);
    void startSyncMainRolePosTimer();
    void stopSyncMainRolePosTimer();
    void onSyncMainRolePosTimer();

    // Authored fields.
    platform::Ref<progressHorObjectScript> chefMakeProgressScript;
    platform::Ref<platform::GameObject> standbyEffObject1;
    platform::Ref<platform::GameObject> standbyEffObject2;

    // Run-time state.
    glm::vec3 originChefMakeProgressScriptPos{0};
    platform::Ref<platform::GameObject> makeHolder, dropHolder1, dropHolder2, carryHolder;
    platform::Ref<platform::GameObject> particlePepperFruit;
    bool bWorking = false;
    platform::Ref<chefAreaScript> currChefAreaScript;
    platform::Ref<carryFoodObjectScript> currMakingCarryObjectScript;
    int currExistClickEffCount = 0;
    std::shared_ptr<Timer> currSyncMainRolePosTimer;

private:
    void cookWhilePresent();
    void startCooking();
    void startProduct();
    void abandonProduct();
    void finishProduct();
    void stackProduct(platform::Ref<platform::GameObject> product);
    void showClickFire();
    void showSpeedEffect(bool on);
    std::string timerUid;
    bool speedEffectShown = false;
};

/// The stove's pick-up area: the idle products of "carryHolder", top first.
class zaotai01CarryAreaScript : public baseCarryAreaScript {
public:
    COMPONENT(zaotai01CarryAreaScript)
    platform::Ref<platform::GameObject> getValidCarryObject(baseRoleScript& role) override;
    int getOwnedCarryObjectCount() override;
    void onMainRoleCarryAreaTriggerEnter() override {}
};

/// The first raw food, up to the stove's stack count.
class zaotai01DropArea1Script : public baseDropAreaScript {
public:
    COMPONENT(zaotai01DropArea1Script)
    platform::Ref<platform::GameObject> getValidDropHolder(const std::string& foodId) override;
    bool filterValidDropObject(platform::GameObject& item) override;
};

/// The second raw food, up to four.
class zaotai01DropArea2Script : public baseDropAreaScript {
public:
    COMPONENT(zaotai01DropArea2Script)
    platform::Ref<platform::GameObject> getValidDropHolder(const std::string& foodId) override;
    bool filterValidDropObject(platform::GameObject& item) override;
};
