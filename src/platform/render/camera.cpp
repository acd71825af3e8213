#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/record_impl.h"
#include "platform/scene/scene.h"

namespace platform::render {

COMPONENT_FIELDS(Camera, fieldOfView, nearClip, farClip, orthographic, orthographicSize)

Ref<Camera> Camera::main() {
    if (!Engine::running()) return {};
    for (auto& c : Engine::current().scene().findAll<Camera>())
        if (c->enabled()) return c;
    return {};
}

glm::vec2 Camera::screenSize() const {
    const ScreenInfo& s = engine().screen();
    return {float(std::max(s.width, 1)), float(std::max(s.height, 1))};
}

glm::mat4 Camera::viewMatrix() const {
    // The scene looks along +z with +x to the right; GL looks along -z, so depth is mirrored. The camera's
    // own scale does not distort the view.
    glm::mat4 pose = glm::translate(glm::mat4(1), gameObject().position()) * glm::mat4_cast(gameObject().rotation());
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    glm::vec2 size = screenSize();
    float aspect = size.x / size.y;
    if (orthographic)
        return glm::ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize, orthographicSize,
                          nearClip, farClip);
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
    glm::vec4 view = viewMatrix() * glm::vec4(world, 1);
    glm::vec4 clip = projectionMatrix() * view;
    glm::vec2 size = screenSize();
    float w = std::fabs(clip.w) > 1e-9f ? clip.w : 1e-9f;
    glm::vec2 ndc(clip.x / w, clip.y / w);
    return {(ndc.x + 1) * 0.5f * size.x, (1 - ndc.y) * 0.5f * size.y, -view.z};
}

Ray Camera::screenPointToRay(glm::vec2 screen) const {
    glm::vec2 size = screenSize();
    glm::vec2 ndc(screen.x / size.x * 2 - 1, 1 - screen.y / size.y * 2);
    glm::mat4 inverse = glm::inverse(viewProjection());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
    Ray ray;
    ray.direction = glm::normalize(b - a);
    // Starts at the camera for a perspective view, on the near plane's point for an orthographic one.
    ray.origin = orthographic ? a - ray.direction * nearClip : gameObject().position();
    return ray;
}

glm::vec3 Camera::screenToWorldPoint(glm::vec3 screen) const {
    Ray ray = screenPointToRay({screen.x, screen.y});
    glm::vec3 forward = gameObject().forward();
    float along = glm::dot(ray.direction, forward);
    // z is a depth along the view axis, not a distance along the ray.
    return ray.origin + ray.direction * (std::fabs(along) > 1e-6f ? screen.z / along : screen.z);
}

bool Camera::screenPointToPlane(glm::vec2 screen, float height, glm::vec3& out) const {
    Ray ray = screenPointToRay(screen);
    if (std::fabs(ray.direction.y) < 1e-6f) return false;
    float t = (height - ray.origin.y) / ray.direction.y;
    if (t < 0) return false;
    out = ray.at(t);
    return true;
}

}  // namespace platform::render
