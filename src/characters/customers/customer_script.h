#pragma once
// customerScript: a customer's body on the street. The stage adds it to a pooled body, gives it a seat and an
// order; it walks there, reports its arrival to the building, takes foods one by one (eating them at a table
// or stacking them on its head), and walks home when the building settles, where its body goes back to its
// pool and this component goes. Three kinds override the arrival: the eating-table, the takeaway and the
// popcorn customer.

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "buildings/customer_food_info.h"
#include "characters/role_types.h"
#include "framework/core/event_listener.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace platform {
class NavAgent;
namespace animation {
class Animator;
}
}  // namespace platform
class baseBuildingScript;
class CustomerOutHolderScript;

class customerScript : public platform::Component, public IEventListener {
public:
    using CarryFilter = std::function<bool(const platform::Ref<platform::GameObject>&)>;

    static constexpr int64_t kLoopMs = 50;
    static constexpr int64_t kFirstCheckDelayMs = 500;
    static constexpr float kEatSeconds = 1.55f;
    static constexpr float kEatGapSeconds = 0.1f;
    static constexpr float kHopSeconds = 0.2f;
    static constexpr float kHopPower = 1.3f;
    static constexpr float kArriveSpeedShare = 0.05f;

    // Fields, in declaration order.
    bool bVipCustomer = false;
    int32_t followerCustomerCount = 0;
    std::string roleId;
    platform::Ref<platform::GameObject> targetBuildingObject;
    platform::Ref<platform::NavAgent> agent;
    platform::OrderedMap<std::string, CustomerFoodInfo> customerFoodNeedDict;
    bool bStartMoveToPlay = false;
    int32_t customerActionStep = CUSTOMER_ACTION_STEP::UNKNOWN;
    platform::Ref<platform::animation::Animator> mainRoleAnimator;
    std::vector<platform::Ref<platform::GameObject>> carryedGameObjestList;
    platform::Ref<platform::GameObject> guandianCarryOb;
    int64_t lastServicedTime = 0;
    int64_t perCarryGap = 60;
    int64_t perEnjoyGap = 100;
    bool bEnjoyingFood = false;
    platform::Ref<platform::GameObject> tipGameObject;
    int32_t customerBuildingHolderIndex = 0;
    int64_t arrivedStayTime = 0;
    float maxCheckStopDistance = 3.0f;
    int64_t nextCheckArrivedTime = 0;
    bool bEnterDancing = false;
    std::string currTimerUid;

    bool isListenerValid() override { return isAlive() && !destroyed(); }
    void awake() override;
    void start() override;
    void onDestroy() override;

    // Walking and arrival.
    virtual void setTargetBuildingObject(platform::Ref<platform::GameObject> targetObject, glm::vec3 targetPos);
    virtual platform::Ref<platform::GameObject> getTargetObject() { return targetBuildingObject; }
    virtual void startMoveToTarget(glm::vec3 targetPos);
    virtual int64_t getLastArrivedStayTime();
    virtual void onCustomerArrivedStay();
    // Leaving and display.
    virtual void goNext(int eventId);
    virtual void goBack(platform::Ref<platform::GameObject> targetObj);
    virtual void showNeedFoodTip(bool bRefresh);
    virtual void hideAllTip();
    virtual void showDrunknessEffect();
    virtual void hideDrunknessEffect();
    virtual void playIdle();
    virtual void playRun();

    // The order, keyed by the food id as decimal text.
    void addNeedFood(int foodId, int count);
    void addGotFoodCount(int foodId, int count);
    bool isAllNeedFoodCountFull() const;
    bool isCustomerNeedFoodId(int foodId) const;
    bool isNeedFoodCountFull(int foodId, int count);
    void cleanCustomerFoodNeed() { customerFoodNeedDict.clear(); }
    platform::OrderedMap<std::string, CustomerFoodInfo>& getCustomerFoodNeedDict() { return customerFoodNeedDict; }

    // Service, from the buildings.
    /// A seated customer takes one item and eats it; false when it is too soon, it is eating, or the item is
    /// not one its order still needs (the building then offers it to the next customer).
    bool tryShowGotOneFoodEnjoyType1(const platform::Ref<platform::GameObject>& carryObject,
                                     const platform::Ref<baseBuildingScript>& buildingScript);
    /// A takeaway or popcorn customer takes one item onto its head stack.
    bool tryShowGotOneFoodCarry(const platform::Ref<platform::GameObject>& carryObject,
                                const platform::Ref<baseBuildingScript>& buildingScript, bool bDisableAnyCallback);
    bool tryDropBuyObject(const platform::Ref<platform::GameObject>& dropHolder, const CarryFilter& filterAction);
    bool isCarrying() const { return !carryedGameObjestList.empty(); }

    // Leaving and display.
    void drunkenness(platform::Ref<platform::GameObject> holder);
    void playEnterDance();
    void showWangHongEatBigWangHongGan();
    void hideWangHongEatBigWangHongGan();
    void showShadow();
    void hideShadow();
    void showEventEmojiById(int eventId, std::function<void()> completeCallback);
    void showToTargetTip(int /*buildingId*/) {}
    void repositionCarryObject() {}

protected:
    /// Plays a state unless it is the current one.
    void playState(const std::string& state);
    /// Says a line of the talk table as a customer.
    void talk(int status);
    /// The building this customer walks to or sits at, when it has one.
    baseBuildingScript* targetBuilding() const;
    /// The street's exit marker, none without a stage.
    CustomerOutHolderScript* streetExit() const;

private:
    void onLoopTick();
    void stopLoop();
    bool arrivedNow() const;
    void returnToPool();
    void returnStacked();
    /// Whether this customer's order still wants the item; an empty order takes anything.
    bool wantsItem(const platform::Ref<platform::GameObject>& carryObject) const;
};

/// At a table: sits down facing it and tells it.
class customerTable3Script : public customerScript {
public:
    COMPONENT(customerTable3Script)
    void onCustomerArrivedStay() override;
};

/// At the takeaway counter: draws its own order there and tells the counter.
class customerTakeawayScript : public customerScript {
public:
    COMPONENT(customerTakeawayScript)
    void onCustomerArrivedStay() override;
    void playIdle() override;
    void playRun() override;
};

/// At the popcorn machine's own queue: shows its emoji, then what it wants.
class customerPopcornScript : public customerScript {
public:
    COMPONENT(customerPopcornScript)
    void onCustomerArrivedStay() override;
};
