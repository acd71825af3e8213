/*
 * Turns text from an ad result into a number or a table key without throwing, and reports bad
 * input as an empty optional.
 */
#include "channel/ads/adv_param.h"

#include <charconv>
#include <limits>

std::optional<int32_t> AdvParam::number(std::string_view text, int32_t min, int32_t max) {
    if (text.empty() || text.size() > kMaxLength) return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end, so "12a" fails; digits too many for 64 bits fail through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (text.front() == '+' || value < min || value > max) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<std::string> AdvParam::key(std::string_view text) {
    if (text.empty() || text.size() > kMaxLength) return std::nullopt;
    for (char c : text) {
        // Plain ASCII ranges keep the test independent of the locale.
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
        if (!ok) return std::nullopt;
    }
    return std::string(text);
}
