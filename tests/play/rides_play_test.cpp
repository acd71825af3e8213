// Rides in the whole game, measured by the stick: the ride pick-up's video puts the player on its ride, who then
// walks faster by the ride's speed for the ride's refill interval and walks at his own speed again once it ends;
// a vehicle the player owns stays under him through the once-a-second refresh and a restart.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <cstdio>
#include <string>

#include "drive_game.h"
#include "stage/game/mgr_game.h"

using namespace play;

namespace {

constexpr const char* kStart = R"({"do":"run","seconds":8,"until_screen":"PanelGame"})";
constexpr float kOwnSpeed = 5;  // the boss's first speed level

glm::vec3 positionOf(const Json& reply) {
    auto& p = reply["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

/// Units a second along a straight ten-unit walk, the stick pushed all the way.
float walkingSpeed(DriveGame& game) {
    auto from = positionOf(game.ask(R"({"do":"walk","x":-6,"z":0})"));
    auto reply = game.ask(R"({"do":"walk","x":4,"z":0})");
    return glm::distance(from, positionOf(reply)) / reply["seconds"].get<float>();
}

int frameNow(DriveGame& game) { return game.ask(R"({"do":"run","frames":1})")["frame"].get<int>(); }

int rideInUse() { return mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE); }

int eventsNamed(DriveGame& game, const std::string& id) {
    int n = 0;
    auto reply = game.ask(R"({"do":"events"})");
    for (auto& e : reply["sent"]) n += e["id"] == id;
    return n;
}

}  // namespace

TEST(RidesPlay, ThePickUpsRideGoesAtItsSpeedForItsIntervalThenThePlayerWalksAgain) {
    DriveGame game{"ride-speed"};
    game.ask(kStart);
    game.ask(R"({"do":"run","seconds":6})");
    const float walking = walkingSpeed(game);
    EXPECT_NEAR(walking, kOwnSpeed, 0.25);

    // The scooter, the only ride open at the start: +2 for 180 s.
    game.ask(R"({"do":"walk","x":8,"z":-1,"seconds":3})", true);  // the offer stops the walk short
    game.ask(R"({"do":"run","seconds":1})");
    game.ask(R"({"do":"tap","screen":"PanelAdDrive","node":"cc_button_ad"})");
    for (int tenths = 0; rideInUse() == 0 && tenths < 50; ++tenths) game.ask(R"({"do":"run","seconds":0.1})");
    ASSERT_EQ(rideInUse(), 601);
    const int granted = frameNow(game);
    game.ask(R"({"do":"events"})");
    float riding = walkingSpeed(game);
    EXPECT_NEAR(riding, kOwnSpeed + 2, 0.35);

    game.ask(R"({"do":"run","seconds":170})");
    EXPECT_EQ(rideInUse(), 601);
    for (int halves = 0; rideInUse() != 0 && halves < 40; ++halves) game.ask(R"({"do":"run","seconds":0.5})");
    const double sinceGrant = (frameNow(game) - granted) / 60.0;
    EXPECT_NEAR(sinceGrant, 180, 3) << "the ride lasts its refill interval";
    EXPECT_EQ(eventsNamed(game, "MSG_REMOVE_SPEED_TOOL"), 1);
    const float again = walkingSpeed(game);
    EXPECT_NEAR(again, kOwnSpeed, 0.25);
    std::printf("walking %.2f units/s, on the scooter %.2f, off it after %.1f s, walking again %.2f\n", walking, riding,
                sinceGrant, again);
    EXPECT_EQ(game.ask(R"({"do":"stats"})")["faults"], Json::array());
}

TEST(RidesPlay, AnOwnedVehicleStaysUnderThePlayerThroughTheRefreshAndARestart) {
    // The vintage motorbike (+3), owned and ridden, on a save past the opening.
    Json game = {{"bShowStartAni", true}, {"bFirstGuidePlayer", true}, {"specialTypeUsingItemDict", {{"1", "631"}}}};
    Json save = {{"__version__", "1"}, {"__age__", "1"}, {"__files__", ""}, {"mgrGame", game.dump()}};
    DriveGame drive{"owned-vehicle",
                    {.channelPatch = {},
                     .width = 576,
                     .height = 1024,
                     .seed = 7,
                     .save = save.dump(),
                     .tables = R"({"item_db": {"631": {"initCount": 1}}})"}};
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "after a restart");
        drive.ask(kStart);
        drive.ask(R"({"do":"run","seconds":3})");
        EXPECT_EQ(rideInUse(), 631);
        const float riding = walkingSpeed(drive);
        EXPECT_NEAR(riding, kOwnSpeed + 3, 0.4);
        std::printf("start %d: on the owned motorbike at %.2f units/s\n", start, riding);
        drive.ask(R"({"do":"run","seconds":5})");
        EXPECT_EQ(rideInUse(), 631);
        drive.restart();
    }
}
