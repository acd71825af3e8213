#pragma once
// The light of the street: one warm sun, a cool sky above and a warm bounce from the ground, and how dark
// the shadow under things is.

#include <glm/glm.hpp>

namespace platform::render {

struct Lighting {
    glm::vec3 sunDirection = glm::normalize(glm::vec3(-0.45f, -1.0f, 0.55f));  // the way the light travels
    glm::vec3 sunColor{1.0f, 0.90f, 0.74f};
    float sunIntensity = 0.62f;
    glm::vec3 skyAmbient{0.42f, 0.46f, 0.56f};
    glm::vec3 groundAmbient{0.34f, 0.30f, 0.27f};
    float shadowStrength = 0.55f;  // 0: no shadow, 1: the sun fully blocked
    glm::vec4 background{0.36f, 0.38f, 0.46f, 1.0f};
};

}  // namespace platform::render
