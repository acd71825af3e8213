/*
 * Plays start-up scripts through the driver on the real content and checks the replies by
 * position: reply n answers line n, counting from 0. Each script first runs until PanelGame is on
 * screen or the time is up, apart from the first, which stops on the way to read the loading
 * events. The names that "open" lists feed a second script, so a newly listed screen is covered
 * without a change here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "drive/session.h"
#include "host/game_host.h"
#include "platform/core/record.h"

namespace fs = std::filesystem;
using platform::Json;

namespace {

// Each reply of a driver script, parsed.
std::vector<Json> driveScript(const std::string& script) {
    // Each call uses the same folder name, so the removal below is what gives a second call in the
    // same test a fresh start.
    auto data = fs::path(::testing::TempDir()) / ("eatery-startup-" + std::to_string(::getpid()));
    fs::remove_all(data);
    host::GameOptions options;
    options.dataFolder = data;
    options.contentFolder = EATERY_CONTENT_DIR;
    host::GameHost game(options);
    game.start();
    drive::Session session(game);
    std::istringstream in(script);
    std::ostringstream out;
    // Serving ends by quitting the game, so no stop() follows.
    session.serve(in, out);
    fs::remove_all(data);
    std::vector<Json> replies;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) replies.push_back(Json::parse(line));
    return replies;
}

}  // namespace

TEST(StartUpThroughTheDriver, EventsShowTheLoadingStepsInOrderAndScreensTheHandOver) {
    auto replies = driveScript(R"({"do":"run","seconds":2}
{"do":"events"}
{"do":"run","seconds":8,"until_screen":"PanelGame"}
{"do":"screens"}
{"do":"open"}
{"do":"open","screen":"PanelAgeTip"}
{"do":"open","screen":"Nothing"}
{"do":"ui","screen":"PanelGame"}
)");
    ASSERT_EQ(replies.size(), 8u);
    // Each payload is a fraction as text, cut to a whole percent. The steps are fifteenths: 1/15
    // is 6.67 and gives 6, 2/15 gives 13, 15/15 gives 100. The value 33 is expected twice, so
    // dropping repeats would break the comparison.
    std::vector<int> percents;
    for (auto& message : replies[1]["sent"])
        if (message["id"] == "RES_LOAD_PROGRESS")
            percents.push_back(static_cast<int>(std::stof(message["payload"].get<std::string>()) * 100));
    EXPECT_EQ(percents, (std::vector<int>{6, 13, 20, 26, 33, 33, 40, 46, 53, 60, 66, 73, 80, 86, 93, 100}));
    EXPECT_EQ(replies[1]["task"]["progress"], 1.0);
    EXPECT_EQ(replies[1]["task"]["done"], true);
    EXPECT_TRUE(replies[2]["ok"].get<bool>()) << replies[2].dump();
    // Compares the whole list, so a loading screen that stayed open after the hand-over would fail
    // here.
    EXPECT_EQ(replies[3]["screens"], Json::parse(R"([{"name":"PanelGame","layer":1,"visible":true}])"));
    // Without a screen name, "open" opens nothing and lists the names it accepts.
    EXPECT_NE(std::find(replies[4]["screens"].begin(), replies[4]["screens"].end(), "PanelLoading"),
              replies[4]["screens"].end());
    EXPECT_EQ(replies[5]["screens"].back()["name"], "PanelAgeTip");
    EXPECT_FALSE(replies[6]["ok"].get<bool>());
    // Screens are found by the class names that "screens" gives.
    ASSERT_TRUE(replies[7]["ok"].get<bool>()) << replies[7].dump();
    auto& nodes = replies[7]["nodes"];
    EXPECT_NE(std::find_if(nodes.begin(), nodes.end(),
                           [](const Json& n) { return n["path"].get<std::string>().ends_with("cc_joystick"); }),
              nodes.end());
}

TEST(StartUpThroughTheDriver, EveryScreenThatOpenListsOpensWithNothingMissing) {
    // A first session only collects the names; the second script then opens them one after another
    // in a single game, without closing any in between.
    auto listed = driveScript(R"({"do":"run","seconds":8,"until_screen":"PanelGame"}
{"do":"open"}
)");
    ASSERT_EQ(listed.size(), 2u);
    std::string script = R"({"do":"run","seconds":8,"until_screen":"PanelGame"})"
                         "\n";
    auto names = listed[1]["screens"];
    ASSERT_FALSE(names.empty());
    // The dump of a name brings its own quotes, so the text around it has none. The second of
    // running after each screen gives it frames in which a fault or an absent asset can show up.
    for (auto& name : names)
        script += R"({"do":"open","screen":)" + name.dump() + "}\n" + R"({"do":"run","seconds":1})" + "\n";
    script += R"({"do":"stats"})"
              "\n";
    auto replies = driveScript(script);
    // One reply for the first run, two for each screen and one for the final stats. The replies to
    // "open" therefore sit at 1, 3, 5 and so on, as the loop below reads them.
    ASSERT_EQ(replies.size(), 2 * names.size() + 2);
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(replies[1 + 2 * i]["ok"].get<bool>()) << names[i];
    EXPECT_EQ(replies.back()["missing"], Json::array());
    EXPECT_EQ(replies.back()["faults"], Json::array());
}

TEST(StartUpThroughTheDriver, OpenShowsEachPageOfTheTipDialogBySample) {
    auto replies = driveScript(R"({"do":"run","seconds":8,"until_screen":"PanelGame"}
{"do":"open","screen":"PanelCommonTipDialog","sample":2}
{"do":"ui","screen":"PanelCommonTipDialog"}
{"do":"open","screen":"PanelCommonTipDialog","sample":4}
)");
    ASSERT_EQ(replies.size(), 4u);
    ASSERT_TRUE(replies[2]["ok"].get<bool>()) << replies[2].dump();
    // Collects the page of each node that has a controller c1. The comparison with a one-element
    // list also checks that exactly one node has it.
    std::vector<std::string> pages;
    for (auto& node : replies[2]["nodes"])
        if (node["pages"].contains("c1")) pages.push_back(node["pages"]["c1"]);
    EXPECT_EQ(pages, std::vector<std::string>{"reputation"}) << "page 2 of none, upgrade, reputation, recruit";
    // Samples count from 1, so 4 is the first one past the end.
    EXPECT_EQ(replies[3]["error"], "open: screen \"PanelCommonTipDialog\" has samples 1 to 3");
}
