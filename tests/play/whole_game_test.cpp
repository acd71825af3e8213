// The whole game as the thoughtful test player plays it from a fresh save, by touch and without videos: the
// buildings open one after another in the chain's order, each at a game minute that is printed beside the
// minute the economy is designed for. By default it plays the first twelve game minutes (the guided start,
// the second table and the boss desk); EATERY_WHOLE_GAME_MINUTES widens it, and from 180 minutes on the last
// building must open within that time.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "drive_game.h"

using platform::Json;
using play::DriveGame;
using play::DriveSettings;

namespace {

struct Step {
    const char* id;
    double plannedMinute;  // the game minute the economy plans the opening for
};

// The chain, each pad after the one above it.
const std::vector<Step> kChain = {
    {"8101", 1.5}, {"8102", 2.5}, {"8103", 3},   {"8106", 5},   {"8104", 6.5}, {"8105", 8},   {"8107", 11},
    {"8108", 13},  {"8109", 17},  {"8110", 20},  {"8111", 24},  {"8112", 29},  {"8113", 32},  {"8114", 37},
    {"8115", 42},  {"8116", 47},  {"8117", 51},  {"8118", 57},  {"8119", 63},  {"8120", 67},  {"8121", 73},
    {"8122", 79},  {"8123", 83},  {"8124", 89},  {"8125", 95},  {"8126", 102}, {"8127", 107}, {"8128", 114},
    {"8129", 120}, {"8130", 125}, {"8131", 131}, {"8132", 138}, {"8133", 144}, {"8134", 151}, {"8135", 159},
    {"8136", 164}, {"8137", 172}, {"8138", 181}};

constexpr int kGuidedStartAndBossDesk = 6;  // 8101 to 8105
constexpr int kWholeGameMinutes = 180;

int minutesToPlay() {
    const char* text = std::getenv("EATERY_WHOLE_GAME_MINUTES");
    int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : 12;
}

}  // namespace

TEST(WholeGame, TheThoughtfulPlayerOpensTheChainInOrder) {
    const int minutes = minutesToPlay();
    DriveGame game{"whole-game", DriveSettings{.channelPatch = "", .width = 576, .height = 1024, .seed = 1}};
    auto reply =
        game.askFor({{"do", "play"}, {"seconds", 60.0 * minutes}, {"until", "last_building"}, {"style", "sensible"}});
    ASSERT_EQ(reply["ok"], true) << reply.dump();

    const auto& unlocks = reply["unlocks"];
    std::printf("%-6s %8s %8s\n", "pad", "minute", "planned");
    for (std::size_t i = 0; i < unlocks.size(); ++i) {
        const std::string id = unlocks[i]["id"];
        const double minute = unlocks[i]["second"].get<double>() / 60;
        std::printf("%-6s %8.1f %8.1f\n", id.c_str(), minute, i < kChain.size() ? kChain[i].plannedMinute : 0.0);
        ASSERT_LT(i, kChain.size()) << id << " opened beyond the chain";
        EXPECT_EQ(id, kChain[i].id) << "opening " << i + 1 << " is out of the chain's order";
    }
    std::printf("reached: %s after %.1f game minutes\n", reply["reached"] == true ? "yes" : "no",
                reply["seconds"].get<double>() / 60);

    EXPECT_GE(unlocks.size(), static_cast<std::size_t>(kGuidedStartAndBossDesk))
        << "the guided start, the second table and the boss desk open within " << minutes << " game minutes";
    if (minutes >= kWholeGameMinutes) {
        EXPECT_EQ(reply["reached"], true) << "the last building within " << minutes << " game minutes";
    }
    auto stats = game.ask(R"({"do":"stats"})");
    EXPECT_TRUE(stats["faults"].empty()) << stats["faults"].dump();
}
