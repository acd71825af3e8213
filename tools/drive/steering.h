#pragma once
// How a finger steers the player on the joystick: it lands in the open middle of the screen and is drawn
// towards where the player should head, the stage's map turn undone (the stage turns the stick's direction
// by it). `walk` and the test player steer alike.

#include <glm/glm.hpp>

namespace platform {
class Engine;
}

namespace drive {

/// Within the stick's cap, so the knob never clamps.
constexpr float kStickDragPixels = 50;

/// Where the steering finger lands, in screen pixels from the top left.
glm::vec2 stickStart(const platform::Engine& engine);
/// Where the finger goes, from `start`, for the player to head along `way` (ground x, z); `start` itself
/// for no way.
glm::vec2 stickPointFor(glm::vec2 start, glm::vec2 way);

}  // namespace drive
