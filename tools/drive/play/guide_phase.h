#pragma once
// The test player through the guided start: while a step runs it follows the guide's bouncing pointer,
// walks there by the stick as `walk` does, and stands still under it (areas serve a standing player) until
// the step is done and the pointer moves on. When standing there cannot move the step on, as after a
// restart, whose counts begin again with empty hands, it first goes where a person would to come by what
// the step needs: the raw food, the stove, the cooked food, the guest's table, the coins.

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>

namespace db_d {
struct stage_guide_db;
}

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

    /// Where to go before the pointer when standing under it cannot move this step on now; none when it
    /// can (or when nothing else would help either, so that the player waits there).
    std::optional<glm::vec2> firstGo(const db_d::stage_guide_db& row);

private:
    /// The next place on the way to holding a food: a stove cooking it, its pick-up, the stove's raw
    /// food or the store that holds that.
    std::optional<glm::vec2> towards(int food, int depth = 0);
    /// The next place on the way to coins: the table of a guest still waiting for food.
    std::optional<glm::vec2> towardsCoins();
    /// The hands hold the raw food of a stove that makes this food.
    bool carryingRawOf(int food) const;
    /// Standing at a pick-up that still fills the hands.
    bool stillTaking();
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
    std::optional<glm::vec2> takingAt_;  // the pick-up last gone to
    int lastCarried_ = 0;
    int64_t lastGain_ = 0;  // the frame the hands last took an item
};

}  // namespace drive::play
