/*
 * Guards the JSON parser: a flat scan measures nesting first, and only text within the limit is
 * parsed. Failures come back as a discarded value, which callers must test for.
 */
#include "platform/core/json_text.h"

#include <nlohmann/json.hpp>

namespace platform {

// Brackets inside strings don't count: {"a":[1,"]"]} gives 2.
int jsonDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" doesn't end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                if (deepest > limit) return deepest;
                break;
            case ']':
            case '}':
                // A stray closer leaves the depth at 0; rejecting such text is left to the parser.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

// With the limit at 128, 129 open brackets are refused before the parser runs. On success `error`
// is left untouched.
Json parseJson(std::string_view text, std::string* error) {
    if (jsonDepth(text) > kMaxJsonDepth) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return Json(Json::value_t::discarded);
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return Json(Json::value_t::discarded);
    }
}

}  // namespace platform
