#pragma once
// chefAreaScript: the spot behind a stove where the cook stands: the player, or the chef the stage hired
// for this stove. While that chef is at work nobody else is let in.

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class baseRoleScript;
class baseChefPlayerScript;
namespace platform {
class Collider;
}

class chefAreaScript : public platform::Component {
public:
    COMPONENT(chefAreaScript)

    platform::Ref<baseChefPlayerScript> chefScript() const { return _chefScript; }
    /// Set by the stage when a chef is hired for the stove, cleared when an ad-hired one leaves.
    void setChefScript(platform::Ref<baseChefPlayerScript> chef);
    /// The hired chef is at work, or the player stands here.
    bool isExistMakeRole() const;
    /// The hired chef exists and is at work (step IDLE).
    bool isChefWorking() const;
    /// The hired chef as a character, or none.
    platform::Ref<baseRoleScript> chefRole() const;
    /// 0 for a recruited chef, the hire's id for one hired through an ad.
    int chefAdUniId() const;
    /// The first role standing here when it is the player, else none.
    platform::Ref<baseRoleScript> firstPlayer() const;

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void onCollisionEnter(platform::Collider& other) override;
    void onCollisionExit(platform::Collider& other) override;

    std::vector<platform::Ref<baseRoleScript>> hitedPlayerScriptList;
    platform::Ref<baseChefPlayerScript> _chefScript;

private:
    void onRoleEnter(platform::Collider& other);
    void onRoleExit(platform::Collider& other);
};
