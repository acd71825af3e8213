#pragma once
// The raw-material stores and the goods cart that stocks them.
//
// A store (storeScript) keeps its raw food on "carryHolder", laid out three to a row. Its receiving area
// on the back lane takes items only from the cart, up to the store's capacity at the current reputation
// level; its pick-up area hands them to the player and the kitchen hands.
//
// The cart (storeGoodsCarScript) waits at its parking place. Every `storeCarTransGapTime` it loads a
// batch of raw food for each unlocked store, drives along the lane to each open store with room, waits
// there while the store has room and the cart still holds its food, and drives home.

#include <functional>
#include <string>
#include <vector>

#include "buildings/areas/carry_area.h"
#include "buildings/base/base_building.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace platform {
namespace animation {
class Animator;
}
class Collider;
namespace tween {
class Tween;
}
}  // namespace platform
class storeGoodsCarScript;

class storeScript : public baseBuildingScript {
public:
    COMPONENT(storeScript)

    void onBuildingIdInited() override { adaptBuildingFoodIcon(); }
    bool isWillComeCustomerBuilding() override { return false; }
};

class storeScriptCarryAreaScript : public baseCarryAreaScript {
public:
    COMPONENT(storeScriptCarryAreaScript)
    platform::Ref<platform::GameObject> getValidCarryObject(baseRoleScript& role) override;
    void onMainRoleCarryAreaTriggerEnter() override {}
};

/// The store's receiving area on the lane: while the cart stands in it, one item every 160 ms.
class storeScriptDropAreaScript : public platform::Component {
public:
    COMPONENT(storeScriptDropAreaScript)

    static constexpr float kColumnGap = 0.8f;
    static constexpr float kRowGap = 0.5f;

    // Virtual operations, in slot order.
    void start() override;
    virtual int getHitHandleFrameCount() { return 10; }
    virtual void onDropObjectSuccessed() {}
    virtual bool filterValidDropObject(platform::GameObject& item);
    virtual bool isHitedPlayerScript(const storeGoodsCarScript& cart) const;

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

    /// The store's "carryHolder" while it has room, else none (also none before the store opens).
    platform::Ref<platform::GameObject> getValidDropHolder();
    /// How many items the store takes at the current reputation level.
    int capacity() const;
    /// The local place of the next item in the stock grid.
    glm::vec3 getCarryObjectPosition();
    /// Lays the whole stock out on the grid.
    void adaptCarryObjectPosition();
    /// The grid place of the item at index i: three columns 0.8 apart, rows 0.5 apart.
    static glm::vec3 gridPosition(int index);
    void doHitedHandle();

    int perDropHolderCount = 4;
    bool bHiting = false;
    std::vector<platform::Ref<storeGoodsCarScript>> hitedStoreGoodsCarScriptList;
    std::string currTimerUid;
    platform::Ref<baseBuildingScript> building;

private:
    platform::Ref<platform::GameObject> carryHolder() const;
};

/// One stop of a trip: the store and its receiving area.
struct storeTranInfo {
    platform::Ref<storeScriptDropAreaScript> dropScript;
    platform::Ref<storeScript> currStoreScript;
};

class storeGoodsCarScript : public platform::Component {
public:
    COMPONENT(storeGoodsCarScript)

    static constexpr float MOVE_FPS = 8;  // units a second
    static constexpr int64_t kTickMs = 300;
    static constexpr float kHomeSeconds = 3;
    static constexpr float kUnloadJumpPower = 1.1f;
    static constexpr float kUnloadSeconds = 0.2f;

    void start() override;
    /// The 300 ms tick: start a trip when due, or go on from a stop that is done.
    void customUpdate();
    /// Unloads the topmost loaded item that the filter accepts into the holder, hopping to targetPos; its
    /// food id, or 0 when nothing was unloaded.
    int tryDoHitDropObject(const platform::Ref<platform::GameObject>& dropHolder,
                           const std::function<bool(platform::GameObject&)>& filter, glm::vec3 targetPos,
                           std::function<void()> callback);
    /// The load holds an idle item of that food.
    bool isCarContainFood(int foodId) const;
    bool isTransporting() const { return bTransportint; }

    // Authored fields.
    platform::Ref<platform::animation::Animator> carAnimator;
    platform::Ref<platform::animation::Animator> roleAnimator;

    // Run-time state.
    std::vector<platform::Ref<platform::GameObject>> carryedGameObjestList;
    platform::Ref<platform::GameObject> stackHolder;
    bool bTransportint = false;
    std::vector<storeTranInfo> currTransInfoList;
    int currTransDropIndex = -1;
    glm::vec3 currCarOriginPos{0};
    int64_t lastIdleTime = 0;
    bool bCheckCanGoNext = false;
    std::string currTimerUid;
    platform::Ref<platform::tween::Tween> moveTween;

private:
    void tryStartTrip();
    void goNext();
    bool reGenGood();
    std::vector<platform::Ref<storeScript>> stores() const;
    void play(const std::string& car, const std::string& driver);
};
