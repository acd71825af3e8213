/*
 * Keeps two drink machines stocked and hands their drinks out. Beer is added from the frame update
 * and jumps into its slot, while cola is added by a looping timer and by unlock messages and
 * stands there at once. The pick-up areas search the same numbered slots by name and take an item
 * once it is marked idle and no tween moves it. That idle mark is the link between filling and
 * taking.
 */
#include "buildings/machines/drink_machines.h"

#include "buildings/areas/carry_food_object.h"
#include "framework/core/event_data.h"
#include "framework/core/tools.h"
#include "platform/core/record_impl.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(drinkBeerMachine01Script, checkGap)
COMPONENT_FIELDS(drinkColaMachine01Script)
COMPONENT_FIELDS(drinkBeerMachine01CarryAreaScript)
COMPONENT_FIELDS(drinkColaMachine01CarryAreaScript)

using platform::GameObject;
using platform::Ref;
namespace tw = platform::tween;

namespace machines {

// Both conditions are needed: the mark says that the item has been set down, the tween check that
// nothing is moving it now. An object without the food component is not ready.
bool isReady(GameObject& item) {
    auto food = item.getComponent<carryFoodObjectScript>();
    return food && food->bIdle && !tw::isTweening(item);
}

Ref<GameObject> takeTopIdleItem(GameObject& holder) {
    // Counts down with an unsigned index: three children are visited as 2, 1, 0, and an empty
    // holder skips the loop.
    for (std::size_t i = holder.childCount(); i-- > 0;) {
        auto item = holder.child(i);
        if (!isReady(*item)) continue;
        tw::killTweensOf(*item);
        // The item is still a child of the holder, so the caller has to move it before asking
        // again or it may get the same one.
        return item;
    }
    return {};
}

}  // namespace machines

// ---- Beer ------------------------------------------------------------------------------------------

void drinkBeerMachine01Script::update() {
    if (_buildingId == 0) return;
    int64_t now = Tools::runMillisecond();
    if (now - lastCheckTime < checkGap) return;
    checkSlots(now);
}

void drinkBeerMachine01Script::checkSlots(int64_t now) {
    // Zero means that no check has run yet. If the first one comes at 5000 ms it just stores that
    // time, and the first glass follows at the first update from 7000 ms on.
    bool first = lastCheckTime == 0;
    lastCheckTime = now;
    if (first || !buildingData) return;
    for (int i = 1; i <= kMaxSlots; ++i) {
        auto slot = gameObject().find("Beer" + std::to_string(i));
        // The first missing number ends the row, so the slots must be numbered from 1 without a
        // gap.
        if (!slot) return;
        if (slot->childCount() > 0) continue;
        auto item = mgrGame::genCarryFoodObject(buildingData->carryFoodId, slot);
        auto food = item->getComponent<carryFoodObjectScript>();
        float height = food ? food->getHeight() : mgrGame::CARRY_OBJECT_HEIGHT;
        glm::vec3 target = slot->position() + glm::vec3(0, height * static_cast<float>(slot->childCount()), 0);
        // The glass is marked idle on landing, which keeps the pick-up area from taking it in
        // mid-jump. The component is looked up again because the glass may be gone by then.
        tw::jump(item, target, kJumpSeconds, kJumpPower, 1).onComplete([food] {
            if (auto* f = food.tryGet()) f->bIdle = true;
        });
        return;
    }
}

Ref<GameObject> drinkBeerMachine01CarryAreaScript::getValidCarryObject(baseRoleScript&) {
    auto building = getBuilding();
    if (!building) return {};
    for (int i = 1; i <= drinkBeerMachine01Script::kMaxSlots; ++i) {
        auto slot = building->gameObject().find("Beer" + std::to_string(i));
        if (!slot) break;
        if (auto item = machines::takeTopIdleItem(*slot)) return item;
    }
    return {};
}

// ---- Cola ------------------------------------------------------------------------------------------

void drinkColaMachine01Script::onBuildingIdInited() {
    adaptBuildingFoodIcon();
    // The first bottle is placed right away instead of after a whole make time.
    fillOne();
    if (!buildingData) return;
    TimerDataStruct t;
    t.caller = object();
    t.dur = buildingData->makeCostTime;
    t.timerCall = [self = Ref<drinkColaMachine01Script>(this)] {
        if (auto* cola = self.tryGet(); cola && cola->_buildingId != 0) cola->fillOne();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(t));
}

bool drinkColaMachine01Script::fillOne() {
    if (!buildingData) return false;
    for (int i = 1; i <= kFillSlots; ++i) {
        auto slot = gameObject().find("Cola" + std::to_string(i));
        if (!slot) return false;
        if (slot->childCount() > 0) continue;
        auto item = mgrGame::genCarryFoodObject(buildingData->carryFoodId, slot);
        // There is no jump to wait for, so the bottle can be taken immediately.
        if (auto food = item->getComponent<carryFoodObjectScript>()) food->bIdle = true;
        return true;
    }
    return false;
}

void drinkColaMachine01Script::onMsgUnlockNewBuiding(const EventData& payload) {
    if (_buildingId == 0) return;
    // Any unlock refills by the stack level, but the unlock of this very building by the player's
    // larger carry count. Surplus calls do no harm: with n = 4 and two empty slots, two calls
    // place a bottle and two return false.
    int n = mgrGame::getAblityStackCountLevel1();
    auto* id = payload.as<std::string>();
    if (id && *id == std::to_string(_buildingId) && mgrGame::isUnlockedBuildingId(_buildingId))
        n = mgrGame::getMaxPlayerCarryCount(true);
    for (int i = 0; i < n; ++i) fillOne();
}

int drinkColaMachine01Script::refreshCount() {
    int count = 0;
    // Counts children, not occupied slots, and passes over a missing slot where fillOne() would
    // stop.
    for (int i = 1; i <= kCountSlots; ++i)
        if (auto slot = gameObject().find("Cola" + std::to_string(i))) count += static_cast<int>(slot->childCount());
    return count;
}

Ref<GameObject> drinkColaMachine01CarryAreaScript::getValidCarryObject(baseRoleScript&) {
    auto building = getBuilding();
    if (!building) return {};
    // Taking runs from the highest slot down while filling runs from the lowest up, so the row
    // empties from its far end.
    for (int i = kSlots; i >= 1; --i) {
        auto slot = building->gameObject().find("Cola" + std::to_string(i));
        if (!slot) continue;
        if (auto item = machines::takeTopIdleItem(*slot)) return item;
    }
    return {};
}
