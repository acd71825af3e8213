// The joystick through the driver's raw touches on the real main screen: a save whose opening intro has
// been seen steers, with the direction, angle and cap the stick computes; a fresh save does not.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "drive/session.h"
#include "framework/input/joy_stick.h"
#include "host/game_host.h"

namespace fs = std::filesystem;
using platform::Json;

namespace {

// A save of a player who has seen the opening: the record's own keys and the game's section.
std::string introSeenSave() {
    Json game = {{"bShowStartAni", true}, {"bFirstGuidePlayer", true}};
    Json save = {{"__version__", "1"}, {"__age__", "1"}, {"__files__", ""}, {"mgrGame", game.dump()}};
    return save.dump();
}

struct DrivenGame {
    fs::path data;
    std::unique_ptr<host::GameHost> game;
    std::unique_ptr<drive::Session> session;

    explicit DrivenGame(bool introSeen)
        : data(fs::path(::testing::TempDir()) / ("eatery-joystick-" + std::to_string(::getpid()))) {
        fs::remove_all(data);
        if (introSeen) {
            fs::create_directories(data / ".rd");
            std::ofstream(data / ".rd" / "record_game731_tmp7") << introSeenSave();
        }
        host::GameOptions options;
        options.dataFolder = data;
        options.contentFolder = EATERY_CONTENT_DIR;
        game = std::make_unique<host::GameHost>(options);
        game->start();
        session = std::make_unique<drive::Session>(*game);
    }
    ~DrivenGame() {
        session.reset();
        game->stop();
        fs::remove_all(data);
    }
    Json send(const Json& command) {
        auto reply = Json::parse(session->handle(command.dump()));
        EXPECT_TRUE(reply["ok"].get<bool>()) << command.dump() << " -> " << reply.dump();
        return reply;
    }
    void touch(const char* phase, float x, float y) { send({{"do", "touch"}, {"phase", phase}, {"x", x}, {"y", y}}); }
    Json stats() { return send({{"do", "stats"}}); }
    /// The node whose path ends in this name, as the driver's `ui` reply gives it.
    Json node(const std::string& name) {
        Json reply = send({{"do", "ui"}});
        for (auto& n : reply["nodes"]) {
            auto path = n["path"].get<std::string>();
            if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) return n;
        }
        return nullptr;
    }
};

struct Drag {
    float dx, dy;  // screen pixels from the press
    float angle, offset;
    float directionX, directionY;
};

}  // namespace

TEST(JoystickThroughTheDriver, AfterTheIntroADragSteersWithTheAngleFromScreenUp) {
    DrivenGame driven(true);
    driven.send({{"do", "run"}, {"seconds", 12}, {"until_screen", "PanelGame"}});
    driven.send({{"do", "run"}, {"seconds", 1}});

    // The stick lies under the open middle of the main screen; at 576 x 1024 a pixel is a unit.
    const float x = 288, y = 560;
    driven.touch("down", x, y);
    ASSERT_TRUE(JoyStick::activeDir());
    const Drag drags[] = {
        {200, 0, 90, 60, 1, 0},
        {0, -30, 0, 30, 0, -1},
        {-40, -40, -45, 56.5685f, -0.7071f, -0.7071f},
        {0, 100, 180, 60, 0, 1},
    };
    for (const Drag& d : drags) {
        driven.touch("move", x + d.dx, y + d.dy);
        EXPECT_NEAR(JoyStick::angle(), d.angle, 1e-3) << d.dx << ", " << d.dy;
        EXPECT_NEAR(JoyStick::offset(), d.offset, 1e-3);
        EXPECT_NEAR(JoyStick::uiDirection().x, d.directionX, 1e-3);
        EXPECT_NEAR(JoyStick::uiDirection().y, d.directionY, 1e-3);
        EXPECT_TRUE(JoyStick::moveDirOnce());
    }
    driven.touch("move", x + 200, y);
    // The knob (drawn invisible, as the stick is) sits at the cap, 60 units right of the press.
    auto knob = driven.node("cc_joystick/cc_spriteCenter");
    ASSERT_FALSE(knob.is_null());
    EXPECT_NEAR(knob["rect"][0].get<float>() + knob["rect"][2].get<float>() / 2, x + 60, 0.5f);
    EXPECT_NEAR(knob["rect"][1].get<float>() + knob["rect"][3].get<float>() / 2, y, 0.5f);
    auto shot = fs::path(EATERY_BUILD_DIR) / "test_pictures" / "joystick_mid_drag.png";
    fs::create_directories(shot.parent_path());
    driven.send({{"do", "shot"}, {"file", shot.string()}});

    driven.touch("up", x + 200, y);
    EXPECT_FALSE(JoyStick::activeDir());
    EXPECT_EQ(JoyStick::worldDirection(), glm::vec3(0));
    EXPECT_NEAR(JoyStick::angle(), 90, 1e-3);  // the last angle stays
    auto stats = driven.stats();
    EXPECT_TRUE(stats["faults"].empty()) << stats["faults"].dump();
}

TEST(JoystickThroughTheDriver, BeforeTheIntroTouchesDoNotSteer) {
    DrivenGame driven(false);
    driven.send({{"do", "run"}, {"seconds", 12}, {"until_screen", "PanelGame"}});
    driven.touch("down", 288, 560);
    driven.touch("move", 488, 560);
    EXPECT_FALSE(JoyStick::activeDir());
    driven.touch("up", 488, 560);
    auto stats = driven.stats();
    EXPECT_TRUE(stats["faults"].empty()) << stats["faults"].dump();
}
