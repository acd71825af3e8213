// The stacks of carried food: where the next item goes, restacking a holder, and making or reusing an item.

#include "buildings/areas/carry_food_object.h"
#include "framework/core/pool.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"

namespace {
// Items without the food script count with the default height, so a stack can mix both kinds.
float heightOf(const platform::GameObject& item) {
    auto script = item.getComponent<carryFoodObjectScript>();
    return script ? script->getHeight() : mgrGame::CARRY_OBJECT_HEIGHT;
}
}  // namespace

float mgrGame::getHolderNextCarryObjectPosY(const platform::Ref<platform::GameObject>& holder) {
    auto* h = holder.tryGet();
    if (!h) return 0;
    float y = 0;
    for (std::size_t i = 0; i < h->childCount(); ++i) y += heightOf(*h->child(i));
    return y;
}

void mgrGame::repositionCarryObject(const platform::Ref<platform::GameObject>& containerObject) {
    auto* h = containerObject.tryGet();
    if (!h) return;
    float y = 0;
    std::size_t count = h->childCount();
    // The number of children is read once and checked again at each step, so children added
    // meanwhile are not visited and a holder that shrinks is not read past its end.
    for (std::size_t i = 0; i < count && i < h->childCount(); ++i) {
        auto child = h->child(i);
        // A moving child is left to its tween and adds no height here.
        if (platform::tween::isTweening(child)) continue;
        child->setLocalPosition(glm::vec3(0, y, 0));
        y += heightOf(*child);
    }
}

platform::Ref<platform::GameObject> mgrGame::genCarryFoodObject(int foodId,
                                                                const platform::Ref<platform::GameObject>& parent) {
    platform::Ref<platform::GameObject> item;
    if (auto key = getCarryObjectPoolKey(foodId))
        item = Pool::Inst().getByKey<platform::Ref<platform::GameObject>>(*key);
    // Reached when the food has no pool key as well as when the pool has nothing to give.
    if (!item) {
        item = platform::Engine::current().scene().create("carryFoodObject");
        item->addComponent<carryFoodObjectScript>()->setFoodId(foodId);
    }
    item->setParent(parent, false);
    item->setActive(true);
    // A pooled item may still have the pose and idle flag of its last use, so these are reset
    // after it has its new parent.
    item->setLocalPosition(glm::vec3(0));
    item->setLocalRotation(glm::quat(1, 0, 0, 0));
    item->setLocalScale(glm::vec3(1));
    if (auto script = item->getComponent<carryFoodObjectScript>()) script->bIdle = false;
    return item;
}
