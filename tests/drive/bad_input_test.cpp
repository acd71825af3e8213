// What a broken or hostile caller may send the driver: every such line gets an error reply and the session
// goes on; every such option stops the start with a clear message.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive/frame_times.h"
#include "drive/session.h"
#include "platform/core/record.h"

namespace fs = std::filesystem;
using platform::Json;

namespace {

// The process id and the name keep the folders of parallel runs and of the two tests apart.
// Removing first matters because process ids come round again and an earlier run may have left
// files.
fs::path tempFolder(const std::string& name) {
    auto folder = fs::path(::testing::TempDir()) / ("eatery-bad-input-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Balanced brackets: nested(2) gives [[]]. At depth 100000 the text is still well-formed JSON, so
// only a depth limit can refuse it.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace

TEST(DriveBadInput, EveryMalformedLineIsAnErrorAndTheSessionGoesOn) {
    struct Case {
        std::string line;
        const char* error;
    };
    // Each error is a part of the expected message. 1e999 and 1e309 exceed the largest double,
    // about 1.8e308, so parsing fails; 1e300 still fits a double, so the check on frames has to
    // refuse it.
    const Case cases[] = {
        {"{\"do\":\"stats\",\"x\":" + nested(100000) + "}", "nested deeper"},
        {nested(100000), "nested deeper"},
        {"{\"do\":\"stats\",\"x\":1e999}", "not a JSON line"},
        {"{\"do\":\"run\",\"frames\":1e309}", "not a JSON line"},
        {"{\"do\":\"run\",\"frames\":1e300}", "frames"},
        {"{\"do\":\"clock\",\"shift\":1e12}", "shift"},
        {"{\"do\":\"clock\",\"shift\":-1e18}", "shift"},
        {"{\"do\":\"clock\",\"shift\":300000000000}", "years 1 to 9999"},
        {"{\"do\":\"resize\",\"width\":16384,\"height\":16384}", "1 to 4096"},
    };
    auto data = tempFolder("lines");
    host::GameOptions options;
    options.dataFolder = data;
    options.contentFolder = EATERY_CONTENT_DIR;
    // Shifts are in seconds, and the year rules depend on this start: 3e11 is about 9500 years and
    // ends past 9999, while 1.5e11, about 4750 years, fits once but not twice.
    options.startTime = "2026-01-05T09:00:00";
    host::GameHost game(options);
    game.start();
    drive::Session session(game);
    for (auto& c : cases) {
        auto reply = Json::parse(session.handle(c.line));
        EXPECT_EQ(reply["ok"], false) << c.line.substr(0, 60);
        EXPECT_NE(reply.value("error", "").find(c.error), std::string::npos) << reply.dump().substr(0, 200);
    }
    // Shifts that each stay in range may still add up past the last year.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Json::parse(session.handle(R"({"do":"clock","shift":1.5e11})"))["ok"], i == 0);
    // The same session took every line above, so frame 2 shows that none of them ran a frame.
    auto reply = Json::parse(session.handle(R"({"do":"run","frames":2})"));
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(reply["frame"], 2);
    EXPECT_EQ(Json::parse(session.handle(R"({"do":"stats"})"))["faults"], Json::array());
    game.stop();
    fs::remove_all(data);
}

TEST(DriveBadInput, BadOptionsStopTheStartWithAClearMessage) {
    auto folder = tempFolder("options");
    // Returns the path so that it can be called inside the table below; both files are on disk
    // before the loop starts the program.
    auto write = [&](const char* name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return (folder / name).string();
    };
    struct Case {
        std::string arguments;
        const char* message;
    };
    const Case cases[] = {
        {"--tables " + write("deep.json", "{\"a\":" + nested(100000) + "}"), "nested deeper"},
        {"--channel " + write("huge.json", "{\"a\":1e999}"), "is no JSON"},
        {"--clock 29999-01-01T00:00:00", "between 1 and 9999"},
        {"--clock 0000-12-31T00:00:00", "between 1 and 9999"},
        {"--screen 16384x16384", "1 to 4096"},
    };
    for (auto& c : cases) {
        // Standard error goes to one file that each run overwrites, so the text read below belongs
        // to this case alone.
        auto command = std::string(EATERY_DRIVE_PROGRAM) + " --data " + (folder / "data").string() + " " + c.arguments +
                       " < /dev/null > /dev/null 2> " + (folder / "err").string();
        // This is a wait status, not the exit code, hence the macros.
        int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << c.arguments;
        std::ifstream in(folder / "err");
        std::stringstream err;
        err << in.rdbuf();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.arguments << ": " << err.str();
    }
    fs::remove_all(folder);
}

TEST(DriveFrameTimes, ASummaryOfFixedSizeKeepsTheMeanTheMaximumAndThePercentile) {
    struct Case {
        const char* name;
        std::vector<double> ms;
        double p99;
    };
    // With 1000 samples the 99th percentile is the 990th in order: 990 * 0.01 = 9.9 in the ramp.
    // The ten spikes come after the 990th, so it stays 0.2 although the maximum is 50.
    std::vector<double> ramp;
    for (int i = 1; i <= 1000; ++i) ramp.push_back(i * 0.01);
    std::vector<double> spikes(990, 0.2);
    spikes.insert(spikes.end(), 10, 50.0);
    const Case cases[] = {
        {"a ramp", ramp, 9.9},
        {"rare spikes", spikes, 0.2},
        {"one frame", {3.0}, 3.0},
    };
    for (auto& c : cases) {
        drive::FrameTimes times;
        double sum = 0, max = 0;
        for (double ms : c.ms) {
            times.add(ms);
            sum += ms;
            max = std::max(max, ms);
        }
        EXPECT_NEAR(times.mean(), sum / static_cast<double>(c.ms.size()), 1e-9) << c.name;
        EXPECT_EQ(times.max(), max) << c.name;
        // The percentile may be off by 1 percent, while the maximum has to match exactly.
        EXPECT_NEAR(times.p99(), c.p99, c.p99 * 0.01) << c.name;
        EXPECT_LE(times.p99(), max) << c.name;
    }
    EXPECT_EQ(drive::FrameTimes{}.p99(), 0);
}
