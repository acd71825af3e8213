#pragma once
// The engine log and the fault list.
//
// The game may switch the log off; the fault list stays on regardless, because tests fail on any fault
// they did not provoke. A fault is an error caught by one of the engine's guards or by one of the game's
// own catch sites (the bus's handler walk, the task loader's steps, the SDK parser, the save decoding).

#include <fmt/format.h>

#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    void write(LogLevel level, std::string text);
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    /// Also keeps every line in memory (tests read it).
    void setCapture(bool on) { capture_ = on; }
    const std::vector<std::string>& captured() const { return captured_; }
    void clearCaptured() { captured_.clear(); }
    /// Where lines go when enabled: standard error by default; the driver keeps stdout for replies.
    void setEcho(bool on) { echo_ = on; }

private:
    bool enabled_ = true;
    bool capture_ = false;
    bool echo_ = true;
    std::vector<std::string> captured_;
};

class Faults {
public:
    void add(std::string text);
    const std::vector<std::string>& all() const { return faults_; }
    std::size_t count() const { return faults_.size(); }
    /// Takes the faults seen so far (a test that provoked one takes it, then expects none).
    std::vector<std::string> take();

private:
    std::vector<std::string> faults_;
};

/// The log of the running engine; a silent fallback when no engine runs.
Log& log();
/// The fault list of the running engine.
Faults& faults();

template <class... A>
void logInfo(fmt::format_string<A...> f, A&&... a) {
    log().write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void logWarning(fmt::format_string<A...> f, A&&... a) {
    log().write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void logError(fmt::format_string<A...> f, A&&... a) {
    log().write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}
/// Logs an error and records it as a fault.
void reportFault(const std::string& where, const std::string& what);

/// Runs f; an exception is logged and counted as a fault, and false is returned.
template <class F>
bool guarded(const char* where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        reportFault(where, e.what());
    } catch (...) {
        reportFault(where, "unknown exception");
    }
    return false;
}

}  // namespace platform
