#pragma once
// baseReceiveMoneyAreaScript: a coin pad. On a building ("receiveMoneyArea") it collects the building's
// pile while the player stands on it; as a pre-placed box (the guide's coins) its coins are its own
// children and a box with a key pays once in the whole game. Every 210 ms, after the first 100 ms.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class playerScript;
class baseBuildingScript;
namespace platform {
class Collider;
}

class baseReceiveMoneyAreaScript : public platform::Component {
public:
    COMPONENT(baseReceiveMoneyAreaScript)

    static constexpr int64_t kTickMs = 210;

    // Virtual operations, in slot order.
    void awake() override;
    void start() override;

    void doHitedHandle();
    /// Starts one coin's flight to the player; its credited value, 0 for a coin already on its way.
    int doReceiveOneQian(platform::GameObject& coin);

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

    // Authored fields.
    bool bDirectReceiveBox = false;
    int32_t receiveGuideMoneyKey = 0;

    // Run-time state.
    bool bHiting = false;
    int64_t lastHandleHitTime = 0;  // ms
    int64_t HandleHitGap = 100;     // ms
    platform::Ref<playerScript> hitedPlayerScript;
    std::string currTimerUid;

private:
    void announce(int sum, bool fromBuilding);
};

/// Whether collecting at a building's pad may offer the lucky money: the game screen has been up longer than
/// the list's first entry and the offer was last shown longer ago than its second (seconds); a missing entry
/// counts as 100.
bool luckMoneyOfferDue(const std::vector<int32_t>& startAndGap, int64_t sinceGameStart, int64_t sinceLastOffer);
