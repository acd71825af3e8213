// Customer food orders: which foods, and how many of each, a seated or takeaway customer asks for.

#include "buildings/customer_food_info.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "stage/game/mgr_game.h"

namespace {
// One of the eight numbered column groups of a customer building's row, gathered so that the rest
// can loop over them.
struct Slot {
    int buildingId, foodId, minCount, maxCount;
};

std::array<Slot, 8> slotsOf(const db_d::building_type_2_need_food_db& r) {
    return {{{r.needFoodBuildingId1, r.needFoodId1, r.needFoodMinCount1, r.needFoodMaxCount1},
             {r.needFoodBuildingId2, r.needFoodId2, r.needFoodMinCount2, r.needFoodMaxCount2},
             {r.needFoodBuildingId3, r.needFoodId3, r.needFoodMinCount3, r.needFoodMaxCount3},
             {r.needFoodBuildingId4, r.needFoodId4, r.needFoodMinCount4, r.needFoodMaxCount4},
             {r.needFoodBuildingId5, r.needFoodId5, r.needFoodMinCount5, r.needFoodMaxCount5},
             {r.needFoodBuildingId6, r.needFoodId6, r.needFoodMinCount6, r.needFoodMaxCount6},
             {r.needFoodBuildingId7, r.needFoodId7, r.needFoodMinCount7, r.needFoodMaxCount7},
             {r.needFoodBuildingId8, r.needFoodId8, r.needFoodMinCount8, r.needFoodMaxCount8}}};
}

// Food id 0 marks an unused slot. A building id of 0 or less counts as unlocked, so such a slot is
// available from the start.
bool available(const Slot& s) { return s.foodId != 0 && mgrGame::isUnlockedBuildingId(s.buildingId); }

// Moves up to `count` randomly chosen records from `pool` to the end of `into`, without repetition.
int moveRandom(std::vector<CustomerFoodInfo>& pool, std::vector<CustomerFoodInfo>& into, int count) {
    int moved = 0;
    while (moved < count && !pool.empty()) {
        // A drawn record leaves the pool, so no slot is picked twice: 2 drawn from a pool of 5
        // leave 3. When the pool runs out first, the returned number is lower than `count`.
        auto i = static_cast<std::size_t>(Tools::random(0, static_cast<int>(pool.size()) - 1));
        into.push_back(pool[i]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        ++moved;
    }
    return moved;
}
}  // namespace

std::optional<std::vector<CustomerFoodInfo>> mgrGame::randomCustomerEatFoodIdAndCount(int customerBuildingType,
                                                                                      int customType) {
    auto* row = db::get_building_type_2_need_food_db(std::to_string(customerBuildingType));
    // No row, like no available food further down, gives nullopt rather than an empty list.
    if (!row) return std::nullopt;
    std::vector<CustomerFoodInfo> mains, others;
    for (auto& s : slotsOf(*row)) {
        if (!available(s)) continue;
        CustomerFoodInfo info;
        info.foodId = s.foodId;
        info.needCount = Tools::random(s.minCount, s.maxCount);
        // A food without a row of its own is treated as a side food, not dropped.
        auto* food = db::get_food_db(std::to_string(s.foodId));
        (food && food->bMainFood ? mains : others).push_back(info);
    }
    if (mains.empty() && others.empty()) return std::nullopt;

    // These hold for customers of a type other than 0, and for type 0 when the reputation row is
    // missing or does not have exactly two numbers.
    int B = 1, A = 3;
    if (customType == 0) {
        if (auto* rep = db::get_bbq_reputation_db(std::to_string(getCurrRepId()));
            rep && rep->perCommonCustomMaxEatFoodCount.size() == 2) {
            // The row can raise the limits but not lower them: {0, 5} gives B = 1 and A = 5.
            B = std::max(rep->perCommonCustomMaxEatFoodCount[0], 1);
            A = std::max(rep->perCommonCustomMaxEatFoodCount[1], 3);
        }
    }
    int total = A + B;
    std::vector<CustomerFoodInfo> result;
    int p = 0;
    if (!mains.empty()) {
        // Main foods are drawn first, so an order has at least one whenever a main food is
        // available.
        p = moveRandom(mains, result, B);
        total -= p;
    }
    if (others.empty()) return result;
    // Main foods not drawn yet join the side foods, so the second draw can still pick them.
    mains.insert(mains.end(), others.begin(), others.end());
    moveRandom(mains, result, std::min(total - p, static_cast<int>(mains.size())));
    return result;
}

// True in just those cases where randomCustomerEatFoodIdAndCount would return an order, but
// without drawing one.
bool mgrGame::hasCustomerEatFood(int customerBuildingType) {
    auto* row = db::get_building_type_2_need_food_db(std::to_string(customerBuildingType));
    if (!row) return false;
    for (auto& s : slotsOf(*row))
        if (available(s)) return true;
    return false;
}
