/*
 * Takes a snapshot of the running scene for the test player and answers questions about it. look()
 * comes first: it finds the player, lists the open buildings, and only then hangs pick-ups, drops,
 * coin pads and cook spots on them, because each is matched to a building already in the list. The
 * player, buildings and coin boxes stay as found until the next look(), while coins, guide step,
 * marker and pointer are asked of the game at each call.
 */
#include "drive/play/eyes.h"

#include <nlohmann/json.hpp>

#include <cstring>

#include "buildings/areas/carry_area.h"
#include "buildings/areas/carry_food_object.h"
#include "buildings/areas/drop_area.h"
#include "buildings/areas/trash_can.h"
#include "buildings/base/base_building.h"
#include "buildings/coins/receive_money_area.h"
#include "buildings/machines/drink_machines.h"
#include "buildings/production/chef_area.h"
#include "characters/guide/guide_finger_object_script.h"
#include "characters/player_script.h"
#include "platform/core/engine.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"

namespace drive::play {

namespace {

// The result points into the vector, so it holds only until the vector grows or is cleared. look()
// therefore finishes the list of buildings before it asks for views.
BuildingView* viewOf(std::vector<BuildingView>& views, const baseBuildingScript* building) {
    for (auto& view : views)
        if (view.building.tryGet() == building) return &view;
    return nullptr;
}

}  // namespace

void Eyes::look() {
    auto& scene = platform::Engine::current().scene();
    player_ = scene.findFirst<playerScript>();
    buildings_.clear();
    for (auto& building : scene.findAll<baseBuildingScript>()) {
        // A building skipped here has no view, so the areas belonging to it are dropped by the
        // loops below as well.
        if (building->buildingStatus == BUILDING_STATUS::UNKNOWN || !building->buildingData) continue;
        BuildingView view;
        view.building = building;
        view.id = building->getBuildingId();
        view.type = building->buildingData->buildingType;
        view.makes = building->buildingData->carryFoodId;
        view.takes = building->buildingData->dropFoodId1;
        buildings_.push_back(std::move(view));
    }
    for (auto& area : scene.findAll<baseCarryAreaScript>())
        if (auto* view = viewOf(buildings_, area->getBuilding().tryGet())) view->pickUps.push_back(area);
    for (auto& area : scene.findAll<baseDropAreaScript>())
        if (auto* view = viewOf(buildings_, area->getBuilding().tryGet())) view->drops.push_back(area);
    coinBoxes_.clear();
    for (auto& pad : scene.findAll<baseReceiveMoneyAreaScript>()) {
        // These boxes go into a list of their own and never become the coinPad of a building.
        if (pad->bDirectReceiveBox) {
            coinBoxes_.push_back(pad);
            continue;
        }
        if (auto* view = viewOf(buildings_, pad->gameObject().getComponentInParent<baseBuildingScript>().tryGet()))
            view->coinPad = pad;
    }
    // What lies ready: what the pick-ups say, or else the finished items lying about the building (a drink
    // machine keeps its glasses in slots of its own), leaving out raw food on a drop and what is being made.
    std::vector<int> lying(buildings_.size(), 0);
    for (auto& item : scene.findAll<carryFoodObjectScript>()) {
        bool raw = false;
        baseBuildingScript* building = nullptr;
        // Climbs from the item to the nearest building above it. A holder passed on the way marks
        // the item raw, however deep the item sits below it.
        for (auto o = item->gameObject().parent(); o && !building; o = o->parent()) {
            raw = raw || o->name().starts_with("dropHolder") || o->name() == "makeHolder";
            building = o->getComponent<baseBuildingScript>().tryGet();
        }
        auto* view = viewOf(buildings_, building);
        if (view && !raw && item->getFoodId() == view->makes)
            ++lying[static_cast<std::size_t>(view - buildings_.data())];
    }
    for (std::size_t i = 0; i < buildings_.size(); ++i) {
        auto& view = buildings_[i];
        for (auto& pick : view.pickUps)
            if (pick) view.ready += readyAt(*pick);
        // Loose items count only when the pick-ups report none, since both may see the same items:
        // 3 reported and 3 lying give 3, not 6.
        if (view.ready == 0) view.ready = lying[i];
    }
    for (auto& spot : scene.findAll<chefAreaScript>())
        if (auto* view = viewOf(buildings_, spot->gameObject().getComponentInParent<baseBuildingScript>().tryGet()))
            view->cookSpot = spot;
    trashCans_ = scene.findAll<trashCanScript>();
}

playerScript* Eyes::player() const { return player_.tryGet(); }

glm::vec2 Eyes::playerAt() const {
    auto* p = player();
    // Without a player the answer is the origin, which looks like a real place; player() tells the
    // two apart.
    return p ? ground(*p) : glm::vec2(0);
}

int Eyes::carrying(int foodId) const {
    auto* p = player();
    if (!p) return 0;
    if (foodId == 0) return static_cast<int>(p->carryedGameObjestList.size());
    return p->hasCarryedFoodCount(foodId);
}

int Eyes::topCarried() const {
    auto* p = player();
    if (!p || p->carryedGameObjestList.empty()) return 0;
    // The back of the list is the top of the stack. An empty entry, or one that is no food, gives
    // 0 like an empty load.
    auto& top = p->carryedGameObjestList.back();
    auto food = top ? top->getComponent<carryFoodObjectScript>() : platform::Ref<carryFoodObjectScript>();
    return food ? food->getFoodId() : 0;
}

int Eyes::coins() const {
    auto store = mItem::Inst();
    return store ? store->getItemAmount("2", true) : 0;
}

int Eyes::guideStep() const {
    if (mgrGame::isAllStageGuideCompleted()) return 0;
    return mgrGame::getCurrStageGuidingId();
}

std::optional<glm::vec2> Eyes::guideMarker(int step) const {
    // The markers are the stage's; they are found by their registered name and authored step number.
    auto* type = platform::ComponentRegistry::instance().find("guideStepScript");
    // Without the registered type and its field access no step number can be read, so the answer
    // is the same as for a step without a marker.
    if (!type || !type->fields || !type->asRecord) return std::nullopt;
    auto& scene = platform::Engine::current().scene();
    for (auto& component : scene.findAll<platform::Component>(true)) {
        if (std::strcmp(component->typeName(), "guideStepScript") != 0) continue;
        platform::Json stepId;
        // The integer test stands before get<int>(), so a marker whose stepId is of another kind
        // is passed over instead of being converted.
        if (platform::record::getField(*type->fields, type->asRecord(*component), "stepId", stepId) &&
            stepId.is_number_integer() && stepId.get<int>() == step)
            return ground(*component);
    }
    return std::nullopt;
}

int Eyes::readyAt(baseCarryAreaScript& pickUp) {
    // A positive count from the area is final. At 0 the building's holder is counted instead: four
    // items there, three of them ready, give 3.
    if (int counted = pickUp.getOwnedCarryObjectCount(); counted > 0) return counted;
    auto building = pickUp.getBuilding();
    auto holder = building ? building->gameObject().find("carryHolder") : platform::Ref<platform::GameObject>();
    if (!holder) return 0;
    int ready = 0;
    for (auto& item : holder->children())
        if (item && machines::isReady(*item)) ++ready;
    return ready;
}

std::optional<glm::vec2> Eyes::guidePointer() const {
    auto presenter = platform::Engine::current().scene().findFirst<GuideFingerObjectScript>();
    auto* pointer = presenter ? presenter->guideArrowObject.tryGet() : nullptr;
    // A pointer that exists but is hidden, by itself or through a parent, counts as no pointer.
    if (!pointer || !pointer->activeInHierarchy()) return std::nullopt;
    auto at = pointer->position();
    return glm::vec2(at.x, at.z);
}

// The list dates from the last look(), but whether a box is active and has children is read now,
// so a box emptied since then is passed over. The first that fits is returned.
baseReceiveMoneyAreaScript* Eyes::coinBox() const {
    for (auto& box : coinBoxes_)
        if (box && box->gameObject().activeInHierarchy() && box->gameObject().childCount() > 0) return box.tryGet();
    return nullptr;
}

}  // namespace drive::play
