#pragma once
// Tweens of scene objects: moves, scales, rotations, jumps, punches and shakes of a GameObject's
// transform. Each names the object as its target, so `isTweening(object)` and `killTweensOf(object)`
// find it, and the object's destruction ends it without its completion.

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"

namespace platform::tween {

enum class RotateMode {
    Shortest,   // the short way round to the end orientation
    Beyond360,  // angle by angle, so 720 turns twice
};

// Moves, in the world or in the parent's space.
Tweener& move(Ref<GameObject> object, glm::vec3 end, Duration duration);
Tweener& moveLocal(Ref<GameObject> object, glm::vec3 end, Duration duration);
Tweener& moveX(Ref<GameObject> object, float x, Duration duration);
Tweener& moveY(Ref<GameObject> object, float y, Duration duration);
Tweener& moveZ(Ref<GameObject> object, float z, Duration duration);
Tweener& moveLocalX(Ref<GameObject> object, float x, Duration duration);
Tweener& moveLocalY(Ref<GameObject> object, float y, Duration duration);
Tweener& moveLocalZ(Ref<GameObject> object, float z, Duration duration);

/// Local scale.
Tweener& scale(Ref<GameObject> object, glm::vec3 end, Duration duration);
Tweener& scale(Ref<GameObject> object, float end, Duration duration);

/// Rotations to Euler angles in degrees.
Tweener& rotate(Ref<GameObject> object, glm::vec3 degrees, Duration duration, RotateMode mode = RotateMode::Shortest);
Tweener& rotateLocal(Ref<GameObject> object, glm::vec3 degrees, Duration duration,
                     RotateMode mode = RotateMode::Shortest);

/// Hops to the end in `jumps` arcs of height `power` above the straight way.
Tweener& jump(Ref<GameObject> object, glm::vec3 end, Duration duration, float power = 1, int jumps = 1);
Tweener& jumpLocal(Ref<GameObject> object, glm::vec3 end, Duration duration, float power = 1, int jumps = 1);

/// Punches of the local position, scale or Euler angles: out by `amount`, swinging back to the start.
Tweener& punchPosition(Ref<GameObject> object, glm::vec3 amount, Duration duration, int vibrato = 10,
                       float elasticity = 1);
Tweener& punchScale(Ref<GameObject> object, glm::vec3 amount, Duration duration, int vibrato = 10,
                    float elasticity = 1);
Tweener& punchRotation(Ref<GameObject> object, glm::vec3 degrees, Duration duration, int vibrato = 10,
                       float elasticity = 1);

/// Shakes of the local position, scale or Euler angles, back to the start at the end.
Tweener& shakePosition(Ref<GameObject> object, glm::vec3 strength, Duration duration, int vibrato = 10,
                       float randomness = 90);
Tweener& shakeScale(Ref<GameObject> object, glm::vec3 strength, Duration duration, int vibrato = 10,
                    float randomness = 90);
Tweener& shakeRotation(Ref<GameObject> object, glm::vec3 degrees, Duration duration, int vibrato = 10,
                       float randomness = 90);

}  // namespace platform::tween
