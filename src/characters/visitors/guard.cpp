/*
 * Runs the guard as a two-step machine driven by a repeating timer. Tables wait in
 * serviceBuildingList and the front one is the current job: gotoNext walks to it, onCarryTick
 * waits until the guard stands still, and actAt then lifts one body per call. When the table has
 * nothing left it is removed and the next one follows. With the queue empty the guard returns to
 * his waiting place, where onIdleTick puts the whole stack down.
 */
#include "characters/visitors/guard.h"

#include "buildings/table/eat_table.h"
#include "characters/bubbles/base_role_talk_script.h"
#include "characters/customers/customer_script.h"
#include "characters/role_clock.h"
#include "characters/visitors/begger.h"
#include "characters/visitors/visitor_stage.h"
#include "framework/core/pool.h"
#include "platform/animation/animator.h"
#include "platform/core/record_impl.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(baseBaoAnScript)

using platform::GameObject;
using platform::Ref;
namespace tween = platform::tween;

namespace {
const glm::vec3 kParked{1000, 0, 0};

/// Out of the scene and onto its pool: unparented, parked far away, its animation stopped, hidden.
void park(GameObject& body, const std::optional<std::string>& key) {
    // Without a key the body joins no pool, but it is still unparented, parked and hidden.
    if (key) Pool::Inst().putByKey(*key, Ref<GameObject>(body));
    body.setParent({}, true);
    body.setPosition(kParked);
    if (auto animator = body.getComponentInChildren<platform::animation::Animator>(true)) animator->setEnabled(false);
    body.setActive(false);
}
}  // namespace

void baseBaoAnScript::awake() { baseRoleScript::awake(); }

void baseBaoAnScript::start() {
    baseRoleScript::start();
    roleType = ROLE_TYPE::BAOAN;
    assistantStep = BAOAN_STEP::IDLE;
    TimerDataStruct loop;
    loop.dur = kLoopMs;
    loop.caller = object();
    // The callback holds a Ref and checks it on each call, so a tick that comes after the guard is
    // gone does nothing.
    loop.timerCall = [self = Ref<baseBaoAnScript>(this)] {
        if (auto* me = self.tryGet()) me->onTimerLoopCheck();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(loop));
}

void baseBaoAnScript::startMoveToTarget(glm::vec3 targetPos) {
    auto& body = gameObject();
    // The look point is at the guard's own height, so he turns without tilting. A target straight
    // above, below or at his position gives no direction, hence the length check.
    glm::vec3 look(targetPos.x, body.position().y, targetPos.z);
    if (glm::length(look - body.position()) > 1e-4f) body.lookAt(look);
    // Unlike the staff, the guard never switches its agent on: it lives on the mesh for the whole stage.
    if (auto* a = agent.tryGet()) {
        a->resetPath();
        a->setDestination(targetPos);
    }
    playAnimation(isCarrying() ? "run2" : "run");
}

void baseBaoAnScript::tryGotoCarry(Ref<table3Script> table) {
    serviceBuildingList.push_back(std::move(table));
    gotoNext();
}

// IDLE also covers the walk back to the waiting place. A table queued during that walk turns the
// guard round at once, and bodies he still carries stay on the stack until he next arrives there.
void baseBaoAnScript::gotoNext() {
    if (assistantStep != BAOAN_STEP::IDLE) return;  // a table queued meanwhile waits its turn
    // Tables gone since they were queued are passed over.
    while (!serviceBuildingList.empty() && !serviceBuildingList.front())
        serviceBuildingList.erase(serviceBuildingList.begin());
    if (serviceBuildingList.empty()) {
        gotoWaitHolder();
        return;
    }
    assistantStep = BAOAN_STEP::TO_CARRY;
    auto& table = serviceBuildingList.front()->gameObject();
    auto holder = table.find("baoanHolder");
    startMoveToTarget(holder ? holder->position() : table.position());
}

// Setting IDLE hands the arrival over to onIdleTick. The talk is shown as he sets off, not when
// the bodies are put down. If the waiting place is not found, he heads for the world origin.
void baseBaoAnScript::gotoWaitHolder() {
    if (auto* a = agent.tryGet()) a->setStopped(true);
    startMoveToTarget(visitorStage::entranceChildPosition(getWaitHolderObjectName()).value_or(glm::vec3(0)));
    assistantStep = BAOAN_STEP::IDLE;
    speak(BAOAN_TALK_STATUS::drop);
}

void baseBaoAnScript::onTimerLoopCheck() {
    switch (assistantStep) {
        case BAOAN_STEP::IDLE:
            onIdleTick();
            break;
        case BAOAN_STEP::TO_CARRY:
            onCarryTick();
            break;
        default:
            break;
    }
}

// This keeps running on every tick while he stands at his place; after the first drop the carried
// list is empty and dropCarryed returns at once.
void baseBaoAnScript::onIdleTick() {
    auto* a = agent.tryGet();
    if (!a || !roleAgentArrived(*a, true)) return;
    a->setStopped(true);
    playAnimation("idle");
    dropCarryed();
}

// Arrival is judged by standing still, not by distance. timeOfAgentVelocityZero is 0 while he
// moves and otherwise holds the time he was first seen still; any movement clears it, so a short
// halt on the way does not count unless it outlasts kStandStillMs. A guard without an agent counts
// as still.
void baseBaoAnScript::onCarryTick() {
    if (serviceBuildingList.empty()) return;
    auto* a = agent.tryGet();
    bool still = !a || a->velocity() == glm::vec3(0);
    int64_t now = roles::nowMs();
    if (timeOfAgentVelocityZero == 0) {
        if (still) timeOfAgentVelocityZero = now;
        return;
    }
    if (!still) {
        timeOfAgentVelocityZero = 0;
        return;
    }
    if (now - timeOfAgentVelocityZero <= kStandStillMs) return;
    playAnimation("idle");
    if (now - tempLastCarryedTime < kActGapMs) return;
    // The time is noted before the table is checked, so finding a table gone also uses up one
    // kActGapMs.
    tempLastCarryedTime = now;
    auto table = serviceBuildingList.front();
    if (!table) {
        serviceBuildingList.erase(serviceBuildingList.begin());
        assistantStep = BAOAN_STEP::IDLE;
        gotoNext();
        return;
    }
    actAt(*table);
}

// Drunk customers come before beggars, and each call does one thing. With two drunk customers, the
// first call lifts one, the second lifts the other, and the third finds the list empty and calls
// cleanDrunk. The table stays at the front of the queue until a call finds both flags down.
void baseBaoAnScript::actAt(table3Script& table) {
    if (table.bHandleDrunkness) {
        // A customer gone from the scene meanwhile is passed over.
        while (!table.drunkCustomerList.empty()) {
            auto customer = table.drunkCustomerList.front();
            table.drunkCustomerList.erase(table.drunkCustomerList.begin());
            if (customer) {
                carryCustomer(*customer);
                return;
            }
        }
        table.cleanDrunk();
        return;
    }
    if (table.bHandleBegger) {
        while (!table.beggerScriptList.empty()) {
            auto begger = table.beggerScriptList.front();
            // He leaves the table's list before he is lifted, so a later call cannot pick him up
            // again.
            table.beggerScriptList.erase(table.beggerScriptList.begin());
            if (auto* role = begger.tryGet()) {
                carryRole(*role);
                return;
            }
        }
        table.cleanEviction();
        return;
    }
    // Both steps must come before gotoNext: it returns at once unless the step is IDLE, and it
    // would head for this same table if it were still in front.
    serviceBuildingList.erase(serviceBuildingList.begin());
    assistantStep = BAOAN_STEP::IDLE;
    gotoNext();
}

void baseBaoAnScript::lift(GameObject& body) {
    auto holder = guandianCarryOb;
    if (!holder) return;
    auto ref = Ref<GameObject>(body);
    // Tweens still running on the body would pull against the jump onto the stack.
    tween::killTweensOf(ref);
    body.setParent(holder, true);
    // The count already includes this body, so one is taken off: in an otherwise empty holder the
    // first body lands at height 0 and the third at 2 * kStackGap.
    float place = static_cast<float>(holder->childCount()) - 1;
    tween::sequence()
        .append(tween::jumpLocal(ref, glm::vec3(0, place * kStackGap, 0), kLiftSeconds, kLiftPower, 1))
        .join(tween::rotateLocal(ref, glm::vec3(0), kLiftSeconds));
    carryedGameObjestList.push_back(ref);
}

void baseBaoAnScript::carryCustomer(customerScript& customer) {
    speak(BAOAN_TALK_STATUS::carry);
    customer.hideShadow();
    customer.hideDrunknessEffect();
    // The agent is switched off before lift moves the body under the holder, so that navigation no
    // longer steers it.
    if (auto* a = customer.agent.tryGet()) a->setEnabled(false);
    if (auto* animator = customer.mainRoleAnimator.tryGet()) animator->play("tang");
    lift(customer.gameObject());
    customer.hideWangHongEatBigWangHongGan();
}

void baseBaoAnScript::carryRole(baseRoleScript& role) {
    speak(BAOAN_TALK_STATUS::carry);
    role.hideShadow();
    if (auto* a = role.agent.tryGet()) a->setEnabled(false);
    if (auto* animator = role.mainRoleAnimator.tryGet()) animator->play("tang");
    lift(role.gameObject());
}

void baseBaoAnScript::dropCarryed() {
    if (carryedGameObjestList.empty()) return;
    auto carried = std::move(carryedGameObjestList);
    carryedGameObjestList.clear();
    // The stack is taken down from the top, last lifted first. Bodies destroyed since they were
    // lifted are skipped.
    for (auto it = carried.rbegin(); it != carried.rend(); ++it) {
        auto* body = it->tryGet();
        if (!body) continue;
        // A lift tween may still be running and would go on moving the body after it is parked.
        tween::killTweensOf(*it);
        if (auto customer = body->getComponent<customerScript>()) {
            customer->showShadow();
            // The pool key is read from the customer's roleId, so this must come before the
            // component is destroyed. Other roles, below, keep their component in the pool.
            park(*body, mgrGame::getCustomerObjectPoolKey(customer->roleId));
            // The body goes back to its pool bare; the scheduler gives it a new customer when it comes out.
            body->scene().destroy(*customer);
        } else if (auto role = body->getComponent<baseRoleScript>()) {
            role->showShadow();
            park(*body, mgrGame::getCustomerObjectPoolKey(std::to_string(role->roleId())));
        }
    }
}

void baseBaoAnScript::speak(int status) {
    if (auto talk = gameObject().getComponentInChildren<baseRoleTalkScript>(true)) talk->showTalk(roleType, status);
}
