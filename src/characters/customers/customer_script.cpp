/*
 * Moves a customer through its visit, with customerActionStep deciding what happens next: walking
 * to a target, waiting for service, being served until the order is full, and walking home.
 * startMoveToTarget starts a loop timer whose ticks test for arrival; an arrival either opens the
 * wait or, on the way home, returns the body to its pool. Service calls count items against
 * customerFoodNeedDict, and the item that fills the order moves the step on. The three kinds at
 * the end extend the arrival: they run the shared part first and then report to their building.
 */
#include "characters/customers/customer_script.h"

#include <cmath>

#include "buildings/areas/carry_food_object.h"
#include "buildings/base/base_building.h"
#include "buildings/base/tip_food_icon.h"
#include "characters/bubbles/base_role_talk_script.h"
#include "characters/bubbles/emoji_script.h"
#include "characters/role_clock.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "platform/animation/animator.h"
#include "platform/core/record_impl.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"
#include "stage/markers/stage_markers.h"
#include "stage/stage_base.h"

COMPONENT_FIELDS(customerTable3Script)
COMPONENT_FIELDS(customerTakeawayScript)
COMPONENT_FIELDS(customerPopcornScript)

using platform::GameObject;
using platform::Ref;
namespace tween = platform::tween;

namespace {
carryFoodObjectScript* itemScript(const Ref<GameObject>& item) {
    auto* o = item.tryGet();
    return o ? o->getComponent<carryFoodObjectScript>().tryGet() : nullptr;
}
// Gives 0 for an empty reference or an object without the food script, so callers need no check of
// their own.
int foodOf(const Ref<GameObject>& item) {
    auto* s = itemScript(item);
    return s ? s->foodId : 0;
}
float heightOf(const Ref<GameObject>& item) {
    auto* s = itemScript(item);
    return s ? s->getHeight() : mgrGame::CARRY_OBJECT_HEIGHT;
}
const char* const kDecorationHolders[] = {"Guadian_cshead", "Guadian_cscloth", "Guadian_gun"};
}  // namespace

void customerScript::awake() {
    agent = gameObject().getComponent<platform::NavAgent>();
    mainRoleAnimator = gameObject().getComponentInChildren<platform::animation::Animator>(true);
    tipGameObject = gameObject().findDeep("tipGameObject");
}

// Until this holder is found, both service methods and tryDropBuyObject refuse items, because they
// test guandianCarryOb first.
void customerScript::start() { guandianCarryOb = gameObject().findDeep("Guadian_carray"); }

// Also follows returnToPool, where the body outlives this component. Destroying the decorations
// here keeps them from staying on a body that is used again. The stack is already empty in that
// case, so returning it a second time does nothing.
void customerScript::onDestroy() {
    stopLoop();
    returnStacked();
    auto* body = object().tryGet();
    if (!body) return;
    for (const char* name : kDecorationHolders) {
        auto holder = body->findDeep(name);
        if (!holder) continue;
        for (auto& child : holder->children()) body->scene().destroy(child);
    }
}

// ---- Walking ----

void customerScript::setTargetBuildingObject(Ref<GameObject> targetObject, glm::vec3 targetPos) {
    // The target is stored before the walk starts because the arrival code and goBack find the
    // building through it.
    targetBuildingObject = std::move(targetObject);
    startMoveToTarget(targetPos);
}

// Can be called again in the middle of a walk: the path, the check delay and the timer are all
// replaced. It leaves customerActionStep alone, so the caller decides what the arrival will mean.
void customerScript::startMoveToTarget(glm::vec3 targetPos) {
    auto* a = agent.tryGet();
    // Arriving disables the agent, so a second walk has to enable it before giving it a
    // destination.
    if (a && !a->enabled()) a->setEnabled(true);
    // Arrival is not tested until this time has passed. An agent that has just been given a path
    // is still standing, and near its target it could pass for arrived.
    nextCheckArrivedTime = roles::nowMs() + kFirstCheckDelayMs;
    arrivedStayTime = 0;
    auto& body = gameObject();
    // The look point is taken at the body's own height so that the body turns without tilting.
    // When it coincides with the body there is no direction to look in, hence the length test.
    glm::vec3 look(targetPos.x, body.position().y, targetPos.z);
    if (glm::length(look - body.position()) > 1e-4f) body.lookAt(look);
    if (a) {
        a->resetPath();
        a->setDestination(targetPos);
    }
    bStartMoveToPlay = true;
    playRun();
    // The previous timer has to end before currTimerUid is overwritten, otherwise two loops would
    // tick for one customer.
    stopLoop();
    TimerDataStruct t;
    t.dur = kLoopMs;
    t.caller = object();
    t.timerCall = [self = Ref<customerScript>(this)]() {
        if (auto* c = self.tryGet()) c->onLoopTick();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(t));
}

void customerScript::stopLoop() {
    if (currTimerUid.empty()) return;
    mgrGame::stopTimerLoop(currTimerUid);
    currTimerUid.clear();
}

// The distance is tested per axis, so the accepted zone is a box, not a sphere: with a limit of 3,
// offsets of 2, 2 and 2 pass although the straight distance is about 3.5. Speed is judged as a
// share of the agent's own speed, which makes the test fit slow and fast walkers alike. A speed of
// 0 never arrives.
bool customerScript::arrivedNow() const {
    auto* a = agent.tryGet();
    if (!a || a->pathPending()) return false;
    glm::vec3 dest = a->destination();
    glm::vec3 pos = a->gameObject().position();
    if (std::abs(dest.x - pos.x) > maxCheckStopDistance || std::abs(dest.y - pos.y) > maxCheckStopDistance)
        return false;
    if (a->speed <= 0 || glm::length(a->velocity()) / a->speed > kArriveSpeedShare) return false;
    return std::abs(dest.z - pos.z) <= maxCheckStopDistance;
}

// The tip is turned to the camera only while this loop runs, which is from the start of a walk
// until its arrival.
void customerScript::onLoopTick() {
    if (customerActionStep != CUSTOMER_ACTION_STEP::WAIT_SERVICE)
        if (auto* tip = tipGameObject.tryGet()) tip->setRotation(mgrGame::mainCameraLookRot());
    if (!bStartMoveToPlay) return;
    auto* a = agent.tryGet();
    if (!a || a->pathPending() || roles::nowMs() <= nextCheckArrivedTime) return;
    if (!arrivedNow()) return;
    // The walk is closed completely before the step is looked at. The arrival code may start
    // another walk, and stopping the loop after it would end that new walk's timer. Arriving in a
    // step other than BACK_HOME or TO_TARGET just leaves the customer idle.
    a->setStopped(true);
    a->setEnabled(false);
    bStartMoveToPlay = false;
    stopLoop();
    playIdle();
    if (customerActionStep == CUSTOMER_ACTION_STEP::BACK_HOME)
        returnToPool();
    else if (customerActionStep == CUSTOMER_ACTION_STEP::TO_TARGET)
        onCustomerArrivedStay();
}

// Food goes back first so that it does not travel into the pool on the body. A role without a pool
// key is not pooled, but its body is still moved away and hidden. Destroying this component comes
// last because the lines before it use its fields.
void customerScript::returnToPool() {
    returnStacked();
    auto body = object();
    if (auto key = mgrGame::getCustomerObjectPoolKey(roleId)) Pool::Inst().putByKey(*key, body);
    body->setPosition(glm::vec3(1000, 0, 0));
    body->setActive(false);
    body->scene().destroy(*this);
}

// The list is emptied before the items are handed back, so a repeated call finds nothing and no
// item is returned twice.
void customerScript::returnStacked() {
    auto items = std::move(carryedGameObjestList);
    carryedGameObjestList.clear();
    for (auto& item : items) recoverCarryFoodItem(item);
}

// Whole waiting time in seconds: arrived at second 1000 and asked at 1012 gives 12. It gives 0
// while walking, since startMoveToTarget clears the stamp.
int64_t customerScript::getLastArrivedStayTime() {
    if (arrivedStayTime == 0) return 0;
    return roles::nowSec() - arrivedStayTime;
}

// The overrides call this first. It hides the tips, so anything they want to show has to come
// after it.
void customerScript::onCustomerArrivedStay() {
    arrivedStayTime = roles::nowSec();
    customerActionStep = CUSTOMER_ACTION_STEP::WAIT_SERVICE;
    hideAllTip();
    talk(CUSTOM_TALK_STATUS::arrived);
}

// ---- The order ----

void customerScript::addNeedFood(int foodId, int count) {
    // Ordering the same food again raises the existing entry: 2 and then 3 of one food become a
    // single entry needing 5, and what was already received stays counted.
    auto key = std::to_string(foodId);
    if (auto* info = customerFoodNeedDict.find(key)) {
        info->needCount += count;
        return;
    }
    CustomerFoodInfo info;
    info.foodId = foodId;
    info.needCount = count;
    customerFoodNeedDict.set(key, info);
}

// A food that is not in the order is ignored, so this never creates an entry.
void customerScript::addGotFoodCount(int foodId, int count) {
    if (auto* info = customerFoodNeedDict.find(std::to_string(foodId))) info->gotCount += count;
}

// An empty order counts as full. Together with wantsItem this means a customer without an order
// accepts any food and is full after the first item.
bool customerScript::isAllNeedFoodCountFull() const {
    for (auto& [key, info] : customerFoodNeedDict)
        if (info.gotCount < info.needCount) return false;
    return true;
}

bool customerScript::isCustomerNeedFoodId(int foodId) const {
    auto* info = customerFoodNeedDict.find(std::to_string(foodId));
    return info && info->gotCount < info->needCount;
}

// This changes the order as well as answering: count is added to gotCount before the comparison.
// With 3 needed and 1 received, a call with 2 stores 3 and gives true. Use isCustomerNeedFoodId to
// ask without changing anything.
bool customerScript::isNeedFoodCountFull(int foodId, int count) {
    auto* info = customerFoodNeedDict.find(std::to_string(foodId));
    if (!info) return false;
    info->gotCount += count;
    return info->gotCount >= info->needCount;
}

bool customerScript::wantsItem(const Ref<GameObject>& carryObject) const {
    return customerFoodNeedDict.empty() || isCustomerNeedFoodId(foodOf(carryObject));
}

// ---- Service ----

bool customerScript::tryShowGotOneFoodEnjoyType1(const Ref<GameObject>& carryObject,
                                                 const Ref<baseBuildingScript>& /*buildingScript*/) {
    // Serves one item to be eaten on the spot. bEnjoyingFood blocks the next item until this one
    // is finished, and perEnjoyGap limits the rate on top of that. A refusal changes nothing, so
    // the caller keeps the item and may try again.
    int64_t now = roles::nowMs();
    if (now < lastServicedTime + perEnjoyGap || !guandianCarryOb || !carryObject || bEnjoyingFood) return false;
    if (!wantsItem(carryObject)) return false;
    lastServicedTime = now;
    int foodId = foodOf(carryObject);
    addGotFoodCount(foodId, 1);
    // Food is counted when it is accepted, not when it is eaten, so the step is already FOOD_FULL
    // while the last item is being chewed. With 2 needed, the first item leaves the step as it is
    // and the second one fills it.
    if (isAllNeedFoodCountFull()) customerActionStep = CUSTOMER_ACTION_STEP::FOOD_FULL;
    bEnjoyingFood = true;
    // The item may still be hopping from its last holder; a tween left running would keep moving
    // it under its new parent.
    tween::killTweensOf(carryObject);
    carryObject->setParent(object(), true);
    carryObject->setLocalScale(glm::vec3(1));
    playState("zuo_chi");
    auto& chew = tween::sequence();
    chew.append(tween::scale(carryObject, 1.1f, 0.8f)).append(tween::scale(carryObject, 1.0f, 0.7f));
    Timer::callLater(
        kEatSeconds,
        [self = Ref<customerScript>(this), carryObject]() {
            auto* c = self.tryGet();
            if (!c) return;
            // The customer was sent home while eating. Only the item is cleared away, so the
            // running animation is not replaced by the seated one and the BACK_HOME step survives.
            if (c->customerActionStep == CUSTOMER_ACTION_STEP::BACK_HOME) {
                recoverCarryFoodItem(carryObject);
                return;
            }
            if (c->customerActionStep == CUSTOMER_ACTION_STEP::FOOD_FULL) {
                // The last item was eaten. The step moves on here, not at acceptance, so service
                // is complete only after the chewing ends.
                c->customerActionStep = CUSTOMER_ACTION_STEP::SERVICE_COMPLETED;
                recoverCarryFoodItem(carryObject);
                c->bEnjoyingFood = false;
                c->returnStacked();
            } else {
                recoverCarryFoodItem(carryObject);
                // More food is still wanted, so the flag stays set for another kEatGapSeconds,
                // which puts a pause between two items.
                Timer::callLater(
                    kEatGapSeconds,
                    [self]() {
                        if (auto* c2 = self.tryGet()) c2->bEnjoyingFood = false;
                    },
                    c->object());
            }
            c->playState("zuo_idle");
        },
        object());
    return true;
}

bool customerScript::tryShowGotOneFoodCarry(const Ref<GameObject>& carryObject,
                                            const Ref<baseBuildingScript>& buildingScript, bool bDisableAnyCallback) {
    // Serves one item to be carried away. Unlike the eating version it does not wait for the
    // previous item to finish; only perCarryGap spaces the items, so several may be hopping at
    // once.
    int64_t now = roles::nowMs();
    if (now < lastServicedTime + perCarryGap || !guandianCarryOb || !carryObject) return false;
    if (!wantsItem(carryObject)) return false;
    lastServicedTime = now;
    addGotFoodCount(foodOf(carryObject), 1);
    if (isAllNeedFoodCountFull()) customerActionStep = CUSTOMER_ACTION_STEP::FOOD_FULL;
    if (!carryedGameObjestList.empty()) playState("idle2");
    tween::killTweensOf(carryObject);
    // The landing height is asked for before the item becomes a child of the holder, so the item
    // cannot count towards its own height.
    float y = mgrGame::getHolderNextCarryObjectPosY(guandianCarryOb);
    carryObject->setParent(guandianCarryOb, true);
    auto& hop = tween::sequence();
    hop.append(tween::jumpLocal(carryObject, glm::vec3(0, y, 0), kHopSeconds, kHopPower, 1))
        .join(tween::rotateLocal(carryObject, glm::vec3(0), kHopSeconds));
    // The building lets go of the customer only when the item that filled the order has landed,
    // not when it was accepted. The callback holds references to the building and the body and
    // checks both, since either may be gone by then. bDisableAnyCallback leaves the removal to the
    // caller.
    if (!bDisableAnyCallback && customerActionStep == CUSTOMER_ACTION_STEP::FOOD_FULL)
        hop.onComplete([building = buildingScript, body = object()]() {
            if (auto* b = building.tryGet(); b && body) b->removeCustomer(body);
        });
    carryedGameObjestList.push_back(carryObject);
    return true;
}

bool customerScript::tryDropBuyObject(const Ref<GameObject>& dropHolder, const CarryFilter& filterAction) {
    // Searches from the top of the stack down and takes the first item that passes; without a
    // filter that is the top item. Nothing is changed when no item passes.
    if (!guandianCarryOb || carryedGameObjestList.empty() || !dropHolder) return false;
    int index = -1;
    for (int i = static_cast<int>(carryedGameObjestList.size()) - 1; i >= 0; --i)
        if (!filterAction || filterAction(carryedGameObjestList[static_cast<std::size_t>(i)])) {
            index = i;
            break;
        }
    if (index < 0) return false;
    auto item = carryedGameObjestList[static_cast<std::size_t>(index)];
    // Taken off the list before the hop starts, so returnStacked cannot recycle an item that the
    // hop's end will recycle too.
    carryedGameObjestList.erase(carryedGameObjestList.begin() + index);
    item->setParent(dropHolder, true);
    // The item is already a child here and is included in the count: with two children before it
    // and a height of 0.3, it lands at 0.3 * 3 = 0.9.
    glm::vec3 target(0, heightOf(item) * static_cast<float>(dropHolder->childCount()), 0);
    auto& hop = tween::sequence();
    hop.append(tween::jumpLocal(item, target, kHopSeconds, kHopPower, 1))
        .join(tween::rotateLocal(item, glm::vec3(0), kHopSeconds));
    hop.setTarget(Ref<platform::Handled>(item));
    hop.onComplete([item]() { recoverCarryFoodItem(item); });
    return true;
}

// ---- Leaving ----

baseBuildingScript* customerScript::targetBuilding() const {
    // The target may be the building itself or an object inside it, so its own script is tried
    // before those of its parents.
    auto* o = targetBuildingObject.tryGet();
    if (!o) return nullptr;
    if (auto b = o->getComponent<baseBuildingScript>()) return b.tryGet();
    return o->getComponentInParent<baseBuildingScript>().tryGet();
}

// The stage's own reference comes first; searching the scene is the fallback when there is no
// stage or it has no exit set.
CustomerOutHolderScript* customerScript::streetExit() const {
    if (auto* stage = mgrGame::currStageBase().tryGet())
        if (auto* exit = stage->customerOutHolderScript.tryGet()) return exit;
    return gameObject().scene().findFirst<CustomerOutHolderScript>(true).tryGet();
}

void customerScript::goBack(Ref<GameObject> targetObj) {
    int buildingType = 0;
    // The event is sent even when no building is found, and then carries type 0.
    if (auto* b = targetBuilding(); b && b->buildingData) buildingType = b->buildingData->buildingType;
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_REMOVE_CUSTOMER, buildingType);
    // Without a given target the customer heads for the street's exit; a building may hold a point of the
    // same name, so the exit is the stage's marker, not a name.
    glm::vec3 to = gameObject().position();
    // With neither a target nor an exit, the customer's own position remains the destination, so
    // the walk still goes through the arrival test that leads to the pool.
    if (auto* t = targetObj.tryGet()) {
        to = t->position();
    } else if (auto* exit = streetExit()) {
        to = exit->gameObject().position();
    }
    startMoveToTarget(to);
    // This step makes the next arrival end in returnToPool instead of a new wait.
    customerActionStep = CUSTOMER_ACTION_STEP::BACK_HOME;
}

// The emoji gets an empty callback, so the customer sets off at once and shows it while walking.
// An eventId of 0 leaves without an emoji. The tips are hidden first because the emoji opens its
// own holder again.
void customerScript::goNext(int eventId) {
    hideAllTip();
    if (eventId != 0) showEventEmojiById(eventId, {});
    goBack({});
    hideWangHongEatBigWangHongGan();
}

// Leaves customerActionStep unchanged, so moving the customer on afterwards is up to the caller.
// With an empty holder the customer stays where it is.
void customerScript::drunkenness(Ref<GameObject> holder) {
    hideAllTip();
    showDrunknessEffect();
    returnStacked();
    if (auto* h = holder.tryGet()) gameObject().setPosition(h->position());
    playState("huanhu");
    talk(CUSTOM_TALK_STATUS::drunkness);
}

// bEnterDancing is set at once and stays set for about 3.1 seconds: 0.1 before the dance starts
// and 3 for the dance. Without an animator it is cleared after the first 0.1, so code waiting on
// it is not held up.
void customerScript::playEnterDance() {
    bEnterDancing = true;
    Timer::callLater(
        0.1f,
        [self = Ref<customerScript>(this)]() {
            auto* c = self.tryGet();
            if (!c) return;
            if (!c->mainRoleAnimator) {
                c->bEnterDancing = false;
                return;
            }
            c->talk(CUSTOM_TALK_STATUS::arrivedDance);
            static const std::vector<std::string> dances = {"wudao01", "wudao02", "wudao03"};
            c->playState(Tools::randomFromArr(dances));
            Timer::callLater(
                3.0f,
                [self]() {
                    if (auto* c2 = self.tryGet()) c2->bEnterDancing = false;
                },
                c->object());
        },
        object());
}

// ---- Display ----

void customerScript::playState(const std::string& state) {
    // A state that already plays is left alone, so repeated calls do not restart it from its first
    // frame.
    auto* a = mainRoleAnimator.tryGet();
    if (a && a->currentState() != state) a->play(state);
}

void customerScript::talk(int status) {
    if (auto bubble = baseRoleTalkScript::of(gameObject())) bubble->showTalk(ROLE_TYPE::CUSTOMER, status);
}

// The carrying variant is chosen at the moment of the call; a later change to the stack does not
// switch the animation by itself.
void customerScript::playIdle() { playState(isCarrying() ? "idle2" : "idle"); }
void customerScript::playRun() { playState(isCarrying() ? "run2" : "run"); }

// Passes on the whole order, including foods already received in full, with both counts in each
// entry. An empty order hides the tips instead.
void customerScript::showNeedFoodTip(bool /*bRefresh*/) {
    auto* tip = tipGameObject.tryGet();
    if (!tip) return;
    if (customerFoodNeedDict.empty()) {
        hideAllTip();
        return;
    }
    auto needTip = tip->getComponentInChildren<tipFoodIconScript>(true);
    if (!needTip) return;
    // The bubble and whatever holds it under the tip object are shown: hiding the tips hid the holder.
    for (auto o = needTip->object(); o && o.get() != tip; o = o->parent()) o->setActive(true);
    std::vector<CustomerFoodInfo> entries;
    for (auto& [key, info] : customerFoodNeedDict) entries.push_back(info);
    needTip->show(entries);
}

// Hides the children but not the tip object itself, so showing one again means activating that
// child.
void customerScript::hideAllTip() {
    auto* tip = tipGameObject.tryGet();
    if (!tip) return;
    for (auto& child : tip->children()) child->setActive(false);
}

void customerScript::showDrunknessEffect() {
    if (auto fx = gameObject().findDeep("drunknessEffect")) fx->setActive(true);
}

void customerScript::hideDrunknessEffect() {
    if (auto fx = gameObject().findDeep("drunknessEffect")) fx->setActive(false);
}

// Swaps one object in and two out, only for roles whose table row has the flag.
// hideWangHongEatBigWangHongGan is the exact reverse, and the two must name the same objects.
void customerScript::showWangHongEatBigWangHongGan() {
    const auto* row = db::get_role_db(roleId);
    if (!row || !row->bWangHongCustomer) return;
    if (auto o = gameObject().find("wanghongGan")) o->setActive(true);
    if (auto o = gameObject().findDeep("npc08_zpg")) o->setActive(false);
    if (auto o = gameObject().findDeep("npc09_zpg")) o->setActive(false);
}

// goNext calls this for any customer, so the role check is what keeps other bodies untouched.
void customerScript::hideWangHongEatBigWangHongGan() {
    const auto* row = db::get_role_db(roleId);
    if (!row || !row->bWangHongCustomer) return;
    if (auto o = gameObject().find("wanghongGan")) o->setActive(false);
    if (auto o = gameObject().findDeep("npc08_zpg")) o->setActive(true);
    if (auto o = gameObject().findDeep("npc09_zpg")) o->setActive(true);
}

void customerScript::showShadow() {
    if (auto o = gameObject().find("map01_yingzi")) o->setActive(true);
}

void customerScript::hideShadow() {
    if (auto o = gameObject().find("map01_yingzi")) o->setActive(false);
}

// When the event row, the tip object, the holder or the emoji is missing, the callback runs at
// once, so a caller that continues from it does not get stuck.
void customerScript::showEventEmojiById(int eventId, std::function<void()> completeCallback) {
    const auto* row = db::get_emoji_event_db(std::to_string(eventId));
    auto* tip = tipGameObject.tryGet();
    if (!row || !tip) {
        if (completeCallback) completeCallback();
        return;
    }
    tip->setRotation(mgrGame::mainCameraLookRot());
    int type = row->emojiNameArr.empty() ? EMOJI_TYPE::good : Tools::randomFromArr(row->emojiNameArr);
    auto holder = tip->find("biaoqingHolder");
    if (!holder) {
        if (completeCallback) completeCallback();
        return;
    }
    // The emoji replaces whatever the tip showed; an order bubble stays hidden until
    // showNeedFoodTip opens it again.
    for (auto& child : tip->children()) child->setActive(child == holder);
    // An earlier pop may still be scaling the holder and would work against the new one.
    tween::killTweensOf(holder);
    holder->setLocalScale(glm::vec3(0));
    tween::scale(holder, 1.0f, 0.1f).ease(tween::Ease::OutElastic);
    auto emoji = holder->getComponentInChildren<emojiScript>(true);
    if (!emoji) {
        if (completeCallback) completeCallback();
        return;
    }
    emoji->play(type, std::move(completeCallback));
}

// ---- The three kinds ----

void customerTable3Script::onCustomerArrivedStay() {
    // The loop has just played the standing idle, so the seated one is set after the turn towards
    // the building, which is made at the customer's own height to keep the body upright.
    customerScript::onCustomerArrivedStay();
    auto* building = targetBuildingObject.tryGet();
    if (!building) return;
    glm::vec3 p = building->position();
    gameObject().lookAt(glm::vec3(p.x, gameObject().position().y, p.z));
    playState("zuo_idle");
    if (auto* b = targetBuilding()) b->onCustomerArrivedStay(*this);
    showWangHongEatBigWangHongGan();
}

void customerTakeawayScript::onCustomerArrivedStay() {
    customerScript::onCustomerArrivedStay();
    if (!targetBuildingObject) return;
    customerActionStep = CUSTOMER_ACTION_STEP::WAIT_SERVICE;
    // The order is filled in before the building is told, so the building can already read it. If
    // no order comes back the list stays empty, and wantsItem then accepts any food.
    if (auto order = mgrGame::randomCustomerEatFoodIdAndCount(1, CUSTOMER_TYPE::common))
        for (auto& info : *order) addNeedFood(info.foodId, info.needCount);
    if (auto* b = targetBuilding()) b->onCustomerArrivedStay(*this);
}

// This kind keeps the plain idle and run even with items on its stack.
void customerTakeawayScript::playIdle() { playState("idle"); }
void customerTakeawayScript::playRun() { playState("run"); }

void customerPopcornScript::onCustomerArrivedStay() {
    customerScript::onCustomerArrivedStay();
    if (!targetBuildingObject) return;
    customerActionStep = CUSTOMER_ACTION_STEP::WAIT_SERVICE;
    if (auto* b = targetBuilding()) b->onCustomerArrivedStay(*this);
    // The order bubble follows the emoji because both share the tip object. The order is read when
    // the callback runs, not now, and the reference covers a customer that is gone by then.
    showEventEmojiById(501, [self = Ref<customerScript>(this)]() {
        if (auto* c = self.tryGet()) c->showNeedFoodTip(false);
    });
}
