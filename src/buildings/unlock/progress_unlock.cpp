/*
 * Draws a progress ring and moves it over time. setProgress writes a value at once, while
 * tweenToProgress records start, target and duration, and update then calls setProgress each frame
 * until the time is up. A new change replaces a running one together with its callback, so a
 * caller cannot count on being called back.
 */
#include "buildings/unlock/progress_unlock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "platform/core/record_impl.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

COMPONENT_FIELDS(ProgressUnlockScript, foodIconObject, totalChangeDur)
COMPONENT_FIELDS(ProgressObjectScript, foodIconObject, totalChangeDur)

namespace {
const std::string kRingName = "spriteProgress";
const std::string kAngleProperty = "_Angle";
}  // namespace

void ProgressUnlockScript::findRing() {
    spriteProgressObject = gameObject().find(kRingName);
    if (spriteProgressObject)
        spriteProgressRenderer = spriteProgressObject->getComponent<platform::render::MeshRenderer>();
}

void ProgressUnlockScript::setProgress(float value) {
    progress = value;
    drawArc(std::clamp(value, 0.0f, 1.0f) * 360.0f);
}

// With 4 segments the middles lie at 45, 135, 225 and 315 degrees, so a progress of 0.5 (180
// degrees) shows the first two. A ring without children skips the loop, and with it the division
// by n.
void ProgressUnlockScript::drawArc(float degrees) {
    if (auto* renderer = spriteProgressRenderer.tryGet()) renderer->material().setFloat(kAngleProperty, degrees);
    auto* ring = spriteProgressObject.tryGet();
    if (!ring) return;
    // Segment i covers the i-th equal share of the circle; it shows once the arc has reached its middle.
    std::size_t n = ring->childCount();
    for (std::size_t i = 0; i < n; ++i) {
        float middle = (static_cast<float>(i) + 0.5f) * 360.0f / static_cast<float>(n);
        ring->child(i)->setActive(middle <= degrees);
    }
}

void ProgressUnlockScript::tweenToProgress(float value, std::function<void()> callback) {
    // The running change is dropped before the comparison, so asking for the current value also
    // stops the ring there.
    bChanging = false;
    completedCallback = nullptr;
    if (value == progress) {
        setProgress(value);
        return;
    }
    // Starts from the value now drawn, so a change made midway continues without a jump.
    startProgress = progress;
    targetProgress = value;
    startTime = Tools::runMillisecond();
    currChangeDur = totalChangeDur * std::abs(targetProgress - startProgress) / 360.0f;
    completedCallback = std::move(callback);
    bChanging = true;
}

void ProgressUnlockScript::startReady(std::function<void()> callback) {
    setProgress(0);
    tweenToProgress(1, std::move(callback));
}

void ProgressUnlockScript::stopReady() {
    bChanging = false;
    completedCallback = nullptr;
}

void ProgressUnlockScript::setFoodId(int foodId) { (void)db::get_food_db(std::to_string(foodId)); }

void ProgressUnlockScript::update() {
    if (!bChanging) return;
    auto elapsed = static_cast<float>(Tools::runMillisecond() - startTime);
    // A duration of 0 fails this test on the first frame, so the division below never sees it.
    if (elapsed < currChangeDur) {
        setProgress(startProgress + elapsed / currChangeDur * (targetProgress - startProgress));
        return;
    }
    setProgress(targetProgress);
    bChanging = false;
    // Moved out and cleared before the call, so the callback can start a new change without having
    // its own callback erased afterwards.
    auto done = std::move(completedCallback);
    completedCallback = nullptr;
    if (done) done();
}

void ProgressUnlockScript::onDestroy() {
    if (foodIconObject) gameObject().scene().destroy(foodIconObject);
}
