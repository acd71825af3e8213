/*
 * Turns a hex colour text into four floats from 0 to 1, with alpha left at 1 when the text has no
 * alpha pair.
 */
#include "platform/fx/color_text.h"

#include <charconv>

namespace platform::fx {

std::optional<glm::vec4> parseColor(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    glm::vec4 c{1.0f};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned v = 0;
        const char* from = text.data() + 1 + i * 2;
        auto [ptr, ec] = std::from_chars(from, from + 2, v, 16);
        // The parser stops at the first character that is not a hex digit, so a pair such as "4G"
        // ends one short and is refused here.
        if (ec != std::errc() || ptr != from + 2) return std::nullopt;
        c[static_cast<int>(i)] = static_cast<float>(v) / 255.0f;
    }
    return c;
}

}  // namespace platform::fx
