#include "platform/core/merge_patch.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace platform {

void mergePatch(Json& target, const Json& patch) {
    if (!patch.is_object()) {
        target = patch;
        return;
    }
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
    Json patch;
    try {
        patch = Json::parse(patchText);
    } catch (const Json::parse_error& e) {
        throw std::invalid_argument(std::string(what) + " is no JSON: " + e.what());
    }
    mergePatch(target, patch);
}

}  // namespace platform
