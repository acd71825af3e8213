#pragma once
// The staff desks of the street and the dog house. Standing 300 ms on a desk's trigger opens its screen
// once per stay: the recruit desk opens the staff screen, the upgrade desk the boss's upgrade screen, and
// the stove-assistant desk asks whether to hire a stove helper. The dog house opens its screen on entry.
// Each screen pauses the stage while it is open.

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace platform {
class Collider;
}

/// The recruit desk's marker on its root.
class AssistantRecruitScript : public platform::Component {
public:
    COMPONENT(AssistantRecruitScript)
    /// The world position of the desk's child "waitHolder" (its own when it has none).
    glm::vec3 getIdleHolderPos() const;
    void addServiceBuildingTypeList(int type);
    const std::vector<int>& getServiceBuildingTypeList() const { return serviceBuildingTypeList; }

    int serviceBuildingType = 0;
    std::vector<int> serviceBuildingTypeList;
};

/// The upgrade desk's marker on its root.
class roleUpgradeScript : public platform::Component {
public:
    COMPONENT(roleUpgradeScript)
    glm::vec3 getIdleHolderPos() const;
    int serviceBuildingType = 0;
};

/// The stove-assistant desk's marker on its root.
class zaotai01AssistantRecruitScript : public platform::Component {
public:
    COMPONENT(zaotai01AssistantRecruitScript)
    glm::vec3 getIdleHolderPos() const;
    int serviceBuildingType = 0;
};

/// A desk's trigger: acts once the player has stood on it for HandleHitGap, and not again before the
/// player steps off and on.
class DeskTriggerScript : public platform::Component {
public:
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void update() override;

    bool bHiting = false;
    int64_t lastHandleHitTime = 0;  // ms
    int64_t HandleHitGap = 300;     // ms
    bool bHandled = false;

protected:
    /// Whether the player's body counts now (the screen is not open already, say).
    virtual bool accepts() const { return true; }
    /// Whether the desk may act this frame; false tests again next frame.
    virtual bool ready() const { return true; }
    virtual void act() = 0;
    /// Whether the building of the desk's unlock pad (the trigger's grandparent) is unlocked.
    bool padUnlocked() const;
};

class AssistantRecruitTriggerAreaScript : public DeskTriggerScript {
public:
    COMPONENT(AssistantRecruitTriggerAreaScript)

protected:
    bool accepts() const override;
    bool ready() const override { return padUnlocked(); }
    void act() override;
};

class roleUpgradeTriggerAreaScript : public DeskTriggerScript {
public:
    COMPONENT(roleUpgradeTriggerAreaScript)

protected:
    bool accepts() const override;
    bool ready() const override { return padUnlocked(); }
    void act() override;
};

class zaotai01AssistantRecruitTriggerAreaScript : public DeskTriggerScript {
public:
    COMPONENT(zaotai01AssistantRecruitTriggerAreaScript)

protected:
    void act() override;
};

/// The dog house's entrance: the player walking in opens the dog house screen, every time.
class DoghouseScript : public platform::Component {
public:
    COMPONENT(DoghouseScript)
    void onTriggerEnter(platform::Collider& other) override;
};
