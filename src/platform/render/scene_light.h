#pragma once
// The light that scene content brings: put on an object of a stage, it replaces the renderer's own light
// while it is active, so that a stage can be lit for its hour of the day. The first active one counts.

#include <glm/glm.hpp>

#include "platform/render/lighting.h"
#include "platform/scene/prefab.h"

namespace platform::render {

class SceneLight : public Component {
public:
    COMPONENT(SceneLight)

    // Authored fields; as the renderer's defaults unless the content says otherwise.
    glm::vec3 sunDirection = Lighting{}.sunDirection;  // the way the light travels; need not be unit length
    glm::vec3 sunColor = Lighting{}.sunColor;
    float sunIntensity = Lighting{}.sunIntensity;
    glm::vec3 skyAmbient = Lighting{}.skyAmbient;
    glm::vec3 groundAmbient = Lighting{}.groundAmbient;
    float shadowStrength = Lighting{}.shadowStrength;

    /// The renderer's light with this object's values in place.
    Lighting applied(const Lighting& base) const;
};

}  // namespace platform::render
