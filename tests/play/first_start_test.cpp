// From launch to the main screen as a player and a tester meet it, told by the driver: a phone held sideways, the
// loading screen counting up, the phone side asked in order, the intro, the street music, and a second start
// that goes straight to the street with everything it had.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "drive_game.h"

using namespace play;

namespace {

constexpr double kFrame = 1.0 / 60;
// Start-up waits longer than any start takes, so a hang shows as a failure rather than a slow test.
constexpr int kStartFrames = 60 * 20;

const std::vector<int> kPercents{6, 13, 20, 26, 33, 33, 40, 46, 53, 60, 66, 73, 80, 86, 93, 100};
const std::string kAskBaseInfo = R"({"cmd":"/c/getBaseChannelInfo","data":null})";
const std::string kSetVersion = R"({"cmd":"/c/setVersion","data":null})";
const std::string kRankReputation =
    R"({"cmd":"/c/setHeadlineIMRankData","data":{"dataType":0,"value":"0","priority":0,"userData":"none"}})";
const std::string kStageStart = R"({"cmd":"/c/postVornadex","data":["levelStart","1","0","0"]})";

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// What one frame-by-frame start showed.
struct StartSeen {
    std::vector<std::string> labels;  // the loading screen's percentage text, each change
    std::vector<int> percents;        // the loading progress as the bus carried it
    std::vector<std::string> sent;    // the phone side's commands, as sent
    int setVersionAtPercent = -1;     // the last progress carried by the bus when "/c/setVersion" went out
    int handOvers = 0;                // "WAIT_LOADING_CLOSE" messages
    int mostMainScreens = 0;          // most main screens built at one time
    bool introShown = false;
    bool skipShown = false;
    int frames = 0;
};

/// Runs frame by frame until the main screen is built, looking at what a player sees after every frame.
StartSeen watchStart(DriveGame& game) {
    StartSeen seen;
    bool mainScreen = false;
    for (; seen.frames < kStartFrames && !mainScreen; ++seen.frames) {
        game.ask(R"({"do":"run","frames":1})");
        auto events = game.ask(R"({"do":"events"})");
        for (auto& message : events["sent"]) {
            if (message["id"] == "RES_LOAD_PROGRESS")
                seen.percents.push_back(static_cast<int>(std::stof(message["payload"].get<std::string>()) * 100));
            if (message["id"] == "WAIT_LOADING_CLOSE") ++seen.handOvers;
        }
        auto sdk = game.ask(R"({"do":"sdk"})");
        for (auto& text : sdk["sent"]) {
            seen.sent.push_back(text);
            if (text == kSetVersion) seen.setVersionAtPercent = seen.percents.empty() ? -1 : seen.percents.back();
        }
        auto screens = game.screenNames();
        seen.mostMainScreens =
            std::max(seen.mostMainScreens, static_cast<int>(std::count(screens.begin(), screens.end(), "PanelGame")));
        mainScreen = contains(screens, "PanelGame");
        if (!contains(screens, "PanelLoading")) continue;
        auto label = game.node("PanelLoading", "CC_labelProgress");
        if (label.contains("text") && (seen.labels.empty() || seen.labels.back() != label["text"]))
            seen.labels.push_back(label["text"]);
        seen.introShown = seen.introShown || game.node("PanelLoading", "cc_componentAnimation").value("shown", false);
        seen.skipShown = seen.skipShown || game.node("PanelLoading", "CC_buttonSkip").value("shown", false);
    }
    return seen;
}

/// True when `part` appears in `whole` in the same order, gaps allowed.
bool inOrderWithin(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    auto at = whole.begin();
    for (auto& item : part) {
        at = std::find(at, whole.end(), item);
        if (at == whole.end()) return false;
        ++at;
    }
    return true;
}

std::string fileOfSoundRow(DriveGame& game, const std::string& row) {
    return game.ask(R"({"do":"tables"})")["tables"]["sound_db"][row]["fileName"];
}

void expectCleanRun(DriveGame& game) {
    auto stats = game.ask(R"({"do":"stats"})");
    EXPECT_EQ(stats["faults"], Json::array()) << stats.dump();
    EXPECT_EQ(stats["missing"], Json::array()) << stats.dump();
}

}  // namespace

TEST(FirstStart, FromASidewaysPhoneThroughTheLoadingScreenToTheStreet) {
    DriveGame game{"first-start", {.channelPatch = "", .width = 1024, .height = 576}};

    // Held sideways, the phone shows only the splash background: no loading screen, and the phone side has been
    // asked only for the base channel info.
    game.ask(R"({"do":"run","seconds":2})");
    EXPECT_EQ(game.screenNames(), std::vector<std::string>{});
    EXPECT_EQ(game.ask(R"({"do":"sdk"})")["sent"], Json::array({kAskBaseInfo}));

    auto percentOnScreen = [&](double width, double height) {
        auto nodes = game.ask(R"({"do":"ui"})")["nodes"];
        for (auto& node : nodes)
            if (node["path"] == "mainBg/percent") {
                auto r = node["rect"];
                return node["shown"] == true && r[0] >= 0 && r[1] >= 0 &&
                       r[0].get<double>() + r[2].get<double>() <= width &&
                       r[1].get<double>() + r[3].get<double>() <= height;
            }
        return false;
    };
    EXPECT_TRUE(percentOnScreen(1024, 576));

    // Turned upright, the splash keeps its figure in sight, and the loading screen comes half a second after the
    // next look at the screen.
    game.ask(R"({"do":"resize","width":576,"height":1024})");
    EXPECT_TRUE(percentOnScreen(576, 1024));
    int frames = 1;
    for (; frames < 120 && !contains(game.screenNames(), "PanelLoading"); ++frames)
        game.ask(R"({"do":"run","frames":1})");
    EXPECT_GE(frames * kFrame, 0.5);
    EXPECT_LE(frames * kFrame, 0.5 + 0.1 + 0.1);  // the look comes every 0.1 s; the package takes a frame or two
    ASSERT_TRUE(contains(game.screenNames(), "PanelLoading"));
    EXPECT_EQ(game.node("PanelLoading", "CC_labelProgress")["text"], "0%");
    EXPECT_FALSE(game.node("PanelLoading", "CC_labelClickTip")["shown"]);

    auto seen = watchStart(game);
    ASSERT_LT(seen.frames, kStartFrames) << "the main screen never came";
    EXPECT_EQ(seen.percents, kPercents);
    // The screen, which showed "0%" when it came, shows the same figures in the same order up to "100%".
    std::vector<std::string> expectedLabels;
    for (int p : kPercents) expectedLabels.push_back(std::to_string(p) + "%");
    ASSERT_FALSE(seen.labels.empty());
    EXPECT_EQ(seen.labels.back(), "100%");
    EXPECT_TRUE(inOrderWithin(seen.labels, expectedLabels)) << Json(seen.labels).dump();
    EXPECT_GE(seen.labels.size(), 8u) << "the player sees the bar move: " << Json(seen.labels).dump();

    // The phone side hears "/c/setVersion" once, as the base modules' step starts at 12 units of 15.
    // (Statistics records go out beside it.)
    EXPECT_EQ(std::count(seen.sent.begin(), seen.sent.end(), std::string(kSetVersion)), 1) << Json(seen.sent).dump();
    EXPECT_EQ(seen.setVersionAtPercent, 80);

    // A first start plays the intro with its skip button, then hands over to the street once.
    EXPECT_TRUE(seen.introShown);
    EXPECT_TRUE(seen.skipShown);
    EXPECT_EQ(seen.handOvers, 1);
    EXPECT_EQ(seen.mostMainScreens, 1);
    game.ask(R"({"do":"run","seconds":5})");
    EXPECT_EQ(game.screenNames(), std::vector<std::string>{"PanelGame"});
    EXPECT_EQ(game.ask(R"({"do":"events"})")["sent"].dump().find("WAIT_LOADING_CLOSE"), std::string::npos);

    auto sounds = game.ask(R"({"do":"sounds"})");
    auto intro = fileOfSoundRow(game, "4");
    auto street = fileOfSoundRow(game, "3");
    // The two tunes in order; the street's own sounds (the first pad appearing) may follow.
    ASSERT_GE(sounds["played"].size(), 2u);
    EXPECT_EQ(sounds["played"][0], intro);
    EXPECT_EQ(sounds["played"][1], street);
    EXPECT_EQ(sounds["music"], street);
    EXPECT_EQ(game.ask(R"({"do":"sdk"})")["sent"], Json::array());
    expectCleanRun(game);
}

TEST(FirstStart, ASecondStartAfterASkippedIntroGoesStraightToTheStreetWithTheWholeSave) {
    DriveGame game{"second-start"};
    // The first time the player skips the intro as soon as it plays.
    for (int i = 0; i < kStartFrames && !game.node("PanelLoading", "CC_buttonSkip").value("shown", false); ++i)
        game.ask(R"({"do":"run","frames":1})");
    game.ask(R"({"do":"tap","screen":"PanelLoading","node":"CC_buttonSkip"})");
    EXPECT_EQ(game.screenNames(), std::vector<std::string>{"PanelGame"});
    game.ask(R"({"do":"run","seconds":3})");  // the save is written
    auto before = game.ask(R"({"do":"record"})")["record"];
    auto street = fileOfSoundRow(game, "3");
    game.restart();

    auto seen = watchStart(game);
    ASSERT_LT(seen.frames, kStartFrames) << "the main screen never came";
    EXPECT_EQ(seen.percents, kPercents);
    EXPECT_FALSE(seen.introShown);
    EXPECT_FALSE(seen.skipShown);
    EXPECT_EQ(seen.handOvers, 1);
    EXPECT_EQ(seen.mostMainScreens, 1);
    // Then the main screen hands the reputation to the ranking and tells the statistics the stage started.
    EXPECT_EQ(seen.sent, std::vector<std::string>({kAskBaseInfo, kSetVersion, kRankReputation, kStageStart}));
    auto sounds = game.ask(R"({"do":"sounds"})");
    EXPECT_EQ(sounds["played"], Json::array({street})) << "no intro music";
    EXPECT_EQ(sounds["music"], street);

    // The record read back holds every key with the value it had; only the count of changes has grown, from
    // where the first start left it (a record begun anew would count from nothing, and end below it).
    game.ask(R"({"do":"run","seconds":3})");
    auto after = game.ask(R"({"do":"record"})")["record"];
    for (auto& [key, value] : before.items()) {
        ASSERT_TRUE(after.contains(key)) << key;
        if (key != "__age__") {
            EXPECT_EQ(after[key], value) << key;
        }
    }
    EXPECT_GT(std::stoi(after["__age__"].get<std::string>()), std::stoi(before["__age__"].get<std::string>()));
    expectCleanRun(game);
}
