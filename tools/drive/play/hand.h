#pragma once
// The test player's only way to act on the game: touches, as a finger makes them. It holds the stick
// pushed towards a point of the street, lets it go, and taps screen nodes through the real hit test, so
// whatever the player does could have been done by a person holding the phone.

#include <glm/glm.hpp>

#include <random>

#include "platform/ui/node.h"

namespace drive {
class DriveContext;
}

namespace drive::play {

class Hand {
public:
    explicit Hand(DriveContext& context) : context_(context) {}

    /// Pushes the stick, as `walk` does, so that the player, standing at `from`, heads for `target` (ground
    /// x, z); the finger stays down until letGo. Called again as the player moves, the finger follows round.
    void steer(glm::vec2 from, glm::vec2 target);
    /// Lifts the stick's finger, so that the player stands still.
    void letGo();
    bool steering() const { return stickDown_; }

    /// Taps the node when a person could (shown, not covered, on the screen): a press and a release, a
    /// frame each, with the stick let go first. False, and nothing touched, when the node cannot be tapped.
    bool tap(const platform::ui::Node& node);
    /// Taps a screen point (pixels from the top left), whatever lies there.
    void tapAt(glm::vec2 point);
    /// A finger drawn from one point to another over `frames` frames, then lifted.
    void drag(glm::vec2 from, glm::vec2 to, int frames);
    /// The back key.
    void back();

    /// The screen size in pixels.
    glm::vec2 screen() const;

    static constexpr int kStickFinger = 0;
    static constexpr int kTapFinger = 1;

private:
    void touch(int finger, int phase, glm::vec2 at);
    void frame();

    DriveContext& context_;
    bool stickDown_ = false;
    glm::vec2 stickStart_{0};
};

}  // namespace drive::play
