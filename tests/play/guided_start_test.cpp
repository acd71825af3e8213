// The guided start as a new player meets it: from a fresh save the test player follows the pointer by
// touches alone, picks up the box's coins, buys table 1, the grill and the freezer, cooks four skewers for the
// seated guest, collects the bill and buys the beer machine, within five game minutes. The coins move only by
// what was credited and what the pads took, and the same seed and requests leave the same save file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "characters/guide/guide_arrow_script.h"
#include "characters/guide/guide_finger_object_script.h"
#include "characters/player_script.h"
#include "drive_game.h"
#include "framework/data/db.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/markers/stage_markers.h"

using namespace play;

namespace {

constexpr int kStartFrames = 60 * 20;
constexpr double kGuideSeconds = 300;
constexpr double kChunkSeconds = 0.5;

// Every pad of the guided start and its price; the box pays 50 and the guest 80.
const std::map<std::string, int> kPadCosts{{"8101", 10}, {"8102", 20}, {"8103", 20}, {"8106", 80}};
constexpr int kBoxCoins = 50;
constexpr int kGuestBill = 80;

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

/// What the guide showed for the running step at one moment, read from the street between requests.
struct GuideSeen {
    int step = 0;
    bool pointerOverMarker = false;  // shown, and over the marker of the step in x and z
    bool wordOfStep = false;         // shown, with the step's own picture
    bool trailShown = false;
    float playerToMarker = 0;
};

GuideSeen lookAtTheGuide() {
    GuideSeen seen;
    seen.step = mgrGame::getCurrStageGuidingId();
    auto& scene = platform::Engine::current().scene();
    auto presenter = scene.findFirst<GuideFingerObjectScript>();
    auto trail = scene.findFirst<GuideArrowScript>();
    auto player = scene.findFirst<playerScript>();
    const auto* row = db::get_stage_guide_db(std::to_string(seen.step));
    if (!presenter || !trail || !player || !row) return seen;
    for (auto& marker : scene.findAll<guideStepScript>(true)) {
        if (marker->stepId != seen.step) continue;
        glm::vec3 at = marker->gameObject().position();
        auto* pointer = presenter->guideArrowObject.tryGet();
        if (pointer && pointer->activeInHierarchy())
            seen.pointerOverMarker = std::abs(pointer->position().x - at.x) < 1e-3f &&
                                     std::abs(pointer->position().z - at.z) < 1e-3f &&
                                     pointer->position().y >= at.y + row->arrowOffsetY - 1e-3f;
        glm::vec3 p = player->gameObject().position();
        seen.playerToMarker = std::hypot(p.x - at.x, p.z - at.z);
    }
    auto* word = presenter->spriteWordObject.tryGet();
    auto sprite = word ? word->getComponent<platform::render::SpriteRenderer>() : nullptr;
    seen.wordOfStep = word && word->activeInHierarchy() && sprite && sprite->picture == row->wordTipIcon;
    seen.trailShown = !trail->bHiding;
    return seen;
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

// Watched half a second at a time. The pointer bounces over each step's marker with the step's word, the
// arrows lie on the ground while the player is 2 or more from the marker and are gone nearer. The box's 50
// coins arrive before the first pad, each pad takes its price and no more, the guest's 80 arrive before the
// beer machine, and in the end what was credited less what the pads took is what is left: nothing.
TEST(GuidedStart, EachStepShowsItsPointerWordAndArrowsAndTheCoinsMoveByExactlyWhatIsCreditedAndPaid) {
    DriveGame game("guided-coins", DriveSettings{.channelPatch = {}, .seed = 9});
    startOnTheStreet(game);
    int credited = 0;
    int mostBeforeTable = 0, mostBeforeBeer = 0;
    std::map<std::string, int> leftOnOpening;  // the coins held when each pad is first seen open
    std::map<int, int> looks, pointed, worded, trails;
    bool reached = false;
    for (double played = 0; played < kGuideSeconds && !reached; played += kChunkSeconds) {
        auto reply = game.askFor({{"do", "play"}, {"seconds", kChunkSeconds}, {"until", "guide"}});
        reached = reply.value("reached", false);
        if (!reached) {
            auto seen = lookAtTheGuide();
            ++looks[seen.step];
            pointed[seen.step] += seen.pointerOverMarker;
            worded[seen.step] += seen.wordOfStep;
            trails[seen.step] += seen.trailShown;
            if (std::abs(seen.playerToMarker - 2) > 0.2f) {
                EXPECT_EQ(seen.trailShown, seen.playerToMarker > 2)
                    << "step " << seen.step << ", " << seen.playerToMarker << " from its marker";
            }
        }
        credited += creditedSinceLastLook(game);
        auto now = saved(game);
        ASSERT_GE(now.coins, 0);
        ASSERT_LE(now.coins, std::max(kBoxCoins, kGuestBill));
        auto& opened = now.game["unlockedBuildingIdDict"];
        for (auto& [pad, cost] : kPadCosts)
            if (opened.contains(pad) && !leftOnOpening.contains(pad)) leftOnOpening[pad] = now.coins;
        if (!opened.contains("8101")) mostBeforeTable = std::max(mostBeforeTable, now.coins);
        if (opened.contains("8103") && !opened.contains("8106")) mostBeforeBeer = std::max(mostBeforeBeer, now.coins);
    }
    ASSERT_TRUE(reached);
    for (int step = 200; step <= 210; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_GT(looks[step], 0);
        EXPECT_EQ(pointed[step], looks[step]);
        EXPECT_GE(worded[step], looks[step] - 1);  // the picture arrives through the download queue
    }
    // The long walks of the guide: to table 1, to the grill, back to the table and over to the beer machine.
    for (int step : {201, 202, 208, 210}) EXPECT_GT(trails[step], 0) << "step " << step;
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

// The save keeps the running step but not what the hands held nor the counts, so a restart part-way leaves
// the pointer asking for food the player no longer has, or for a bill that went with the guest. The test
// player comes by it again as a person would, and the guided start still ends with every step and pad done.
TEST(GuidedStart, ARestartPartWayResumesAtTheRunningStepAndStillFinishes) {
    for (int doneStep : {204, 207, 208}) {
        SCOPED_TRACE("restarted after step " + std::to_string(doneStep));
        DriveGame game("guided-restart-" + std::to_string(doneStep), DriveSettings{.channelPatch = {}, .seed = 3});
        startOnTheStreet(game);
        auto key = std::to_string(doneStep);
        for (double played = 0; played < kGuideSeconds; played += kChunkSeconds) {
            game.askFor({{"do", "play"}, {"seconds", kChunkSeconds}, {"until", "guide"}});
            if (saved(game).game["completedStageGuideDict"].contains(key)) break;
        }
        ASSERT_TRUE(saved(game).game["completedStageGuideDict"].contains(key));
        game.restart();
        startOnTheStreet(game);
        EXPECT_TRUE(saved(game).game["completedStageGuideDict"].contains(key));
        auto reply = game.askFor({{"do", "play"}, {"seconds", kGuideSeconds}, {"until", "guide"}});
        EXPECT_EQ(reply["reached"], true) << reply.dump();
        expectTheGuideDone(saved(game));
        auto stats = game.ask(R"({"do":"stats"})");
        EXPECT_EQ(stats["faults"], Json::array()) << stats["faults"].dump();
    }
}
