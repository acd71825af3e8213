#include "platform/render/ui_effects.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/fx/billboards.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace platform::render {

namespace {
constexpr float kModelDepthUnits = 50;  // world units in front of and behind a shown model
}

std::function<void(const DrawCommand&)> effectsInUi(Ref<GameObject> object, glm::vec2 place) {
    return [object = std::move(object), place](const DrawCommand& at) {
        auto* o = object.tryGet();
        if (!o) return;
        auto* renderer = Engine::current().findSystem<Renderer>();
        if (!renderer) return;
        auto batches = fx::billboardsUnder(*o);
        // The graph's units to screen pixels, with the world's up turned to the screen's.
        const float unit = kUiUnitsPerWorldUnit * o->lossyScale().x;
        const glm::vec2 right = glm::vec2(at.transform * glm::vec3(unit, 0, 0));
        const glm::vec2 up = glm::vec2(at.transform * glm::vec3(0, -unit, 0));
        const glm::vec2 origin = at.origin + glm::vec2(at.transform * glm::vec3(place, 0));
        glm::mat4 toScreen(glm::vec4(right, 0, 0), glm::vec4(up, 0, 0), glm::vec4(0), glm::vec4(origin, 0, 1));
        toScreen = toScreen * glm::translate(glm::mat4(1), -o->position());
        // Models first, in clip space: x and y as the effects have them, depth along the world's +z away
        // from the player, within kModelDepthUnits of the object.
        glm::vec2 frame = glm::vec2(renderer->frameSize());
        if (frame.x > 0 && frame.y > 0) {
            glm::mat4 depth = toScreen;
            depth[2] = glm::vec4(0, 0, 1.0f / kModelDepthUnits, 0);
            depth[3].z = -o->position().z / kModelDepthUnits;
            glm::mat4 toClip(glm::vec4(2 / frame.x, 0, 0, 0), glm::vec4(0, -2 / frame.y, 0, 0), glm::vec4(0, 0, 1, 0),
                             glm::vec4(-1, 1, 0, 1));
            renderer->drawModelsInUi(*o, toClip * depth);
        }
        if (!batches.empty()) renderer->drawEffectsInUi(batches, toScreen, right, up, at.alpha);
    };
}

}  // namespace platform::render
