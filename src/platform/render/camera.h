#pragma once
// The camera the scene is drawn through, and the conversions between screen points (pixels from the top
// left, y down, as touches arrive) and the world. Like every scene object it looks along its +z.

#include <glm/glm.hpp>

#include "platform/scene/prefab.h"

namespace platform::render {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // unit length
    glm::vec3 at(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    COMPONENT(Camera)

    // Authored fields.
    float fieldOfView = 22;  // vertical, degrees: a long lens, seen from far away
    float nearClip = 1;
    float farClip = 500;
    bool orthographic = false;
    float orthographicSize = 10;  // half the view's height in world units

    /// The camera the scene is drawn through: the first active, enabled camera; empty when there is none.
    static Ref<Camera> main();

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }

    /// x, y in screen pixels; z the distance in front of the camera (negative behind it).
    glm::vec3 worldToScreenPoint(glm::vec3 world) const;
    /// The world point at screen (x, y) and distance z in front of the camera.
    glm::vec3 screenToWorldPoint(glm::vec3 screen) const;
    /// The ray from the camera through a screen point.
    Ray screenPointToRay(glm::vec2 screen) const;
    /// Where that ray meets the horizontal plane y = height; false when it runs parallel or away.
    bool screenPointToPlane(glm::vec2 screen, float height, glm::vec3& out) const;

    /// The screen the camera draws on: the engine's.
    glm::vec2 screenSize() const;
};

}  // namespace platform::render
