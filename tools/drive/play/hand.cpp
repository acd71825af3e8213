/*
 * Turns steering, taps, drags and the back key into input events for the engine. The stick's press
 * outlives a call: steer and letGo share its state and run no frames, so their caller must. The
 * other gestures release the stick first and run their own frames, one after each event.
 */
#include "drive/play/hand.h"

#include <cmath>

#include "drive/drive_context.h"
#include "drive/steering.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/node_query.h"
#include "platform/ui/ui_system.h"

namespace drive::play {

glm::vec2 Hand::screen() const {
    auto s = context_.engine().screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Hand::touch(int finger, int phase, glm::vec2 at) {
    context_.engine().input().touch(finger, static_cast<platform::TouchPhase>(phase), at);
}

void Hand::frame() { context_.runFrames(1); }

void Hand::steer(glm::vec2 from, glm::vec2 target) {
    glm::vec2 direction = target - from;
    // Normalizing a near-zero vector would give no usable direction, so arriving lifts the finger
    // instead.
    if (glm::length(direction) < 1e-4f) return letGo();
    direction = glm::normalize(direction);
    // The start point is taken once per press, so later moves are all measured from the same spot.
    if (!stickDown_) {
        stickStart_ = stickStart(context_.engine());
        touch(kStickFinger, static_cast<int>(platform::TouchPhase::Down), stickStart_);
        stickDown_ = true;
    }
    touch(kStickFinger, static_cast<int>(platform::TouchPhase::Move), stickPointFor(stickStart_, direction));
}

void Hand::letGo() {
    if (!stickDown_) return;
    touch(kStickFinger, static_cast<int>(platform::TouchPhase::Up), stickStart_);
    stickDown_ = false;
}

bool Hand::tap(const platform::ui::Node& node) {
    // The stick is released even when the check below then refuses the tap.
    letGo();
    auto& ui = context_.engine().system<platform::ui::UiSystem>();
    auto check = platform::ui::checkTap(ui, node);
    if (!check.ok) return false;
    tapAt(check.point);
    return true;
}

void Hand::tapAt(glm::vec2 point) {
    letGo();
    touch(kTapFinger, static_cast<int>(platform::TouchPhase::Down), point);
    frame();
    // If the run ended during that frame, no release is sent.
    if (context_.exited()) return;
    touch(kTapFinger, static_cast<int>(platform::TouchPhase::Up), point);
    frame();
}

void Hand::drag(glm::vec2 from, glm::vec2 to, int frames) {
    letGo();
    touch(kTapFinger, static_cast<int>(platform::TouchPhase::Down), from);
    frame();
    // With 4 frames the moves land at 1/4, 1/2, 3/4 and exactly `to`; zero frames skips straight
    // to the release.
    for (int i = 1; i <= frames && !context_.exited(); ++i) {
        touch(kTapFinger, static_cast<int>(platform::TouchPhase::Move),
              from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        frame();
    }
    if (context_.exited()) return;
    touch(kTapFinger, static_cast<int>(platform::TouchPhase::Up), to);
    frame();
}

void Hand::back() {
    letGo();
    context_.engine().input().back();
    frame();
}

}  // namespace drive::play
