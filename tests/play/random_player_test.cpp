// The careless player: taps, drags and the back key anywhere, for a while, from a fresh save. Nothing may fault
// or crash, coins never go below zero, and the save that is left reads back.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "drive_game.h"

using namespace play;

namespace {

constexpr int kStartFrames = 60 * 20;
constexpr int kChunkSeconds = 10;

int coins(DriveGame& game) {
    auto record = game.ask(R"({"do":"record"})")["record"];
    if (!record.contains("items_data")) return 0;
    auto items = Json::parse(record["items_data"].get<std::string>(), nullptr, false);
    if (!items.is_object() || !items.contains("2")) return 0;
    return items["2"].value("amount", 0);
}

std::string saveFile(const DriveGame& game) {
    std::ifstream in(game.dataFolder() / ".rd" / "record_game731_tmp7");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(RandomPlayer, LeavesNoFaultNoNegativeCoinsAndAReadableSave) {
    for (int seed : {3, 11}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        DriveSettings settings;
        settings.seed = static_cast<uint64_t>(seed);
        DriveGame game("random-" + std::to_string(seed), settings);
        game.askFor({{"do", "run"}, {"frames", kStartFrames}, {"until_screen", "PanelGame"}});
        for (int played = 0; played < 60; played += kChunkSeconds) {
            auto reply = game.askFor({{"do", "play"}, {"seconds", kChunkSeconds}, {"style", "random"}});
            EXPECT_FALSE(reply.value("reached", true));
            EXPECT_GE(coins(game), 0);
        }
        auto stats = game.ask(R"({"do":"stats"})");
        EXPECT_EQ(stats["faults"], Json::array()) << stats["faults"].dump();
        game.restart();
        auto save = Json::parse(saveFile(game), nullptr, false);
        EXPECT_TRUE(save.is_object()) << "the save does not read back";
    }
}
