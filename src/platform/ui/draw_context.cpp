/*
 * Appends draw commands that take on the context's current matrix and opacity.
 */
#include "platform/ui/draw_context.h"

namespace platform::ui {

render::DrawCommand& DrawContext::add(render::DrawCommand::Kind kind, glm::vec4 localRect) {
    auto& c = out_.emplace_back();
    c.kind = kind;
    glm::vec3 o = matrix * glm::vec3(localRect.x, localRect.y, 1);
    c.origin = {o.x, o.y};
    c.size = {localRect.z, localRect.w};
    // The translation is dropped because origin already holds the transformed corner; size stays
    // in local units.
    c.transform =
        glm::mat3(glm::vec3(matrix[0].x, matrix[0].y, 0), glm::vec3(matrix[1].x, matrix[1].y, 0), glm::vec3(0, 0, 1));
    c.alpha = alpha;
    return c;
}

}  // namespace platform::ui
