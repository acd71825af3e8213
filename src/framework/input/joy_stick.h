#pragma once
// JoyStick: the one joystick of the game. The stick widget feeds it from touches; the stage reads
// activeDir and angle every frame to move the player, and the areas read activeDir to know whether the
// player stands still. The state belongs to the running game and starts fresh with it.
//
// angle is in degrees from the top of the screen, positive to the right: 0 up, 90 right, 180 down,
// -90 left. offset is the drag length, capped at maxOffset. Both keep their last values after a drag.

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/render/camera.h"

class JoyStick {
public:
    // The state, by name.
    static bool& activeDir();
    static bool& moveDirOnce();
    static bool& activeEuler();
    static bool& jump();
    static bool& is2DGame();
    static platform::Ref<platform::render::Camera>& worldCamera();
    static glm::vec2& uiDirection();
    static glm::vec3& worldDirection();
    static float& angle();
    static float& offset();
    static float& maxOffset();
    static glm::vec3& euler();
    static glm::vec2& touchStart();
    static glm::vec3& touchStart2();
    static int& usingTouchId();
    static bool& isUiMode();

    /// Starts a drag at pos unless one is under way.
    static void startDir(glm::vec2 pos);
    /// Follows the finger while a drag is under way.
    static void moveDir(glm::vec2 pos);
    static void endDir();
    /// The camera's forward on the ground, turned by angle about the up axis.
    static glm::vec3 calcWorldDirection(const platform::render::Camera& cam);

    // The orbit drag and the fallback of a build without the stick widget (keys, mouse).
    static void startEuler(glm::vec3 pos);
    static void moveEuler(glm::vec3 pos);
    static void endEuler();
    static void updateByTouch();
    static bool updateKeyDown();
    static void updateEuler();
    static void updateWheel() {}

    static constexpr float kDefaultMaxOffset = 60;
    static constexpr float kMaxPitch = 88;
};
