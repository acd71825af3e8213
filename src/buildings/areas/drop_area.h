#pragma once
// baseDropAreaScript: a drop volume on a building. While roles stand in it, every 80 ms each of them puts
// its topmost fitting item into the building's holder and the building books it: the player only with the
// joystick released, an assistant only while its step aims at this building. Subclasses say which holder
// takes the next item and which items fit.

#include <string>
#include <vector>

#include "platform/scene/game_object.h"

class baseRoleScript;
class baseBuildingScript;
namespace platform {
class Collider;
}

class baseDropAreaScript : public platform::Component {
public:
    // Virtual operations, in slot order.
    void start() override;
    virtual int getHitHandleFrameCount();
    virtual void doHitedHandle();
    virtual void onDropObjectSuccessed();
    /// The holder that takes the next item (of that food, when the text is not empty), or none.
    virtual platform::Ref<platform::GameObject> getValidDropHolder(const std::string& foodId);
    /// Whether a carried item may be dropped here.
    virtual bool filterValidDropObject(platform::GameObject& item);
    virtual bool isHitedPlayerScript(const baseRoleScript& role) const;
    virtual void onMainRoleDropAreaTriggerEnter();

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void onCollisionEnter(platform::Collider& other) override;
    void onCollisionExit(platform::Collider& other) override;

    platform::Ref<baseBuildingScript> getBuilding();

    int perDropHolderCount = 4;  // items one fixed-size holder takes
    bool bHiting = false;
    std::vector<platform::Ref<baseRoleScript>> hitedPlayerScriptList;
    platform::Ref<baseBuildingScript> buildingScript;
    std::string currTimerUid;

protected:
    /// Whether the player is held back this tick (the joystick is held).
    static bool skipsPlayer(const baseRoleScript& role);

private:
    void onRoleEnter(platform::Collider& other);
    void onRoleExit(platform::Collider& other);
    void startTimer();
    void stopTimer();
};
