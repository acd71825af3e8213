#include "platform/core/missing.h"

#include <algorithm>
#include <set>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {
namespace {

struct MissingState {
    std::vector<std::string> ordered;
    std::set<std::string> seen;
};

// Belongs to the running engine, so a second run starts with an empty list; measuring text before any
// engine starts (a tool, a test of the fonts) still has somewhere to report.
MissingState& state() {
    static const char key = 0;
    static MissingState outsideAnyRun;
    return Engine::running() ? Engine::current().local<MissingState>(&key) : outsideAnyRun;
}

}  // namespace

void reportMissing(const std::string& text) {
    auto& s = state();
    if (!s.seen.insert(text).second) return;
    s.ordered.push_back(text);
    log().write(LogLevel::Warning, "missing: " + text);
}

const std::vector<std::string>& missingList() { return state().ordered; }

bool isMissing(const std::string& text) { return state().seen.count(text) > 0; }

}  // namespace platform
