#pragma once
// What the test player sees of the game when it looks: the player's body and load, its coins, the guided
// start's step and marker, and every open building with the areas a person walks into (pick-up, drop, coin
// pad, the cook's spot). It only reads; acting is the Hand's.

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/ref.h"

class baseBuildingScript;
class baseCarryAreaScript;
class baseDropAreaScript;
class baseReceiveMoneyAreaScript;
class chefAreaScript;
class playerScript;
class trashCanScript;

namespace drive::play {

/// An open building and the places around it.
struct BuildingView {
    platform::Ref<baseBuildingScript> building;
    int id = 0;
    int type = 0;
    int makes = 0;  // the food its pick-up gives (0: none)
    int takes = 0;  // the raw food its drop takes (0: none)
    int ready = 0;  // items of its food waiting to be picked up
    std::vector<platform::Ref<baseCarryAreaScript>> pickUps;
    std::vector<platform::Ref<baseDropAreaScript>> drops;
    platform::Ref<baseReceiveMoneyAreaScript> coinPad;
    platform::Ref<chefAreaScript> cookSpot;
};

class Eyes {
public:
    /// Looks again; what was seen before is forgotten.
    void look();

    playerScript* player() const;
    /// The player's place on the ground (x, z).
    glm::vec2 playerAt() const;
    /// How many items of a food the player carries (any food: 0).
    int carrying(int foodId = 0) const;
    /// The food of the topmost carried item, or 0.
    int topCarried() const;
    int coins() const;

    /// The running step of the guided start, or 0 when none runs.
    int guideStep() const;
    /// Where the marker of a step stands (x, z), when the stage has one.
    std::optional<glm::vec2> guideMarker(int step) const;
    /// The ground under the guide's bouncing pointer (x, z) while it is shown.
    std::optional<glm::vec2> guidePointer() const;

    const std::vector<BuildingView>& buildings() const { return buildings_; }
    /// The coin box of the guided start while it holds coins, else null.
    baseReceiveMoneyAreaScript* coinBox() const;
    const std::vector<platform::Ref<trashCanScript>>& trashCans() const { return trashCans_; }

    /// How many items a pick-up would hand out now: a stove's finished stack, or the idle items of its
    /// building's "carryHolder" (a store's stock, a machine's fills), which only a stove's area counts itself.
    static int readyAt(baseCarryAreaScript& pickUp);

    /// The place of a scene component on the ground.
    template <class C>
    static glm::vec2 ground(const C& component);

private:
    platform::Ref<playerScript> player_;
    std::vector<BuildingView> buildings_;
    std::vector<platform::Ref<baseReceiveMoneyAreaScript>> coinBoxes_;
    std::vector<platform::Ref<trashCanScript>> trashCans_;
};

template <class C>
glm::vec2 Eyes::ground(const C& component) {
    auto at = component.gameObject().position();
    return {at.x, at.z};
}

}  // namespace drive::play
