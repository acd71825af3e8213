#pragma once
// Easing curves: how a tween's progress through time maps to progress through its values.

namespace platform::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default: quick to react, soft to land
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

/// Progress through the values for progress t (0..1) through time. Every curve gives exactly 0 at 0 and
/// exactly 1 at 1; back and elastic curves leave 0..1 in between.
float evaluate(Ease ease, float t);

}  // namespace platform::tween
