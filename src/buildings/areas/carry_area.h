#pragma once
// baseCarryAreaScript: a pick-up volume beside a building. While roles stand in it, every 80 ms each of
// them takes one ready item of the building onto its head stack: the player only with the joystick
// released, an assistant only when it was sent to this building for this food. Subclasses say which item
// is ready and how many lie there.

#include <string>
#include <vector>

#include "platform/scene/game_object.h"

class baseRoleScript;
class baseBuildingScript;
class CustomNumberScript;
namespace platform {
class Collider;
}

class baseCarryAreaScript : public platform::Component {
public:
    // Virtual operations, in slot order.
    void start() override;
    /// Frames of 16 ms between two ticks.
    virtual int getHitHandleFrameCount();
    virtual void doHitedHandle();
    /// Redraws the counter "stock_capacity" over the area.
    virtual void updateShowCount(bool bAdaptRot);
    virtual int getOwnedCarryObjectCount();
    /// The item this role may take next, or none.
    virtual platform::Ref<platform::GameObject> getValidCarryObject(baseRoleScript& role);
    virtual void onMainRoleCarryAreaTriggerEnter();

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void onCollisionEnter(platform::Collider& other) override;
    void onCollisionExit(platform::Collider& other) override;

    /// The building above the area, looked up again whenever it is missing.
    platform::Ref<baseBuildingScript> getBuilding();

    int perCarryHolderCount = 8;
    bool bHiting = false;
    std::vector<platform::Ref<baseRoleScript>> hitedPlayerScriptList;
    platform::Ref<baseBuildingScript> buildingScript;
    platform::Ref<CustomNumberScript> carryAreaCountNumberScript;
    std::string currTimerUid;

private:
    void onRoleEnter(platform::Collider& other);
    void onRoleExit(platform::Collider& other);
    void startTimer();
    void stopTimer();
};
