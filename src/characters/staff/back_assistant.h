#pragma once
// The back-kitchen assistant (a kitchen hand): it keeps the stoves supplied with raw food from the stores.
// `baseBackAssistantPlayerScript` is the shared step machine with the back kitchen's rules (no beggar
// check, no rerouting of leftovers); `zaotai01AssistantPlayerScript`, the body the content uses, serves the
// stoves and popcorn machines whose first input holder runs low, never the same food twice in a row while
// another machine waits for a different one.

#include "characters/staff/staff_assistant.h"
#include "platform/scene/prefab.h"

class baseBackAssistantPlayerScript : public StaffAssistantScript {
public:
    baseBackAssistantPlayerScript();
};

class zaotai01AssistantPlayerScript : public baseBackAssistantPlayerScript {
public:
    COMPONENT(zaotai01AssistantPlayerScript)

    std::vector<int> getServiceBuildingType() override;
    std::string getWaitHolderObjectName() override { return "zaotai01AssistantStandbyHolder"; }
    /// The machine's first input when its holder is low and that food was not the last one brought.
    std::optional<TMP_needFoodBuildingInfo> getBuildingNeedFoodId(baseBuildingScript& building) override;
};
