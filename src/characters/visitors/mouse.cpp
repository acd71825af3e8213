/*
 * A timer loop watches the nav agent while the step is TO_WORK; on arrival the agent is switched
 * off, the step becomes IDLE and one delayed start is booked, which calls startWork again. A table
 * hit or a catch breaks into that cycle, and a nearby player turns a run or a rest into a flight.
 * A start can be booked only at IDLE with none pending, so onIdle has to come before
 * prepareStartWork. bCaught blocks hits, catches and flights until the next startWork clears it.
 */
#include "characters/visitors/mouse.h"

#include "buildings/table/eat_table.h"
#include "characters/player_script.h"
#include "characters/visitors/begger.h"
#include "characters/visitors/visitor_stage.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
#include "framework/data/db.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/record_impl.h"
#include "platform/fx/particle_emitter.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"

COMPONENT_FIELDS(baseMouseScript, contentObject)

using platform::GameObject;
using platform::Ref;

namespace {
const glm::vec3 kParked{1000, 0, 0};
const db_d::mouse_event_config_db* mouseConfig() { return db::get_mouse_event_config_db("1"); }
}  // namespace

void baseMouseScript::start() {
    baseRoleScript::start();
    roleType = ROLE_TYPE::MOUSE;
    TimerDataStruct loop;
    loop.dur = kLoopMs;
    loop.caller = object();
    // The callback holds a Ref rather than a bare pointer, so a tick after the mouse is gone finds
    // nothing and does nothing.
    loop.timerCall = [self = Ref<baseMouseScript>(this)] {
        if (auto* me = self.tryGet()) me->onTimerLoopCheck();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(loop));
    if (auto* a = agent.tryGet(); a && mouseConfig()) a->speed = mouseConfig()->speed;
}

void baseMouseScript::startWork(Ref<table3Script> table) {
    if (assistantStep == ASSISTANT_STEP::TO_WORK) return;
    // A mouse from the pool still carries the flag of its last catch; without this reset it would
    // ignore tables and the player on its new run.
    bCaught = false;
    assistantStep = ASSISTANT_STEP::TO_WORK;
    glm::vec3 target{0};
    if (!visitorStage::randomMouseTarget(target)) return;
    ignoreOnceTable = std::move(table);
    if (auto* content = contentObject.tryGet()) content->setActive(true);
    if (auto* a = agent.tryGet(); a && !a->enabled()) a->setEnabled(true);
    if (auto* a = agent.tryGet()) a->setStopped(false);
    startMoveToTarget(target);
}

void baseMouseScript::onTimerLoopCheck() {
    if (assistantStep != ASSISTANT_STEP::TO_WORK) return;
    auto* a = agent.tryGet();
    // An agent that is off or stopped is not asked about arrival, so a mouse that is not moving
    // never counts as having reached a target.
    if (!a || !a->enabled() || a->isStopped() || !roleAgentArrived(*a)) return;
    onArrivedTarget();
}

void baseMouseScript::onArrivedTarget() {
    onIdle(false);
    prepareStartWork(kRestSeconds);
}

// The step becomes IDLE even when there is no agent or it is off the nav mesh, because
// prepareStartWork refuses any other step.
void baseMouseScript::onIdle(bool /*bHitTable*/) {
    if (auto* a = agent.tryGet(); a && a->isOnNavMesh()) {
        a->setStopped(true);
        a->setEnabled(false);
    }
    playAnimation("idle02");
    assistantStep = ASSISTANT_STEP::IDLE;
}

void baseMouseScript::prepareStartWork(float delayTime) {
    if (prepareNextWorkTimer || assistantStep != ASSISTANT_STEP::IDLE) return;
    prepareNextWorkTimer = Timer::callLater(
        delayTime,
        [self = Ref<baseMouseScript>(this)] {
            auto* me = self.tryGet();
            if (!me) return;
            // The handle is emptied before the run starts; left set, it would make
            // prepareStartWork refuse every later rest. The table is passed on again, so the mouse
            // keeps leaving the same one alone from run to run.
            me->prepareNextWorkTimer.reset();
            me->startWork(me->ignoreOnceTable);
        },
        Ref<platform::Handled>(object()));
}

void baseMouseScript::cancelPendingStart() {
    if (prepareNextWorkTimer) prepareNextWorkTimer->stop();
    prepareNextWorkTimer.reset();
}

// Only the content child is hidden, and startWork shows it again. The table is read from
// ignoreOnceTable, so that field must already name the table that was hit. Without a config row
// the wait is 0 seconds.
void baseMouseScript::onHitTable() {
    if (bCaught) return;
    platform::logInfo("---------onHitTable");
    onIdle(true);
    if (auto* content = contentObject.tryGet()) content->setActive(false);
    auto* config = mouseConfig();
    prepareStartWork(config ? static_cast<float>(config->hitTableWaitTime) : 0.0f);
    auto* table = ignoreOnceTable.tryGet();
    if (!table) return;
    table->customAutoLeaveNoMoney();
    if (!table->bHandleBegger) scareBeggars(*table);
}

void baseMouseScript::scareBeggars(table3Script& table) {
    // The list is taken out of the table before any beggar is touched, so the table already holds
    // none while they are put away. The clear is needed because a moved-from vector has no
    // guaranteed content.
    auto beggars = std::move(table.beggerScriptList);
    table.beggerScriptList.clear();
    for (auto it = beggars.rbegin(); it != beggars.rend(); ++it) {
        auto* begger = it->tryGet();
        if (!begger) continue;
        if (auto* a = begger->agent.tryGet()) {
            a->setStopped(true);
            a->setEnabled(false);
        }
        begger->hideEvictionEventTip();
        auto& body = begger->gameObject();
        // A role without a pool key is not pooled, but it is still detached, parked and hidden
        // like the others.
        if (auto key = mgrGame::getCustomerObjectPoolKey(std::to_string(begger->roleId())))
            Pool::Inst().putByKey(*key, Ref<GameObject>(body));
        body.setParent({}, true);
        body.setPosition(kParked);
        if (auto* animator = begger->mainRoleAnimator.tryGet()) animator->setEnabled(false);
        body.setActive(false);
    }
}

void baseMouseScript::onHitedPlayer() {
    // The sensor may report the player again before the mouse has gone: it pays once and is pooled once.
    if (bCaught) return;
    bCaught = true;
    // A start still pending from a rest would otherwise fire, clear bCaught and send the caught
    // mouse running again.
    cancelPendingStart();
    onIdle(false);
    if (auto* config = mouseConfig(); config && mItem::Inst()) mItem::Inst()->addItem("2", config->hitRewardCount);
    Timer::callLater(
        kPoolDelaySeconds,
        [self = Ref<baseMouseScript>(this)] {
            auto* me = self.tryGet();
            if (!me) return;
            Pool::Inst().putByKey(mgrGame::getMouseObjectPoolKey(), me->object());
            me->gameObject().setActive(false);
            QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_TABLE_MOUSE_KILLED, self);
        },
        Ref<platform::Handled>(object()));
    puffSmoke();
}

// Takes a smoke object from the pool or, when the pool has none, copies one from the stage's
// effect collection. If neither has it, the catch simply goes without smoke.
void baseMouseScript::puffSmoke() {
    std::string key = mgrGame::getStageEffectObject(kSmoke);
    auto smoke = Pool::Inst().getByKey<Ref<GameObject>>(key);
    if (!smoke) {
        auto collection = visitorStage::effectCollection();
        auto original = collection ? collection->findDeep(kSmoke) : Ref<GameObject>();
        if (!original) return;
        smoke = gameObject().scene().instantiate(*original, visitorStage::root());
    }
    smoke->setActive(true);
    smoke->setPosition(gameObject().position() + glm::vec3(0, kSmokeLift, 0));
    for (auto& emitter : smoke->getComponentsInChildren<platform::fx::ParticleEmitter>(true)) {
        // A pooled copy has played before, so each emitter is stopped and then played from the
        // start.
        emitter->stop(true);
        emitter->play();
    }
    // The callback keeps the smoke and its key, not the mouse, so the smoke is pooled again even
    // if the mouse has gone by then.
    Timer::callLater(kSmokeSeconds, [smoke, key] {
        if (!smoke) return;
        Pool::Inst().putByKey(key, smoke);
        smoke->setActive(false);
    });
}

// Acts only on a mouse that is running or waiting for its next run, is active and shows its
// content; one hidden at a table stays there.
void baseMouseScript::tryReverseMoveDir(const playerScript& player) {
    if (bCaught) return;
    bool working = assistantStep == ASSISTANT_STEP::TO_WORK || prepareNextWorkTimer != nullptr;
    if (!working || !gameObject().activeInHierarchy()) return;
    if (auto* content = contentObject.tryGet(); content && !content->activeSelf()) return;
    // A start left pending would keep its handle set, and the rest after this flight could not
    // book its own.
    cancelPendingStart();
    assistantStep = ASSISTANT_STEP::TO_WORK;
    if (auto* a = agent.tryGet()) {
        a->setEnabled(true);
        a->setStopped(false);
    }
    glm::vec3 away = gameObject().position() - player.gameObject().position();
    away.y = 0;
    // With the player at (0, 0, 0) and the mouse at (3, 0, 4), away becomes (0.6, 0, 0.8) and the
    // target is (9, 0, 12). When both stand on nearly the same spot the vector is left as it is,
    // since normalizing a zero length would give no valid direction.
    if (glm::length(away) > 1e-4f) away = glm::normalize(away);
    startMoveToTarget(gameObject().position() + kFleeDistance * away);
}
