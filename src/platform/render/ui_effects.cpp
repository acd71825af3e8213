#include "platform/render/ui_effects.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/fx/billboards.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace platform::render {

std::function<void(const DrawCommand&)> effectsInUi(Ref<GameObject> object, glm::vec2 place) {
    return [object = std::move(object), place](const DrawCommand& at) {
        auto* o = object.tryGet();
        if (!o) return;
        auto batches = fx::billboardsUnder(*o);
        if (batches.empty()) return;
        auto* renderer = Engine::current().findSystem<Renderer>();
        if (!renderer) return;
        // The graph's units to screen pixels, with the world's up turned to the screen's.
        const float unit = kUiUnitsPerWorldUnit * o->lossyScale().x;
        const glm::vec2 right = glm::vec2(at.transform * glm::vec3(unit, 0, 0));
        const glm::vec2 up = glm::vec2(at.transform * glm::vec3(0, -unit, 0));
        const glm::vec2 origin = at.origin + glm::vec2(at.transform * glm::vec3(place, 0));
        glm::mat4 toScreen(glm::vec4(right, 0, 0), glm::vec4(up, 0, 0), glm::vec4(0), glm::vec4(origin, 0, 1));
        toScreen = toScreen * glm::translate(glm::mat4(1), -o->position());
        renderer->drawEffectsInUi(batches, toScreen, right, up, at.alpha);
    };
}

}  // namespace platform::render
