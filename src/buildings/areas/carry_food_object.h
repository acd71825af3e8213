#pragma once
// carryFoodObjectScript: one food item that moves between building holders and the stacks characters
// carry on their heads. It wraps a pooled model of its food; pooled as a whole it keeps its model inside.

#include <cstdint>
#include <optional>

#include "framework/data/db_d.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class carryFoodObjectScript : public platform::Component {
public:
    COMPONENT(carryFoodObjectScript)

    /// Binds the item to a food and gives it that food's model; ignored while another food is bound.
    void setFoodId(int id);
    int getFoodId() const { return foodId; }
    /// The height one item takes in a stack.
    float getHeight() const;
    /// Pools the model under its food's key (destroys it for food 0) and unbinds the item.
    void recoverFoodObject(int foodId);

    void start() override;
    void onDestroy() override;

    // Authored fields.
    int32_t foodId = 0;

    // Run-time state.
    platform::Ref<platform::GameObject> foodObject;
    bool bIdle = false;  // lies still in a holder and may be taken
    std::optional<db_d::food_db> foodData;
};

/// Takes a food item out of play: its tweens stop; an item of a food is hidden, unparented and pooled
/// under its carry key, one without a food is destroyed.
void recoverCarryFoodItem(platform::Ref<platform::GameObject> item);
