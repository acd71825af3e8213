// The driver's walk on the real street from a fresh save: after the opening it steers the player to points
// of the deck by a finger on the joystick and lets go; `scene` shows where the player stands and faces; a
// walk that cannot arrive in time fails with where the player got to.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>

#include "drive/session.h"
#include "framework/input/joy_stick.h"
#include "host/game_host.h"

namespace fs = std::filesystem;
using platform::Json;

namespace {

struct Walked {
    fs::path data = fs::path(::testing::TempDir()) / ("eatery-walk-" + std::to_string(::getpid()));
    std::unique_ptr<host::GameHost> game;
    std::unique_ptr<drive::Session> session;

    Walked() {
        fs::remove_all(data);
        host::GameOptions options;
        options.dataFolder = data;
        options.contentFolder = EATERY_CONTENT_DIR;
        game = std::make_unique<host::GameHost>(options);
        game->start();
        session = std::make_unique<drive::Session>(*game);
    }
    ~Walked() {
        session.reset();
        game->stop();
        fs::remove_all(data);
    }
    Json send(const Json& command) { return Json::parse(session->handle(command.dump())); }
};

}  // namespace

TEST(WalkThroughTheDriver, ArrivesAtPointsOfTheDeckAndFailsClearlyWhenItCannot) {
    Walked w;
    ASSERT_TRUE(w.send({{"do", "run"}, {"seconds", 20}, {"until_screen", "PanelGame"}})["ok"].get<bool>());
    // Before the opening has ended the stick does not steer, and walk says so.
    auto early = w.send({{"do", "walk"}, {"x", 2}, {"z", 0}});
    EXPECT_FALSE(early["ok"].get<bool>());
    w.send({{"do", "run"}, {"seconds", 5}});
    for (auto [x, z] : {std::pair{3.0, 0.0}, std::pair{-3.0, 1.0}, std::pair{1.0, -4.0}}) {
        auto reply = w.send({{"do", "walk"}, {"x", x}, {"z", z}});
        ASSERT_TRUE(reply["ok"].get<bool>()) << reply.dump();
        auto player = w.send({{"do", "scene"}, {"component", "playerScript"}})["objects"][0];
        EXPECT_NEAR(player["position"][0].get<double>(), x, 0.35);
        EXPECT_NEAR(player["position"][2].get<double>(), z, 0.35);
        EXPECT_FALSE(JoyStick::activeDir()) << "walk lets go";
    }
    // Straight up the screen the player faces the map's turn.
    w.send({{"do", "touch"}, {"phase", "down"}, {"x", 288}, {"y", 560}});
    w.send({{"do", "touch"}, {"phase", "move"}, {"x", 288}, {"y", 510}});
    w.send({{"do", "run"}, {"frames", 3}});
    auto facing = w.send({{"do", "scene"}, {"component", "playerScript"}})["objects"][0];
    EXPECT_NEAR(facing["yaw"].get<double>(), 30, 0.5);
    w.send({{"do", "touch"}, {"phase", "up"}, {"x", 288}, {"y", 510}});

    auto far = w.send({{"do", "walk"}, {"x", 0}, {"z", 400}, {"seconds", 2}});
    EXPECT_FALSE(far["ok"].get<bool>());
    EXPECT_NE(far["error"].get<std::string>().find("did not arrive"), std::string::npos) << far.dump();
    auto stats = w.send({{"do", "stats"}});
    EXPECT_TRUE(stats["faults"].empty()) << stats["faults"].dump();
}
