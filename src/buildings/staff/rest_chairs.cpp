/*
 * Runs two chairs from repeating timers. The rest chair finds its queue in start, and its tick
 * calls in the front role when the chair is free; the triggers record which staff stand inside,
 * and trySeat joins the two by seating the called role once it is inside. The bar's completion, or
 * letGo from the queue, leads to freeChair, which makes the next call possible. The lounge chair
 * starts its timer when a player enters, compares joystick and posture at each tick, and stops the
 * timer when that player leaves.
 */
#include "buildings/staff/rest_chairs.h"

#include <algorithm>

#include "buildings/production/timed_bar.h"
#include "buildings/staff/rest_area.h"
#include "characters/base_role_script.h"
#include "characters/player_script.h"
#include "framework/data/db.h"
#include "framework/input/joy_stick.h"
#include "platform/animation/animator.h"
#include "platform/core/record_impl.h"
#include "platform/physics/collider.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(npcRestChairTriggerAreaScript, chefMakeProgressScript, completeObject)
COMPONENT_FIELDS(bigChairTriggerAreaScript)

using platform::Ref;

namespace {
template <class T>
Ref<T> roleOf(platform::Collider& other) {
    return other.gameObject().getComponentInParent<T>();
}

bool isStaff(const baseRoleScript& role) {
    return role.roleType != ROLE_TYPE::MAIN_ROLE && role.roleType != ROLE_TYPE::CUSTOMER;
}

std::string startTick(platform::Component& owner, int64_t ms, std::function<void()> tick) {
    TimerDataStruct timer;
    timer.dur = ms;
    timer.caller = owner.object();
    timer.timerCall = std::move(tick);
    return mgrGame::addTimerLoopCall(std::move(timer));
}

void showBar(const Ref<progressHorObjectScript>& bar, bool shown) {
    if (auto* b = bar.tryGet()) b->gameObject().setActive(shown);
}
}  // namespace

// ---- The rest chair ----

void npcRestChairTriggerAreaScript::start() {
    if (auto* bar = chefMakeProgressScript.tryGet()) bar->gameObject().setRotation(mgrGame::mainCameraLookRot());
    showBar(chefMakeProgressScript, false);
    // Climbs from the parent upwards and stops at the first ancestor with a queue below it, so the
    // nearest queue is the one served.
    for (auto up = gameObject().parent(); up && !resetAreaScript; up = up->parent())
        resetAreaScript = up->getComponentInChildren<npcRestAreaScript>(true);
    if (auto* area = resetAreaScript.tryGet()) area->setChair(Ref<npcRestChairTriggerAreaScript>(this));
    currTimerUid = startTick(*this, kTickMs, [self = Ref<npcRestChairTriggerAreaScript>(this)] {
        if (auto* chair = self.tryGet()) chair->onTick();
    });
}

void npcRestChairTriggerAreaScript::onTick() {
    auto* area = resetAreaScript.tryGet();
    if (!area) return;
    // The role called in is gone (its body destroyed, or out of the queue): the chair is offered again.
    if (bSomeOneGoing && !bUsing) {
        auto& queue = area->queue();
        if (!sentRole || std::find(queue.begin(), queue.end(), sentRole) == queue.end()) freeChair();
    }
    if (bUsing || bSomeOneGoing) {
        trySeat();
        return;
    }
    auto queue = area->queue();  // a copy: the calls below may change the queue
    // Only the front role is looked at: until it has reached WAIT_RESET the chair stays free, even
    // if a role further back is ready.
    if (queue.empty() || queue.front()->assistantStep != ASSISTANT_STEP::WAIT_RESET) return;
    bSomeOneGoing = true;
    sentRole = queue.front();
    sentRole->gotoRestChair();
    for (std::size_t i = 1; i < queue.size(); ++i)
        if (auto* role = queue[i].tryGet(); role && role->assistantStep != ASSISTANT_STEP::RESETING)
            role->gotoHaveAReset();
    // Without this, a called role that already stands inside would wait for the next tick, 500 ms
    // later.
    trySeat();
}

void npcRestChairTriggerAreaScript::onTriggerEnter(platform::Collider& other) {
    auto role = roleOf<baseRoleScript>(other);
    if (!role || !isStaff(*role)) return;
    // Several colliders of one body resolve to the same role, which is listed once.
    if (std::find(hitedPlayerScriptList.begin(), hitedPlayerScriptList.end(), role) == hitedPlayerScriptList.end())
        hitedPlayerScriptList.push_back(role);
    trySeat();
}

void npcRestChairTriggerAreaScript::onTriggerExit(platform::Collider& other) {
    auto role = roleOf<baseRoleScript>(other);
    std::erase_if(hitedPlayerScriptList, [&role](const Ref<baseRoleScript>& r) { return !r || r == role; });
}

void npcRestChairTriggerAreaScript::trySeat() {
    std::erase_if(hitedPlayerScriptList, [](const Ref<baseRoleScript>& r) { return !r; });
    if (bUsing || !sentRole) return;
    auto inside = std::find(hitedPlayerScriptList.begin(), hitedPlayerScriptList.end(), sentRole);
    if (inside == hitedPlayerScriptList.end()) return;
    // Seating uses up the entry, so the same role can be seated again only after a new trigger
    // enter.
    hitedPlayerScriptList.erase(inside);
    // Set before the role is touched: if a call below leads back into trySeat, it returns at the
    // guard above.
    bUsing = true;
    restingRole = sentRole;
    auto& role = *restingRole;
    role.startReset();
    if (role.guandianCarryParentOb) role.guandianCarryParentOb->setActive(false);
    role.gameObject().setPosition(gameObject().position());
    role.resingTalk();
    auto* row = db::get_role_db(std::to_string(role.roleId()));
    // The row's duration is turned into milliseconds, so 8 becomes 8000; a role without a row
    // rests for 0 ms.
    float ms = row ? static_cast<float>(row->fullEnergyDur) * 1000.0f : 0.0f;
    showBar(chefMakeProgressScript, true);
    // Without a bar nothing would report the end of the rest, so it completes at once and does not
    // hold the chair.
    if (auto* bar = chefMakeProgressScript.tryGet())
        bar->startTimeProgress(ms, [self = Ref<npcRestChairTriggerAreaScript>(this)] {
            if (auto* chair = self.tryGet()) chair->onRestComplete();
        });
    else
        onRestComplete();
}

void npcRestChairTriggerAreaScript::onRestComplete() {
    showBar(chefMakeProgressScript, false);
    // A copy, because freeChair empties restingRole and the role is still needed below.
    auto role = restingRole;
    // Freed before the queue is told: removeRestRole calls back into letGo, which then finds
    // neither a resting nor a sent role to clear.
    freeChair();
    if (auto* r = role.tryGet()) {
        if (r->guandianCarryParentOb) r->guandianCarryParentOb->setActive(true);
        r->restComplete();
    }
    if (auto* area = resetAreaScript.tryGet()) area->removeRestRole(role);
}

void npcRestChairTriggerAreaScript::freeChair() {
    bUsing = false;
    bSomeOneGoing = false;
    sentRole.reset();
    restingRole.reset();
}

void npcRestChairTriggerAreaScript::letGo(const Ref<baseRoleScript>& role) {
    std::erase_if(hitedPlayerScriptList, [&role](const Ref<baseRoleScript>& r) { return !r || r == role; });
    // sentRole stays set while its role rests, so the resting case is tested first; the other
    // branch would free the chair but leave the bar running.
    if (restingRole && role == restingRole) {
        if (auto* bar = chefMakeProgressScript.tryGet()) bar->stopTimeProgress();
        showBar(chefMakeProgressScript, false);
        freeChair();
    } else if (sentRole && role == sentRole) {
        freeChair();
    }
}

// ---- The lounge chair ----

void bigChairTriggerAreaScript::onTriggerEnter(platform::Collider& other) {
    auto player = roleOf<playerScript>(other);
    if (!player || hitedPlayerScript) return;
    hitedPlayerScript = player;
    // An earlier loop is stopped before its id is overwritten, since afterwards nothing here could
    // stop it.
    mgrGame::stopTimerLoop(currTimerUid);
    currTimerUid = startTick(*this, kTickMs, [self = Ref<bigChairTriggerAreaScript>(this)] {
        if (auto* chair = self.tryGet()) chair->onTick();
    });
}

void bigChairTriggerAreaScript::onTriggerExit(platform::Collider& other) {
    auto player = roleOf<playerScript>(other);
    if (!player || !(player == hitedPlayerScript)) return;
    // Walking off while lying (the stage moved the player, a scripted camera move) gets the player up first.
    if (bLieDown) getUp();
    // Comes after getUp, which reaches the player through this reference.
    hitedPlayerScript.reset();
    mgrGame::stopTimerLoop(currTimerUid);
    currTimerUid.clear();
}

void bigChairTriggerAreaScript::onTick() {
    if (!hitedPlayerScript) {
        bLieDown = false;
        return;
    }
    // Acts on a change only: with the stick released, the first tick lies down and the later ones
    // do nothing until the stick is held.
    if (!JoyStick::activeDir() && !bLieDown)
        lieDown();
    else if (JoyStick::activeDir() && bLieDown)
        getUp();
}

void bigChairTriggerAreaScript::lieDown() {
    auto& p = *hitedPlayerScript;
    bLieDown = true;
    p.bRoleDoingSomething = true;
    if (p.guandianCarryParentOb) p.guandianCarryParentOb->setActive(false);
    p.tryHideDriveTools();
    p.hideShadow();
    p.gameObject().setLocalEulerAngles({0, -90, 0});
    p.gameObject().setPosition(gameObject().position());
    // Skipped when the state already runs, so that the animation does not start over.
    if (auto* anim = p.mainRoleAnimator.tryGet(); anim && anim->currentState() != "tang") anim->play("tang");
}

// Undoes the flag, the carried goods, the tools and the shadow that lieDown changed; position,
// rotation and animation stay as they are.
void bigChairTriggerAreaScript::getUp() {
    bLieDown = false;
    auto* p = hitedPlayerScript.tryGet();
    if (!p) return;
    p->bRoleDoingSomething = false;
    if (p->guandianCarryParentOb) p->guandianCarryParentOb->setActive(true);
    p->tryShowDriveTools();
    p->showShadow();
}
