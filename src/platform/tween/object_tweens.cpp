/*
 * Builds transform tweens by pairing a getter and a setter of one GameObject property and handing
 * them to the generic value tweens. Moves, scales and rotations go through to, while jumps,
 * punches and shakes go through jumpValue, punchValue and shakeValue. Each call also passes the
 * object as a Ref<Handled>, which makes it the tween's target. Positions can be tweened in world
 * or parent space, but scales, punches and shakes work on local values only.
 */
#include "platform/tween/object_tweens.h"

#include "platform/tween/value_tweens.h"

namespace platform::tween {
namespace {

// Getters and setters of the transform. They hold the object weakly; the step checks that the target
// lives before each call, so they never touch a dead one.
auto worldPosition(Ref<GameObject> o) {
    return std::pair{[o] { return o->position(); }, [o](glm::vec3 p) { o->setPosition(p); }};
}
auto localPosition(Ref<GameObject> o) {
    return std::pair{[o] { return o->localPosition(); }, [o](glm::vec3 p) { o->setLocalPosition(p); }};
}
auto localScale(Ref<GameObject> o) {
    return std::pair{[o] { return o->localScale(); }, [o](glm::vec3 s) { o->setLocalScale(s); }};
}
auto localEuler(Ref<GameObject> o) {
    return std::pair{[o] { return o->localEulerAngles(); }, [o](glm::vec3 e) { o->setLocalEulerAngles(e); }};
}

// Access is deduced because each pair holds two lambdas with types of their own. The object goes
// in a second time as the target, apart from the copies the lambdas captured.
template <class Access>
Tweener& toward(Ref<GameObject> object, Access access, glm::vec3 end, Duration duration) {
    return to(Ref<Handled>(object), std::move(access.first), std::move(access.second), end, duration);
}

/// Moves one axis of a position, leaving the other two free to change meanwhile.
template <bool Local>
Tweener& moveAxis(Ref<GameObject> o, int axis, float value, Duration duration) {
    auto get = [o, axis] { return (Local ? o->localPosition() : o->position())[axis]; };
    // The position is read afresh at each write and one component replaced, so moveX and moveY can
    // run on the same object together. A whole-vector move writes all three axes and would
    // overwrite them.
    auto set = [o, axis](float v) {
        glm::vec3 p = Local ? o->localPosition() : o->position();
        p[axis] = v;
        if constexpr (Local)
            o->setLocalPosition(p);
        else
            o->setPosition(p);
    };
    return to(Ref<Handled>(o), get, set, value, duration);
}

// Beyond360 interpolates the three angles as plain numbers, so going from 0 to 720 passes through
// every angle between. Otherwise the end becomes a quaternion, which keeps only the orientation:
// 720 degrees is then the same end as 0 and gives no turn.
Tweener& rotateWith(Ref<GameObject> o, bool local, glm::vec3 degrees, Duration duration, RotateMode mode) {
    if (mode == RotateMode::Beyond360) {
        if (local) return toward(o, localEuler(o), degrees, duration);
        auto get = [o] { return o->eulerAngles(); };
        auto set = [o](glm::vec3 e) { o->setEulerAngles(e); };
        return to(Ref<Handled>(o), get, set, degrees, duration);
    }
    const glm::quat end = glm::quat(glm::radians(degrees));
    auto get = [o, local] { return local ? o->localRotation() : o->rotation(); };
    auto set = [o, local](glm::quat q) { local ? o->setLocalRotation(q) : o->setRotation(q); };
    // Slerp takes the short way only when the two ends lie in the same hemisphere.
    auto getShort = [get, end] {
        glm::quat q = get();
        return glm::dot(q, end) < 0 ? -q : q;
    };
    return to(Ref<Handled>(o), getShort, set, end, duration);
}

}  // namespace

Tweener& move(Ref<GameObject> o, glm::vec3 end, Duration d) { return toward(o, worldPosition(o), end, d); }
Tweener& moveLocal(Ref<GameObject> o, glm::vec3 end, Duration d) { return toward(o, localPosition(o), end, d); }
Tweener& moveX(Ref<GameObject> o, float x, Duration d) { return moveAxis<false>(o, 0, x, d); }
Tweener& moveY(Ref<GameObject> o, float y, Duration d) { return moveAxis<false>(o, 1, y, d); }
Tweener& moveZ(Ref<GameObject> o, float z, Duration d) { return moveAxis<false>(o, 2, z, d); }
Tweener& moveLocalX(Ref<GameObject> o, float x, Duration d) { return moveAxis<true>(o, 0, x, d); }
Tweener& moveLocalY(Ref<GameObject> o, float y, Duration d) { return moveAxis<true>(o, 1, y, d); }
Tweener& moveLocalZ(Ref<GameObject> o, float z, Duration d) { return moveAxis<true>(o, 2, z, d); }

Tweener& scale(Ref<GameObject> o, glm::vec3 end, Duration d) { return toward(o, localScale(o), end, d); }
// One number sets all three axes, so 2 ends at (2, 2, 2) whatever the proportions at the start.
Tweener& scale(Ref<GameObject> o, float end, Duration d) { return scale(o, glm::vec3(end), d); }

Tweener& rotate(Ref<GameObject> o, glm::vec3 degrees, Duration d, RotateMode mode) {
    return rotateWith(o, false, degrees, d, mode);
}
Tweener& rotateLocal(Ref<GameObject> o, glm::vec3 degrees, Duration d, RotateMode mode) {
    return rotateWith(o, true, degrees, d, mode);
}

// The hop's height is an offset along the world's y axis, whichever way the object is turned.
Tweener& jump(Ref<GameObject> o, glm::vec3 end, Duration d, float power, int jumps) {
    auto [get, set] = worldPosition(o);
    return jumpValue(Ref<Handled>(o), get, set, end, glm::vec3(0, power, 0), d, jumps);
}
// Here the height follows the parent's y axis, so under a tilted parent the arc tilts too.
Tweener& jumpLocal(Ref<GameObject> o, glm::vec3 end, Duration d, float power, int jumps) {
    auto [get, set] = localPosition(o);
    return jumpValue(Ref<Handled>(o), get, set, end, glm::vec3(0, power, 0), d, jumps);
}

Tweener& punchPosition(Ref<GameObject> o, glm::vec3 amount, Duration d, int vibrato, float elasticity) {
    auto [get, set] = localPosition(o);
    return punchValue(Ref<Handled>(o), get, set, amount, d, vibrato, elasticity);
}
Tweener& punchScale(Ref<GameObject> o, glm::vec3 amount, Duration d, int vibrato, float elasticity) {
    auto [get, set] = localScale(o);
    return punchValue(Ref<Handled>(o), get, set, amount, d, vibrato, elasticity);
}
// Works on the Euler angles as three numbers, not on a quaternion, so amount is in degrees per
// axis.
Tweener& punchRotation(Ref<GameObject> o, glm::vec3 degrees, Duration d, int vibrato, float elasticity) {
    auto [get, set] = localEuler(o);
    return punchValue(Ref<Handled>(o), get, set, degrees, d, vibrato, elasticity);
}

Tweener& shakePosition(Ref<GameObject> o, glm::vec3 strength, Duration d, int vibrato, float randomness) {
    auto [get, set] = localPosition(o);
    return shakeValue(Ref<Handled>(o), get, set, strength, d, vibrato, randomness);
}
Tweener& shakeScale(Ref<GameObject> o, glm::vec3 strength, Duration d, int vibrato, float randomness) {
    auto [get, set] = localScale(o);
    return shakeValue(Ref<Handled>(o), get, set, strength, d, vibrato, randomness);
}
Tweener& shakeRotation(Ref<GameObject> o, glm::vec3 degrees, Duration d, int vibrato, float randomness) {
    auto [get, set] = localEuler(o);
    return shakeValue(Ref<Handled>(o), get, set, degrees, d, vibrato, randomness);
}

}  // namespace platform::tween
