/*
 * Runs the chef's walks between stove, rest queue and exit, while the cooking itself is left to
 * the stove. Calls from outside set a step and a destination; a timer loop then watches the agent
 * and turns a finished walk into the next step. Once the chef is leaving, a flag makes the rest
 * and work calls return at once, so a late call from the rest cycle cannot turn it round.
 */
#include "characters/staff/chef.h"

#include "buildings/staff/rest_area.h"
#include "characters/bubbles/base_role_talk_script.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "platform/core/record_impl.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(zaotaiChefScript, stepEnteredMs)

using platform::GameObject;
using platform::Ref;

namespace {
void speakFor(baseRoleScript& role, int status) {
    if (auto talk = role.gameObject().getComponentInChildren<baseRoleTalkScript>(true))
        talk->showTalk(role.roleType, status);
}

// The leaving point: a direct child "chefDisapperHolder" of the stage root, the first ancestor that has one.
Ref<GameObject> disappearHolder(const GameObject& chef) {
    for (auto up = chef.parent(); up; up = up->parent())
        if (auto holder = up->find("chefDisapperHolder")) return holder;
    return {};
}
}  // namespace

void baseChefPlayerScript::start() {
    baseRoleScript::start();
    roleType = ROLE_TYPE::CHEF;
    TimerDataStruct loop;
    loop.dur = kLoopMs;
    loop.caller = object();
    // The callback holds a Ref and checks it, so a tick that comes after the chef is gone does
    // nothing.
    loop.timerCall = [self = Ref<baseChefPlayerScript>(this)] {
        if (auto* me = self.tryGet()) me->onTimerLoopCheck();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(loop));
}

void baseChefPlayerScript::startWork() { assistantStep = ASSISTANT_STEP::IDLE; }

void baseChefPlayerScript::startMoveToTarget(glm::vec3 targetPos) {
    auto& body = gameObject();
    // Aiming at the body's own height keeps the chef upright. A target straight above or below
    // leaves no direction to face, so the turn is then skipped.
    glm::vec3 look(targetPos.x, body.position().y, targetPos.z);
    if (glm::length(look - body.position()) > 1e-4f) body.lookAt(look);
    if (auto* a = agent.tryGet()) {
        // Arriving at the stove switches the agent off, so the next walk has to switch it on
        // again.
        if (!a->enabled()) a->setEnabled(true);
        a->resetPath();
        a->setDestination(targetPos);
    }
    playAnimation("run");  // a chef never carries
}

void baseChefPlayerScript::onTimerLoopCheck() {
    // Stamped before the arrival test, so the time is also recorded while the chef is still
    // walking. It can lag the real change by up to one loop.
    if (assistantStep != lastSeenStep_) {
        lastSeenStep_ = assistantStep;
        stepEnteredMs = Tools::runMillisecond();
    }
    auto* a = agent.tryGet();
    if (!a || !roleAgentArrived(*a)) return;
    switch (assistantStep) {
        case ASSISTANT_STEP::TO_RESET:
            assistantStep = ASSISTANT_STEP::WAIT_RESET;
            a->setStopped(true);
            playAnimation("idle");
            break;
        case ASSISTANT_STEP::TO_WORK:
            assistantStep = ASSISTANT_STEP::IDLE;
            a->setStopped(true);
            a->setEnabled(false);
            gameObject().setLocalEulerAngles({0, 0, 0});  // facing the stove, as placed
            playAnimation("idle");
            break;
        case ASSISTANT_STEP::TO_DISAPPER:
            // The loop ends first: the body stays in the scene until removeLater fires, and
            // another tick would repeat this exit.
            mgrGame::stopTimerLoop(currTimerUid);
            currTimerUid.clear();
            a->setStopped(false);
            a->setEnabled(false);
            gameObject().setActive(false);
            playAnimation("idle");
            removeLater();
            break;
        default:
            break;  // at work the stove does everything
    }
}

void baseChefPlayerScript::gotoHaveAReset() {
    if (bLeaving) return;
    // Has to be read before the base call, while the chef still stands at its stove with step
    // TIRED.
    if (assistantStep == ASSISTANT_STEP::TIRED) workPosition = gameObject().position();
    baseRoleScript::gotoHaveAReset();
}

void baseChefPlayerScript::gotoRestChair() {
    if (bLeaving) return;
    baseRoleScript::gotoRestChair();
}

void baseChefPlayerScript::startReset() {
    if (bLeaving) return;
    baseRoleScript::startReset();
    gameObject().setLocalEulerAngles({0, 0, 0});
}

void baseChefPlayerScript::restComplete() {
    if (bLeaving) return;
    // The energy is refilled here because the base version is not called.
    currEnergy = maxEnergy;
    playAnimation("idle");
    gotoWork();
}

void baseChefPlayerScript::gotoWork() {
    if (bLeaving) return;
    assistantStep = ASSISTANT_STEP::TO_WORK;
    startMoveToTarget(workPosition);
}

void baseChefPlayerScript::toTiredEventState() {
    baseRoleScript::toTiredEventState();
    speakFor(*this, CHEF_TALK_STATUS::tired);
}

void baseChefPlayerScript::resingTalk() { speakFor(*this, CHEF_TALK_STATUS::resting); }

void baseChefPlayerScript::gotoAdDisapper() {
    if (assistantStep == ASSISTANT_STEP::TIRED) hideTiredEventTip();
    // Set before the rest area is told, so that any rest call coming back from it is already
    // refused.
    bLeaving = true;
    // Climbs from the parent and stops at the first ancestor that has a rest area somewhere below
    // it.
    for (auto up = gameObject().parent(); up; up = up->parent())
        if (auto area = up->getComponentInChildren<npcRestAreaScript>(true)) {
            area->removeRestRole(Ref<baseRoleScript>(this));
            break;
        }
    assistantStep = ASSISTANT_STEP::TO_DISAPPER;
    if (auto holder = disappearHolder(gameObject())) {
        startMoveToTarget(holder->position());
        return;
    }
    playAnimation("run");
    // Without a holder the run is a tween, not an agent walk: from z = 4 it ends at z = 5.5 after
    // one second, and the end of the tween hides and removes the body.
    glm::vec3 ahead = gameObject().position() + glm::vec3(0, 0, kRunOffDistance);
    gameObject().lookAt(ahead);
    platform::tween::move(object(), ahead, kRunOffSeconds)
        .ease(platform::tween::Ease::Linear)
        .then(Ref<baseChefPlayerScript>(this), [](baseChefPlayerScript& me) {
            me.gameObject().setActive(false);
            me.playAnimation("idle");
            me.removeLater();
        });
}

void baseChefPlayerScript::removeLater() {
    Timer::callLater(
        kRemoveSeconds,
        [self = Ref<baseChefPlayerScript>(this)] {
            if (auto* me = self.tryGet()) me->gameObject().scene().destroy(me->object());
        },
        object());
}
