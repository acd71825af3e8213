#pragma once
// The test player through the guided start: while a step runs it follows the guide's bouncing pointer,
// walks there by the stick as `walk` does, and stands still under it (areas serve a standing player) until
// the step is done and the pointer moves on. It never does more than the pointer asks.

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>

namespace drive {
class DriveContext;
}

namespace drive::play {

class Eyes;
class Hand;

class GuidePhase {
public:
    GuidePhase(DriveContext& context, Hand& hand, const Eyes& eyes) : context_(context), hand_(hand), eyes_(eyes) {}

    /// One decision while a step of the guided start runs and the pointer (or the step's marker) shows
    /// where: a touch on the stick, or letting go, then a few frames. False, and nothing done, otherwise.
    bool act();

    static constexpr float kArrived = 0.35f;  // units from the point under the pointer
    static constexpr float kNear = 1.5f;      // this close, the stick is checked every frame

private:
    void go(glm::vec2 target);
    int64_t frame() const;

    DriveContext& context_;
    Hand& hand_;
    const Eyes& eyes_;
    int step_ = 0;
    std::optional<glm::vec2> target_;
    float bestDistance_ = 0;
    int64_t progressAt_ = 0;  // the frame of the last step closer
    int64_t detourUntil_ = 0;
    glm::vec2 detour_{0};
    bool detourLeft_ = false;
};

}  // namespace drive::play
