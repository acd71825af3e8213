/*
 * A slow tick hands food from the counter's plain stack to the courier at the head of the customer
 * list and settles the order once that courier is full. The drop area supplies the stack and books
 * each item either to the preset stock or to the order, depending on whether the stock was still
 * open before the drop. An arrival has to set the servicing status and join the list first,
 * because the drop filter needs the one and the tick the other. Settling credits income, rates the
 * speed and walks the courier away, and only the end of that walk announces that the place is
 * free.
 */
#include "buildings/takeaway/takeaway_counter.h"

#include <cmath>

#include "buildings/areas/carry_food_object.h"
#include "buildings/areas/role_contacts.h"
#include "buildings/machines/drink_machines.h"
#include "characters/base_role_script.h"
#include "characters/customers/customer_script.h"
#include "characters/role_types.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "platform/core/record_impl.h"
#include "platform/tween/object_tweens.h"
#include "stage/game/mgr_game.h"
#include "stage/takeaway.h"

COMPONENT_FIELDS(takeawayScript, presetBuildingNeedFoodId, presetBuildingNeedFoodCount, noPresetNeedFoodShowObject,
                 yesPresetNeedFoodShowObject)
COMPONENT_FIELDS(takeawayDropAreaScript)

using platform::GameObject;
using platform::Ref;
namespace tw = platform::tween;

namespace {
// Looked up by name under the counter's object, so the names must match the content.
const char* const kSeat = "customerHolder1";
const char* const kPlainHolder = "holder1";
const char* const kStockHolder = "holderBuildingNeed";
const char* const kExit = "customerOutHolder";
}  // namespace

void takeawayScript::start() {
    baseBuildingScript::start();
    customerEatHolderDict.clear();
    customerEatHolderDict.set(kPlainHolder, true);
    for (auto& [id, food] : db::get_food_db_map())
        if (food.price > 0 && !food.table3DropCarryHolder.empty())
            customerEatHolderDict.set(food.table3DropCarryHolder, true);
    TimerDataStruct data;
    data.dur = kTickMs;
    data.caller = object();
    // The handle is tested at each call, so a late tick on a destroyed counter does nothing.
    data.timerCall = [self = Ref<takeawayScript>(this)] {
        if (self) self->customUpdate();
    };
    timerUid = mgrGame::addTimerLoopCall(std::move(data));
}

void takeawayScript::onDestroy() { baseBuildingScript::onDestroy(); }

void takeawayScript::onBuildingIdInited() {
    // A nonzero authored count only turns the need on; the quantity comes from the level 1 stack
    // count.
    if (presetBuildingNeedFoodId != 0 && presetBuildingNeedFoodCount != 0 && !buildingNeedFoodInfo) {
        addBuildingNeedFood(presetBuildingNeedFoodId, mgrGame::getAblityStackCountLevel1());
        showNeedFoodTip(false);
    }
}

Ref<GameObject> takeawayScript::getCustomerWaitHolder() { return gameObject().find(kSeat); }

// The one seat is listed whether or not somebody stands there. No value, rather than an empty
// list, means that the counter has no seat at all.
std::optional<std::vector<CustomerHolderInfo>> takeawayScript::getCustomerStayValidHolderList() {
    auto seat = getCustomerWaitHolder();
    if (!seat) return std::nullopt;
    return std::vector<CustomerHolderInfo>{{seat, 0}};
}

glm::vec3 takeawayScript::getFoodTargetPos(GameObject& holder, GameObject& item) {
    auto food = item.getComponent<carryFoodObjectScript>();
    float h = food ? food->getHeight() : mgrGame::CARRY_OBJECT_HEIGHT;
    // The child count gives the next free height: with 3 items lying there and a height of 0.3,
    // the new one lands at y 0.9.
    return {0, h * static_cast<float>(holder.childCount()), 0};
}

bool takeawayScript::repositionFoodHolderFunc(GameObject& holder, GameObject&) {
    mgrGame::repositionCarryObject(Ref<GameObject>(&holder));
    return true;
}

void takeawayScript::onCustomerArrivedStay(customerScript& customer) {
    baseBuildingScript::onCustomerArrivedStay(customer);
    // Until this is set, filterValidDropObject() turns away all food for an order.
    buildingStatus = BUILDING_STATUS::SERVICING;
    // The start of the service time that settle() rates.
    customerArrivedTime = Tools::runSecond();
    addCustomer(customer.object());
    showNeedFoodTip(false);
    QZEventDispatcher::DispatchEvent("MSG_TAKEAWAY_NEW_CUSSTOMER_COMED");
}

void takeawayScript::customUpdate() {
    if (_buildingId == 0 || customerObjectList.empty()) return;
    // Only the head of the list is served or settled.
    auto first = customerObjectList.front();
    auto customer = first ? first->getComponent<customerScript>() : Ref<customerScript>();
    if (!customer) return;
    if (customer->customerActionStep == CUSTOMER_ACTION_STEP::WAIT_SERVICE) {
        auto holder = gameObject().find(kPlainHolder);
        if (!holder || holder->childCount() == 0) return;
        auto item = holder->child(0);
        // Only the bottom item is looked at. While it is not ready the tick ends, even if items
        // above it are.
        if (!machines::isReady(*item)) return;
        // The stack is closed up only when the courier really took the item.
        if (customer->tryShowGotOneFoodCarry(item, Ref<baseBuildingScript>(this), true))
            mgrGame::repositionCarryObject(holder);
        return;
    }
    // Settling takes the courier off the list, so a later tick cannot settle the same order twice.
    if (customer->customerActionStep == CUSTOMER_ACTION_STEP::FOOD_FULL) settle(*customer);
}

void takeawayScript::settle(customerScript& customer) {
    if (getUnreceiveQianCount() <= MAX_UNRECEIVED_QIAN_COUNT) {
        // The full ordered amount is priced, as the courier has everything by now. Two items at 10
        // and one at 15 make 35, from which orderIncome() works out the share.
        int price = 0;
        for (auto& [id, info] : customer.customerFoodNeedDict)
            if (auto* food = db::get_food_db(id)) price += food->price * info.needCount;
        mgrTakeaway::addUnreceivedMoney(mgrTakeaway::orderIncome(price, mgrTakeaway::getIncomreDiscount()));
        buildingStatus = BUILDING_STATUS::IDLE;
    }
    // Finishing exactly on the limit still counts as good: with a limit of 60 seconds, 60 gives 1
    // and 61 gives -1. Without a config row the order is not rated.
    if (auto* row = mgrTakeaway::getGoodRateConfigData())
        mgrTakeaway::addGoodRate(Tools::runSecond() - customerArrivedTime <= row->goodServiceTime ? 1 : -1);
    // The handle is taken before the courier is removed, because the walk away still needs it.
    auto body = customer.object();
    removeCustomer(body);
    cleanCustomer();

    auto exit = gameObject().find(kExit);
    // The move and the turn start together. From z 5 the courier backs off to 3.6 in one second,
    // and the turn is over after 0.3 seconds.
    auto& back = tw::move(body, body->position() - glm::vec3(0, 0, kStepBack), kStepBackSeconds);
    tw::rotateLocal(body, glm::vec3(0, 180, 0), kTurnSeconds);
    // Runs when the step back ends. If the courier is gone by then, neither the event nor the
    // completed order count follows.
    back.onComplete([body, exit] {
        auto* who = body.tryGet();
        if (!who) return;
        auto script = who->getComponent<customerScript>();
        if (script) script->goBack(exit);
        QZEventDispatcher::DispatchEvent("MSG_WAIT_TAKEAWAY_CUSTOMER_ARRIVED", script);
        mgrTakeaway::addCompletedOrderCount(1);
    });
}

// ---- The drop area ----------------------------------------------------------------------------------

Ref<takeawayScript> takeawayDropAreaScript::counter() {
    auto building = getBuilding();
    return building ? platform::refCast<takeawayScript>(building) : Ref<takeawayScript>();
}

void takeawayDropAreaScript::doHitedHandle() {
    auto c = counter();
    if (!bHiting || hitedPlayerScriptList.empty() || !c) return;
    // A copy, so roles that enter or leave the area during the loop cannot upset it.
    auto roles = hitedPlayerScriptList;
    Ref<takeawayDropAreaScript> self(this);
    for (auto& ref : roles) {
        auto* role = ref.tryGet();
        if (!role || skipsPlayer(*role)) continue;
        if (!areas::isPlayer(*role) &&
            (role->assistantStep != ASSISTANT_STEP::TO_DROP || role->assistantAutoDropBuildingScript != c))
            return;
        // No food id is needed, since the holder here depends only on whether the preset stock is
        // open.
        auto holder = getValidDropHolder("");
        if (!holder) return;
        // Must be read before the drop. If the stock lacks one item, that drop fills it, and
        // asking afterwards would book the item to the order instead.
        const bool presetOpen = !c->isBuildingAllNeedFoodCountFull();
        const int foodId = role->tryDoHitDropObject(
            holder, [self](const Ref<GameObject>& item) { return self && item && self->filterValidDropObject(*item); },
            nullptr, presetOpen);
        if (foodId == 0) continue;
        if (c->_buildingId == 0) return;
        // A delivery ends the waiting time counted so far for the customers.
        c->cleanCustomerStayTimeCalculate();
        if (presetOpen)
            c->addBuildingGotFoodCount(foodId, 1);
        else
            c->addDropedCustomersFoodInfo(foodId, 1);
        onDropObjectSuccessed();
    }
}

void takeawayDropAreaScript::onDropObjectSuccessed() {
    auto c = counter();
    if (!c || c->_buildingId == 0) return;
    // Restacks the plain holder after each drop, also when the item went to the preset stock.
    if (auto plain = c->gameObject().find(kPlainHolder)) mgrGame::repositionCarryObject(plain);
    c->showNeedFoodTip(true);
}

Ref<GameObject> takeawayDropAreaScript::getValidDropHolder(const std::string&) {
    auto c = counter();
    if (!c || c->_buildingId == 0) return {};
    // The preset stock lies apart, so that the serve tick, which hands out "holder1" bottom first, never
    // passes a preset item (shrunk to nothing) to a courier.
    if (!c->isBuildingAllNeedFoodCountFull()) return c->gameObject().find(kStockHolder);
    return c->gameObject().find(kPlainHolder);
}

bool takeawayDropAreaScript::filterValidDropObject(GameObject& item) {
    auto c = counter();
    if (!c || c->_buildingId == 0) return false;
    auto food = item.getComponent<carryFoodObjectScript>();
    // An item without a food script is refused in both phases.
    if (!food) return false;
    if (!c->isBuildingAllNeedFoodCountFull()) return c->isBuildingNeedLeftFoodId(food->foodId);
    // An order takes food only while its courier has arrived and still lacks that food, so no
    // surplus gathers on the stack.
    return c->buildingStatus == BUILDING_STATUS::SERVICING && c->isBuildingCustomerArrived() &&
           c->isBuildingCustomerNeedLeftFoodId(food->foodId);
}
