#pragma once
// The run's list of assets, glyphs, shaders and bound nodes that were asked for and not found. Each text is
// kept once, in the order first reported, so a missing picture drawn every frame is one entry, not thousands.
// The driver's `stats` reads it; the game carries on without the thing.

#include <string>
#include <vector>

namespace platform {

/// Records that something was asked for and not found ("model Assets/Game/res/x.prefab"); repeats are ignored.
/// Logs a warning the first time.
void reportMissing(const std::string& text);
/// Everything reported in this run (or, with no engine running, since the process started).
const std::vector<std::string>& missingList();
/// True when that text has been reported.
bool isMissing(const std::string& text);

}  // namespace platform
