// The guided start as a new player meets it: from a fresh save the test player follows the pointer by
// touches alone, picks up the box's coins, buys table 1, the grill and the freezer, cooks four skewers for the
// seated guest, collects the bill and buys the beer machine, within five game minutes. The coins move only by
// what was credited and what the pads took, and the same seed and requests leave the same save file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drive_game.h"

using namespace play;

namespace {

constexpr int kStartFrames = 60 * 20;
constexpr double kGuideSeconds = 300;
constexpr double kChunkSeconds = 0.5;

// Every pad of the guided start and its price; the box pays 50 and the guest 40.
const std::map<std::string, int> kPadCosts{{"8101", 10}, {"8102", 20}, {"8103", 20}, {"8106", 40}};
constexpr int kBoxCoins = 50;
constexpr int kGuestBill = 40;

struct Saved {
    int coins = 0;
    Json game;  // the game state's record
};

Saved saved(DriveGame& game) {
    auto record = game.ask(R"({"do":"record"})")["record"];
    Saved out;
    auto items = Json::parse(record.value("items_data", "{}"), nullptr, false);
    if (items.contains("2")) out.coins = items["2"].value("amount", 0);
    out.game = Json::parse(record.value("mgrGame", "{}"), nullptr, false);
    return out;
}

/// The coins the player was told it received since the bus was last read.
int creditedSinceLastLook(DriveGame& game) {
    auto events = game.ask(R"({"do":"events"})");
    int sum = 0;
    for (auto& message : events["sent"])
        if (message["id"] == "MSG_MAIN_ROLE_RECEIVE_MONEY") sum += std::stoi(message["payload"].get<std::string>());
    return sum;
}

std::string saveFile(const DriveGame& game) {
    std::ifstream in(game.dataFolder() / ".rd" / "record_game731_tmp7", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void startOnTheStreet(DriveGame& game) {
    game.askFor({{"do", "run"}, {"frames", kStartFrames}, {"until_screen", "PanelGame"}});
}

void expectTheGuideDone(const Saved& end) {
    for (int step = 200; step <= 210; ++step)
        EXPECT_TRUE(end.game["completedStageGuideDict"].contains(std::to_string(step))) << "step " << step;
    EXPECT_EQ(end.game["bAllStageGuideCompleted"], true);
    for (auto& [pad, cost] : kPadCosts) {
        EXPECT_TRUE(end.game["unlockedBuildingIdDict"].contains(pad)) << pad;
        EXPECT_EQ(end.game["unlockBuildingId2CostedMoneyDict"].value(pad, -1), cost) << pad;
    }
    EXPECT_EQ(end.game["unlockedBuildingIdDict"].size(), kPadCosts.size()) << end.game["unlockedBuildingIdDict"];
}

}  // namespace

TEST(GuidedStart, PlayedByTouchWithinFiveMinutesAndTheSameSaveTwice) {
    std::vector<std::string> saves;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        DriveGame game("guided-start-" + std::to_string(run), DriveSettings{.channelPatch = {}, .seed = 5});
        startOnTheStreet(game);
        auto reply = game.askFor({{"do", "play"}, {"seconds", kGuideSeconds}, {"until", "guide"}});
        EXPECT_EQ(reply["reached"], true) << reply.dump();
        EXPECT_LE(reply["seconds"].get<double>(), kGuideSeconds);
        std::vector<std::string> order;
        for (auto& unlock : reply["unlocks"]) order.push_back(unlock["id"]);
        EXPECT_EQ(order, (std::vector<std::string>{"8101", "8102", "8103", "8106"}));
        auto stats = game.ask(R"({"do":"stats"})");
        EXPECT_EQ(stats["faults"], Json::array()) << stats["faults"].dump();
        EXPECT_EQ(stats["missing"], Json::array()) << stats["missing"].dump();
        auto end = saved(game);
        expectTheGuideDone(end);
        EXPECT_EQ(end.coins, 0);
        game.restart();  // an orderly quit writes the save; the new start has run no frame yet
        saves.push_back(saveFile(game));
        EXPECT_FALSE(saves.back().empty());
    }
    EXPECT_TRUE(saves[0] == saves[1]) << "the two saves differ";
}

// Watched half a second at a time: the box's 50 coins arrive before the first pad, each pad takes its price
// and no more, the guest's 40 arrive before the beer machine, and in the end what was credited less what the
// pads took is what is left: nothing.
TEST(GuidedStart, CoinsMoveByExactlyWhatIsCreditedAndPaid) {
    DriveGame game("guided-coins", DriveSettings{.channelPatch = {}, .seed = 9});
    startOnTheStreet(game);
    int credited = 0;
    int mostBeforeTable = 0, mostBeforeBeer = 0;
    std::map<std::string, int> leftOnOpening;  // the coins held when each pad is first seen open
    bool reached = false;
    for (double played = 0; played < kGuideSeconds && !reached; played += kChunkSeconds) {
        auto reply = game.askFor({{"do", "play"}, {"seconds", kChunkSeconds}, {"until", "guide"}});
        reached = reply.value("reached", false);
        credited += creditedSinceLastLook(game);
        auto now = saved(game);
        ASSERT_GE(now.coins, 0);
        ASSERT_LE(now.coins, kBoxCoins);
        auto& opened = now.game["unlockedBuildingIdDict"];
        for (auto& [pad, cost] : kPadCosts)
            if (opened.contains(pad) && !leftOnOpening.contains(pad)) leftOnOpening[pad] = now.coins;
        if (!opened.contains("8101")) mostBeforeTable = std::max(mostBeforeTable, now.coins);
        if (opened.contains("8103") && !opened.contains("8106")) mostBeforeBeer = std::max(mostBeforeBeer, now.coins);
    }
    ASSERT_TRUE(reached);
    EXPECT_EQ(mostBeforeTable, kBoxCoins);
    EXPECT_EQ(leftOnOpening, (std::map<std::string, int>{{"8101", 40}, {"8102", 20}, {"8103", 0}, {"8106", 0}}));
    EXPECT_EQ(mostBeforeBeer, kGuestBill);
    game.askFor({{"do", "run"}, {"seconds", 2}});  // the last announcement comes a moment after the coins
    credited += creditedSinceLastLook(game);
    EXPECT_EQ(credited, kBoxCoins + kGuestBill);
    auto end = saved(game);
    EXPECT_EQ(end.coins, 0);
    expectTheGuideDone(end);
}
