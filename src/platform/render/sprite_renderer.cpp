/*
 * Turns the float lists that sprites and world text keep as colours into four-part vectors.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/core/record_impl.h"

namespace platform::render {
namespace {

glm::vec4 toColor(const std::vector<float>& c) {
    // Missing entries stay 1, so {1, 0, 0} gives opaque red and an empty list white; entries past
    // the fourth are ignored.
    glm::vec4 out(1);
    for (size_t k = 0; k < 4 && k < c.size(); ++k) out[int(k)] = c[k];
    return out;
}

}  // namespace

COMPONENT_FIELDS(SpriteRenderer, picture, width, billboard, color, columns, rows, frame)
COMPONENT_FIELDS(TextMesh, text, height, color, outlineColor, outline, billboard)

glm::vec4 SpriteRenderer::tint() const { return toColor(color); }
glm::vec4 TextMesh::tint() const { return toColor(color); }
glm::vec4 TextMesh::outlineTint() const { return toColor(outlineColor); }

}  // namespace platform::render
