#pragma once
// GuideFingerObjectScript: the guided start's presenter. It walks the guide table's steps from step 200
// along each row's next step: for the running step it bounces the pointer over the step's marker, shows the
// step's word picture, points the arrow trail at the marker, counts the foods the player carries and drops
// and the stoves make, and marks the step done when every condition of its row holds.

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "framework/core/event_listener.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace platform::tween {
class Tween;
}
class guideStepScript;
class GuideArrowScript;

class GuideFingerObjectScript : public platform::Component, public IEventListener {
public:
    COMPONENT(GuideFingerObjectScript)

    static constexpr int kFirstStep = 200;
    static constexpr int64_t kTickMs = 30;
    static constexpr float kBounceHeight = 0.5f;
    static constexpr float kBounceSeconds = 0.5f;

    // Authored.
    platform::Ref<platform::GameObject> spriteWordObject;
    platform::Ref<platform::GameObject> guideArrowObject;
    std::vector<platform::Ref<platform::GameObject>> list;
    glm::vec3 targetOffsetPos{0};
    // Run-time state.
    std::vector<platform::Ref<guideStepScript>> guideStepArr;
    bool bGuiding = false;
    platform::OrderedMap<std::string, int> carryedFoodDict;
    platform::OrderedMap<std::string, int> dropedFoodDict;
    platform::OrderedMap<std::string, int> makeedFoodDict;
    platform::Ref<platform::tween::Tween> seqGuideArrow;
    bool bCompleteAllGuide = false;
    std::string currTimerUid;
    glm::vec3 originSpriteWordPos{0};

    bool isListenerValid() override { return isAlive() && !destroyed(); }
    void start() override;

    void startTimer();
    void stopTimer();
    /// The 30 ms tick: checks the running step, or starts the next one.
    void customUpdate();
    void checkGuidingCompleted();
    void startGuide(int guideId);

private:
    platform::Ref<GuideArrowScript> arrowTrail() const;
    platform::Ref<platform::GameObject> guideObject() const;
    static void count(platform::OrderedMap<std::string, int>& dict, int foodId);
    static bool holds(const platform::OrderedMap<std::string, int>& dict, const std::vector<int32_t>& condition);
};
