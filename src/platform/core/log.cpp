/*
 * Sends log lines and faults to the running engine, or to process-wide fallbacks when there is
 * none. reportFault feeds both: the fault list first, then the log.
 */
#include "platform/core/log.h"

#include <cstdio>

#include "platform/core/engine.h"

namespace platform {

namespace {
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

// A disabled log captures nothing either; echo and capture are otherwise independent.
void Log::write(LogLevel level, std::string text) {
    if (!enabled_) return;
    if (echo_) std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
    if (capture_) captured_.push_back(std::move(text));
}

void Faults::add(std::string text) { faults_.push_back(std::move(text)); }

// The swap leaves the list empty, so a second call returns only newer faults.
std::vector<std::string> Faults::take() {
    std::vector<std::string> out;
    out.swap(faults_);
    return out;
}

Log& log() {
    if (Engine::running()) return Engine::current().log();
    static Log fallback = [] {
        Log l;
        l.setEnabled(false);
        return l;
    }();
    return fallback;
}

// Unlike the fallback log, which is switched off, this fallback list does collect, and it is kept
// until someone takes it.
Faults& faults() {
    if (Engine::running()) return Engine::current().faults();
    static Faults fallback;
    return fallback;
}

void reportFault(const std::string& where, const std::string& what) {
    std::string text = where + ": " + what;
    // The fault list stays on even when the game has switched its log off.
    faults().add(text);
    log().write(LogLevel::Error, text);
}

}  // namespace platform
