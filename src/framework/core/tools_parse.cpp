/*
 * Turns table and remote text into numbers, lists and flags without throwing on bad input. The
 * scalar parsers trim the text, then accept it only if the whole of it is a number; the list
 * parsers split first and give each piece to a scalar parser. std::from_chars does the reading,
 * which keeps the results independent of the locale.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/core/tools.h"

namespace {

std::string_view trim(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative char values, which UTF-8 bytes can
    // be.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

template <class I>
I parseInteger(std::string_view text, I defaultValue) {
    text = trim(text);
    // from_chars takes a minus but no plus, so the plus is removed here. A second sign is refused,
    // otherwise "+-5" would read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return defaultValue;
    }
    if (text.empty()) return defaultValue;
    I value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Both checks are needed: the error code catches overflow and text with no digits, the end
    // pointer catches leftovers, as in "12ab".
    if (error != std::errc() || end != text.data() + text.size()) return defaultValue;
    return value;
}

// Group separators may split the whole part into threes, as in "1,234.5"; "0,5" is no number here, since
// reading it as 5 would be ten times what a comma-decimal writer meant.
bool stripGroups(std::string_view text, std::string& out) {
    out.clear();
    bool inWhole = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ',') {
            bool digitBefore = i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1]));
            // Counts the run of digits after the comma, which must be exactly three: "1,234"
            // passes, "1,23" and "1,2345" do not. A comma after the decimal point or exponent is
            // refused too.
            std::size_t digits = 0;
            while (i + 1 + digits < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1 + digits])))
                ++digits;
            if (!inWhole || !digitBefore || digits != 3) return false;
            continue;
        }
        if (c == '.' || c == 'e' || c == 'E') inWhole = false;
        out.push_back(c);
    }
    return true;
}

}  // namespace

int32_t Tools::safeParseInt(std::string_view text, int32_t defaultValue) { return parseInteger(text, defaultValue); }

int64_t Tools::safeParseLong(std::string_view text, int64_t defaultValue) { return parseInteger(text, defaultValue); }

float Tools::safeParseFloat(std::string_view text, float defaultValue) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::string plain;
    if (text.empty() || !stripGroups(text, plain) || plain.empty()) return defaultValue;
    if (plain.front() == '+' || (plain.size() > 1 && plain.front() == '-' && plain[1] == '+')) return defaultValue;
    float value = 0;
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size()) return defaultValue;
    return value;
}

std::vector<std::string> Tools::safeParseST(std::string_view text) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t cut = text.find(';', start);
        // The last piece has no separator behind it and may be empty: "a;;b" gives "a", "", "b",
        // and "a;" gives "a", "".
        if (cut == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            break;
        }
        pieces.emplace_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    return pieces;
}

std::vector<int32_t> Tools::safeParseIT(std::string_view text) {
    std::vector<int32_t> out;
    // A bad piece becomes 0 instead of being dropped, so later values keep their index: "1;x;3"
    // gives 1, 0, 3.
    for (auto& piece : safeParseST(text)) out.push_back(safeParseInt(piece, 0));
    return out;
}

std::vector<float> Tools::safeParseFT(std::string_view text) {
    std::vector<float> out;
    for (auto& piece : safeParseST(text)) out.push_back(safeParseFloat(piece, 0));
    return out;
}

bool Tools::safeParseBool(std::string_view text) {
    // The text is not trimmed here, so " 0" with a leading space counts as true.
    if (text.empty() || text == "0") return false;
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower != "false";
}
