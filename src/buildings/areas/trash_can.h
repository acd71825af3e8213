#pragma once
// trashCanScript: a bin on the stage. Every 80 ms each role standing in it throws away the top item of its
// stack; the player only with the joystick released.

#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class baseRoleScript;
namespace platform {
class Collider;
}

class trashCanScript : public platform::Component {
public:
    COMPONENT(trashCanScript)

    void start() override;
    virtual int getHitHandleFrameCount();
    void doHitedHandle();

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void onCollisionEnter(platform::Collider& other) override;
    void onCollisionExit(platform::Collider& other) override;

    // Authored fields.
    platform::Ref<platform::GameObject> guideObject;  // the can's marker; child 0 faces the camera

    // Run-time state.
    bool bHiting = false;
    std::vector<platform::Ref<baseRoleScript>> hitedPlayerScriptList;
    std::string currTimerUid;

private:
    void onRoleEnter(platform::Collider& other);
    void onRoleExit(platform::Collider& other);
};
