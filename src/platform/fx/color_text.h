#pragma once
// Colours as designers write them: "#RRGGBB" or "#RRGGBBAA", the palette's own notation.

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

namespace platform::fx {

/// The colour of a "#RRGGBB" or "#RRGGBBAA" text; none for anything else.
std::optional<glm::vec4> parseColor(std::string_view text);

}  // namespace platform::fx
