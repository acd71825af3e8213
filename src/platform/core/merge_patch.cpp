/*
 * Lays a JSON patch over a target in place, recursing through object members. Patch text goes
 * through parseJson first, which also bounds the recursion.
 */
#include "platform/core/merge_patch.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "platform/core/json_text.h"

namespace platform {

void mergePatch(Json& target, const Json& patch) {
    if (!patch.is_object()) {
        target = patch;
        return;
    }
    // A scalar gives way to an empty object: {"a":1} patched with {"a":{"b":2,"c":null}} ends as
    // {"a":{"b":2}}, with no null left behind.
    if (!target.is_object()) target = Json::object();
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        if (it.value().is_null()) {
            target.erase(it.key());
        } else {
            mergePatch(target[it.key()], it.value());
        }
    }
}

void mergePatchText(Json& target, std::string_view patchText, std::string_view what) {
    if (patchText.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    std::string error;
    Json patch = parseJson(patchText, &error);
    if (patch.is_discarded()) throw std::invalid_argument(std::string(what) + " is no JSON: " + error);
    mergePatch(target, patch);
}

}  // namespace platform
