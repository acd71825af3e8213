/*
 * Turns a tween's elapsed fraction into an eased one. evaluate settles both ends itself and hands
 * what lies between to curve, which picks the formula. Most families write out only their
 * accelerating form, from which out and inOut derive the other two; bounce is written in its
 * decelerating form and turned round.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace platform::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas of equal steepness, shifted so that neighbours meet at 1. At t = 1/d the first
// gives 7.5625 / 2.75² = 1; the second, centred on 1.5/d, gives 0.25 + 0.75 = 1 at its far edge
// 2/d. Changing one constant alone opens a jump.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float inOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
float out(float (*in)(float), float t) { return 1 - in(1 - t); }

float inSine(float t) { return 1 - std::cos(t * kPi / 2); }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
float inQuint(float t) { return t * t * t * t * t; }
// Without the guard the power would start at 2^-10, about 0.001, instead of 0.
float inExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float inCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Dips to about -0.1 near t = 0.42 and turns positive past t = 0.63.
float inBack(float t) { return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t; }
// A sine of period 0.3 under an envelope that doubles every 0.1; the 10.75 shift brings the
// product to 1 at t = 1.
float inElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float inBounce(float t) { return 1 - outBounce(1 - t); }

float curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return inSine(t);
        case Ease::OutSine:
            return out(inSine, t);
        case Ease::InOutSine:
            return inOut(inSine, t);
        case Ease::InQuad:
            return inQuad(t);
        case Ease::OutQuad:
            return out(inQuad, t);
        case Ease::InOutQuad:
            return inOut(inQuad, t);
        case Ease::InCubic:
            return inCubic(t);
        case Ease::OutCubic:
            return out(inCubic, t);
        case Ease::InOutCubic:
            return inOut(inCubic, t);
        case Ease::InQuart:
            return inQuart(t);
        case Ease::OutQuart:
            return out(inQuart, t);
        case Ease::InOutQuart:
            return inOut(inQuart, t);
        case Ease::InQuint:
            return inQuint(t);
        case Ease::OutQuint:
            return out(inQuint, t);
        case Ease::InOutQuint:
            return inOut(inQuint, t);
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return out(inExpo, t);
        case Ease::InOutExpo:
            return inOut(inExpo, t);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return out(inCirc, t);
        case Ease::InOutCirc:
            return inOut(inCirc, t);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return out(inBack, t);
        case Ease::InOutBack:
            return inOut(inBack, t);
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return out(inElastic, t);
        case Ease::InOutElastic:
            return inOut(inElastic, t);
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return inOut(inBounce, t);
    }
    // Reached only by a value that is no enumerator, which then runs linear.
    return t;
}

}  // namespace

float evaluate(Ease ease, float t) {
    // The ends are pinned so that a finished step lands on its value whatever the curve's rounding.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return curve(ease, t);
}

}  // namespace platform::tween
