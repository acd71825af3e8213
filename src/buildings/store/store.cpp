/*
 * Supplies the stores with raw food by a cart and lets carriers pick it up again. The cart's timer
 * starts a trip once the idle gap is over and a store has room; it reloads, drives from stop to
 * stop and then home. At a stop, the receiving area's own timer, started by the cart entering its
 * trigger, takes one item per tick from the cart. The cart does not count deliveries: it stays
 * while the area has room and it still holds that store's food. Both sides therefore depend on
 * getValidDropHolder and on the same raw food id.
 */
#include "buildings/store/store.h"

#include <algorithm>
#include <cmath>

#include "buildings/areas/carry_food_object.h"
#include "buildings/machines/drink_machines.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/sound/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/record_impl.h"
#include "platform/physics/collider.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(storeScript)
COMPONENT_FIELDS(storeScriptCarryAreaScript)
COMPONENT_FIELDS(storeScriptDropAreaScript, perDropHolderCount)
COMPONENT_FIELDS(storeGoodsCarScript, carAnimator, roleAnimator)

using platform::GameObject;
using platform::Ref;
namespace tw = platform::tween;

namespace {
const std::string kCarryHolder = "carryHolder";
const std::string kStackHolder = "Guadian_carray";
const std::string kSoundGo = "10105";

const db_d::bbq_reputation_db* currentLevel() {
    return db::get_bbq_reputation_db(std::to_string(mgrGame::getCurrRepId()));
}

// 0 stands for a store without building data; filterValidDropObject turns it down, so that an item
// with food id 0 cannot match.
int rawFoodOf(const baseBuildingScript& store) { return store.buildingData ? store.buildingData->dropFoodId1 : 0; }
}  // namespace

// ---- The store's pick-up -------------------------------------------------------------------------------

Ref<GameObject> storeScriptCarryAreaScript::getValidCarryObject(baseRoleScript&) {
    auto store = getBuilding();
    if (!store) return {};
    auto holder = store->gameObject().find(kCarryHolder);
    return holder ? machines::takeTopIdleItem(*holder) : Ref<GameObject>();
}

// ---- The store's receiving area ------------------------------------------------------------------------

void storeScriptDropAreaScript::start() { building = gameObject().getComponentInParent<baseBuildingScript>(); }

Ref<GameObject> storeScriptDropAreaScript::carryHolder() const {
    auto parent = gameObject().parent();
    return parent ? parent->find(kCarryHolder) : Ref<GameObject>();
}

int storeScriptDropAreaScript::capacity() const {
    auto* store = building.tryGet();
    auto* level = currentLevel();
    if (!store || !level) return perDropHolderCount;
    // A flat list of id and limit pairs: with {1, 6, 2, 9}, store 2 is found at i = 2 and gets 9.
    // An id without a partner at the end is not read, and a store that is not listed falls back to
    // perDropHolderCount.
    auto& pairs = level->storeFoodMaxStackCountArr;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs[i] == store->getBuildingId()) return pairs[i + 1];
    return perDropHolderCount;
}

Ref<GameObject> storeScriptDropAreaScript::getValidDropHolder() {
    auto* store = building.tryGet();
    if (!store || store->getBuildingId() == 0) return {};
    auto holder = carryHolder();
    // Items still in the air count too, because they become children of the holder when their jump
    // starts; the limit therefore holds during unloading.
    if (!holder || static_cast<int>(holder->childCount()) >= capacity()) return {};
    return holder;
}

bool storeScriptDropAreaScript::filterValidDropObject(GameObject& item) {
    auto* store = building.tryGet();
    if (!store || store->getBuildingId() == 0) return false;
    int raw = rawFoodOf(*store);
    auto food = item.getComponent<carryFoodObjectScript>();
    return raw != 0 && food && food->foodId == raw;
}

bool storeScriptDropAreaScript::isHitedPlayerScript(const storeGoodsCarScript& cart) const {
    return std::any_of(hitedStoreGoodsCarScriptList.begin(), hitedStoreGoodsCarScriptList.end(),
                       [&](auto& c) { return c.tryGet() == &cart; });
}

glm::vec3 storeScriptDropAreaScript::gridPosition(int index) {
    // Three columns centred on 0, with rows going up in local y: index 0 is the left column of the
    // bottom row, and index 5 gives column 5 % 3 - 1 = 1 in row 5 / 3 = 1.
    return {static_cast<float>(index % 3 - 1) * kColumnGap, static_cast<float>(index / 3) * kRowGap, 0};
}

// The cell after the last one in use: with 4 children it is index 4.
glm::vec3 storeScriptDropAreaScript::getCarryObjectPosition() {
    auto holder = carryHolder();
    return gridPosition(holder ? static_cast<int>(holder->childCount()) : 0);
}

// Gives the children consecutive cells again, which closes the gaps left by items that were taken
// away.
void storeScriptDropAreaScript::adaptCarryObjectPosition() {
    auto holder = carryHolder();
    if (!holder) return;
    for (std::size_t i = 0; i < holder->childCount(); ++i)
        holder->child(i)->setLocalPosition(gridPosition(static_cast<int>(i)));
}

void storeScriptDropAreaScript::onTriggerEnter(platform::Collider& other) {
    auto cart = other.gameObject().getComponentInParent<storeGoodsCarScript>();
    if (!cart || isHitedPlayerScript(*cart)) return;
    auto* store = building.tryGet();
    // The unlock state is tested on entry only; a cart that was turned down is not listed until it
    // enters again.
    if (!store || store->getBuildingId() == 0 || !mgrGame::isUnlockedBuildingId(store->getBuildingId())) return;
    hitedStoreGoodsCarScriptList.push_back(cart);
    // One loop serves all listed carts, so a second cart joins the list without a timer of its
    // own.
    if (bHiting) return;
    bHiting = true;
    TimerDataStruct t;
    t.caller = object();
    // A frame count of 10 gives a period of 160 ms.
    t.dur = static_cast<int64_t>(getHitHandleFrameCount()) * 16;
    t.timerCall = [self = Ref<storeScriptDropAreaScript>(this)] {
        if (auto* area = self.tryGet()) area->doHitedHandle();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(t));
}

void storeScriptDropAreaScript::onTriggerExit(platform::Collider& other) {
    auto cart = other.gameObject().getComponentInParent<storeGoodsCarScript>();
    if (!cart) return;
    std::erase_if(hitedStoreGoodsCarScriptList, [&](auto& c) { return !c || c.tryGet() == cart.tryGet(); });
    // The loop goes on while another cart is still inside.
    if (!hitedStoreGoodsCarScriptList.empty()) return;
    bHiting = false;
    mgrGame::stopTimerLoop(currTimerUid);
    currTimerUid.clear();
}

void storeScriptDropAreaScript::doHitedHandle() {
    // A copy, so that a cart entering or leaving during the calls below cannot upset the loop.
    auto carts = hitedStoreGoodsCarScriptList;
    for (auto& ref : carts) {
        auto* cart = ref.tryGet();
        if (!cart) continue;
        auto holder = getValidDropHolder();
        // The holder is shared by all carts, so once it is full the remaining ones need not be
        // asked.
        if (!holder) return;
        // Read before the drop: tryDoHitDropObject adds the item to the holder, and the count
        // would then point one cell too far.
        glm::vec3 place = getCarryObjectPosition();
        Ref<storeScriptDropAreaScript> self(this);
        int foodId = cart->tryDoHitDropObject(
            holder, [self](GameObject& item) { return self && self->filterValidDropObject(item); }, place,
            [self] {
                if (auto* area = self.tryGet()) area->adaptCarryObjectPosition();
            });
        // 0 means that the cart had nothing this store takes.
        if (foodId == 0) continue;
        if (auto* store = building.tryGet(); store && store->getBuildingId() != 0) {
            // Booked when the item leaves the cart, not when it lands.
            store->addDropedCustomersFoodInfo(foodId, 1);
            onDropObjectSuccessed();
        }
    }
}

// ---- The goods cart ------------------------------------------------------------------------------------

void storeGoodsCarScript::start() {
    // Kept in the parent's space, so that home moves along with the parent.
    currCarOriginPos = gameObject().localPosition();
    stackHolder = gameObject().findDeep(kStackHolder);
    TimerDataStruct t;
    t.caller = object();
    t.dur = kTickMs;
    t.timerCall = [self = Ref<storeGoodsCarScript>(this)] {
        if (auto* cart = self.tryGet()) cart->customUpdate();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(t));
}

void storeGoodsCarScript::customUpdate() {
    // Under way to a stop or back home, this branch is taken as well, and tryStartTrip returns at
    // once because bTransportint is set.
    if (!bTransportint || !bCheckCanGoNext) {
        tryStartTrip();
        return;
    }
    if (currTransDropIndex < 0 || currTransDropIndex >= static_cast<int>(currTransInfoList.size())) return;
    auto& stop = currTransInfoList[static_cast<std::size_t>(currTransDropIndex)];
    auto* area = stop.dropScript.tryGet();
    auto* store = stop.currStoreScript.tryGet();
    // Waits here while another item can still be unloaded. A full store, a store that is gone or a
    // cart without idle food of this kind sends it on.
    if (area && store && area->getValidDropHolder() && isCarContainFood(rawFoodOf(*store))) return;
    goNext();
}

std::vector<Ref<storeScript>> storeGoodsCarScript::stores() const {
    auto parent = gameObject().parent();
    if (!parent) return {};
    return parent->getComponentsInChildren<storeScript>();
}

void storeGoodsCarScript::tryStartTrip() {
    if (bTransportint) return;
    auto* level = currentLevel();
    int64_t gap = level ? level->storeCarTransGapTime : 0;
    // With lastIdleTime at 20000 and a gap of 5000, no trip starts before 25000. Without level
    // data the gap is 0.
    if (Tools::runMillisecond() < lastIdleTime + gap) return;
    std::vector<storeTranInfo> stops;
    for (auto& store : stores()) {
        int id = store->getBuildingId();
        if (id <= 0 || !mgrGame::isUnlockedBuildingId(id) || store->buildingStatus != BUILDING_STATUS::IDLE) continue;
        auto area = store->gameObject().getComponentInChildren<storeScriptDropAreaScript>();
        if (!area || !area->getValidDropHolder()) continue;
        stops.push_back({area, store});
    }
    // The order matters: reGenGood throws away the old load and makes a new one, so it runs only
    // when there is a stop to drive to.
    if (stops.empty() || !reGenGood()) return;
    currTransInfoList = std::move(stops);
    // goNext counts up first, so -1 makes stop 0 the first one.
    currTransDropIndex = -1;
    bTransportint = true;
    goNext();
}

void storeGoodsCarScript::play(const std::string& car, const std::string& driver) {
    if (auto* a = carAnimator.tryGet()) a->play(car);
    if (auto* a = roleAnimator.tryGet()) a->play(driver);
}

void storeGoodsCarScript::goNext() {
    // Cleared until the cart arrives; otherwise customUpdate would judge the next stop while the
    // cart is still driving.
    bCheckCanGoNext = false;
    ++currTransDropIndex;
    // Ends the previous move, so that one tween at a time drives the cart.
    if (moveTween) moveTween->kill();
    Ref<storeGoodsCarScript> self(this);
    if (currTransDropIndex < static_cast<int>(currTransInfoList.size())) {
        auto* area = currTransInfoList[static_cast<std::size_t>(currTransDropIndex)].dropScript.tryGet();
        // A stop whose area is gone is skipped. Each nested call advances the index, so the
        // recursion ends at the drive home at the latest.
        if (!area) {
            goNext();
            return;
        }
        play("run", "qi_run");
        mgrSound::playSoundById(kSoundGo);
        glm::vec3 target = area->gameObject().position();
        glm::vec3 here = gameObject().position();
        // The cart keeps its own height, so it neither tilts nor climbs towards the area.
        target.y = here.y;
        gameObject().lookAt(target);
        // Speed is constant, so the time grows with the distance: at a MOVE_FPS of 4, 12 units
        // take 3 seconds. The way home takes kHomeSeconds whatever the distance.
        float seconds = glm::length(target - here) / MOVE_FPS;
        auto& move = tw::move(object(), target, seconds);
        move.ease(tw::Ease::Linear).then(self, [](storeGoodsCarScript& cart) {
            cart.bCheckCanGoNext = true;
            cart.play("idle", "qi_idle");
        });
        moveTween = Ref<tw::Tween>(&move);
        return;
    }
    // The stops are dropped here, but bTransportint stays true until the cart is home, so no new
    // trip can begin on the way back.
    currTransDropIndex = -1;
    currTransInfoList.clear();
    play("run", "qi_run");
    auto parent = gameObject().parent();
    // lookAt is given a world position here, as for the stops, while the move below works in local
    // space.
    glm::vec3 home = parent ? parent->transformPoint(currCarOriginPos) : currCarOriginPos;
    gameObject().lookAt(home);
    auto& move = tw::moveLocal(object(), currCarOriginPos, kHomeSeconds);
    move.ease(tw::Ease::Linear).then(self, [](storeGoodsCarScript& cart) {
        cart.bTransportint = false;
        // The gap before the next trip runs from the return, not from the departure.
        cart.lastIdleTime = Tools::runMillisecond();
        cart.play("idle", "qi_idle");
    });
    moveTween = Ref<tw::Tween>(&move);
}

bool storeGoodsCarScript::reGenGood() {
    if (auto* holder = stackHolder.tryGet()) {
        // The list is fetched before the loop, since recovering an item may take it off the
        // holder.
        auto items = holder->children();
        for (auto& item : items) recoverCarryFoodItem(item);
    }
    carryedGameObjestList.clear();
    std::vector<int> foods;
    // Loads for each unlocked store, even one that is full or busy and so not a stop. Three
    // unlocked stores at 5 items each make 15, and two stores with the same raw food bring two
    // shares.
    for (auto& store : stores()) {
        int id = store->getBuildingId();
        if (id > 0 && mgrGame::isUnlockedBuildingId(id)) foods.push_back(rawFoodOf(*store));
    }
    // The old load is already gone at this point; false keeps the trip from starting.
    if (foods.empty() || !stackHolder) return false;
    auto* level = currentLevel();
    int each = level ? level->storeCarPerFoodCount : 0;
    for (int food : foods) {
        for (int i = 0; i < each; ++i) {
            auto item = mgrGame::genCarryFoodObject(food, stackHolder);
            // isCarContainFood counts idle items only, so without this the cart would leave each
            // stop at once.
            if (auto f = item->getComponent<carryFoodObjectScript>()) f->bIdle = true;
            carryedGameObjestList.push_back(item);
        }
    }
    mgrGame::repositionCarryObject(stackHolder);
    return true;
}

int storeGoodsCarScript::tryDoHitDropObject(const Ref<GameObject>& dropHolder,
                                            const std::function<bool(GameObject&)>& filter, glm::vec3 targetPos,
                                            std::function<void()> callback) {
    if (carryedGameObjestList.empty() || !dropHolder) return 0;
    // Goes from the last loaded item to the first and unloads one match per call; items the filter
    // refuses stay where they are.
    for (std::size_t i = carryedGameObjestList.size(); i-- > 0;) {
        auto item = carryedGameObjestList[i];
        if (!item || (filter && !filter(*item))) continue;
        auto food = item->getComponent<carryFoodObjectScript>();
        // Not idle during the jump; the completion below sets it back before it runs the callback.
        if (food) food->bIdle = false;
        // Taken off the list first, so that the cart no longer counts or unloads an item that
        // belongs to the store.
        carryedGameObjestList.erase(carryedGameObjestList.begin() + static_cast<std::ptrdiff_t>(i));
        item->setParent(dropHolder, true);
        tw::jumpLocal(item, targetPos, kUnloadSeconds, kUnloadJumpPower, 1)
            .onComplete([food, callback = std::move(callback)] {
                if (auto* f = food.tryGet()) f->bIdle = true;
                if (callback) callback();
            });
        tw::rotateLocal(item, glm::vec3(0), kUnloadSeconds);
        // Closes the gap that the item leaves in the cart's stack.
        if (stackHolder) mgrGame::repositionCarryObject(stackHolder);
        return food ? food->foodId : 0;
    }
    return 0;
}

bool storeGoodsCarScript::isCarContainFood(int foodId) const {
    return std::any_of(carryedGameObjestList.begin(), carryedGameObjestList.end(), [&](const Ref<GameObject>& item) {
        if (!item) return false;
        auto food = item->getComponent<carryFoodObjectScript>();
        return food && food->foodId == foodId && food->bIdle;
    });
}
