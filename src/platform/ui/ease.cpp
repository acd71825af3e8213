/*
 * Computes easing curves from closed formulas and finds a curve by its name. Both ends are
 * answered before a formula runs, so rounding cannot leave a tween short of its target. In
 * between, the back and elastic curves may leave the range 0 to 1, so users of the result must
 * bear values outside it.
 */
#include "platform/ui/ease.h"

#include <cmath>
#include <numbers>

namespace platform::ui {
namespace {

// Four parabolas joined where they reach 1. Each later piece shifts t to its own middle and adds
// its lowest height; as n is d squared, t = 2 / d gives 0.25 + 0.75 = 1 in the second piece.
float bounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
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

}  // namespace

float applyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float back = 1.70158f;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return t * (2 - t);
        case Ease::QuadInOut:
            // The halves meet at 0.5: the second gives -1 + 3 * 0.5.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::CubicIn:
            return t * t * t;
        case Ease::CubicOut: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::SineInOut:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::BackIn:
            // Negative until t is about 0.63; at 0.5 it gives about -0.09. BackOut mirrors this
            // and gives about 1.09 there.
            return t * t * ((back + 1) * t - back);
        case Ease::BackOut: {
            float u = t - 1;
            return u * u * ((back + 1) * u + back) + 1;
        }
        case Ease::ElasticOut:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
        case Ease::BounceOut:
            return bounceOut(t);
    }
    return t;
}

std::optional<Ease> easeByName(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> names[] = {
        {"linear", Ease::Linear},         {"quadIn", Ease::QuadIn},       {"quadOut", Ease::QuadOut},
        {"quadInOut", Ease::QuadInOut},   {"cubicIn", Ease::CubicIn},     {"cubicOut", Ease::CubicOut},
        {"sineInOut", Ease::SineInOut},   {"backIn", Ease::BackIn},       {"backOut", Ease::BackOut},
        {"elasticOut", Ease::ElasticOut}, {"bounceOut", Ease::BounceOut},
    };
    // The match is exact, including case.
    for (auto& [n, e] : names)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace platform::ui
