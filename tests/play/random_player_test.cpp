// The careless player: taps, drags, the back key and videos watched or closed, anywhere, for a while, from a
// fresh save. Nothing may fault or crash, coins never go below zero, and the save that is left reads back.
// Two seeds for a minute each by default; EATERY_RANDOM_SEEDS and EATERY_RANDOM_MINUTES widen the run (ten
// seeds of ten minutes is the long run).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "drive_game.h"

using namespace play;

namespace {

constexpr int kStartFrames = 60 * 20;
constexpr int kChunkSeconds = 2;

int fromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : otherwise;
}

std::vector<int> seeds() {
    int count = fromEnvironment("EATERY_RANDOM_SEEDS", 0);
    if (count == 0) return {3, 11};
    std::vector<int> all;
    for (int i = 0; i < count; ++i) all.push_back(3 + 8 * i);
    return all;
}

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
    const int seconds = 60 * fromEnvironment("EATERY_RANDOM_MINUTES", 1);
    for (int seed : seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        DriveSettings settings;
        settings.seed = static_cast<uint64_t>(seed);
        DriveGame game("random-" + std::to_string(seed), settings);
        game.askFor({{"do", "run"}, {"frames", kStartFrames}, {"until_screen", "PanelGame"}});
        // What each stretch of play did, by the bus messages it caused: a careless thumb does not repeat itself.
        std::set<std::string> stretches;
        int chunks = 0;
        game.ask(R"({"do":"events"})");
        for (int played = 0; played < seconds; played += kChunkSeconds, ++chunks) {
            auto reply = game.askFor({{"do", "play"}, {"seconds", kChunkSeconds}, {"style", "random"}});
            EXPECT_FALSE(reply.value("reached", true));
            ASSERT_GE(coins(game), 0) << "after " << played + kChunkSeconds << " s";
            stretches.insert(game.ask(R"({"do":"events"})")["sent"].dump());
        }
        EXPECT_GT(stretches.size(), static_cast<std::size_t>(chunks / 2)) << "the same touches again and again";
        auto stats = game.ask(R"({"do":"stats"})");
        EXPECT_EQ(stats["faults"], Json::array()) << stats["faults"].dump();
        game.restart();
        auto save = Json::parse(saveFile(game), nullptr, false);
        EXPECT_TRUE(save.is_object()) << "the save does not read back";
    }
}
