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

int framesToRun(const Args& args) {
    auto seconds = args.optionalNumber("seconds");
    auto frames = args.optionalInteger("frames");
    if (seconds && frames) args.fail("give \"seconds\" or \"frames\", not both");
    if (!seconds && !frames) args.fail("needs \"seconds\" or \"frames\"");
    int64_t count = frames ? *frames : std::llround(*seconds * host::kFramesPerSecond);
    if (count < 0) args.fail("cannot run backwards");
    if (count > kMaxFramesPerRun) args.fail("runs at most a day of frames at a time");
    return static_cast<int>(count);
}

/// True when the `screens` command lists a screen of this name. Asking the command keeps one notion of
/// "built" for both.
bool screenBuilt(DriveContext& context, const std::string& name) {
    auto* screens = CommandTable::instance().find("screens");
    Json reply = Json::object();
    screens->run(context, Args("screens", Json::object()), reply);
    for (auto& screen : reply["screens"])
        if (screen.value("name", "") == name) return true;
    return false;
}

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
        bool built = screenBuilt(context, *untilScreen);
        if (!built) ran = context.runFrames(frames, [&] { return built = screenBuilt(context, *untilScreen); });
        if (!built)
            args.fail("the screen \"" + *untilScreen + "\" was not built within " + std::to_string(ran) + " frames" +
                      (context.exited() ? " (the game exited)" : ""));
    } else {
        ran = context.runFrames(frames);
    }
    auto& engine = context.engineEvenIfExited();
    reply["frames"] = ran;
    reply["frame"] = engine.frameCount();
    reply["clock"] = formatLocalTime(engine.clock().localWallMs());
    if (context.exited()) reply["exited"] = true;
}

void clock(DriveContext& context, const Args& args, Json& reply) {
    double shift = args.number("shift");
    if (std::abs(shift) > 1e12) args.fail("\"shift\" is out of range");
    auto& clock = context.game().clock();
    clock.shiftWall(std::llround(shift * 1000));
    reply["clock"] = formatLocalTime(clock.localWallMs());
}

Json frameTimes(std::vector<double> ms) {
    Json out = Json::object();
    if (ms.empty()) {
        out["mean"] = 0;
        out["p99"] = 0;
        out["max"] = 0;
        return out;
    }
    std::sort(ms.begin(), ms.end());
    // The nearest-rank 99th percentile: the smallest time at or above 99 % of the frames.
    auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(ms.size())));
    auto round3 = [](double v) { return std::round(v * 1000) / 1000; };
    out["mean"] = round3(std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size()));
    out["p99"] = round3(ms[std::max<std::size_t>(rank, 1) - 1]);
    out["max"] = round3(ms.back());
    return out;
}

void stats(DriveContext& context, const Args&, Json& reply) {
    auto& engine = context.engineEvenIfExited();
    reply["frames"] = engine.frameCount();
    reply["objects"] = engine.scene().objectCount();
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
    for (auto& [name, field] : statsFields()) reply[name] = field(context);
}

DRIVE_COMMAND("run", "seconds | frames, [until_screen]",
              "runs frames on the virtual clock (60 a second); with until_screen stops once it is built", run)
DRIVE_COMMAND("clock", "shift", "moves the wall clock by shift seconds (may be negative)", clock)
DRIVE_COMMAND("stats", "", "frames, objects, timers, exited, faults, ...; update_ms (wall time, so not reproducible)",
              stats)

}  // namespace
}  // namespace drive
