/*
 * Builds the short texts shown for times and amounts, and makes and shortens identifiers.
 * Identifiers mix the engine clock with the shared random generator, so making one also advances
 * that generator's sequence.
 */
#include <fmt/format.h>

#include <cmath>

#include "framework/core/tools.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

std::string Tools::formatTime(int64_t secTime) {
    if (secTime <= 0) return "00:00";
    std::string hours = secTime >= 3600 ? fmt::format("{}:", secTime / 3600) : std::string();
    // 3725 seconds give "1:02:05"; minutes wrap at 60 because the hours are already in front.
    return fmt::format("{}{:02}:{:02}", hours, secTime / 60 % 60, secTime % 60);
}

std::string Tools::formatNumber(double num) {
    struct numFormat {
        double value;
        const char* symbol;
    };
    const numFormat steps[] = {{1, ""}, {1000, "K"}};
    const numFormat* step = &steps[0];
    // Tries the largest step first and falls back to the plain one, so negative amounts are never
    // shortened.
    for (std::size_t i = std::size(steps) - 1; i >= 1; --i) {
        if (steps[i].value <= num) {
            step = &steps[i];
            break;
        }
    }
    if (!std::isfinite(num)) {
        platform::logError("数字转换异常：{}", "not a finite number");
        return {};
    }
    // One decimal at most, cut rather than rounded, so an amount never reads as more than it is.
    double tenths = std::trunc(num / step->value * 10.0);
    // 123456 gives 1234 tenths and "123.4K"; 2000 gives 20 tenths, a whole number, and "2K".
    std::string text =
        std::fmod(tenths, 10.0) == 0 ? fmt::format("{:.0f}", tenths / 10.0) : fmt::format("{:.1f}", tenths / 10.0);
    return text + step->symbol;
}

std::string Tools::generateUUID() {
    static constexpr std::string_view kTemplate = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    static constexpr char kHex[] = "0123456789abcdef";
    int64_t a = platform::Engine::current().clock().ticksSinceYearOne();
    std::string out;
    out.reserve(kTemplate.size());
    for (char c : kTemplate) {
        // random() may reach 1, so b may be 16; the remainder keeps the digit in range.
        auto b = static_cast<int64_t>(std::floor(random() * 16.0f));
        auto d = static_cast<int>((a + b) % 16);
        if (c == 'x')
            out.push_back(kHex[d]);
        else if (c == 'y')
            out.push_back(kHex[(d & 3) | 8]);
        else
            out.push_back(c);
        // Carries the rest of the clock value to the next digit; the dashes and the fixed 4 use up
        // a step as well.
        a = (a + b) / 16;
    }
    return out;
}

std::string Tools::compressUuid(std::string_view uuid) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string hex;
    for (char c : uuid)
        if (c != '-') hex.push_back(c);
    // Letters are told from numerals by being at or above 'a', so only lower-case hex gives values
    // from 0 to 15.
    auto digit = [](char c) { return c >= 'a' ? c - 'a' + 10 : c - '0'; };
    std::string out = hex.substr(0, 2);
    // Three hex digits are 12 bits, written as two symbols of 6 bits: "abc" gives indices 42 and
    // 60, "q8". Of 32 digits two stay as they are and 30 become 20 symbols, 22 in all.
    for (std::size_t i = 2; i + 3 <= hex.size(); i += 3) {
        int p = digit(hex[i]), q = digit(hex[i + 1]), r = digit(hex[i + 2]);
        out.push_back(kAlphabet[p * 4 + q / 4]);
        out.push_back(kAlphabet[(q % 4) * 16 + r]);
    }
    return out;
}
