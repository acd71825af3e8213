// The game killed outright, as a phone ends an app it needs the memory of: the real driver program, killed at
// random instants while it starts and while it plays, again and again on one data folder. Every next start reaches
// the street, and no key that had reached the save file is ever lost. The instants come from a fixed seed, so a
// failing run names the round and the instant to replay.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/record.h"

namespace fs = std::filesystem;
using platform::Json;
using namespace std::chrono_literals;

namespace {

constexpr uint64_t kSeed = 20260105;
constexpr int kKills = 50;
constexpr auto kReplyLimit = 60s;  // far beyond any reply; a hang fails instead of stalling the suite
const char* const kSaveFile = ".rd/record_game731_tmp7";

/// eatery-drive as a child process, spoken to through pipes.
class DriveProgram {
public:
    DriveProgram(const fs::path& data, uint64_t seed, const fs::path& errors) {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (err >= 0) ::dup2(err, STDERR_FILENO);
            auto seedText = std::to_string(seed);
            ::execl(EATERY_DRIVE_PROGRAM, EATERY_DRIVE_PROGRAM, "--data", data.c_str(), "--seed", seedText.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
    }
    ~DriveProgram() {
        if (pid_ > 0) kill();
        closePipes();
    }
    DriveProgram(const DriveProgram&) = delete;
    DriveProgram& operator=(const DriveProgram&) = delete;

    void send(const std::string& line) {
        std::string text = line + "\n";
        for (std::size_t done = 0; done < text.size();) {
            auto n = ::write(toChild_, text.data() + done, text.size() - done);
            if (n <= 0) return;  // the program has gone; the reply will say so
            done += static_cast<std::size_t>(n);
        }
    }
    /// The next reply, or null when none comes within the limit or the program has ended.
    Json reply() {
        auto deadline = std::chrono::steady_clock::now() + kReplyLimit;
        while (true) {
            if (auto end = buffer_.find('\n'); end != std::string::npos) {
                auto line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return Json::parse(line, nullptr, false);
            }
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return nullptr;
            pollfd wait{fromChild_, POLLIN, 0};
            if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[65536];
            auto n = ::read(fromChild_, chunk, sizeof chunk);
            if (n <= 0) return nullptr;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    Json ask(const std::string& line) {
        send(line);
        return reply();
    }
    void kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    /// Closes its input, which quits the game in order, and gives the exit status.
    int quit() {
        ::close(toChild_);
        toChild_ = -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    void closePipes() {
        if (toChild_ >= 0) ::close(toChild_);
        if (fromChild_ >= 0) ::close(fromChild_);
        toChild_ = fromChild_ = -1;
    }
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffer_;
};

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

}  // namespace

TEST(SuddenEnd, KilledFiftyTimesWhileStartingAndPlayingItStartsAgainWithEveryKeyItSaved) {
    ::signal(SIGPIPE, SIG_IGN);  // a program that died answers a write with an error, not by ending the test
    auto data = fs::path(::testing::TempDir()) / ("eatery-sudden-end-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    auto errors = data.parent_path() / (data.filename().string() + ".stderr");
    fs::remove(errors);
    std::mt19937_64 random(kSeed);
    auto startUpWall = 1000ms;  // measured on every start that is let through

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

    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        bool duringPlay = kill % 2 == 0;
        auto onDisk = savedOnDisk(data);
        DriveProgram game(data, kSeed + static_cast<uint64_t>(kill), errors);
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
        SCOPED_TRACE("kill " + std::to_string(kill) + " of seed " + std::to_string(kSeed) + ", " + instant);
        expectNothingLost(onDisk, savedOnDisk(data), "the save file after the kill");
        for (auto& entry : fs::directory_iterator(data / ".rd"))
            EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << "a save was found damaged";
    }

    // The start after the last kill reaches the street too, with every key, and quits in order.
    auto onDisk = savedOnDisk(data);
    EXPECT_FALSE(onDisk.empty()) << "fifty starts saved nothing";
    DriveProgram game(data, kSeed, errors);
    EXPECT_TRUE(startFully(game, onDisk));
    EXPECT_EQ(game.quit(), 0) << readText(errors);
    expectNothingLost(onDisk, savedOnDisk(data), "the save file after quitting");
    fs::remove_all(data);
    fs::remove(errors);
}
