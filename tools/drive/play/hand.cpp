#include "drive/play/hand.h"

#include <cmath>

#include "drive/drive_context.h"
#include "framework/input/joy_stick.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/node_query.h"
#include "platform/ui/ui_system.h"

namespace drive::play {

namespace {
// The stick's finger lands low in the middle of the screen, where a thumb rests, and is pushed past the
// stick's reach so that the player runs at full speed.
constexpr float kStickRestHeight = 0.78f;
constexpr float kStickReach = 90;
}  // namespace

glm::vec2 Hand::screen() const {
    auto s = context_.engine().screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Hand::touch(int finger, int phase, glm::vec2 at) {
    context_.engine().input().touch(finger, static_cast<platform::TouchPhase>(phase), at);
}

void Hand::frame() { context_.runFrames(1); }

glm::vec2 Hand::stickPointFor(glm::vec2 direction) const {
    // The stick turns the camera's forward on the ground clockwise by its angle from screen-up; the
    // inverse gives the angle that heads the player along `direction`.
    glm::vec2 forward{0, 1};
    if (auto& camera = JoyStick::worldCamera()) {
        auto f = camera->gameObject().forward();
        if (glm::length(glm::vec2(f.x, f.z)) > 0) forward = glm::normalize(glm::vec2(f.x, f.z));
    }
    float angle = std::atan2(forward.y * direction.x - forward.x * direction.y,
                             forward.x * direction.x + forward.y * direction.y);
    return stickStart_ + glm::vec2(std::sin(angle), -std::cos(angle)) * kStickReach;
}

void Hand::steer(glm::vec2 from, glm::vec2 target) {
    glm::vec2 direction = target - from;
    if (glm::length(direction) < 1e-4f) return letGo();
    direction = glm::normalize(direction);
    if (!stickDown_) {
        stickStart_ = {screen().x * 0.5f, screen().y * kStickRestHeight};
        touch(kStickFinger, static_cast<int>(platform::TouchPhase::Down), stickStart_);
        stickDown_ = true;
    }
    touch(kStickFinger, static_cast<int>(platform::TouchPhase::Move), stickPointFor(direction));
}

void Hand::letGo() {
    if (!stickDown_) return;
    touch(kStickFinger, static_cast<int>(platform::TouchPhase::Up), stickStart_);
    stickDown_ = false;
}

bool Hand::tap(const platform::ui::Node& node) {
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
    if (context_.exited()) return;
    touch(kTapFinger, static_cast<int>(platform::TouchPhase::Up), point);
    frame();
}

void Hand::drag(glm::vec2 from, glm::vec2 to, int frames) {
    letGo();
    touch(kTapFinger, static_cast<int>(platform::TouchPhase::Down), from);
    frame();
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
