#pragma once
// Effects shown in the UI: the particles and trails of a scene object drawn in a graph's place, in the
// UI's order, through the graph's custom draw. The object stands at `at` in the graph (its units from the
// graph's top-left; the origin unless given) with its x to the
// right and its y up, one of its units being kUiUnitsPerWorldUnit of the graph's, so an effect made for
// the world looks the same size on a UI layer. The object's scale scales the effect; where the object
// stands in the world does not matter, only where its particles are from it, so the effect moves with
// the graph. Put the object on the UI layer (fx::kUiLayer) so the world camera leaves it out.

#include <functional>

#include "platform/core/ref.h"
#include "platform/render/draw_list.h"

namespace platform {
class GameObject;
}

namespace platform::render {

constexpr float kUiUnitsPerWorldUnit = 100;

/// The custom draw command of a graph that shows the object; it draws nothing once the object is gone.
std::function<void(const DrawCommand&)> effectsInUi(Ref<GameObject> object, glm::vec2 at = {0, 0});

}  // namespace platform::render
