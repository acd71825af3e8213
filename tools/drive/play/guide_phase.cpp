#include "drive/play/guide_phase.h"

#include <limits>
#include <string>
#include <vector>

#include "buildings/areas/carry_area.h"
#include "buildings/areas/drop_area.h"
#include "buildings/base/base_building.h"
#include "buildings/base/building_types.h"
#include "buildings/production/chef_area.h"
#include "buildings/production/stove.h"
#include "characters/player_script.h"
#include "drive/drive_context.h"
#include "drive/play/eyes.h"
#include "drive/play/hand.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "platform/core/engine.h"
#include "stage/game/mgr_game.h"

namespace drive::play {

namespace {
constexpr int kFarFrames = 6;          // a decision every tenth of a second on the way
constexpr int kStandFrames = 6;        // and as often while standing under the pointer
constexpr int kStuckFrames = 60;       // a second without getting closer...
constexpr float kNoProgress = 0.15f;   // ...by this much counts as pressed against something
constexpr int kDetourFrames = 24;      // then a sidestep this long
constexpr float kDetourLength = 3.0f;  // towards a point this far to the side
constexpr int kKeepTakingFrames = 45;  // at a pick-up, wait this long for the next item
constexpr float kAtPickUp = 0.8f;      // standing this near a pick-up's middle is standing in it
constexpr int kFoodChain = 2;          // cooked food from raw food from a store, no deeper

/// The food of a [food, count] condition, or 0 when it sets none.
int conditionFood(const std::vector<int32_t>& condition) {
    return condition.size() >= 2 && condition[0] != 0 && condition[1] != 0 ? condition[0] : 0;
}

/// A stove that cooks one or has raw food on it, so standing at its cook's place cooks.
bool stoveBusy(const BuildingView& view) {
    auto stove = platform::refCast<zaotai01Script>(view.building);
    return stove && (stove->bWorking || stove->currMakingCarryObjectScript ||
                     (stove->dropHolder1 && stove->dropHolder1->childCount() > 0));
}

bool aStoveOfBusy(const Eyes& eyes, int food) {
    for (auto& view : eyes.buildings())
        if (view.makes == food && stoveBusy(view)) return true;
    return false;
}

/// A pick-up of this food has some to hand out.
bool readyAtAPickUpOf(const Eyes& eyes, int food) {
    for (auto& view : eyes.buildings()) {
        if (view.makes != food) continue;
        for (auto& pick : view.pickUps)
            if (pick && Eyes::readyAt(*pick) > 0) return true;
    }
    return false;
}

/// Coins lie by a building, or a served group eats and will pay.
bool coinsComing(const Eyes& eyes) {
    for (auto& view : eyes.buildings()) {
        auto* building = view.building.tryGet();
        if (!building) continue;
        if (building->getUnreceiveQianCount() > 0) return true;
        if (view.type != BUILDING_TYPE::EAT) continue;
        auto left = building->getCustomerLeftNeedFoodInfoDict();
        if (left && left->empty()) return true;
    }
    return false;
}

std::optional<glm::vec2> firstDrop(const BuildingView& view) {
    for (auto& drop : view.drops)
        if (drop) return Eyes::ground(*drop);
    return std::nullopt;
}

}  // namespace

int64_t GuidePhase::frame() const { return static_cast<int64_t>(context_.engine().frameCount()); }

bool GuidePhase::carryingRawOf(int food) const {
    for (auto& view : eyes_.buildings())
        if (view.makes == food && view.takes != 0 && view.type != BUILDING_TYPE::MAT_STORE &&
            eyes_.carrying(view.takes) > 0)
            return true;
    return false;
}

std::optional<glm::vec2> GuidePhase::towards(int food, int depth) {
    const auto& views = eyes_.buildings();
    for (auto& view : views)
        if (view.makes == food && view.takes != 0 && view.type != BUILDING_TYPE::MAT_STORE &&
            eyes_.carrying(view.takes) > 0)
            if (auto drop = firstDrop(view)) return drop;
    for (auto& view : views)
        if (view.makes == food && view.cookSpot && stoveBusy(view)) return Eyes::ground(*view.cookSpot);
    for (auto& view : views) {
        if (view.makes != food) continue;
        for (auto& pick : view.pickUps)
            if (pick && Eyes::readyAt(*pick) > 0) return takingAt_ = Eyes::ground(*pick);
    }
    if (depth < kFoodChain)
        for (auto& view : views) {
            if (view.makes != food || view.takes == 0 || view.type == BUILDING_TYPE::MAT_STORE) continue;
            if (auto way = towards(view.takes, depth + 1)) return way;
        }
    // A store empty for now: the cart brings more, so wait in its pick-up.
    for (auto& view : views)
        if (view.makes == food && view.type == BUILDING_TYPE::MAT_STORE && !view.pickUps.empty() && view.pickUps[0])
            return takingAt_ = Eyes::ground(*view.pickUps[0]);
    return std::nullopt;
}

std::optional<glm::vec2> GuidePhase::towardsCoins() {
    for (auto& view : eyes_.buildings()) {
        auto* table = view.building.tryGet();
        if (view.type != BUILDING_TYPE::EAT || !table) continue;
        auto left = table->getCustomerLeftNeedFoodInfoDict();
        if (!left) continue;
        for (auto& [food, info] : *left) {
            if (info.needCount - info.gotCount <= 0) continue;
            int id = Tools::safeParseInt(food, 0);
            if (eyes_.carrying(id) > 0) return firstDrop(view);
            return towards(id);
        }
    }
    return std::nullopt;
}

std::optional<glm::vec2> GuidePhase::firstGo(const db_d::stage_guide_db& row) {
    if (int building = row.completeUnlockBuildingId; building != 0 && !mgrGame::isUnlockedBuildingId(building)) {
        const auto* data = db::get_building_db(std::to_string(building));
        int left = data ? data->costMoney - mgrGame::getUnlockBuildingCostedMoney(building) : 0;
        if (eyes_.coins() < left && !coinsComing(eyes_)) return towardsCoins();
    }
    // Food to pick up: a stove with raw food on it is cooked empty first, which only a cook standing by does.
    if (int food = conditionFood(row.completeCarryingFoodIdCount);
        food != 0 && (!readyAtAPickUpOf(eyes_, food) || aStoveOfBusy(eyes_, food) || carryingRawOf(food)))
        return towards(food);
    if (int food = conditionFood(row.completeDropedFoodIdCount); food != 0 && eyes_.carrying(food) == 0)
        return towards(food);
    if (int food = conditionFood(row.completeMakedFoodIdCount); food != 0 && !aStoveOfBusy(eyes_, food)) {
        for (auto& view : eyes_.buildings())
            if (view.makes == food && view.takes != 0 && view.type != BUILDING_TYPE::MAT_STORE)
                return eyes_.carrying(view.takes) > 0 ? firstDrop(view) : towards(view.takes);
    }
    if (row.ownCoinCount != 0 && eyes_.coins() < row.ownCoinCount && !coinsComing(eyes_)) return towardsCoins();
    return std::nullopt;
}

bool GuidePhase::stillTaking() {
    int carried = eyes_.carrying();
    if (carried > lastCarried_) lastGain_ = frame();
    lastCarried_ = carried;
    auto* player = eyes_.player();
    if (!takingAt_ || !player || carried == 0 || player->isMaxCarryed()) return false;
    return glm::distance(*takingAt_, eyes_.playerAt()) < kAtPickUp && frame() - lastGain_ <= kKeepTakingFrames;
}

bool GuidePhase::act() {
    int step = eyes_.guideStep();
    if (step == 0 || !eyes_.player()) return false;
    auto at = eyes_.guidePointer();
    if (!at) at = eyes_.guideMarker(step);
    if (!at) return false;
    if (step != step_) {
        step_ = step;
        target_.reset();
    }
    if (stillTaking()) {
        go(*takingAt_);
        return true;
    }
    takingAt_.reset();
    const auto* row = db::get_stage_guide_db(std::to_string(step));
    auto first = row ? firstGo(*row) : std::nullopt;
    go(first ? *first : *at);
    return true;
}

void GuidePhase::go(glm::vec2 target) {
    auto at = eyes_.playerAt();
    float distance = glm::distance(at, target);
    if (distance <= kArrived) {
        hand_.letGo();
        target_.reset();
        context_.runFrames(kStandFrames);
        return;
    }
    if (!target_ || glm::distance(*target_, target) > 0.01f) {
        target_ = target;
        bestDistance_ = distance;
        progressAt_ = frame();
        detourUntil_ = 0;
    } else if (distance < bestDistance_ - kNoProgress) {
        bestDistance_ = distance;
        progressAt_ = frame();
    } else if (frame() >= detourUntil_ && frame() - progressAt_ > kStuckFrames) {
        // Pressed against a body or a building: a sidestep, to one side and then the other, then on again.
        glm::vec2 ahead = glm::normalize(target - at);
        glm::vec2 side = detourLeft_ ? glm::vec2(-ahead.y, ahead.x) : glm::vec2(ahead.y, -ahead.x);
        detourLeft_ = !detourLeft_;
        detour_ = side * kDetourLength;
        detourUntil_ = frame() + kDetourFrames;
        progressAt_ = detourUntil_;
        bestDistance_ = std::numeric_limits<float>::max();
    }
    hand_.steer(at, frame() < detourUntil_ ? at + detour_ : target);
    context_.runFrames(distance < kNear ? 1 : kFarFrames);
}

}  // namespace drive::play
