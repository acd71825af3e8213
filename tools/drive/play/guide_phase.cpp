#include "drive/play/guide_phase.h"

#include <limits>

#include "drive/drive_context.h"
#include "drive/play/eyes.h"
#include "drive/play/hand.h"
#include "platform/core/engine.h"

namespace drive::play {

namespace {
constexpr int kFarFrames = 6;          // a decision every tenth of a second on the way
constexpr int kStandFrames = 6;        // and as often while standing under the pointer
constexpr int kStuckFrames = 60;       // a second without getting closer...
constexpr float kNoProgress = 0.15f;   // ...by this much counts as pressed against something
constexpr int kDetourFrames = 24;      // then a sidestep this long
constexpr float kDetourLength = 3.0f;  // towards a point this far to the side
}  // namespace

int64_t GuidePhase::frame() const { return static_cast<int64_t>(context_.engine().frameCount()); }

bool GuidePhase::act() {
    int step = eyes_.guideStep();
    if (step == 0 || !eyes_.player()) return false;
    auto at = eyes_.guidePointer();
    if (!at) at = eyes_.guideMarker(step);
    if (!at) return false;
    if (step != step_) {
        step_ = step;
        target_.reset();
    }
    go(*at);
    return true;
}

void GuidePhase::go(glm::vec2 target) {
    auto at = eyes_.playerAt();
    float distance = glm::distance(at, target);
    if (distance <= kArrived) {
        hand_.letGo();
        target_.reset();
        context_.runFrames(kStandFrames);
        return;
    }
    if (!target_ || glm::distance(*target_, target) > 0.01f) {
        target_ = target;
        bestDistance_ = distance;
        progressAt_ = frame();
        detourUntil_ = 0;
    } else if (distance < bestDistance_ - kNoProgress) {
        bestDistance_ = distance;
        progressAt_ = frame();
    } else if (frame() >= detourUntil_ && frame() - progressAt_ > kStuckFrames) {
        // Pressed against a body or a building: a sidestep, to one side and then the other, then on again.
        glm::vec2 ahead = glm::normalize(target - at);
        glm::vec2 side = detourLeft_ ? glm::vec2(-ahead.y, ahead.x) : glm::vec2(ahead.y, -ahead.x);
        detourLeft_ = !detourLeft_;
        detour_ = side * kDetourLength;
        detourUntil_ = frame() + kDetourFrames;
        progressAt_ = detourUntil_;
        bestDistance_ = std::numeric_limits<float>::max();
    }
    hand_.steer(at, frame() < detourUntil_ ? at + detour_ : target);
    context_.runFrames(distance < kNear ? 1 : kFarFrames);
}

}  // namespace drive::play
