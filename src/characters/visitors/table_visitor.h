#pragma once
// tableVisitorScript: what the beggar and the rapper share. Both come through a story event, pick eating
// tables to visit, walk there on the character base, and leave through the customers' entrance, where the
// body is hidden and removed. Each runs its own step machine on a 500 ms loop.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/base_role_script.h"

class baseBuildingScript;

class tableVisitorScript : public baseRoleScript {
public:
    static constexpr int64_t kLoopMs = 500;
    static constexpr float kRemoveSeconds = 0.5f;

    /// The eating tables a visitor may go to, in stage order: those with customers and those without.
    struct Candidates {
        std::vector<platform::Ref<baseBuildingScript>> occupied;
        std::vector<platform::Ref<baseBuildingScript>> empty;
    };
    /// None when there is no stage or no building under it.
    static std::optional<Candidates> candidateTables();

    void start() override;
    /// Leaves through the customers' entrance.
    void gotoDisapper();
    void onTimerLoopCheck();

    std::string currTimerUid;
    platform::Ref<baseBuildingScript> targetBuilding;
    std::vector<platform::Ref<baseBuildingScript>> buildingList;

protected:
    /// Looks at the target at its own height, switches the agent (and, for the beggar, the animation
    /// player) on, and runs there.
    void walkTo(glm::vec3 target, bool enableAnimator);
    /// Arrived at the table it walked to.
    virtual void onArrivedAtTable() = 0;

private:
    void onArrivedAtExit();
};
