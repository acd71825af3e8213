#pragma once
// The ring of an unlock pad that fills as coins are paid. The filled arc is the float "_Angle" (degrees)
// of the ring's material; the ring object "spriteProgress" is drawn as a circle of segments, of which
// those within the arc are shown. A change of value runs over a share of `totalChangeDur`.
// ProgressObjectScript is the same ring, finding its parts on its first frame instead of at creation.

#include <cstdint>
#include <functional>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace platform::render {
class MeshRenderer;
}

class ProgressUnlockScript : public platform::Component {
public:
    COMPONENT(ProgressUnlockScript)

    float Progress() const { return progress; }
    /// Stores the value and draws the arc at clamp(value, 0, 1) × 360 degrees at once.
    void setProgress(float value);
    /// A timed change to value; the same value is written at once and calls back nothing.
    void tweenToProgress(float value, std::function<void()> callback);
    void startReady(std::function<void()> callback);
    /// Ends a running change where it stands, without its callback.
    void stopReady();
    void setFoodId(int foodId);

    void awake() override { findRing(); }
    void update() override;
    void onDestroy() override;

    // Authored fields.
    platform::Ref<platform::GameObject> foodIconObject;  // optional; goes with the ring
    float totalChangeDur = 2000;                         // ms for a change of 360

    // Run-time state.
    platform::Ref<platform::GameObject> spriteProgressObject;
    platform::Ref<platform::render::MeshRenderer> spriteProgressRenderer;
    float progress = 0;
    bool bChanging = false;
    float startProgress = 0;
    float targetProgress = 0;
    int64_t startTime = 0;
    float currChangeDur = 0;
    std::function<void()> completedCallback;

protected:
    void findRing();
    void drawArc(float degrees);
};

class ProgressObjectScript : public ProgressUnlockScript {
public:
    COMPONENT(ProgressObjectScript)

    void awake() override {}
    void start() override { findRing(); }
};
