#pragma once
// baseRoleScript: the body of every moving character except customers (the player, the staff, the
// visitors). It walks on the navigation mesh with one shared arrival test, carries a stack of food items on
// its head (pick, drop, discard), loses and regains energy, shows that it is tired and walks to the rest
// queue. Each kind runs its own step machine and calls these operations; the buildings' areas call the
// stack operations on whoever stands in them.

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "characters/role_types.h"
#include "framework/core/event_listener.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace platform {
class NavAgent;
namespace animation {
class Animator;
}
namespace tween {
class Tween;
}
}  // namespace platform
class baseBuildingScript;

/// Whether a walking character has arrived: its agent enabled (or, for the guard, on the mesh) and not
/// stopped, no path being computed, within 3 units of its destination on x, y and z and all but standing.
/// A speed of 0 never arrives.
bool roleAgentArrived(const platform::NavAgent& agent, bool onMeshInsteadOfEnabled = false);

class baseRoleScript : public platform::Component, public IEventListener {
public:
    /// A test on a carried item (its scene object): may it be dropped here.
    using CarryFilter = std::function<bool(const platform::Ref<platform::GameObject>&)>;
    /// Accepted by the drops and never called: nothing waits for a drop to land.
    using DropComplete = std::function<void()>;
    /// The holder that takes an item of a food (the food id as decimal text); none refuses the drop.
    using HolderChooser = std::function<platform::Ref<platform::GameObject>(const std::string&)>;
    /// Where an item lands in its holder, in the holder's space.
    using TargetPosition = std::function<glm::vec3(const platform::Ref<platform::GameObject>& holder,
                                                   const platform::Ref<platform::GameObject>& item)>;
    /// Restacks a holder once an item has landed in it.
    using Restack = std::function<bool(const platform::Ref<platform::GameObject>& holder,
                                       const platform::Ref<platform::GameObject>& item)>;

    static constexpr float kHopSeconds = 0.2f;
    static constexpr float kHopPower = 1.1f;
    static constexpr float kShrinkSeconds = 0.1f;
    static constexpr float kDiscardSeconds = 0.15f;
    static constexpr float kDiscardPower = 0.6f;
    static constexpr float kDiscardScale = 0.8f;
    static constexpr float kFullMarkerGap = 0.5f;
    static constexpr int64_t kFullMarkerFacingMs = 60;

    // Fields, in declaration order.
    platform::Ref<platform::NavAgent> agent;
    platform::Ref<platform::animation::Animator> mainRoleAnimator;
    platform::Ref<baseBuildingScript> assistantAutoDropBuildingScript;
    platform::Ref<baseBuildingScript> assistantAutoCarryBuildingScript;
    int32_t assistantRelateFoodId = 0;
    int32_t assistantStep = ASSISTANT_STEP::UNKNOWN;
    platform::Ref<platform::GameObject> tipGameObject;
    int32_t currEnergy = 10;
    int32_t maxEnergy = 10;
    std::vector<platform::Ref<platform::GameObject>> carryedGameObjestList;
    platform::Ref<platform::GameObject> guandianCarryOb;
    platform::Ref<platform::GameObject> guandianFullOb;
    platform::Ref<platform::GameObject> guandianCarryParentOb;
    platform::Ref<platform::GameObject> guandianCarryParentObOriginParentTransform;
    int32_t roleType = ROLE_TYPE::CUSTOMER;
    bool bRoleDoingSomething = false;
    std::string currGuaDianFullTimerUid;
    platform::Ref<platform::GameObject> tiredEffect;
    platform::Ref<platform::tween::Tween> seqTiredTip;

    // 1. The bus asks this before every call.
    bool isListenerValid() override { return isAlive() && !destroyed(); }
    // 2., 3. Creation and first frame.
    void awake() override;
    void start() override;
    // 4. The stack limit.
    virtual int getMaxCarryCount();
    // 5. to 11. Movement, rest and display.
    virtual void startMoveToTarget(glm::vec3 targetPos);
    virtual void startReset();
    virtual void restComplete();
    virtual void gotoHaveAReset();
    virtual void gotoRestChair();
    virtual void toTiredEventState();
    virtual void resingTalk() {}

    // The stack.
    /// Takes one item onto the top of the stack; its food id, or 0 when the stack is full or there is no item.
    int tryDoHitCarryObject(const platform::Ref<platform::GameObject>& carryObject);
    /// Drops the topmost item that passes the filter (none: the top item) onto the holder; its food id or 0.
    /// With bBildingNeedFood the item shrinks away after landing (the building uses it up).
    int tryDoHitDropObject(const platform::Ref<platform::GameObject>& dropHolder, const CarryFilter& filterAction,
                           const DropComplete& completeAction, bool bBildingNeedFood);
    /// The same for a building with several holders: the holder is chosen by the item's food.
    int tryDoHitDropObjectMultipleHolder(const HolderChooser& getHolderFunc, const TargetPosition& getFoodTargetPosFunc,
                                         const Restack& repositionFoodHolderFunc, const CarryFilter& filterAction,
                                         const DropComplete& completeAction, bool bBildingNeedFood);
    /// Throws the top item into a trash holder, where it goes back to its pool; false with an empty stack.
    bool tryDiscardCarryObject(const platform::Ref<platform::GameObject>& dropHolder);
    /// Returns every carried item to its pool and empties the stack.
    void cleanCarryedFoodObject();
    int hasCarryedFoodCount(int foodId) const;
    bool isCarrying() const { return !carryedGameObjestList.empty(); }
    bool isMaxCarryed() { return static_cast<int>(carryedGameObjestList.size()) >= getMaxCarryCount(); }

    // Energy and display.
    int32_t roleId() const { return _roleId; }
    void setRoleId(int32_t id);
    void addEnergy(int32_t value);
    void resetEnergy() { currEnergy = maxEnergy; }
    void showTiredEventTip();
    void hideTiredEventTip();
    void showShadow();
    void hideShadow();

    /// Restacks this role's own stack from the bottom.
    void restackCarried();

protected:
    bool isMainRole() const { return roleType == ROLE_TYPE::MAIN_ROLE; }
    /// Plays a state on the body's animation player unless it plays already.
    void playAnimation(const std::string& state);

private:
    void afterPickHop();
    void afterDropHop();
    void startFullMarkerTimer();
    void stopFullMarkerTimer();
    void tryAlertLimitlessStack();
    int dropAt(std::size_t index, const platform::Ref<platform::GameObject>& holder, glm::vec3 target,
               const Restack& restack, bool bBildingNeedFood);
    /// The index in the stack of the topmost item passing the filter, or -1.
    int topmostPassing(const CarryFilter& filterAction) const;

    int32_t _roleId = 0;
    std::string tiredEffectName_;
};
