/*
 * A repeating tick serves and settles one seated group, while a drop area on the same table moves
 * food from players and helpers onto its holders. The two meet in the holders' children and the
 * building's food counts: the drop area adds items and books them, the tick hands them out and
 * decides when the group is done. Both first ask whether the preset stock is full; until it is,
 * the tick does nothing and drops go to the stock. Settling happens only at the start of a tick,
 * either because the service is complete or because a flag was raised earlier.
 */
#include "buildings/table/eat_table.h"

#include <algorithm>
#include <cmath>

#include "buildings/areas/carry_food_object.h"
#include "buildings/areas/role_contacts.h"
#include "buildings/base/building_clock.h"
#include "channel/debug_switches.h"
#include "characters/base_role_script.h"
#include "characters/bubbles/base_role_talk_script.h"
#include "characters/customers/customer_script.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "platform/core/log.h"
#include "platform/core/record_impl.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(table3Script, noPresetNeedFoodShowObject, yesPresetNeedFoodShowObject, presetBuildingNeedFoodId,
                 presetBuildingNeedFoodCount)
COMPONENT_FIELDS(table3DropAreaScript)

using platform::GameObject;
using platform::Ref;

namespace {
const char* const kPlainHolder = "holder1";
const char* const kBeerHolder = "beerHolder";
const char* const kSideDishHolder = "peiCaiHolder";
const char* const kStockHolder = "holderBuildingNeed";
// These codes go to goNext() when a customer leaves, so they must stay in step with the values it
// takes.
constexpr int kLeaveHappy = 2;
constexpr int kLeaveAngry = 3;
constexpr float kBottlesPerRow = 4;
constexpr float kBottlesPerLayer = 12;
constexpr float kBottleGap = 0.3f;
constexpr float kDishCorner = 0.7f;

// Null stands for a dead object as well as for one without a customerScript, so callers need just
// one test before using the pointer.
customerScript* customerOf(const Ref<GameObject>& object) {
    auto* o = object.tryGet();
    return o ? o->getComponent<customerScript>().tryGet() : nullptr;
}

// An item without a food script falls back to the common carry height, so a stack still gets a
// usable step.
float itemHeight(const GameObject& item) {
    auto food = item.getComponent<carryFoodObjectScript>();
    return food ? food->getHeight() : mgrGame::CARRY_OBJECT_HEIGHT;
}

void customerTalk(customerScript& customer, int status) {
    if (auto talk = baseRoleTalkScript::of(customer.gameObject())) talk->showTalk(ROLE_TYPE::CUSTOMER, status);
}

/// Where item n of a holder lies, by the holder's layout; the plain stack is left to the caller.
glm::vec3 layoutPosition(const std::string& holder, int n, float h) {
    // Bottles lie four to a row, stepping along negative x and then negative z. Bottle 5 has 5 % 4
    // = 1 and floor(5 / 4) = 1, so it lies at x -0.3, y 0, z -0.3.
    if (holder == kBeerHolder) {
        return {-kBottleGap * static_cast<float>(n % 4), h * std::floor(static_cast<float>(n) / kBottlesPerLayer),
                -kBottleGap * std::floor(static_cast<float>(n) / kBottlesPerRow)};
    }
    // Dishes fill the four corners, then start a layer above. Dish 6 with h 0.2 has floor(6 / 4) =
    // 1 and 6 % 4 = 2, so it lies at (0.7, 0.2, -0.7).
    const float y = h * std::floor(static_cast<float>(n) / 4.0f);
    switch (n % 4) {
        case 0:
            return {-kDishCorner, y, kDishCorner};
        case 1:
            return {-kDishCorner, y, -kDishCorner};
        case 2:
            return {kDishCorner, y, -kDishCorner};
        default:
            return {kDishCorner, y, kDishCorner};
    }
}
}  // namespace

void table3Script::start() {
    baseBuildingScript::start();
    // The map serves as a set of holder names: the loops below use the key and ignore the value.
    // Foods that name the same holder share one entry; a food with no price or no holder name adds
    // none.
    customerEatHolderDict.clear();
    customerEatHolderDict.set(kPlainHolder, true);
    for (auto& [id, food] : db::get_food_db_map())
        if (food.price > 0 && !food.table3DropCarryHolder.empty())
            customerEatHolderDict.set(food.table3DropCarryHolder, true);
    TimerDataStruct data;
    data.dur = kTickMs;
    data.caller = object();
    Ref<table3Script> self(this);
    // The callback tests its handle first, so a tick that comes after the table is gone does
    // nothing.
    data.timerCall = [self] {
        if (self) self->customUpdate();
    };
    timerUid = mgrGame::addTimerLoopCall(std::move(data));
}

void table3Script::onDestroy() { baseBuildingScript::onDestroy(); }

void table3Script::onBuildingIdInited() {
    // The authored count only switches the need on; the amount asked for is the level 1 stack
    // count. A need that is already present is kept.
    if (presetBuildingNeedFoodId != 0 && presetBuildingNeedFoodCount != 0 && !buildingNeedFoodInfo) {
        addBuildingNeedFood(presetBuildingNeedFoodId, mgrGame::getAblityStackCountLevel1());
        showNeedFoodTip(false);
    }
}

std::optional<std::vector<CustomerHolderInfo>> table3Script::getCustomerStayValidHolderList() {
    std::vector<CustomerHolderInfo> seats;
    // After a group leaves at second 100, calls up to second 104 get an empty list and seats are
    // offered again from 105.
    if (buildings::nowSec() - lastLeaveTime < kSeatBlockSeconds) return seats;
    const auto used = getCustomerUsedHolderIndexList();
    for (int n = 1; n <= kMaxSeats; ++n) {
        auto seat = gameObject().find("customerHolder" + std::to_string(n));
        // The search ends at the first missing number, so seats must be numbered without gaps:
        // with 1, 2 and 4 present, only 1 and 2 are found.
        if (!seat) break;
        if (std::find(used.begin(), used.end(), n) == used.end()) seats.push_back({seat, n});
    }
    return seats;
}

void table3Script::onCustomerArrivedStay(customerScript& customer) {
    baseBuildingScript::onCustomerArrivedStay(customer);
    if (!isBuildingCustomerArrived()) return;
    // A nonzero time marks the group as complete. customUpdate() and customAutoLeaveNoMoney() both
    // do nothing while it is 0.
    fullCustomerTime = buildings::nowSec();
    showNeedFoodTip(false);
}

// Goes by the names gathered in start(), so food on a holder not named there stays where it is.
void table3Script::cleanDropHolderFood() {
    for (auto& [name, on] : customerEatHolderDict)
        if (auto holder = gameObject().find(name)) recoverHolderChildren(*holder);
}

glm::vec3 table3Script::getFoodTargetPos(GameObject& holder, GameObject& item) {
    const float h = itemHeight(item);
    // The present child count is the index of the next place. On the plain stack, 2 items and a
    // height of 0.3 give y 0.6.
    const int n = static_cast<int>(holder.childCount());
    if (holder.name() == kBeerHolder || holder.name() == kSideDishHolder) return layoutPosition(holder.name(), n, h);
    return {0, h * static_cast<float>(n), 0};
}

bool table3Script::repositionFoodHolderFunc(GameObject& holder, GameObject&) {
    if (holder.name() != kBeerHolder && holder.name() != kSideDishHolder) {
        mgrGame::repositionCarryObject(Ref<GameObject>(&holder));
        return true;
    }
    const auto items = holder.children();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto& item = *items[i];
        // Places are counted afresh over the children still there, so once an item is taken, those
        // behind it move up one place.
        item.setLocalPosition(layoutPosition(holder.name(), static_cast<int>(i), itemHeight(item)));
        // Bottles lie on their side.
        if (holder.name() == kBeerHolder) item.setLocalEulerAngles({-90, 0, 0});
    }
    return true;
}

void table3Script::cleanDrunk() {
    drunkCustomerList.clear();
    bHandleDrunkness = false;
    hideDrunkEventTip();
}

void table3Script::cleanEviction() {
    beggerScriptList.clear();
    bHandleBegger = false;
}

// Only raises a flag; the group leaves on the next tick that reaches the settle test. Without a
// complete group the call has no effect, so the flag cannot carry over to people who sit down
// later.
void table3Script::customAutoLeaveNoMoney() {
    if (!customerObjectList.empty() && fullCustomerTime != 0) bCustomerAutoLeaveNoMoney = true;
}

void table3Script::customUpdate() {
    if (_buildingId == 0 || !isBuildingAllNeedFoodCountFull()) return;
    if (customerObjectList.empty() || fullCustomerTime == 0) return;
    // Tested before the status check below, so a raised flag ends the group whatever status the
    // building has.
    if (isAllCustomerServiceComplted() || bForceComplete || bCustomerAutoLeaveNoMoney) {
        settle();
        return;
    }
    if (buildingStatus != BUILDING_STATUS::SERVICING) return;
    // At most one thing happens per tick. The order matters: the check for an eaten-up table runs
    // only when no item was served and none is still hopping in.
    if (checkStayLimit()) return;
    if (serveOneItem()) return;
    checkEverythingEaten();
}

// One customer who has waited too long ends the stay for the whole group. The flag set here is
// acted on by the next tick.
bool table3Script::checkStayLimit() {
    for (auto& object : customerObjectList) {
        auto* c = customerOf(object);
        if (!c) continue;
        const int64_t stay = c->getLastArrivedStayTime();
        if (stay == 0) return false;  // a food came since the arrival: the clocks stopped
        if (stay >= customerStandbyStayTime) {
            bForceComplete = true;
            return true;
        }
    }
    return false;
}

// Returns true when the tick is used up, by a served item or by one in flight, and false when
// there was nothing to hand out.
bool table3Script::serveOneItem() {
    for (auto& [name, on] : customerEatHolderDict) {
        auto holder = gameObject().find(name);
        if (!holder) continue;
        for (auto& item : holder->children()) {
            // An item still hopping in is never idle yet, so only those are asked whether they move.
            auto food = item->getComponent<carryFoodObjectScript>();
            if (!food || !food->bIdle) {
                // An item in flight ends the search, so the items after it wait for a later tick.
                // One that is neither idle nor moving is passed over.
                if (platform::tween::isTweening(item)) return true;
                continue;
            }
            for (auto& object : customerObjectList) {
                auto* c = customerOf(object);
                if (!c || c->customerActionStep != CUSTOMER_ACTION_STEP::WAIT_SERVICE) continue;
                // A customer who does not take the item leaves it for the next one; if nobody
                // takes it, the search goes on to the next item.
                if (!c->tryShowGotOneFoodEnjoyType1(item, Ref<baseBuildingScript>(this))) continue;
                customerTalk(*c, CUSTOM_TALK_STATUS::eating);
                repositionFoodHolderFunc(*holder, *item);
                return true;
            }
        }
    }
    return false;
}

// Ends a group for which nothing more can happen: the holders are empty, no ordered food is
// outstanding and nobody is still eating. If any of these fails, the group stays.
void table3Script::checkEverythingEaten() {
    for (auto& [name, on] : customerEatHolderDict)
        if (auto holder = gameObject().find(name); holder && holder->childCount() > 0) return;
    if (auto left = getCustomerLeftNeedFoodInfoDict(); left && !left->empty()) return;
    for (auto& object : customerObjectList)
        if (auto* c = customerOf(object); c && c->bEnjoyingFood) return;
    bForceComplete = true;
}

// Customers must be paid up and released before cleanCustomer(), because both branches read
// customerObjectList. The flags are cleared after the branches, since payAndRelease() still picks
// mood and exit code by bForceComplete.
void table3Script::settle() {
    if (bCustomerAutoLeaveNoMoney)
        leaveWithoutPaying();
    else
        payAndRelease();
    cleanCustomer();
    cleanBuildingFoodNeed();
    cleanDropHolderFood();
    showNeedFoodTip(false);
    fullCustomerTime = 0;
    bForceComplete = false;
    // Starts the time during which getCustomerStayValidHolderList() offers no seats.
    lastLeaveTime = buildings::nowSec();
    bCustomerAutoLeaveNoMoney = false;
    ++servicedTalleCustomerCount;
    // Sent last, so listeners find the table already reset.
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_TABLE_MOUSE_COME, Ref<table3Script>(this));
}

void table3Script::leaveWithoutPaying() {
    // The loop runs over a copy, so a customer that drops out of the building's list on leaving
    // cannot upset it.
    auto group = customerObjectList;
    for (auto& object : group)
        if (auto* c = customerOf(object)) c->goNext(kLeaveAngry);
    if (buildingStatus == BUILDING_STATUS::SERVICING) buildingStatus = BUILDING_STATUS::IDLE;
}

void table3Script::payAndRelease() {
    int64_t total = 0;
    auto group = customerObjectList;
    for (auto& object : group) {
        auto* c = customerOf(object);
        if (!c) continue;
        int64_t bill = 0;
        int drunkChance = 0;
        for (auto& [key, info] : c->customerFoodNeedDict) {
            const auto* food = db::get_food_db(key);
            if (!food) {
                // A food missing from the data is logged and left off the bill; the customer's
                // other foods still count.
                platform::logInfo("-----没有----{}", key);
                continue;
            }
            // Only food actually received is charged. Three portions at price 5 make 15, which a
            // VIP pays as 30.
            bill += static_cast<int64_t>(food->price) * info.gotCount;
            // Added once per kind of food, however many portions were received.
            drunkChance += food->drunkRatio;
        }
        if (c->bVipCustomer) bill *= 2;
        total += bill;
        // The bill is already in the total, so a drunk customer pays too. That customer is not
        // sent home here but kept in drunkCustomerList until cleanDrunk() empties it.
        if (Tools::random(1, 100) < drunkChance || mgrDebug::bDrunkneess()) {
            c->drunkenness({});
            drunkCustomerList.push_back(Ref<customerScript>(c));
        } else {
            customerTalk(*c, bForceComplete ? CUSTOM_TALK_STATUS::gohomeAngry : CUSTOM_TALK_STATUS::gohomeHappy);
            c->goNext(bForceComplete ? kLeaveAngry : kLeaveHappy);
        }
    }
    if (!drunkCustomerList.empty()) showDrunkEventTip();
    // A group that received nothing of value leaves no coins, so the table goes idle at once.
    // Otherwise the 64-bit total is capped before it is narrowed to int.
    if (total <= 0) {
        buildingStatus = BUILDING_STATUS::IDLE;
    } else if (getUnreceiveQianCount() <= MAX_UNRECEIVED_QIAN_COUNT) {
        customerGiveServiceMoney(static_cast<int>(std::min<int64_t>(total, INT32_MAX)), nullptr, 0);
    }
}

// ---- The drop area ----

void table3DropAreaScript::doHitedHandle() {
    auto t = table();
    if (!bHiting || hitedPlayerScriptList.empty() || !t || t->_buildingId == 0) return;
    auto roles = hitedPlayerScriptList;
    Ref<table3DropAreaScript> self(this);
    for (auto& ref : roles) {
        auto* role = ref.tryGet();
        if (!role || skipsPlayer(*role)) continue;
        // A helper that is done here (on its way to the bin, or sent to another table) but still stands in
        // the area is passed over: ending the tick on it would keep the helpers behind it waiting, and they
        // in turn block its way out.
        if (!areas::isPlayer(*role) &&
            (role->assistantStep != ASSISTANT_STEP::TO_DROP || role->assistantAutoDropBuildingScript != t))
            continue;
        // Read again for each role, because a drop by the one before may have filled the stock. It
        // is also kept for the booking below: the item that completes the stock must still count
        // as stock, not as a customer's food.
        const bool presetMet = t->isBuildingAllNeedFoodCountFull();
        if (presetMet && t->buildingStatus != BUILDING_STATUS::SERVICING) return;
        const int foodId = role->tryDoHitDropObjectMultipleHolder(
            [self](const std::string& food) { return self ? self->getValidDropHolder(food) : Ref<GameObject>(); },
            [t](const Ref<GameObject>& holder, const Ref<GameObject>& item) {
                return t && holder && item ? t->getFoodTargetPos(*holder, *item) : glm::vec3(0);
            },
            [t](const Ref<GameObject>& holder, const Ref<GameObject>& item) {
                return t && holder && item && t->repositionFoodHolderFunc(*holder, *item);
            },
            [self](const Ref<GameObject>& item) { return self && item && self->filterValidDropObject(*item); }, nullptr,
            !presetMet);
        // Zero means this role had nothing to drop here, so the next one gets its turn.
        if (foodId == 0) continue;
        // Stops the waiting clocks that checkStayLimit() reads, so the group is no longer sent
        // away for waiting.
        t->cleanCustomerStayTimeCalculate();
        if (presetMet)
            t->addDropedCustomersFoodInfo(foodId, 1);
        else
            t->addBuildingGotFoodCount(foodId, 1);
        onDropObjectSuccessed();
    }
}

void table3DropAreaScript::onDropObjectSuccessed() {
    auto t = table();
    if (!t || t->_buildingId == 0) return;
    if (auto plain = t->gameObject().find(kPlainHolder)) mgrGame::repositionCarryObject(plain);
    t->showNeedFoodTip(true);
}

// While the preset stock is open its holder is used whatever the food. After that a holder is
// given only when customers are present, and an empty or unknown food id falls back to the plain
// stack.
Ref<GameObject> table3DropAreaScript::getValidDropHolder(const std::string& foodId) {
    auto t = table();
    if (!t || t->_buildingId == 0) return {};
    if (!t->isBuildingAllNeedFoodCountFull()) return t->gameObject().find(kStockHolder);
    if (t->customerObjectList.empty()) return {};
    std::string name = kPlainHolder;
    if (!foodId.empty())
        if (const auto* food = db::get_food_db(foodId); food && !food->table3DropCarryHolder.empty())
            name = food->table3DropCarryHolder;
    return t->gameObject().find(name);
}

// The stock phase asks only for the preset food. Later an item passes only if the group is
// complete, is being served and still lacks that food, so surplus food stays with the carrier.
bool table3DropAreaScript::filterValidDropObject(GameObject& item) {
    auto t = table();
    if (!t || t->_buildingId == 0) return false;
    auto food = item.getComponent<carryFoodObjectScript>();
    const int foodId = food ? food->foodId : 0;
    if (!t->isBuildingAllNeedFoodCountFull()) return t->isBuildingNeedLeftFoodId(foodId);
    return t->buildingStatus == BUILDING_STATUS::SERVICING && t->isBuildingCustomerArrived() &&
           t->isBuildingCustomerNeedLeftFoodId(foodId);
}

// The parent is looked up on first use and then kept in buildingScript.
Ref<table3Script> table3DropAreaScript::table() {
    if (!buildingScript) buildingScript = gameObject().getComponentInParent<table3Script>();
    return platform::refCast<table3Script>(buildingScript);
}
