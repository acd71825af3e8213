/*
 * Turns raw items into dishes on a looping timer, one per tick, with no cooking time or animation
 * in between. The drop area decides which items may be laid on the raw holder and how many, and
 * the pick-up area takes finished dishes from the other holder. The two holders' child counts are
 * the whole stock, so no separate counters have to be kept in step. Both areas find the holders by
 * the same names as the station does.
 */
#include "buildings/machines/sauce_station.h"

#include "buildings/areas/carry_food_object.h"
#include "buildings/machines/drink_machines.h"
#include "buildings/production/stove_links.h"
#include "platform/core/record_impl.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(sauceScript)
COMPONENT_FIELDS(sauceScriptCarryAreaScript)
COMPONENT_FIELDS(sauceScriptDropAreaScript, perDropHolderCount)
COMPONENT_FIELDS(popcornMachineDropAreaScript, perDropHolderCount)

using platform::GameObject;
using platform::Ref;

namespace {
const std::string kDropHolder = "dropHolder1";
const std::string kCarryHolder = "carryHolder";
}  // namespace

void sauceScript::start() {
    baseBuildingScript::start();
    dropHolder = gameObject().find(kDropHolder);
    carryHolder = gameObject().find(kCarryHolder);
    TimerDataStruct t;
    t.caller = object();
    t.dur = kTickMs;
    t.timerCall = [self = Ref<sauceScript>(this)] {
        // One item per tick means that five raw items need five ticks, about half a second.
        if (auto* s = self.tryGet()) s->convertOne();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(t));
}

void sauceScript::onBuildingIdInited() { adaptBuildingFoodIcon(); }

// As many dishes wait as the chefs' current stack level allows, the same limit as at the stoves.
int sauceScript::getStackCount() { return stoveStackCount(); }

void sauceScript::convertOne() {
    if (_buildingId == 0 || !buildingData) return;
    auto* raw = dropHolder.tryGet();
    auto* dishes = carryHolder.tryGet();
    if (!raw || !dishes || raw->childCount() == 0) return;
    // With the dish stack full the raw items simply stay where they are, and a later tick goes on
    // once a dish has been taken.
    if (static_cast<int>(dishes->childCount()) >= getStackCount()) return;
    auto item = raw->child(raw->childCount() - 1);
    // Just the topmost raw item is considered. While it is still landing the tick does nothing,
    // even if items below it lie still.
    if (!machines::isReady(*item)) return;
    auto dish = mgrGame::genCarryFoodObject(buildingData->carryFoodId, carryHolder);
    auto food = dish->getComponent<carryFoodObjectScript>();
    float height = food ? food->getHeight() : mgrGame::CARRY_OBJECT_HEIGHT;
    // The new dish is already counted, hence the minus one: the first lies at the holder itself,
    // the third two heights above it.
    dish->setPosition(dishes->position() + glm::vec3(0, height * static_cast<float>(dishes->childCount() - 1), 0));
    // The dish is set in place without a jump, so it may be picked up at once.
    if (food) food->bIdle = true;
    recoverCarryFoodItem(item);
    updateShowCount();
}

Ref<GameObject> sauceScriptCarryAreaScript::getValidCarryObject(baseRoleScript&) {
    auto building = getBuilding();
    if (!building) return {};
    auto holder = building->gameObject().find(kCarryHolder);
    return holder ? machines::takeTopIdleItem(*holder) : Ref<GameObject>();
}

// The requested food id is ignored because there is one holder; filterValidDropObject() checks the
// food. With a limit of four, a holder with three items is returned and one with four is refused.
Ref<GameObject> sauceScriptDropAreaScript::getValidDropHolder(const std::string&) {
    auto parent = gameObject().parent();
    if (!parent) return {};
    auto holder = parent->find(kDropHolder);
    if (!holder || static_cast<int>(holder->childCount()) >= perDropHolderCount) return {};
    return holder;
}

bool sauceScriptDropAreaScript::filterValidDropObject(GameObject& item) {
    auto parent = gameObject().parent();
    if (!parent) return false;
    auto building = parent->getComponent<baseBuildingScript>();
    if (!building || building->_buildingId == 0 || !building->buildingData) return false;
    int raw = building->buildingData->dropFoodId1;
    auto food = item.getComponent<carryFoodObjectScript>();
    // An id of 0 stands for no raw food here. Without that test an item whose own id is 0 would
    // match a building that takes nothing.
    return raw != 0 && food && food->foodId == raw;
}
