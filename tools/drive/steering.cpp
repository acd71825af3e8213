/*
 * Turns a ground direction into a finger position a fixed distance from the start, flipping z
 * because screen y grows downward.
 */
#include "drive/steering.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"
#include "stage/game/mgr_game.h"
#include "stage/stage_base.h"

namespace drive {

namespace {
constexpr int kDefaultMapTurn = 30;
}  // namespace

glm::vec2 stickStart(const platform::Engine& engine) {
    auto& screen = engine.screen();
    return {screen.width * 0.5f, screen.height * 0.55f};
}

glm::vec2 stickPointFor(glm::vec2 start, glm::vec2 way) {
    if (glm::length(way) < 1e-4f) return start;
    auto stage = mgrGame::currStageBase();
    float turn = glm::radians(static_cast<float>(stage ? stage->MAP_ROT_VALUE2 : kDefaultMapTurn));
    // With a turn of 30, `way` (0, 1) moves the finger 25 pixels left and about 43 up.
    glm::vec3 stick = glm::angleAxis(-turn, glm::vec3(0, 1, 0)) * glm::vec3(way.x, 0, way.y);
    return start + glm::normalize(glm::vec2(stick.x, -stick.z)) * kStickDragPixels;
}

}  // namespace drive
