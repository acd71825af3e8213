#pragma once
// baseBuildingScript: what every working building shares — its id and table row, its service state, the
// group of customers sent to it and what they (and the building's own preset stock) still need, the
// payment of a served group as a pile of coins, and the tips above it (the foods still wanted, the
// drunk-customer alarm). Tables, the takeaway counter, stoves, machines and stores derive from it and
// override the virtual operations below, which are declared in their fixed order.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "buildings/base/building_types.h"
#include "buildings/customer_food_info.h"
#include "framework/core/event_listener.h"
#include "framework/data/db_d.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/game_object.h"

class EventData;
class customerScript;
class baseBeggerPlayerScript;
namespace platform::tween {
class Sequence;
}

/// Food id text to one food's count, in the order the foods were first met.
using FoodInfoMap = platform::OrderedMap<std::string, CustomerFoodInfo>;

class baseBuildingScript : public platform::Component, public IEventListener {
public:
    static constexpr float MONEY_HEIGHT = 0.2f;  // vertical gap between stacked coins
    /// Callers lay no more coins while more than this many lie uncollected.
    static constexpr int MAX_UNRECEIVED_QIAN_COUNT = 30;

    // Virtual operations, in slot order.
    bool isListenerValid() override;
    void awake() override;
    void start() override;
    void onDestroy() override;
    virtual void onBuildingIdInited();
    /// True when the building's demand is an order (customers or a preset stock), false when it is a free
    /// drop holder (stoves, stations, stores).
    virtual bool isWillComeCustomerBuilding();
    virtual void onDropObjectTweenCompleted(platform::Ref<platform::GameObject> dropHolder);
    /// The free seats, or none for a building that seats nobody.
    virtual std::optional<std::vector<CustomerHolderInfo>> getCustomerStayValidHolderList();
    virtual std::vector<int> getCustomerUsedHolderIndexList();
    virtual void onCustomerArrivedStay(customerScript& customer);
    virtual void customerGiveServiceMoney(int price, std::function<void()> callback, int forceQianCount);
    virtual void cleanDropHolderFood();
    virtual void addCustomer(platform::Ref<platform::GameObject> customer);
    virtual void removeCustomer(platform::Ref<platform::GameObject> customer);
    virtual void cleanCustomer();
    virtual int getComedCustomerCount();
    virtual bool isComedCustomerFull();
    virtual void addDropedCustomersFoodInfo(int foodId, int count);
    virtual void adaptBuildingFoodIcon();
    virtual void showNeedFoodTip(bool bRefresh);
    virtual void hideNeedFoodTip();
    virtual void onMsgUnlockNewBuiding(const EventData& payload);
    /// Milliseconds one product takes.
    virtual int getMakeTime();
    /// How many products the building stacks.
    virtual int getStackCount();

    // Identity.
    void setBuildingId(int value);
    int getBuildingId() const { return _buildingId; }
    void changeBuildingCustomerUsedStatus(bool value) { bCustomerUsedBuilding = value; }
    int getUnreceiveQianCount() const;
    int getMaxAllowCustomerCount() const;

    // The group.
    void cleanCustomerStayTimeCalculate();
    bool isAllCustomerServiceComplted() const;
    bool isBuildingCustomerArrived() const;
    int getOneCustomerFoodId() const;
    /// The group's ordered need, built on first demand and then fixed until the group is cleaned.
    const FoodInfoMap& getBuildingCustomerOriginNeedFoodInfoDict();
    /// What the group still needs: new records owned by the caller; none without customers or orders.
    std::optional<FoodInfoMap> getCustomerLeftNeedFoodInfoDict();
    bool isBuildingCustomerNeedLeftFoodId(int foodId);
    void cleanBuildingCustomerOriginNeedFoodInfoDict();

    // The preset stock.
    bool isBuildingNeedLeftFoodId(int foodId) const;
    bool isBuildingNeedFoodCountFull(int foodId) const;
    bool isBuildingAllNeedFoodCountFull() const;
    const std::optional<CustomerFoodInfo>& getBuildingNeedFood() const { return buildingNeedFoodInfo; }
    std::optional<CustomerFoodInfo> getBuildingLeftNeedFoodInfo() const;
    void addBuildingNeedFood(int foodId, int count);
    void addBuildingGotFoodCount(int foodId, int count);
    /// Counts a settled group; every third one reopens the preset stock and clears what lay on it.
    void cleanBuildingFoodNeed();

    // Tips.
    void showDrunkEventTip();
    void hideDrunkEventTip();
    /// Every pick-up area below the building redraws its stock counter.
    void updateShowCount();

    // State read and written by the stage, the characters and the areas.
    int buildingStatus = BUILDING_STATUS::UNKNOWN;
    int _buildingId = 0;
    std::optional<db_d::building_db> buildingData;
    bool bCustomerUsedBuilding = false;
    std::vector<platform::Ref<platform::GameObject>> customerObjectList;
    /// The uncollected coins of the current pile; none once the building is destroyed.
    std::optional<std::vector<platform::Ref<platform::GameObject>>> qianObjectList{std::in_place};
    int64_t customerStandbyStayTime = 0;  // seconds
    platform::Ref<platform::GameObject> tipGameObject;
    FoodInfoMap dropedCustomersFoodInfoDict;
    std::optional<FoodInfoMap> customersNeedFoodInfoDict;
    std::optional<CustomerFoodInfo> buildingNeedFoodInfo;
    int buildingFoodServicedCustomerTable = 0;
    platform::Ref<platform::GameObject> noPresetNeedFoodShowObject;
    platform::Ref<platform::GameObject> yesPresetNeedFoodShowObject;
    bool bHandleDrunkness = false;
    std::vector<platform::Ref<customerScript>> drunkCustomerList;
    bool bHandleBegger = false;
    std::vector<platform::Ref<baseBeggerPlayerScript>> beggerScriptList;
    platform::Ref<platform::tween::Sequence> seqDrunkTip;

protected:
    /// Hides, unparents and pools (or destroys) every child of a holder, last first.
    static void recoverHolderChildren(platform::GameObject& holder);

private:
    void showPresetMarkers(bool met);
    void showFoodIcon(platform::Ref<platform::GameObject> frame, int foodId);
};
