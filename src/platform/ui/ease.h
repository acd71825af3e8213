#pragma once
// Easing curves for UI tweens and transitions. The default is quadratic out.

#include <optional>
#include <string_view>

namespace platform::ui {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    SineInOut,
    BackIn,
    BackOut,
    ElasticOut,
    BounceOut
};

/// Maps t in 0..1 to the eased fraction; 0 gives 0 and 1 gives 1 exactly.
float applyEase(Ease ease, float t);
/// "linear", "quadOut", "backOut", ...; nothing for an unknown name.
std::optional<Ease> easeByName(std::string_view name);

}  // namespace platform::ui
