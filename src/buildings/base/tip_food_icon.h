#pragma once
// tipFoodIconScript: the bubble over a building or a customer that lists the foods still wanted, one row
// a food (its icon and the count left), filled from the bottom; the background grows with the rows.

#include <vector>

#include "buildings/customer_food_info.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class tipFoodIconScript : public platform::Component {
public:
    COMPONENT(tipFoodIconScript)

    /// Shows one row for every entry with something left, in order; the rows beyond are hidden.
    void show(const std::vector<CustomerFoodInfo>& list);
    void hide();

    // Authored fields.
    /// The background, one unit high; its height is set through its y scale.
    platform::Ref<platform::GameObject> bgObjectSpriteRenderer;
    /// Each child is a row: child 0 the food's icon sprite, child 1 its count (a CustomNumberScript).
    platform::Ref<platform::GameObject> tipHolderObject;
    float foodBgInitHeight = 0.42f;  // background height with no row
    float perIconHeight = 0.7f;      // height of one row
};
