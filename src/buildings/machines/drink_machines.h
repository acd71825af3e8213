#pragma once
// The two drink machines, which fill their own rows of slots without anybody working them, and the
// pick-up areas from which the player and the waiters take the drinks.
//
// The beer machine puts one glass into its first empty slot ("Beer1", "Beer2", ...) every 2 s, the first
// 2 s after it opens. The cola cooler puts one bottle into its first empty slot ("Cola1", ...) at its
// building's make time, and fills several at once whenever a building is unlocked.

#include <cstdint>
#include <string>

#include "buildings/areas/carry_area.h"
#include "buildings/base/base_building.h"
#include "platform/scene/prefab.h"

class drinkBeerMachine01Script : public baseBuildingScript {
public:
    COMPONENT(drinkBeerMachine01Script)

    static constexpr int kMaxSlots = 20;
    static constexpr float kJumpPower = 1;
    static constexpr float kJumpSeconds = 0.5f;

    void update() override;
    /// One check of the slots: the first empty one gets a glass (the very first check only starts the
    /// clock).
    void checkSlots(int64_t now);

    int64_t checkGap = 2000;    // ms between two checks
    int64_t lastCheckTime = 0;  // 0 until the first check
};

class drinkColaMachine01Script : public baseBuildingScript {
public:
    COMPONENT(drinkColaMachine01Script)

    static constexpr int kFillSlots = 12;
    static constexpr int kCountSlots = 20;

    void onBuildingIdInited() override;
    void onMsgUnlockNewBuiding(const EventData& payload) override;
    /// Puts one bottle into the first empty slot; false when every slot holds one.
    bool fillOne();
    /// The bottles in the slots; changes nothing.
    int refreshCount();

    int64_t lastCheckTime = 0;
    std::string currTimerUid;
};

class drinkBeerMachine01CarryAreaScript : public baseCarryAreaScript {
public:
    COMPONENT(drinkBeerMachine01CarryAreaScript)
    platform::Ref<platform::GameObject> getValidCarryObject(baseRoleScript& role) override;
};

class drinkColaMachine01CarryAreaScript : public baseCarryAreaScript {
public:
    COMPONENT(drinkColaMachine01CarryAreaScript)
    static constexpr int kSlots = 24;
    platform::Ref<platform::GameObject> getValidCarryObject(baseRoleScript& role) override;
};

namespace machines {
/// The topmost item of the holder that lies still and may be taken (its tweens stopped), or none.
platform::Ref<platform::GameObject> takeTopIdleItem(platform::GameObject& holder);
/// Whether the item lies still: idle and not moving.
bool isReady(platform::GameObject& item);
}  // namespace machines
