#pragma once
// table3Script: the eating table. It seats a group on "customerHolder1".."20", takes the foods it ordered
// through its drop area onto the food holders, hands one ready item a tick to a waiting customer, and
// settles the group: the bill, the customers who got drunk, the coin pile, and seats blocked for 5 s.
// A table may first want a preset stock of one food. The guard, beggars and mice act on its lists.

#include <cstdint>
#include <string>

#include "buildings/areas/drop_area.h"
#include "buildings/base/base_building.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/prefab.h"

class table3Script : public baseBuildingScript {
public:
    COMPONENT(table3Script)

    static constexpr int64_t kTickMs = 100;
    static constexpr int64_t kSeatBlockSeconds = 5;
    static constexpr int kMaxSeats = 20;

    void start() override;
    void onDestroy() override;
    void onBuildingIdInited() override;
    std::optional<std::vector<CustomerHolderInfo>> getCustomerStayValidHolderList() override;
    void onCustomerArrivedStay(customerScript& customer) override;
    void cleanDropHolderFood() override;

    /// The serve and settle tick.
    void customUpdate();
    /// Where an item dropped on a holder lands, and the restack of that holder.
    glm::vec3 getFoodTargetPos(platform::GameObject& holder, platform::GameObject& item);
    bool repositionFoodHolderFunc(platform::GameObject& holder, platform::GameObject& item);
    /// The guard has carried off every drunk customer, or every beggar.
    void cleanDrunk();
    void cleanEviction();
    /// A beggar or mouse arrived: a complete seated group leaves without paying.
    void customAutoLeaveNoMoney();

    // Authored fields.
    int32_t presetBuildingNeedFoodId = 0;
    int32_t presetBuildingNeedFoodCount = 0;

    // Run-time state.
    int64_t fullCustomerTime = 0;  // seconds; 0 while no complete group sits
    bool bForceComplete = false;
    int64_t lastLeaveTime = 0;  // seconds
    int servicedTalleCustomerCount = 0;
    platform::OrderedMap<std::string, bool> customerEatHolderDict;
    bool bCustomerAutoLeaveNoMoney = false;

private:
    void settle();
    void leaveWithoutPaying();
    void payAndRelease();
    bool checkStayLimit();
    bool serveOneItem();
    void checkEverythingEaten();
    std::string timerUid;
};

/// The table's drop area: only foods the seated group still needs, item by item, onto the right holder;
/// while the preset stock is open, that food onto "holderBuildingNeed".
class table3DropAreaScript : public baseDropAreaScript {
public:
    COMPONENT(table3DropAreaScript)

    void doHitedHandle() override;
    void onDropObjectSuccessed() override;
    platform::Ref<platform::GameObject> getValidDropHolder(const std::string& foodId) override;
    bool filterValidDropObject(platform::GameObject& item) override;
    void onMainRoleDropAreaTriggerEnter() override {}

private:
    platform::Ref<table3Script> table();
};
