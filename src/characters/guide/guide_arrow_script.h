#pragma once
// GuideArrowScript: the trail of arrows on the ground from the player towards the guided start's marker. Its
// root follows the player and turns to the marker; up to ten arrows lie along it, those near the marker
// hidden; the whole trail hides within 2 units of the marker. The root is the arrow template's parent: it is
// what moves, scales and is switched off, so that what else hangs under this object (the stage, the markers,
// the pointer) stays where it is.

#include <string>
#include <vector>

#include "framework/core/event_listener.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class playerScript;

class GuideArrowScript : public platform::Component, public IEventListener {
public:
    COMPONENT(GuideArrowScript)

    static constexpr int kArrowCount = 10;
    static constexpr float kHideDistanceSq = 4.0f;  // closer than 2 units: no trail
    static constexpr float kArrowNearSq = 1.5f;     // an arrow this near the marker, and all after it, hide

    // Authored.
    platform::Ref<platform::GameObject> arrowObject;
    // Run-time state.
    platform::Ref<playerScript> mainRoleScript;
    bool bHiding = true;
    platform::Ref<platform::GameObject> guideTargetObject;
    std::vector<platform::Ref<platform::GameObject>> arrowObjectList;
    float arrowGap = 1;

    bool isListenerValid() override { return isAlive() && !destroyed(); }
    void awake() override;
    void start() override;
    void update() override;
    void show();
    void hide();
    /// The object that follows the player and holds the arrows.
    platform::Ref<platform::GameObject> root() const;

private:
    glm::vec3 arrowLocal(int k) const;
    glm::vec3 templateLocal_{0};
};
