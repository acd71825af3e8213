#pragma once
// baseBaoAnScript: the security guard. When the player taps a drunk customer's or a beggar's tip, the stage
// hands the table to the guard, who serves the tables in tap order: it walks to each table's guard point,
// lifts the troublemakers one at a time onto a stack on its head, and once no table is left walks back to
// its standby point beside the customers' entrance, where it puts everyone it carries back into the pools.

#include <cstdint>
#include <string>
#include <vector>

#include "characters/base_role_script.h"
#include "platform/scene/prefab.h"

class table3Script;
class customerScript;

/// The guard's values of the character base's step.
struct BAOAN_STEP {
    static constexpr int UNKNOWN = 0;
    static constexpr int IDLE = 1;
    static constexpr int TO_CARRY = 2;
};

class baseBaoAnScript : public baseRoleScript {
public:
    COMPONENT(baseBaoAnScript)

    static constexpr int64_t kLoopMs = 300;
    static constexpr int64_t kStandStillMs = 500;  // it must have stood still longer than this to act
    static constexpr int64_t kActGapMs = 500;      // and acts at most this often
    static constexpr float kStackGap = 1.0f;
    static constexpr float kLiftSeconds = 0.2f;
    static constexpr float kLiftPower = 1.1f;

    void awake() override;
    void start() override;
    void startMoveToTarget(glm::vec3 targetPos) override;
    std::string getWaitHolderObjectName() const { return "baoanStandbyHolder"; }

    /// Queues the table (again, if it is queued already) and sets off when idle.
    void tryGotoCarry(platform::Ref<table3Script> table);
    /// At IDLE: to the first queued table, or back to the standby point when none is left.
    void gotoNext();
    void gotoWaitHolder();
    void carryCustomer(customerScript& customer);
    void carryRole(baseRoleScript& role);
    /// Everyone carried back into the pools, from the top of the stack down.
    void dropCarryed();

    /// The 300 ms step machine.
    void onTimerLoopCheck();

    int64_t timeOfAgentVelocityZero = 0;  // ms; 0 while it is not known to stand still
    std::vector<platform::Ref<table3Script>> serviceBuildingList;
    int64_t tempLastCarryedTime = 0;  // ms
    std::string currTimerUid;

private:
    void onIdleTick();
    void onCarryTick();
    void actAt(table3Script& table);
    /// On the stack holder, tumbling into place n (counted from 1) of the stack.
    void lift(platform::GameObject& body);
    void speak(int status);
};
