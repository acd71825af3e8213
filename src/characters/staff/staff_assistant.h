#pragma once
// StaffAssistantScript: the step machine that front-hall and back-kitchen assistants share. Every 500 ms an
// idle assistant picks a building that needs a food, walks to the pick-up area of the nearest building that
// produces it, waits while the area stacks items on its head, walks to the building that needs them, stays
// while it takes them, throws what is left into the nearest trash can and walks back to its standby point.
// Each trip costs energy; a tired assistant waits to be tapped and rests. One hired for a time walks off
// when its time ends. The two kinds differ by the AssistantKind they pass and by the ten hooks below.

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/base_role_script.h"
#include "platform/core/ordered_map.h"

class trashCanScript;
class npcRestAreaScript;
class baseDropAreaScript;
struct TMP_needFoodBuildingInfo;
struct CustomerFoodInfo;

/// What one kind of assistant reads from its manager, and which of the front hall's rules it follows.
struct AssistantKind {
    int roleType;
    float (*speed)();
    int (*stackCount)();
    const char* upgradeMsg;
    /// At a building with beggars, or with its need met and its customers served, the load is not dropped.
    bool checksDropTarget;
    /// Leftovers on their way to the trash go to another building of the same kind that needs them.
    bool reroutesLeftovers;
    /// A takeaway counter is a candidate only while it serves.
    bool takeawayOnlyWhileServing;
};

class StaffAssistantScript : public baseRoleScript {
public:
    static constexpr int64_t kLoopMs = 500;
    static constexpr int64_t kIdleRecheckMs = 1000;
    static constexpr int64_t kDropLeaveMs = 500;
    static constexpr int64_t kWaitIdleAnimMs = 1000;
    static constexpr int64_t kWaitGiveUpMs = 5000;
    static constexpr int64_t kRerouteGapMs = 2000;
    static constexpr float kLeaveRemoveSeconds = 0.5f;
    static constexpr int kStartDelayTenthsMax = 30;
    static constexpr float kTrashSearchStart = 1000;
    static constexpr float kProducerSearchStart = 100000;

    explicit StaffAssistantScript(const AssistantKind& kind) : kind_(kind) {}

    void start() override;
    int getMaxCarryCount() override;
    void startReset() override;
    void restComplete() override;
    void gotoHaveAReset() override;
    void gotoRestChair() override;
    void toTiredEventState() override;
    void resingTalk() override;

    // The ten hooks, in their order.
    virtual std::vector<int> getServiceBuildingType() { return {}; }
    virtual std::string getWaitHolderObjectName() { return ""; }
    virtual int getCarryStandbyMillisecond() { return 500; }
    virtual bool checkOtherCustomerNeedDropingFood() { return false; }
    virtual bool isValidServiceBuilding(baseBuildingScript& /*building*/) { return true; }
    virtual void onDropComplete() {}
    virtual void tryGotoCarryFood(platform::Ref<baseBuildingScript> target);
    virtual bool isLimitCarryFoodCount() { return true; }
    virtual int getNeedCarryCount() { return CHECK_NEED_CARRY_FOOD_COUNT; }
    virtual std::optional<TMP_needFoodBuildingInfo> getBuildingNeedFoodId(baseBuildingScript& building);

    /// Called by the stage once the assistant stands at its standby point: work starts 0.1 to 3.0 s later.
    void startWork();
    /// The hire ended: the assistant leaves whatever it was doing (the rest queue and chair too) and walks
    /// to its standby point, where it is removed. Rest and work calls do nothing from then on.
    void gotoAdDisapper();
    void gotoWaitHolder();
    void gotoTrashCan();
    void gotoWork();
    /// The nearest unlocked building under the stage that gives out the food, or none.
    platform::Ref<baseBuildingScript> getCanCarryBuildingScriptByNeedFoodId(int foodId);
    void onTimerLoopCheck();
    bool isLeaving() const { return bLeaving; }
    /// Notes the run-clock time at which the current step was first seen by the loop.
    void noteStep();

    // Fields, in their order.
    int32_t assistantId = 0;  // its role id, from its content
    glm::vec3 dropAreaPos{0};
    int64_t timeOfAgentVelocityZero = 0;
    std::vector<int> serviceBuildingIdList;
    static constexpr int CHECK_NEED_CARRY_FOOD_COUNT = 4;
    int32_t assistantNeedCarryFoodCount = 0;
    bool bCarryWaiting = false;
    platform::OrderedMap<int, bool> tempNeedCarryedFoodIdHistoryDict;  // foods of the trips started
    int64_t tempCurrStartCarryedTime = 0;
    int64_t tempCurrStartDropTime = 0;
    platform::OrderedMap<int, bool> tempServicedBuildingHistoryDict;  // buildings found with nothing to take
    int64_t nextIdleCheckCarryTime = 0;
    int64_t nextTrashCheckOtherCustomerIsNeedTime = 0;
    int32_t adAssistantUniId = 0;  // the hire id; 0 for a recruited assistant
    std::string currTimerUid;
    platform::Ref<trashCanScript> currTrashCanBuildingScript;
    int64_t stepEnteredMs = 0;  // run clock: when the loop first saw the current step (shown to tools)

protected:
    /// The stage root: the object the stage placed the assistant under.
    platform::Ref<platform::GameObject> stageRoot() const;
    /// The buildings under the stage root, in child order.
    const std::vector<platform::Ref<baseBuildingScript>>& stageBuildings();
    /// A building's open needs: its own preset need while that is not met, else its customers' open
    /// needs; nothing when there are none.
    static std::optional<platform::OrderedMap<std::string, CustomerFoodInfo>> openNeeds(baseBuildingScript& building);
    /// The building's first drop area, or none.
    static platform::Ref<baseDropAreaScript> firstDropArea(baseBuildingScript& building);
    void speak(int status);
    bool isCandidate(baseBuildingScript& building);

private:
    void onIdle();
    void onToCarry();
    void onToDrop();
    void onToTrash();
    void onArrivedStep(int nextStep);
    void onToDisapper();
    void startTrip(int foodId, int foodCount, const platform::Ref<baseDropAreaScript>& dropArea,
                   const platform::Ref<baseBuildingScript>& building);
    glm::vec3 waitHolderPos();
    /// Spends a trip's energy; true when the assistant is tired now (and shows it).
    bool spendTripEnergy();
    platform::Ref<npcRestAreaScript> restArea();

    const AssistantKind& kind_;
    bool bLeaving = false;
    int lastSeenStep_ = -1;
};
