// The game killed outright, as a phone ends an app it needs the memory of: the real driver program, killed at
// random instants while it starts and while it plays, again and again on one data folder for each chain of kills.
// Every next start reaches the street, and no key that had reached the save file is ever lost. The instants come from a
// fixed seed, so a failing run names the round and the instant to replay.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <numbers>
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
using namespace std::chrono_literals;

namespace {

// Fifty kills in all, in two chains of their own that can run side by side.
constexpr uint64_t kSeeds[] = {20260105, 20260106};
constexpr int kKillsPerChain = 25;
const char* const kSaveFile = ".rd/record_game731_tmp7";

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// What the save file holds now: its members, or an empty object when there is no file yet. A file that is not a
/// whole record of strings fails the test.
Json savedOnDisk(const fs::path& data) {
    auto path = data / kSaveFile;
    if (!fs::exists(path)) return Json::object();
    auto saved = Json::parse(readText(path), nullptr, false);
    EXPECT_TRUE(saved.is_object()) << "a torn save file: " << readText(path);
    if (!saved.is_object()) return Json::object();
    for (auto& [key, value] : saved.items()) EXPECT_TRUE(value.is_string()) << key;
    EXPECT_EQ(saved.value("__version__", ""), "1");
    return saved;
}

long ageOf(const Json& record) {
    return record.contains("__age__") ? std::stol(record["__age__"].get<std::string>()) : 0;
}

/// Every key of `before` is still in `after`, and the count of changes has not gone back (a reset starts it at 0).
void expectNothingLost(const Json& before, const Json& after, const char* where) {
    for (auto& [key, value] : before.items()) EXPECT_TRUE(after.contains(key)) << where << ": lost \"" << key << "\"";
    EXPECT_GE(ageOf(after), ageOf(before)) << where << ": the record was started anew";
}

/// A minute of play by touches on the joystick, which covers the lower part of the street.
std::vector<std::string> aMinuteOfPlay(std::mt19937_64& random) {
    std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi), hold(0.5, 3.0), rest(0.0, 1.5);
    std::vector<std::string> lines;
    const double x = 288, y = 760;
    for (double played = 0; played < 60;) {
        double a = angle(random), held = hold(random), rested = rest(random);
        auto touch = [&](const char* phase, double px, double py) {
            lines.push_back(Json{{"do", "touch"}, {"phase", phase}, {"x", px}, {"y", py}}.dump());
        };
        touch("down", x, y);
        touch("move", x + 40 * std::cos(a), y + 40 * std::sin(a));
        touch("move", x + 90 * std::cos(a), y + 90 * std::sin(a));
        lines.push_back(Json{{"do", "run"}, {"seconds", std::round(held * 100) / 100}}.dump());
        touch("up", x + 90 * std::cos(a), y + 90 * std::sin(a));
        lines.push_back(Json{{"do", "run"}, {"seconds", std::round(rested * 100) / 100}}.dump());
        played += held + rested + 4.0 / 60;
    }
    return lines;
}

/// The local wall time as the driver's --clock takes it, some hours after the first start's.
std::string clockAfter(std::chrono::hours hours) {
    std::time_t at = 1767603600 + std::chrono::duration_cast<std::chrono::seconds>(hours).count();  // 2026-01-05 09:00
    std::tm parts{};
    ::gmtime_r(&at, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

}  // namespace

class SuddenEnd : public ::testing::TestWithParam<uint64_t> {};

TEST_P(SuddenEnd, KilledWhileStartingAndPlayingItStartsAgainWithEveryKeyItSaved) {
    const uint64_t seed = GetParam();
    ::signal(SIGPIPE, SIG_IGN);  // a program that died answers a write with an error, not by ending the test
    auto data = fs::path(::testing::TempDir()) /
                ("eatery-sudden-end-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    fs::remove_all(data);
    fs::create_directories(data);
    auto errors = data.parent_path() / (data.filename().string() + ".stderr");
    fs::remove(errors);
    std::mt19937_64 random(seed);
    auto startUpWall = 1000ms;  // measured on every start that is let through
    // The player comes back some hours later each time, so the daily refills rewrite the save as it starts.
    std::chrono::hours later{0};
    auto options = [&](uint64_t programSeed) {
        later += std::chrono::hours(std::uniform_int_distribution<int>(1, 30)(random));
        return std::vector<std::string>{"--seed", std::to_string(programSeed), "--clock", clockAfter(later)};
    };

    // Starts the program and lets it reach the street; checks what a start must show. Null when it did not.
    auto startFully = [&](DriveProgram& game, const Json& onDisk) {
        auto began = std::chrono::steady_clock::now();
        auto started = game.ask(R"({"do":"run","seconds":30,"until_screen":"PanelGame"})");
        startUpWall = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
        EXPECT_EQ(started.value("ok", false), true) << started.dump() << "\n" << readText(errors);
        if (!started.value("ok", false)) return false;
        auto stats = game.ask(R"({"do":"stats"})");
        EXPECT_EQ(stats["faults"], Json::array()) << stats.dump();
        EXPECT_EQ(stats["missing"], Json::array()) << stats.dump();
        expectNothingLost(onDisk, game.ask(R"({"do":"record"})")["record"], "the record read at start");
        return true;
    };

    for (int kill = 0; kill < kKillsPerChain && !HasFailure(); ++kill) {
        bool duringPlay = kill % 2 == 0;
        auto onDisk = savedOnDisk(data);
        DriveProgram game(data, options(seed + static_cast<uint64_t>(kill)), errors);
        std::string instant;
        if (duringPlay) {
            if (!startFully(game, onDisk)) break;
            auto play = aMinuteOfPlay(random);
            auto at = std::uniform_int_distribution<std::size_t>(0, play.size() - 1)(random);
            auto after = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40'000)(random));
            instant = "while playing, " + std::to_string(after.count()) + " us into step " + std::to_string(at) + ": " +
                      play[at];
            for (std::size_t i = 0; i < at; ++i) ASSERT_EQ(game.ask(play[i]).value("ok", false), true) << play[i];
            game.send(play[at]);
            std::this_thread::sleep_for(after);
        } else {
            auto after = std::chrono::microseconds(
                std::uniform_int_distribution<long>(0, std::chrono::microseconds(startUpWall).count())(random));
            instant = "while starting, after " + std::to_string(after.count()) + " us";
            game.send(R"({"do":"run","seconds":30,"until_screen":"PanelGame"})");
            std::this_thread::sleep_for(after);
        }
        game.kill();
        SCOPED_TRACE("kill " + std::to_string(kill) + " of seed " + std::to_string(seed) + ", " + instant);
        expectNothingLost(onDisk, savedOnDisk(data), "the save file after the kill");
        for (auto& entry : fs::directory_iterator(data / ".rd"))
            EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << "a save was found damaged";
    }

    // The start after the last kill reaches the street too, with every key, and quits in order.
    auto onDisk = savedOnDisk(data);
    EXPECT_FALSE(onDisk.empty()) << "a chain of starts saved nothing";
    DriveProgram game(data, options(seed), errors);
    EXPECT_TRUE(startFully(game, onDisk));
    EXPECT_EQ(game.quit(), 0) << readText(errors);
    expectNothingLost(onDisk, savedOnDisk(data), "the save file after quitting");
    fs::remove_all(data);
    fs::remove(errors);
}

INSTANTIATE_TEST_SUITE_P(TwoChains, SuddenEnd, ::testing::ValuesIn(kSeeds));
