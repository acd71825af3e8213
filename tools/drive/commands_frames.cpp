// Frames, the clock and the statistics: run, clock, stats.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "drive/command.h"
#include "drive/drive_context.h"
#include "drive/local_time.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"

namespace drive {
namespace {

using platform::Json;

// A day of frames: enough for any scenario, small enough that a typo cannot hang a script for hours.
constexpr int64_t kMaxFramesPerRun = int64_t{host::kFramesPerSecond} * 86'400;

// Turns either argument into a frame count from 0 to kMaxFramesPerRun, which also fits the int
// returned. At 60 frames a second, 1.5 seconds give 90 frames.
int framesToRun(const Args& args) {
    auto seconds = args.optionalNumber("seconds");
    auto frames = args.optionalInteger("frames");
    if (seconds && frames) args.fail("give \"seconds\" or \"frames\", not both");
    if (!seconds && !frames) args.fail("needs \"seconds\" or \"frames\"");
    // Bounds the seconds before the multiplication so that llround gets a value it can represent.
    // This limit is looser than a day, since it compares seconds with a number of frames; the
    // count itself is checked below.
    if (seconds && !(std::abs(*seconds) <= static_cast<double>(kMaxFramesPerRun)))
        args.fail("runs at most a day of frames at a time");
    int64_t count = frames ? *frames : std::llround(*seconds * host::kFramesPerSecond);
    if (count < 0) args.fail("cannot run backwards");
    if (count > kMaxFramesPerRun) args.fail("runs at most a day of frames at a time");
    return static_cast<int>(count);
}

/// True when the `screens` command lists a screen of this name. Asking the command keeps one notion of
/// "built" for both.
bool screenBuilt(DriveContext& context, const std::string& name) {
    // Calls the handler directly with an empty request and reads its reply. The pointer is used
    // untested, so run makes sure beforehand that the command exists and works.
    auto* screens = CommandTable::instance().find("screens");
    Json reply = Json::object();
    screens->run(context, Args("screens", Json::object()), reply);
    for (auto& screen : reply["screens"])
        if (screen.value("name", "") == name) return true;
    return false;
}

// Without until_screen the frames simply run. With it, they serve as a time limit, and a screen
// still not built at the end fails the request.
void run(DriveContext& context, const Args& args, Json& reply) {
    int frames = framesToRun(args);
    auto untilScreen = args.optionalText("until_screen");
    context.requireGame();
    int ran = 0;
    if (untilScreen) {
        auto* screens = CommandTable::instance().find("screens");
        if (!screens || !missingPart(*screens).empty())
            args.fail("until_screen needs the list of screens: " +
                      (screens ? missingPart(*screens) : std::string("no screens command")));
        // A screen that is already there costs no frames, and the reply then says 0.
        bool built = screenBuilt(context, *untilScreen);
        // The condition also stores its answer in built, so the check after the loop sees why the
        // run ended.
        if (!built) ran = context.runFrames(frames, [&] { return built = screenBuilt(context, *untilScreen); });
        if (!built)
            args.fail("the screen \"" + *untilScreen + "\" was not built within " + std::to_string(ran) + " frames" +
                      (context.exited() ? " (the game exited)" : ""));
    } else {
        ran = context.runFrames(frames);
    }
    // The game may have exited during these frames, and the reply still needs its frame count and
    // clock.
    auto& engine = context.engineEvenIfExited();
    reply["frames"] = ran;
    reply["frame"] = engine.frameCount();
    reply["clock"] = formatLocalTime(engine.clock().localWallMs());
    if (context.exited()) reply["exited"] = true;
}

void clock(DriveContext& context, const Args& args, Json& reply) {
    double shift = args.number("shift");
    auto& clock = context.game().clock();
    // Whole seconds in the same units as the clock, so that no product of the two can overflow.
    constexpr double kSpanSeconds =
        (platform::Clock::kLatestLocalWallMs - platform::Clock::kEarliestLocalWallMs) / 1000.0;
    // With the shift held to the length of the clock's whole range, neither the conversion to
    // milliseconds nor the sum below can overflow.
    if (!std::isfinite(shift) || std::abs(shift) > kSpanSeconds) args.fail("\"shift\" is out of range");
    int64_t shiftMs = std::llround(shift * 1000);
    if (!platform::Clock::isWithinRange(clock.localWallMs() + shiftMs))
        args.fail("\"shift\" would move the clock outside the years 1 to 9999");
    // All checks come before this point, so a refused shift leaves the clock as it was.
    context.act();
    clock.shiftWall(shiftMs);
    reply["clock"] = formatLocalTime(clock.localWallMs());
}

Json frameTimes(const FrameTimes& times) {
    // Rounds to three decimals: 1.23456 becomes 1235 thousandths, then 1.235.
    auto round3 = [](double v) { return std::round(v * 1000) / 1000; };
    Json out = Json::object();
    out["mean"] = round3(times.mean());
    out["p99"] = round3(times.p99());
    out["max"] = round3(times.max());
    return out;
}

// Answers through engineEvenIfExited, so the figures can be read after the game has ended, with
// "exited" telling which case it is.
void stats(DriveContext& context, const Args&, Json& reply) {
    auto& engine = context.engineEvenIfExited();
    reply["frames"] = engine.frameCount();
    reply["objects"] = engine.scene().objectCount();
    // The zeros and the empty "missing" list are defaults for fields that other parts fill. They
    // must be set before the loop at the end, which overwrites them by name.
    reply["ui_nodes"] = 0;
    reply["tweens"] = 0;
    reply["timers"] = engine.timers().count();
    reply["exited"] = context.exited();
    reply["faults"] = engine.faults().all();
    reply["missing"] = Json::array();
    reply["draw_calls"] = 0;
    reply["triangles"] = 0;
    reply["draw_ms"] = 0;
    reply["update_ms"] = frameTimes(context.takeFrameTimes());
    // A contributor may also use a name not listed above, which adds a new field to the reply.
    for (auto& [name, field] : statsFields()) reply[name] = field(context);
}

DRIVE_COMMAND("run", "seconds | frames, [until_screen]",
              "runs frames on the virtual clock (60 a second); with until_screen stops once it is built", run)
DRIVE_COMMAND("clock", "shift", "moves the wall clock by shift seconds (may be negative)", clock)
DRIVE_COMMAND("stats", "", "frames, objects, timers, exited, faults, ...; update_ms (wall time, so not reproducible)",
              stats)

}  // namespace
}  // namespace drive
