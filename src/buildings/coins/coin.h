#pragma once
// QianScript: one coin of a served group's pile, pooled under "qian". The first coin of a pile carries the
// whole price; the player touching any coin collects the whole pile, which scatters, flies to the player
// and is credited as each coin arrives.

#include <cstdint>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class baseBuildingScript;
class playerScript;
namespace platform {
class Collider;
}

class QianScript : public platform::Component {
public:
    COMPONENT(QianScript)

    /// Collects the whole pile of the target building.
    void doHitedHandle();
    void startCheckZeroVelocity() { bCheckZeroVelocity = true; }

    void onCollisionEnter(platform::Collider& other) override;
    void onCollisionExit(platform::Collider& other) override;
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

    int32_t moneyValue = 0;
    platform::Ref<baseBuildingScript> targetBuildingScript;
    platform::Ref<playerScript> hitedPlayerScript;
    bool bCheckZeroVelocity = false;
};

/// A coin's value with the decoration income bonus of b percent, rounded up, in whole numbers.
int creditedCoinValue(int moneyValue, int bonusPercent);
/// Lets a coin lie in its pile (collider on, falling) or takes it out of the physics for its flight.
void setCoinFalling(platform::GameObject& coin, bool falling);
/// A coin whose collider is off is already on its way to the player.
bool coinInFlight(const platform::GameObject& coin);
