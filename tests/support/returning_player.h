#pragma once
// The save file of a returning player, for tests that start the whole game some way into it: the opening
// animation and the guided start are behind, and the player owns the buildings named, with these coins and,
// when given, this reputation. The game reads it from kSaveFile in its data folder.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/record.h"

namespace returning_player {

inline constexpr const char* kSaveFile = ".rd/record_game731_tmp7";

struct Progress {
    std::vector<int> buildings = {};  // recorded as unlocked, in this order
    int coins = 0;
    std::optional<int> reputation = std::nullopt;  // recorded only when given
    bool guideStepsRecorded = false;               // the guided start's own steps (200-210) recorded as completed too
};

/// The save file's text.
inline std::string saveText(const Progress& progress) {
    using platform::Json;
    Json game = {{"bShowStartAni", true}, {"bFirstGuidePlayer", true}, {"bAllStageGuideCompleted", true}};
    if (!progress.buildings.empty()) {
        Json open = Json::object();
        for (int id : progress.buildings) open[std::to_string(id)] = true;
        game["unlockedBuildingIdDict"] = open;
    }
    if (progress.guideStepsRecorded)
        for (int step = 200; step <= 210; ++step) game["completedStageGuideDict"][std::to_string(step)] = true;
    Json items = {{"2", {{"amount", progress.coins}, {"bRepeated", false}}}};
    if (progress.reputation) items["5"] = {{"amount", *progress.reputation}, {"bRepeated", false}};
    Json save = {{"__version__", "1"},
                 {"__age__", "1"},
                 {"__files__", ""},
                 {"mgrGame", game.dump()},
                 {"items_data", items.dump()}};
    return save.dump();
}

}  // namespace returning_player
