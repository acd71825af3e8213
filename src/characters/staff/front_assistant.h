#pragma once
// The front-hall assistant (a waiter): it carries food from the producers' pick-up areas to the eating
// tables and the takeaway counter. `baseAssistantPlayerScript` is the step machine with the front hall's
// rules; `eatTable3AssistantPlayerScript`, the body the content uses, chooses among the customers' open
// orders, visits the tables in turn and brings a leftover load to another table that needs it.

#include "characters/staff/staff_assistant.h"
#include "platform/scene/prefab.h"

class baseAssistantPlayerScript : public StaffAssistantScript {
public:
    baseAssistantPlayerScript();
};

class eatTable3AssistantPlayerScript : public baseAssistantPlayerScript {
public:
    COMPONENT(eatTable3AssistantPlayerScript)

    std::vector<int> getServiceBuildingType() override;
    std::string getWaitHolderObjectName() override { return "eatTable3AssistantStandbyHolder"; }
    /// The load goes to another building of the same kind that needs its food; true when it was sent there.
    bool checkOtherCustomerNeedDropingFood() override;
    /// Tables found with nothing to take (or just served) wait until every table has had its turn.
    bool isValidServiceBuilding(baseBuildingScript& building) override;
    void onDropComplete() override;
    bool isLimitCarryFoodCount() override { return false; }
    /// One of the building's open needs, chosen at random, to its first drop area.
    std::optional<TMP_needFoodBuildingInfo> getBuildingNeedFoodId(baseBuildingScript& building) override;
};
