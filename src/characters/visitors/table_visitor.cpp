/*
 * Runs the walk, arrive and leave cycle on one polling loop. walkTo only sets the agent going; the
 * loop notices the arrival and, by the step, hands it to the derived class's onArrivedAtTable or
 * to the exit. A derived class therefore has to set TO_WORK before it walks to a table and leave
 * that step once it has arrived, or the arrival is reported again on the next tick.
 */
#include "characters/visitors/table_visitor.h"

#include "buildings/base/base_building.h"
#include "buildings/base/building_types.h"
#include "characters/visitors/visitor_stage.h"
#include "framework/core/timer.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"

using platform::GameObject;
using platform::Ref;

std::optional<tableVisitorScript::Candidates> tableVisitorScript::candidateTables() {
    auto stage = visitorStage::root();
    if (!stage) return std::nullopt;
    auto buildings = stage->getComponentsInChildren<baseBuildingScript>(true);
    if (buildings.empty()) return std::nullopt;
    Candidates found;
    for (auto& building : buildings) {
        auto* b = building.tryGet();
        // Skips what is not an eating table, and those with building id 0.
        if (!b || !b->buildingData || b->buildingData->buildingType != BUILDING_TYPE::EAT || b->getBuildingId() == 0)
            continue;
        // A table that is being tweened, or that has drunk customers or is handling them, is left
        // out of both lists.
        if (platform::tween::isTweening(b->object()) || b->bHandleDrunkness || !b->drunkCustomerList.empty()) continue;
        (b->customerObjectList.empty() ? found.empty : found.occupied).push_back(building);
    }
    return found;
}

void tableVisitorScript::start() {
    baseRoleScript::start();
    TimerDataStruct loop;
    loop.dur = kLoopMs;
    loop.caller = object();
    loop.timerCall = [self = Ref<tableVisitorScript>(this)] {
        if (auto* me = self.tryGet()) me->onTimerLoopCheck();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(loop));
}

void tableVisitorScript::walkTo(glm::vec3 target, bool enableAnimator) {
    auto& body = gameObject();
    glm::vec3 look(target.x, body.position().y, target.z);
    if (glm::length(look - body.position()) > 1e-4f) body.lookAt(look);
    if (auto* a = agent.tryGet()) {
        if (!a->enabled()) a->setEnabled(true);
        // The agent must be enabled and released first; the old path is dropped before the new
        // destination is set.
        a->setStopped(false);
        a->resetPath();
        a->setDestination(target);
    }
    if (enableAnimator)
        if (auto* animator = mainRoleAnimator.tryGet(); animator && !animator->enabled()) animator->setEnabled(true);
    playAnimation("run");
}

void tableVisitorScript::gotoDisapper() {
    assistantStep = ASSISTANT_STEP::TO_DISAPPER;
    // Without a stage or an entrance he walks to the world origin instead, so the leaving step
    // still has a target to reach.
    walkTo(visitorStage::entrancePosition().value_or(glm::vec3(0)), false);
}

void tableVisitorScript::onTimerLoopCheck() {
    if (assistantStep != ASSISTANT_STEP::TO_WORK && assistantStep != ASSISTANT_STEP::TO_DISAPPER) return;
    auto* a = agent.tryGet();
    if (!a || !roleAgentArrived(*a)) return;
    if (assistantStep == ASSISTANT_STEP::TO_WORK)
        onArrivedAtTable();
    else
        onArrivedAtExit();
}

void tableVisitorScript::onArrivedAtExit() {
    // The step stays TO_DISAPPER, so the loop has to be stopped here or each further tick could
    // run the exit again.
    mgrGame::stopTimerLoop(currTimerUid);
    currTimerUid.clear();
    if (auto* a = agent.tryGet()) {
        a->setStopped(false);
        a->setEnabled(false);
    }
    gameObject().setActive(false);
    playAnimation("idle");
    // The body is hidden at once and destroyed half a second later, if it still exists by then.
    Timer::callLater(
        kRemoveSeconds,
        [body = object()] {
            if (auto* b = body.tryGet()) b->scene().destroy(*b);
        },
        Ref<platform::Handled>(object()));
}
