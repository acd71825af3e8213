// The driver's `play`: the test player, for a while or until a goal.

#include <nlohmann/json.hpp>

#include "drive/command.h"
#include "drive/drive_context.h"
#include "drive/play/test_player.h"

namespace drive {
namespace {

using platform::Json;

constexpr double kMaxPlaySeconds = 86'400;

// Reads and checks the arguments before anything is played; an absent "until" or "style" keeps the
// default that PlayOptions gives it.
play::PlayOptions playOptions(const Args& args) {
    play::PlayOptions options;
    options.seconds = args.number("seconds");
    // Negating >= also refuses a NaN, which fails every comparison; 0 and 86'400 themselves pass.
    if (!(options.seconds >= 0) || options.seconds > kMaxPlaySeconds) args.fail("\"seconds\" is 0 to a day");
    options.ads = args.optionalFlag("ads").value_or(false);
    if (auto until = args.optionalText("until")) {
        if (*until == "guide")
            options.until = play::Goal::Guide;
        else if (*until == "last_building")
            options.until = play::Goal::LastBuilding;
        else
            args.fail("\"until\" is guide or last_building, not \"" + *until + "\"");
    }
    if (auto style = args.optionalText("style")) {
        if (*style == "sensible")
            options.style = play::Style::Sensible;
        else if (*style == "random")
            options.style = play::Style::Random;
        else
            args.fail("\"style\" is sensible or random, not \"" + *style + "\"");
    }
    return options;
}

void playCommand(DriveContext& context, const Args& args, Json& reply) {
    // Read ahead of the game check, so a wrong argument is reported first.
    auto options = playOptions(args);
    context.requireGame();
    auto result = play::play(context, options);
    reply["reached"] = result.reached;
    // Rounded to the millisecond: 12.34567 becomes 12345.67, then 12346, and is replied as 12.346.
    reply["seconds"] = std::round(result.seconds * 1000) / 1000;
    // Made an array from the start, so a play without unlocks replies [] and not null.
    Json unlocks = Json::array();
    for (auto& unlock : result.unlocks)
        unlocks.push_back({{"id", std::to_string(unlock.id)}, {"second", std::round(unlock.second * 1000) / 1000}});
    reply["unlocks"] = std::move(unlocks);
    // The key is there only when true; a reader takes its absence as not exited.
    if (context.exited()) reply["exited"] = true;
}

// This usage text repeats the words playOptions compares against, so both change together.
DRIVE_COMMAND("play", "seconds, [ads], [until (guide|last_building)], [style (sensible|random)]",
              "the test player: plays by touches; replies reached, seconds, unlocks [{id, second}]", playCommand)

}  // namespace
}  // namespace drive
