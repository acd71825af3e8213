#pragma once
// What effects hand the renderer: camera-facing squares in world space, grouped by how they blend.
// The renderer asks once a frame, after the frame's updates, and draws every batch after the opaque scene:
//
//     for (const auto& batch : platform::fx::billboards()) draw(batch);
//
// A batch points into the effect's own storage: read it during the frame it was asked for, keep nothing.

#include <glm/glm.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace platform::fx {

/// The scene layer whose effects the UI draws, in its own order, and the world camera leaves out.
constexpr int kUiLayer = 5;

struct Billboard {
    glm::vec3 position{0.0f};  // the centre, world space
    float size = 1;            // the side of the square in world units
    glm::vec4 color{1.0f};     // straight (not premultiplied) alpha
    float rotation = 0;        // degrees about the view axis
};

enum class Blend {
    Alpha,     // smoke, dust
    Additive,  // sparkles, glows: brighter where they overlap
};

struct BillboardBatch {
    const Billboard* items = nullptr;
    std::size_t count = 0;
    Blend blend = Blend::Alpha;
    std::string texture;  // a picture's name; "" for a soft round dot
    int layer = 0;        // the scene layer of the emitting object (the UI layer draws with the UI)
};

/// The batches of every active effect of the running engine, in the order the effects were made.
const std::vector<BillboardBatch>& billboards();
/// The batches of the active effects on `root` and its descendants, in the order of the tree.
std::vector<BillboardBatch> billboardsUnder(const GameObject& root);

}  // namespace platform::fx
