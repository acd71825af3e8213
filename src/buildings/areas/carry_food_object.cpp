/*
 * Binds an item to a food, fetches the matching model from the pool or by loading its prefab, and
 * gives model or item back afterwards. Two pools are in play: recoverFoodObject returns the bare
 * model under the food key, while recoverCarryFoodItem returns the whole item under the carry key.
 * foodId is the bound mark that setFoodId, the load callback and both recoveries go by.
 */
#include "buildings/areas/carry_food_object.h"

#include <algorithm>

#include "framework/core/pool.h"
#include "framework/data/db.h"
#include "framework/loading/download_queue.h"
#include "platform/core/record_impl.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(carryFoodObjectScript, foodId)

using platform::GameObject;
using platform::Ref;

namespace {
void placeModel(GameObject& item, GameObject& model) {
    model.setParent(Ref<GameObject>(&item), true);
    model.setActive(true);
    // The local pose is reset after parenting because it is relative to the new parent; a pooled
    // model may still hold an old one.
    model.setLocalPosition(glm::vec3(0));
    model.setLocalRotation(glm::quat(1, 0, 0, 0));
    model.setLocalScale(glm::vec3(1));
}
}  // namespace

void carryFoodObjectScript::start() {
    if (foodId > 0) {
        // A food preset in content is bound here, as if it had just been made.
        const int preset = foodId;
        // setFoodId ignores an item that is already bound, so the preset has to be cleared first.
        foodId = 0;
        setFoodId(preset);
    }
}

void carryFoodObjectScript::onDestroy() { recoverFoodObject(foodId); }

void carryFoodObjectScript::setFoodId(int id) {
    if (foodId != 0) return;
    foodId = id;
    if (const auto* row = db::get_food_db(std::to_string(id)))
        foodData = *row;
    else
        foodData.reset();
    auto key = mgrGame::getFoodObjectPoolKey(id);
    if (key) {
        if (auto model = Pool::Inst().getByKey<Ref<GameObject>>(*key)) {
            placeModel(gameObject(), *model);
            foodObject = model;
            return;
        }
    }
    if (!foodData || foodData->prefab.empty()) return;
    Ref<carryFoodObjectScript> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        foodData->prefab,
        [self, id](std::shared_ptr<PrefabAsset> prefab) {
            // The answer may come after the item has changed. If it was bound to food 3, recovered
            // and bound to 5, the late model of 3 is dropped because 5 != 3; the foodObject test
            // prevents a second model.
            if (!self || !prefab || self->foodId != id || self->foodObject) return;
            auto model = self->gameObject().scene().instantiate(prefab->prefab);
            placeModel(self->gameObject(), *model);
            self->foodObject = model;
        },
        0);
}

float carryFoodObjectScript::getHeight() const {
    // The row can raise the height but not lower it below CARRY_OBJECT_HEIGHT.
    return foodData ? std::max(foodData->carryHeight, mgrGame::CARRY_OBJECT_HEIGHT) : mgrGame::CARRY_OBJECT_HEIGHT;
}

void carryFoodObjectScript::recoverFoodObject(int id) {
    if (auto model = foodObject) {
        auto key = mgrGame::getFoodObjectPoolKey(id);
        if (id != 0 && key) {
            model->setParent({}, true);
            model->setActive(false);
            Pool::Inst().putByKey(*key, model);
        } else {
            model->scene().destroy(model);
        }
    }
    foodObject.reset();
    foodId = 0;
    foodData.reset();
    bIdle = false;
}

void recoverCarryFoodItem(Ref<GameObject> item) {
    if (!item) return;
    // A tween left running would go on moving the item while it rests in the pool.
    platform::tween::killTweensOf(item);
    auto food = item->getComponent<carryFoodObjectScript>();
    auto key = food ? mgrGame::getCarryObjectPoolKey(food->foodId) : std::nullopt;
    if (key) {
        item->setActive(false);
        item->setParent({}, true);
        Pool::Inst().putByKey(*key, item);
    } else {
        item->scene().destroy(item);
    }
}
