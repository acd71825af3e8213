#pragma once
// JSON merge patches (RFC 7386): an object patch merges member by member, a null member removes that
// member, and anything else replaces the target whole. Used to lay test and driver settings over content.

#include <string_view>

#include "platform/core/record.h"

namespace platform {

void mergePatch(Json& target, const Json& patch);

/// Parses patch text and merges it; throws std::invalid_argument naming what is wrong when the text is
/// no JSON. An empty text changes nothing.
void mergePatchText(Json& target, std::string_view patchText, std::string_view what);

}  // namespace platform
