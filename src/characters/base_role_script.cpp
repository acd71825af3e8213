/*
 * Moves a character, manages the stack of items it carries and plays its tired and rest states.
 * The carried list runs from bottom to top and changes as soon as a pick-up or drop begins, while
 * the tweens only catch up visually; their callbacks then update the full marker and restack the
 * holder. Both targeted drops end in dropAt, whereas discarding and cleaning hand items back for
 * reuse. Energy that reaches zero sets the tired step, and the rest methods lead from there to the
 * rest area and back to full energy. Callbacks that may outlive the role check its reference
 * first.
 */
#include "characters/base_role_script.h"

#include <algorithm>
#include <cmath>

#include "buildings/areas/carry_food_object.h"
#include "buildings/staff/rest_area.h"
#include "channel/debug_switches.h"
#include "characters/role_clock.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/data/rcf_db.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/core/missing.h"
#include "platform/fx/particle_emitter.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_system.h"
#include "screens/panels/offers/offer_openers.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"

using platform::GameObject;
using platform::Ref;
namespace tween = platform::tween;

namespace {
// The distance limit applies to each axis on its own, so a point 3 away on all three axes, about
// 5.2 in a straight line, still counts as reached.
constexpr float kArriveDistance = 3.0f;
constexpr float kArriveSpeedShare = 0.05f;

// Returns null for an item that is gone or has no such script; foodOf and heightOf then fall back
// to 0 and to the default height.
carryFoodObjectScript* itemScript(const Ref<GameObject>& item) {
    auto* o = item.tryGet();
    if (!o) return nullptr;
    return o->getComponent<carryFoodObjectScript>().tryGet();
}

int foodOf(const Ref<GameObject>& item) {
    auto* s = itemScript(item);
    return s ? s->foodId : 0;
}

float heightOf(const Ref<GameObject>& item) {
    auto* s = itemScript(item);
    return s ? s->getHeight() : mgrGame::CARRY_OBJECT_HEIGHT;
}
}  // namespace

bool roleAgentArrived(const platform::NavAgent& agent, bool onMeshInsteadOfEnabled) {
    bool usable = onMeshInsteadOfEnabled ? agent.isOnNavMesh() : agent.isActiveAndEnabled();
    if (!usable || agent.isStopped()) return false;
    if (agent.pathPending()) return false;
    glm::vec3 dest = agent.destination();
    glm::vec3 pos = agent.gameObject().position();
    if (std::abs(dest.x - pos.x) > kArriveDistance || std::abs(dest.y - pos.y) > kArriveDistance) return false;
    // Also guards the division on the next line against a zero speed.
    if (agent.speed <= 0) return false;
    if (glm::length(agent.velocity()) / agent.speed > kArriveSpeedShare) return false;
    return std::abs(dest.z - pos.z) <= kArriveDistance;
}

void baseRoleScript::awake() {
    agent = gameObject().getComponent<platform::NavAgent>();
    mainRoleAnimator = gameObject().getComponentInChildren<platform::animation::Animator>(true);
}

// Looks up the role's marker and holder objects by name; one that is not found leaves an empty
// reference, which the methods using it test for. The role type is overwritten here, so a
// different type has to be set after this has run.
void baseRoleScript::start() {
    auto& body = gameObject();
    tipGameObject = body.findDeep("tipGameObject");
    guandianCarryParentOb = body.findDeep("BaseGuandian_carry");
    guandianCarryOb = body.findDeep("Guadian_carray");
    guandianFullOb = body.findDeep("Guadian_full");
    if (guandianCarryParentOb) guandianCarryParentObOriginParentTransform = guandianCarryParentOb->parent();
    roleType = ROLE_TYPE::MAIN_ROLE;
}

int baseRoleScript::getMaxCarryCount() { return mgrGame::getMaxPlayerCarryCount(false); }

void baseRoleScript::playAnimation(const std::string& state) {
    auto* animator = mainRoleAnimator.tryGet();
    // Asking for the state already playing is ignored, so repeated calls do not restart the
    // animation.
    if (!animator || animator->currentState() == state) return;
    animator->play(state);
}

void baseRoleScript::startMoveToTarget(glm::vec3 targetPos) {
    auto& body = gameObject();
    // The look point takes the body's own height, so the role turns without tilting up or down. A
    // target right above, below or at the body gives no direction to face, hence the length test.
    glm::vec3 look(targetPos.x, body.position().y, targetPos.z);
    if (glm::length(look - body.position()) > 1e-4f) body.lookAt(look);
    if (auto* a = agent.tryGet()) {
        a->resetPath();
        a->setDestination(targetPos);
    }
    // The carrying variant is chosen once, when the move starts; a pick-up or drop on the way does
    // not change it here.
    playAnimation(isCarrying() ? "run2" : "run");
}

// ---- The stack ----

int baseRoleScript::tryDoHitCarryObject(const Ref<GameObject>& carryObject) {
    // A full stack refuses the item, and for the main role this is also the moment that may bring
    // up the stacking offer.
    if (isMaxCarryed()) {
        if (isMainRole()) tryAlertLimitlessStack();
        return 0;
    }
    if (!carryObject || !guandianCarryOb) return 0;
    if (isMainRole()) mgrGame::playCarrySound();
    // Tweens left over from an earlier hop would pull the item against the new one.
    tween::killTweensOf(carryObject);
    int foodId = foodOf(carryObject);
    // Asked before the item is put under the holder, so that it is not counted in its own landing
    // height.
    float y = mgrGame::getHolderNextCarryObjectPosY(guandianCarryOb);
    carryObject->setParent(guandianCarryOb, true);
    auto& hop = tween::sequence();
    hop.append(tween::jumpLocal(carryObject, glm::vec3(0, y, 0), kHopSeconds, kHopPower, 1))
        .join(tween::rotateLocal(carryObject, glm::vec3(0), kHopSeconds))
        .join(tween::scale(carryObject, glm::vec3(1), kHopSeconds));
    hop.then(Ref<baseRoleScript>(this), [](baseRoleScript& self) { self.afterPickHop(); });
    // The item joins the list when the hop starts, not when it lands, so later picks and drops
    // already count it. The event follows, so its listeners find the item in the list.
    carryedGameObjestList.push_back(carryObject);
    if (isMainRole()) QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_MAIN_ROLE_CARRYED_FOOD, foodId);
    return foodId;
}

// Searches from the top of the stack down and returns an index into the list, or -1 when nothing
// passes. An empty filter accepts the topmost item. With foods 3, 5, 3 from the bottom and a
// filter for 5 the result is 1.
int baseRoleScript::topmostPassing(const CarryFilter& filterAction) const {
    for (int i = static_cast<int>(carryedGameObjestList.size()) - 1; i >= 0; --i) {
        if (!filterAction || filterAction(carryedGameObjestList[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
}

int baseRoleScript::tryDoHitDropObject(const Ref<GameObject>& dropHolder, const CarryFilter& filterAction,
                                       const DropComplete& /*completeAction*/, bool bBildingNeedFood) {
    if (carryedGameObjestList.empty() || !dropHolder) return 0;
    int index = topmostPassing(filterAction);
    if (index < 0) return 0;
    if (isMainRole()) mgrGame::playDropSound();
    auto item = carryedGameObjestList[static_cast<std::size_t>(index)];
    // The landing height is worked out while the item is still outside the holder, hence the + 1.
    // With two children and an item height of 0.5 it lands at 0.5 * 3 = 1.5.
    float h = heightOf(item);
    return dropAt(static_cast<std::size_t>(index), dropHolder,
                  glm::vec3(0, h * static_cast<float>(dropHolder->childCount() + 1), 0), {}, bBildingNeedFood);
}

int baseRoleScript::tryDoHitDropObjectMultipleHolder(const HolderChooser& getHolderFunc,
                                                     const TargetPosition& getFoodTargetPosFunc,
                                                     const Restack& repositionFoodHolderFunc,
                                                     const CarryFilter& filterAction,
                                                     const DropComplete& /*completeAction*/, bool bBildingNeedFood) {
    if (carryedGameObjestList.empty() || !guandianCarryOb || !getHolderFunc) return 0;
    int index = topmostPassing(filterAction);
    if (index < 0) return 0;
    auto item = carryedGameObjestList[static_cast<std::size_t>(index)];
    // The holder is chosen by the food id as text. When none is offered, the method leaves before
    // the sound and before anything has moved.
    auto holder = getHolderFunc(std::to_string(foodOf(item)));
    if (!holder) return 0;
    if (isMainRole()) mgrGame::playDropSound();
    // The landing point is asked for once the item is in its holder, as the holder's count includes it.
    auto* s = itemScript(item);
    if (s) s->bIdle = false;
    carryedGameObjestList.erase(carryedGameObjestList.begin() + index);
    item->setParent(holder, true);
    glm::vec3 target = getFoodTargetPosFunc ? getFoodTargetPosFunc(holder, item) : glm::vec3(0);
    // The item goes back to its old index because dropAt removes it from the list itself. Its
    // parent is already the holder, so dropAt does not set it again.
    carryedGameObjestList.insert(carryedGameObjestList.begin() + index, item);
    return dropAt(static_cast<std::size_t>(index), holder, target, repositionFoodHolderFunc, bBildingNeedFood);
}

// The last step shared by both drops: takes the item off the list and sends it to the target, a
// local position in the holder. The index must be valid and the item and holder alive, which the
// callers check. The idle flag stays false until the landing, marking the item as still on its
// way.
int baseRoleScript::dropAt(std::size_t index, const Ref<GameObject>& holder, glm::vec3 target, const Restack& restack,
                           bool bBildingNeedFood) {
    auto item = carryedGameObjestList[index];
    int foodId = foodOf(item);
    if (auto* s = itemScript(item)) s->bIdle = false;
    carryedGameObjestList.erase(carryedGameObjestList.begin() + static_cast<std::ptrdiff_t>(index));
    if (item->parent() != holder) item->setParent(holder, true);
    auto& hop = tween::sequence();
    hop.append(tween::jumpLocal(item, target, kHopSeconds, kHopPower, 1))
        .join(tween::rotateLocal(item, glm::vec3(0), kHopSeconds));
    // The shrinking is appended, not joined, so it starts after the hop and the landing callback
    // waits for both.
    if (bBildingNeedFood) hop.append(tween::scale(item, glm::vec3(0), kShrinkSeconds));
    hop.setTarget(Ref<platform::Handled>(item));
    // The landing touches only the item, its holder and the marker: the role may have moved on, or be gone.
    hop.onComplete([self = Ref<baseRoleScript>(this), item, holder, restack]() {
        if (auto* role = self.tryGet()) role->afterDropHop();
        if (auto* s = itemScript(item)) s->bIdle = true;
        if (restack)
            restack(holder, item);
        else
            mgrGame::repositionCarryObject(holder);
    });
    // The item already hangs under its new holder, so the remaining stack closes the gap while the
    // item is still in the air.
    restackCarried();
    if (isMainRole()) QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_MAIN_ROLE_DROPED_FOOD, foodId);
    return foodId;
}

// Throws away the topmost item whatever its food: it hops to the holder's origin while shrinking
// and is then recovered. Unlike a drop, this sends no event. Returns false only for an empty stack
// or a missing holder.
bool baseRoleScript::tryDiscardCarryObject(const Ref<GameObject>& dropHolder) {
    if (carryedGameObjestList.empty() || !dropHolder) return false;
    auto item = carryedGameObjestList.back();
    carryedGameObjestList.pop_back();
    // An item destroyed elsewhere is just taken off the list, and that counts as a discard.
    if (!item) return true;
    item->setParent(dropHolder, true);
    auto& hop = tween::sequence();
    hop.append(tween::jumpLocal(item, glm::vec3(0), kDiscardSeconds, kDiscardPower, 1))
        .join(tween::rotateLocal(item, glm::vec3(0), kDiscardSeconds))
        .join(tween::scale(item, glm::vec3(kDiscardScale), kDiscardSeconds));
    hop.setTarget(Ref<platform::Handled>(item));
    hop.onComplete([self = Ref<baseRoleScript>(this), item]() {
        if (auto* role = self.tryGet()) role->afterDropHop();
        recoverCarryFoodItem(item);
    });
    if (isMainRole()) mgrGame::playDropSound();
    restackCarried();
    return true;
}

// Recovers the items at once, from the top down and without a hop. The list is cleared before
// afterDropHop, because that method hides the full marker only when the stack is no longer full.
void baseRoleScript::cleanCarryedFoodObject() {
    for (auto it = carryedGameObjestList.rbegin(); it != carryedGameObjestList.rend(); ++it) {
        recoverCarryFoodItem(*it);
    }
    carryedGameObjestList.clear();
    afterDropHop();
}

int baseRoleScript::hasCarryedFoodCount(int foodId) const {
    int n = 0;
    for (auto it = carryedGameObjestList.rbegin(); it != carryedGameObjestList.rend(); ++it)
        if (foodOf(*it) == foodId) ++n;
    return n;
}

void baseRoleScript::restackCarried() { mgrGame::repositionCarryObject(guandianCarryOb); }

// ---- The full marker and the unlimited-stacking offer ----

void baseRoleScript::afterPickHop() {
    auto* marker = guandianFullOb.tryGet();
    if (!marker || !isMainRole()) return;
    // The hop takes time, so the stack may have changed since the pick-up; the state at landing
    // decides whether the marker is shown or hidden.
    if (isMaxCarryed() && !carryedGameObjestList.empty()) {
        auto top = carryedGameObjestList.back();
        glm::vec3 p = marker->localPosition();
        // With the top item at height 1.5 and 0.5 tall, the marker sits at 2.0 plus the gap.
        if (auto* t = top.tryGet()) p.y = t->localPosition().y + heightOf(top) + kFullMarkerGap;
        marker->setActive(true);
        marker->setLocalPosition(p);
        startFullMarkerTimer();
    } else if (marker->activeSelf()) {
        marker->setActive(false);
        stopFullMarkerTimer();
    }
}

void baseRoleScript::afterDropHop() {
    auto* marker = guandianFullOb.tryGet();
    // Nothing to do while the marker is hidden or the stack is still full.
    if (!marker || !isMainRole() || !marker->activeSelf() || isMaxCarryed()) return;
    marker->setActive(false);
    stopFullMarkerTimer();
}

void baseRoleScript::startFullMarkerTimer() {
    // Ends an earlier loop first, as its id would be overwritten below and it could then no longer
    // be stopped.
    stopFullMarkerTimer();
    TimerDataStruct t;
    t.dur = kFullMarkerFacingMs;
    t.caller = object();
    t.timerCall = [marker = guandianFullOb]() {
        if (auto* m = marker.tryGet(); m && m->activeSelf()) m->setRotation(mgrGame::mainCameraLookRot());
    };
    currGuaDianFullTimerUid = mgrGame::addTimerLoopCall(std::move(t));
}

void baseRoleScript::stopFullMarkerTimer() {
    // An empty id means no loop is running; clearing it after the stop makes a repeated call
    // harmless.
    if (currGuaDianFullTimerUid.empty()) return;
    mgrGame::stopTimerLoop(currGuaDianFullTimerUid);
    currGuaDianFullTimerUid.clear();
}

void baseRoleScript::tryAlertLimitlessStack() {
    auto& rcf = db::rcf_db();
    // Each test must pass: the switch is on, the item amount is exactly 1, the game has run long
    // enough and the cooldown is over. With a cooldown of 60 and a last offer at 100, a try at 130
    // is refused and one at 160 opens it. Marking the time afterwards keeps further pick-ups with
    // a full stack from reopening the offer at once.
    if (rcf.b_auto_alert_limitless_stack != 1) return;
    auto items = mItem::Inst();
    if (!items || items->getItemAmount(ITEM_ID::AD_LIMITLESS) != 1) return;
    if (mgrGame::getBeginGamePassTime() < rcf.delay_alert_limitless_stack_time) return;
    if (roles::nowSec() - mgrGame::getAutoAlertLimitLessStackTime() < rcf.auto_alert_limitless_stack_cd) return;
    offers::openStackingOffer();
    mgrGame::markAutoAlertLimitLessStack();
}

// ---- Energy, the tired display, rest ----

void baseRoleScript::setRoleId(int32_t id) {
    _roleId = id;
    // A known role starts with full energy; an id without a table row leaves the energy values
    // unchanged.
    if (auto* row = db::get_role_db(std::to_string(id))) {
        currEnergy = row->defaultEnergy;
        maxEnergy = row->defaultEnergy;
    }
}

void baseRoleScript::addEnergy(int32_t value) {
    // Energy does not fall below zero: 3 with a change of -5 gives 0 and sets the tired step. The
    // debug switch forces that result for any value. A later gain does not leave the tired step
    // here.
    currEnergy = std::max(currEnergy + value, 0);
    if (mgrDebug::bTired()) currEnergy = 0;
    if (currEnergy == 0) assistantStep = ASSISTANT_STEP::TIRED;
}

void baseRoleScript::showTiredEventTip() {
    auto* tip = tipGameObject.tryGet();
    if (!tip) return;
    auto tired = tip->find("tipTired");
    if (!tired) return;
    tired->setActive(true);
    tired->setRotation(mgrGame::mainCameraLookRot());
    // An older pulse is ended first, or two endless sequences would scale the same object. The new
    // one is kept so that hideTiredEventTip can end it.
    if (auto* old = seqTiredTip.tryGet()) old->kill();
    auto& pulse = tween::sequence();
    pulse.append(tween::scale(tired, 1.1f, 0.1f))
        .append(tween::scale(tired, 0.9f, 0.2f))
        .append(tween::scale(tired, 1.0f, 0.1f));
    pulse.loops(tween::kInfiniteLoops);
    seqTiredTip = Ref<tween::Tween>(&pulse);
}

void baseRoleScript::toTiredEventState() {
    showTiredEventTip();
    if (auto* a = agent.tryGet(); a && a->isOnNavMesh()) a->setStopped(true);
    auto* row = db::get_role_db(std::to_string(_roleId));
    if (!row || row->tiredAniNameArr.empty()) return;
    std::string anim = Tools::randomFromArr(row->tiredAniNameArr);
    // The random choice yields only a name, so its position is looked up to find the matching
    // effect. A name listed twice uses the effect at its first position.
    auto first = std::find(row->tiredAniNameArr.begin(), row->tiredAniNameArr.end(), anim);
    auto index = static_cast<std::size_t>(first - row->tiredAniNameArr.begin());
    playAnimation(anim);
    // An effect list shorter than the animation list gives that animation no effect.
    if (index >= row->tiredEffectNameArr.size()) return;
    const std::string& effectName = row->tiredEffectNameArr[index];
    if (effectName.empty()) return;
    // A pooled effect is reused if there is one; otherwise the object of that name under
    // "effectCollection" is copied.
    auto effect = Pool::Inst().getByKey<Ref<GameObject>>(mgrGame::getStageEffectObject(effectName));
    if (effect) {
        effect->setParent(object(), true);
    } else {
        auto* stage = platform::Engine::current().scene().find("effectCollection").tryGet();
        auto source = stage ? stage->find(effectName) : Ref<GameObject>();
        if (!source) {
            platform::reportMissing("stage effect " + effectName);
            return;
        }
        effect = platform::Engine::current().scene().instantiate(*source, object());
    }
    effect->setActive(true);
    effect->setLocalPosition(glm::vec3(0));
    // A reused effect may have played before, so its emitters are stopped and started again.
    for (auto& emitter : effect->getComponentsInChildren<platform::fx::ParticleEmitter>(true))
        if (auto* e = emitter.tryGet()) {
            e->stop(true);
            e->play();
        }
    // The name is kept along with the effect because the pool key is built from it when the effect
    // is put back.
    tiredEffect = effect;
    tiredEffectName_ = effectName;
}

void baseRoleScript::hideTiredEventTip() {
    auto* tip = tipGameObject.tryGet();
    if (!tip) return;
    if (auto* pulse = seqTiredTip.tryGet()) pulse->kill();
    seqTiredTip.reset();
    if (auto tired = tip->find("tipTired")) tired->setActive(false);
    if (auto* effect = tiredEffect.tryGet()) {
        // Returned under the same key that toTiredEventState asks for. Detaching it keeps the
        // pooled effect from staying under this role.
        Pool::Inst().putByKey(mgrGame::getStageEffectObject(tiredEffectName_), tiredEffect);
        effect->setParent({}, true);
        effect->setActive(false);
    }
    tiredEffect.reset();
}

// Sets the step at once, but empties the hands half a second later. The role then walks to the
// waiting place the rest area assigns it; without a rest area it stays where it is.
void baseRoleScript::gotoHaveAReset() {
    assistantStep = ASSISTANT_STEP::TO_RESET;
    Timer::callLater(
        0.5f,
        [self = Ref<baseRoleScript>(this)]() {
            if (auto* role = self.tryGet()) role->cleanCarryedFoodObject();
        },
        object());
    auto area = gameObject().scene().findFirst<npcRestAreaScript>(true);
    if (!area) return;
    int index = area->addRestRole(Ref<baseRoleScript>(this));
    startMoveToTarget(area->getWaitHolderPos(index));
}

// Heads for the rest area's own position, not for a waiting place as gotoHaveAReset does.
void baseRoleScript::gotoRestChair() {
    if (auto area = gameObject().scene().findFirst<npcRestAreaScript>(true))
        startMoveToTarget(area->gameObject().position());
}

void baseRoleScript::startReset() {
    assistantStep = ASSISTANT_STEP::RESETING;
    if (auto* a = agent.tryGet()) {
        a->setStopped(true);
        // With the agent disabled, navigation no longer moves the role while it rests.
        a->setEnabled(false);
    }
    playAnimation("anmo");
}

void baseRoleScript::restComplete() { currEnergy = maxEnergy; }

// The shadow is looked up by name on each call, and a role without one is left as it is.
void baseRoleScript::showShadow() {
    if (auto shadow = gameObject().find("map01_yingzi")) shadow->setActive(true);
}

void baseRoleScript::hideShadow() {
    if (auto shadow = gameObject().find("map01_yingzi")) shadow->setActive(false);
}
