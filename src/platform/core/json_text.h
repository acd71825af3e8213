#pragma once
// Reading JSON that comes from outside the program: save files, phone-side replies, driver lines and patch
// files. Such text may be damaged or hostile, so it is checked before the tree is built: nothing nested
// deeper than kMaxJsonDepth (copying, printing and merging a tree recurse, and a deep enough one would
// overflow the stack) and no number out of range. Nothing here throws.

#include <string>
#include <string_view>

#include "platform/core/record.h"

namespace platform {

/// Far beyond any real input: the deepest thing the game itself writes is a handful of levels.
constexpr int kMaxJsonDepth = 128;

/// The deepest nesting of arrays and objects in the text, counted outside strings; stops at `limit` + 1.
int jsonDepth(std::string_view text, int limit = kMaxJsonDepth);

/// The text as JSON, or a discarded value when it is no JSON, nests too deep or holds a number out of range;
/// then `error`, when given, says why.
Json parseJson(std::string_view text, std::string* error = nullptr);

}  // namespace platform
