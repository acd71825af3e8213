// `walk`: steers the player to a point of the ground by a finger on the joystick, as a person would: press
// in the open middle of the screen, drag towards the point (turned back by the map's turn, since the stage
// turns the stick's direction by it), follow as the player moves, let go on arrival.

#include <nlohmann/json.hpp>

#include <fmt/format.h>
#include <cmath>

#include "drive/command.h"
#include "drive/drive_context.h"
#include "drive/steering.h"
#include "framework/input/joy_stick.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/stage_base.h"

namespace drive {
namespace {

using platform::Json;
using platform::TouchPhase;

constexpr float kArrived = 0.3f;        // units from the point on the ground
constexpr double kDefaultSeconds = 20;  // a walk across the widest map takes well under this
constexpr int kTouchId = 7;

platform::GameObject* playerOf() {
    auto stage = mgrGame::currStageBase();
    return stage && stage->mainRole ? stage->mainRole.tryGet() : nullptr;
}

void walk(DriveContext& context, const Args& args, Json& reply) {
    auto& engine = context.engine();
    float x = static_cast<float>(args.number("x"));
    float z = static_cast<float>(args.number("z"));
    double seconds = args.optionalNumber("seconds").value_or(kDefaultSeconds);
    if (!(seconds > 0) || seconds > 600) args.fail("\"seconds\" is a time above 0 and at most 600");
    auto stage = mgrGame::currStageBase();
    if (!stage || !playerOf()) args.fail("there is no player on the street yet");
    if (!mgrGame::isFirstGuidePlayer()) args.fail("the opening has not ended yet, so the joystick does not steer");

    auto distanceLeft = [&] {
        auto* player = playerOf();
        if (!player) return std::numeric_limits<float>::infinity();
        glm::vec3 p = player->position();
        return std::hypot(x - p.x, z - p.z);
    };
    glm::vec2 start = stickStart(engine);
    auto& input = engine.input();
    int frames = 0;
    int limit = static_cast<int>(std::ceil(seconds * 60));
    bool pressed = false;
    while (distanceLeft() > kArrived && frames < limit && !context.exited()) {
        auto* player = playerOf();
        if (!player) break;
        glm::vec3 p = player->position();
        if (!pressed) {
            input.touch(kTouchId, TouchPhase::Down, start);
            context.runFrames(1);
            pressed = true;
            ++frames;
        }
        input.touch(kTouchId, TouchPhase::Move, stickPointFor(start, glm::vec2(x - p.x, z - p.z)));
        context.runFrames(1);
        ++frames;
    }
    if (pressed && !context.exited()) {
        input.touch(kTouchId, TouchPhase::Up, start);
        context.runFrames(1);
    }
    auto* player = playerOf();
    glm::vec3 at = player ? player->position() : glm::vec3(0);
    reply["position"] = Json::array({at.x, at.y, at.z});
    reply["seconds"] = frames / 60.0;
    if (!player || distanceLeft() > kArrived)
        args.fail(
            fmt::format("the player did not arrive at ({}, {}) within {} s: it stands at ({:.2f}, {:.2f}), {:.2f} "
                        "units away",
                        x, z, seconds, at.x, at.z, distanceLeft()));
}

DRIVE_COMMAND("walk", "x, z, [seconds]",
              "steers the player there by a finger on the joystick, then lets go; fails when it does not arrive", walk)

}  // namespace
}  // namespace drive
