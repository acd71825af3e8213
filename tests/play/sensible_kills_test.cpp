// The thoughtful player's restaurant killed outright, again and again, on one save: the real driver program plays
// from a fresh save by touches (the guided start, then the street) and is killed with SIGKILL at random instants,
// between two requests or in the middle of one. Every next start reaches the street with every building that had
// opened, every sum paid into a pad and the coins of about the last second and a half before the kill.
// Six kills over three game minutes by default; EATERY_KILLS and EATERY_KILL_MINUTES widen it (fifty kills over an
// hour is the long run).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "drive_program.h"
#include "platform/core/record.h"

namespace fs = std::filesystem;
using platform::Json;
using play::DriveProgram;

namespace {

constexpr double kChunkSeconds = 0.5;  // game seconds of play between two looks at the record
constexpr double kSavedWithin = 1.5;   // game seconds: what was in memory this long before the kill is on disk

int fromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : otherwise;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// What a look at the record in memory showed, at a game second of the run.
struct Seen {
    double second = 0;
    int coins = 0;
    std::map<std::string, bool> open;
    std::map<std::string, int> paid;
};

Seen seenIn(const Json& record, double second) {
    Seen seen;
    seen.second = second;
    auto items = Json::parse(record.value("items_data", "{}"), nullptr, false);
    if (items.is_object() && items.contains("2")) seen.coins = items["2"].value("amount", 0);
    auto game = Json::parse(record.value("mgrGame", "{}"), nullptr, false);
    if (!game.is_object()) return seen;
    const Json open = game.value("unlockedBuildingIdDict", Json::object());
    const Json paid = game.value("unlockBuildingId2CostedMoneyDict", Json::object());
    for (auto& [id, isOpen] : open.items())
        if (isOpen.is_boolean() && isOpen.get<bool>()) seen.open[id] = true;
    for (auto& [id, sum] : paid.items())
        if (sum.is_number_integer()) seen.paid[id] = sum.get<int>();
    return seen;
}

Seen recordNow(DriveProgram& game, double second) {
    auto reply = game.ask(R"({"do":"record"})");
    EXPECT_EQ(reply.value("ok", false), true) << reply.dump();
    return seenIn(reply.value("record", Json::object()), second);
}

/// The start after a kill against what the run before it showed: the last look `last`, and the run's looks.
void expectKept(const Seen& started, const std::vector<Seen>& run, bool killedBetweenRequests) {
    if (run.empty()) return;
    const double last = run.back().second;
    const Seen* settled = nullptr;  // the latest look at least kSavedWithin before the kill
    for (auto& seen : run)
        if (seen.second <= last - kSavedWithin) settled = &seen;
    if (settled) {
        for (auto& [id, open] : settled->open) EXPECT_TRUE(started.open.count(id)) << "building " << id << " was lost";
        for (auto& [id, sum] : settled->paid) {
            auto it = started.paid.find(id);
            EXPECT_TRUE(it != started.paid.end() && it->second >= sum)
                << "pad " << id << " had " << sum << " paid in, and starts with "
                << (it == started.paid.end() ? 0 : it->second);
        }
    }
    if (!killedBetweenRequests) return;  // the state in the unfinished request was never seen
    // The save may hold a moment between two looks, so its coins lie within what the looks of the window showed,
    // the look just before the window included.
    int low = run.back().coins, high = low;
    for (auto& seen : run)
        if (seen.second >= last - kSavedWithin - kChunkSeconds) {
            low = std::min(low, seen.coins);
            high = std::max(high, seen.coins);
        }
    EXPECT_TRUE(started.coins >= low && started.coins <= high)
        << "the start has " << started.coins << " coins, outside the " << low << " to " << high << " of the last "
        << kSavedWithin << " s before the kill";
}

}  // namespace

TEST(SensibleKills, EveryStartAfterAKillHasTheBuildingsPadSumsAndRecentCoins) {
    ::signal(SIGPIPE, SIG_IGN);
    const int kills = fromEnvironment("EATERY_KILLS", 6);
    const double playSeconds = 60.0 * fromEnvironment("EATERY_KILL_MINUTES", 3) / kills;
    auto data = fs::path(::testing::TempDir()) / ("eatery-sensible-kills-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    auto errors = data.parent_path() / (data.filename().string() + ".stderr");
    fs::remove(errors);
    std::mt19937_64 random(20260105);

    std::vector<Seen> run;
    bool betweenRequests = true;
    for (int kill = 0; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE("start " + std::to_string(kill));
        DriveProgram game(data, {"--seed", std::to_string(kill + 1)}, errors);
        auto started = game.ask(R"({"do":"run","seconds":30,"until_screen":"PanelGame"})");
        ASSERT_EQ(started.value("ok", false), true) << started.dump() << "\n" << readText(errors);
        auto stats = game.ask(R"({"do":"stats"})");
        EXPECT_EQ(stats["faults"], Json::array()) << stats.dump();
        auto kept = recordNow(game, 0);
        expectKept(kept, run, betweenRequests);
        int paidIn = 0;
        for (auto& [id, sum] : kept.paid) paidIn += sum;
        std::printf(
            "start %d: %zu buildings open, %d coins paid into pads, %d coins (the run before: %.1f game s, "
            "%d coins at its last look, killed %s)\n",
            kill, kept.open.size(), paidIn, kept.coins, run.empty() ? 0.0 : run.back().second,
            run.empty() ? 0 : run.back().coins, betweenRequests ? "between requests" : "inside a request");
        if (kill == kills) {
            EXPECT_EQ(game.quit(), 0) << readText(errors);
            break;
        }

        // A stretch of play, a look at the record after every half second of it, then the kill.
        run.clear();
        double played = 0;
        const double stretch = playSeconds * std::uniform_real_distribution<double>(0.5, 1.5)(random);
        Json chunk = {{"do", "play"}, {"seconds", kChunkSeconds}, {"until", "last_building"}};
        while (played < stretch) {
            auto reply = game.ask(chunk.dump());
            ASSERT_EQ(reply.value("ok", false), true) << reply.dump() << "\n" << readText(errors);
            played += reply.value("seconds", kChunkSeconds);
            run.push_back(recordNow(game, played));
        }
        betweenRequests = std::uniform_int_distribution<int>(0, 1)(random) == 0;
        if (!betweenRequests) {
            game.send(chunk.dump());
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20'000)(random)));
        }
        game.kill();
    }
    fs::remove_all(data);
    fs::remove(errors);
}
