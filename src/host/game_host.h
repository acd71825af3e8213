#pragma once
// GameHost: one hosted run of the real game, shared by the desktop program, the driver and the test
// harness. It owns the engine, the clock, the phone-side link and the folders, starts the game on them,
// steps frames, and ends the run in order (quit delivered to the game first). The window, when there is
// one, belongs to the desktop program.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/sdk_link.h"
#include "platform/core/services.h"

namespace platform {
class Engine;
}

namespace host {

/// The frame rate of the virtual clock, and the desktop's target.
constexpr int kFramesPerSecond = 60;
constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

/// The local wall time at which a virtual clock starts unless told otherwise.
constexpr const char* kDefaultStartTime = "2026-01-05T09:00:00";

struct GameOptions {
    std::filesystem::path dataFolder;     // created when missing
    std::filesystem::path contentFolder;  // the built content
    uint64_t seed = 1;
    bool realClock = false;                     // the desktop's system clock; else a virtual clock
    std::string startTime = kDefaultStartTime;  // the virtual clock's local wall time at start
    platform::ScreenInfo screen;
    bool graphics = false;
    std::string tablesPatch;   // JSON merge patch over the shipped config tables
    std::string channelPatch;  // JSON merge patch over the stand-in's settings
    Bridge bridge = Bridge::Android;
};

/// The game could not be started; the text says why, naming the file or setting at fault.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameHost {
public:
    explicit GameHost(GameOptions options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    /// Makes the engine and the phone side and starts the game; no frame runs yet. Throws StartError.
    void start();
    /// Delivers quit to the game (unless it has exited already) and ends the run; the data folder stays.
    /// Returns the faults of the run that nobody took, those of quitting included.
    std::vector<std::string> stop();
    /// Stops and starts again on the same data folder; the clock runs on from where it was.
    void restart();

    /// One frame. Once the game asks to end the process, quit is delivered and no further frame runs.
    void step(double seconds = kFrameSeconds);
    bool running() const { return engine_ != nullptr; }
    /// True once the game has asked to end the process (and has been told it quits).
    bool exited() const { return exited_; }

    /// The engine of the current run; throws std::logic_error when none runs.
    platform::Engine& engine();
    platform::Clock& clock() { return *clock_; }
    /// The phone side, or nullptr while the selected side is not built.
    SdkLink* sdk() { return sdk_.get(); }
    const GameOptions& options() const { return options_; }

private:
    GameOptions options_;
    std::shared_ptr<platform::Clock> clock_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<SdkLink> sdk_;
    bool exited_ = false;
};

}  // namespace host
