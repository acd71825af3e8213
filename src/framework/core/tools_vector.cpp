/*
 * Rotates directions and scene objects, places points on a circle and eases a value. Angles are in
 * degrees, except for rotateY, which takes radians.
 */
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "framework/core/tools.h"
#include "platform/scene/game_object.h"

glm::vec3 Tools::vector3Rotate(glm::vec3 source, glm::vec3 axis, float angle) {
    // A zero axis has no direction, and normalising it would divide by zero.
    if (glm::length(axis) == 0) return source;
    return glm::angleAxis(glm::radians(angle), glm::normalize(axis)) * source;
}

glm::quat Tools::gameObjectRotateRotation(platform::GameObject& source, glm::vec3 axis, float angle, bool apply) {
    glm::vec3 forward = vector3Rotate(source.forward(), axis, angle);
    glm::vec3 up = vector3Rotate(source.up(), axis, angle);
    // glm looks down -z; the scene's forward is +z, so the look is taken the other way round.
    glm::quat rotation = glm::quatLookAtLH(glm::normalize(forward), glm::normalize(up));
    // The rotation is returned either way; apply decides whether the object itself turns.
    if (apply) source.setRotation(rotation);
    return rotation;
}

glm::vec3 Tools::rotateY(int rad, glm::vec3 inDir) {
    glm::vec3 flat{inDir.x, 0, inDir.z};
    // A purely vertical direction flattens to zero and stays zero.
    if (glm::length(flat) > 0) flat = glm::normalize(flat);
    float c = std::cos(static_cast<float>(rad));
    float s = std::sin(static_cast<float>(rad));
    return {c * flat.x - s * flat.z, 0, s * flat.x + c * flat.z};
}

glm::vec2 Tools::getCircleBorderPosPoint(glm::vec2 centerPos, float radius, float rot) {
    // Degree 0 lies on the +x side of the centre and 90 on the +y side.
    double r = static_cast<double>(rot) * M_PI / 180.0;
    return {static_cast<float>(centerPos.x + radius * std::cos(r)),
            static_cast<float>(centerPos.y + radius * std::sin(r))};
}

std::vector<glm::vec2> Tools::getCircleBorderPosPointArr(glm::vec2 centerPos, float radius, float rotSpan) {
    std::vector<glm::vec2> points;
    // Written as a negation so that NaN is refused too; a span of at least 1 limits the list to
    // 360 points.
    if (!(rotSpan >= 1)) return points;
    // 360 is left out because it would repeat the first point: a span of 90 gives 0, 90, 180 and
    // 270.
    for (float rot = 0; rot < 360; rot += rotSpan) points.push_back(getCircleBorderPosPoint(centerPos, radius, rot));
    return points;
}

// Rises fast and then flattens: 0 gives 0, 0.5 about 0.71, 1 gives 1.
float Tools::easeOutLogic(float val) { return std::sin(val * static_cast<float>(M_PI) / 2.0f); }
