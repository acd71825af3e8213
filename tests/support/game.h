#pragma once
// The in-process test harness: the real game, as the driver and the desktop host it, on a fresh or given
// save folder, with table and channel patches, a virtual clock and seeded random numbers.
//
//     Game game{Save{}.file(".rd/record_game731_tmp7", text), Tables{}.set("building_db/8101/costMoney", 100)};
//     game.run(3s);
//     game.restart();
//
// Every fault the game records fails the test, unless the test takes it with takeFaults() first.

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/game_host.h"
#include "platform/core/record.h"
#include "platform/input/input.h"

namespace harness {

using namespace std::chrono_literals;
using platform::Json;

/// The data folder a game starts on: fresh and empty by default, removed after the test.
class Save {
public:
    Save() = default;
    /// A copy of an existing folder (a sample save kept with the tests).
    static Save copyOf(std::filesystem::path folder);
    /// This folder itself, left in place after the test so that what the game wrote can be looked at.
    static Save in(std::filesystem::path folder);
    /// A file written into the folder before the game starts; the name may hold sub-folders.
    Save& file(std::string name, std::string content);

private:
    friend class Game;
    std::filesystem::path source_;
    bool inPlace_ = false;
    std::vector<std::pair<std::string, std::string>> files_;
};

/// A JSON merge patch built by paths: set("building_db/8101/costMoney", 100), remove("item_db/705").
class Patch {
public:
    Patch& set(std::string_view path, Json value);
    Patch& remove(std::string_view path) { return set(path, nullptr); }
    /// Merges a whole patch (RFC 7386) into this one.
    Patch& merge(const Json& patch);
    const Json& json() const { return patch_; }
    bool empty() const { return patch_.empty(); }

private:
    Json patch_ = Json::object();
};

/// Changes to the shipped config tables.
class Tables : public Patch {
public:
    Tables& set(std::string_view path, Json value) { return Patch::set(path, std::move(value)), *this; }
    Tables& merge(const Json& patch) { return Patch::merge(patch), *this; }
};

/// Changes to the SDK stand-in's settings (baseInfo, channelInfo, remote, silent...).
class Channel : public Patch {
public:
    Channel& set(std::string_view path, Json value) { return Patch::set(path, std::move(value)), *this; }
    Channel& merge(const Json& patch) { return Patch::merge(patch), *this; }
};

struct Seed {
    uint64_t value = 1;
};
/// The local wall time at start, "2026-01-05T09:00:00".
struct StartTime {
    std::string local;
};
struct Screen {
    int width = 576;
    int height = 1024;
};

class Game {
public:
    /// Starts the game with any of Save, Tables, Channel, Seed, StartTime and Screen, in any order.
    template <class... Settings>
    explicit Game(Settings&&... settings) {
        (apply(std::forward<Settings>(settings)), ...);
        start();
    }
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Runs frames of 1/60 s.
    void step(int frames = 1);
    /// Runs frames for this much game time (rounded to whole frames).
    void run(std::chrono::duration<double> time);

    /// One raw touch in screen pixels from the top left, then a frame.
    void touch(platform::TouchPhase phase, glm::vec2 at, int id = 0);
    /// A press and a release at one point, a frame each.
    void tap(glm::vec2 at, int id = 0);
    void back();
    void focus(bool gained);
    void pause(bool paused);
    /// Moves the wall clock only, as a player changing the phone's time would.
    void shiftClock(std::chrono::duration<double> by);

    /// Quits the game in order and starts it again on the same folder; the clock runs on.
    void restart();

    /// What the game shows through the host's probes ("record", "tables", ...); fails the test and answers
    /// null when that part is not built or has nothing yet.
    Json probe(std::string_view name);
    Json record() { return probe("record"); }
    Json tables() { return probe("tables"); }

    /// The faults so far; a test that provokes faults takes them, and the rest fail it.
    std::vector<std::string> takeFaults();

    /// True once the game has asked to end the process; no frame runs after that.
    bool exited() const { return host_->exited(); }
    /// The phone side, or nullptr while it is not built.
    host::SdkLink* sdk() { return host_->sdk(); }
    platform::Engine& engine() { return host_->engine(); }
    host::GameHost& host() { return *host_; }
    const std::filesystem::path& dataFolder() const { return options_.dataFolder; }

private:
    void apply(Save save);
    void apply(const Tables& tables) { tables_.merge(tables.json()); }
    void apply(const Channel& channel) { channel_.merge(channel.json()); }
    void apply(Seed seed) { options_.seed = seed.value; }
    void apply(StartTime time) { options_.startTime = std::move(time.local); }
    void apply(Screen screen) { options_.screen = {screen.width, screen.height}; }
    void start();
    static void failOn(const std::vector<std::string>& faults, const char* when);

    host::GameOptions options_;
    Save save_;
    Tables tables_;
    Channel channel_;
    std::unique_ptr<host::GameHost> host_;
    bool removeFolder_ = true;
};

}  // namespace harness
