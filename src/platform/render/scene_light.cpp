/*
 * Overlays the component's registered fields on a copy of the given lighting, which itself stays
 * unchanged.
 */
#include "platform/render/scene_light.h"

#include "platform/core/record_impl.h"

namespace platform::render {

COMPONENT_FIELDS(SceneLight, sunDirection, sunColor, sunIntensity, skyAmbient, groundAmbient, shadowStrength)

Lighting SceneLight::applied(const Lighting& base) const {
    Lighting out = base;
    // A zero vector has no direction to normalise, so the base's stays; (0, -2, 0) becomes (0, -1,
    // 0).
    if (glm::dot(sunDirection, sunDirection) > 0) out.sunDirection = glm::normalize(sunDirection);
    out.sunColor = sunColor;
    out.sunIntensity = sunIntensity;
    out.skyAmbient = skyAmbient;
    out.groundAmbient = groundAmbient;
    out.shadowStrength = shadowStrength;
    return out;
}

}  // namespace platform::render
