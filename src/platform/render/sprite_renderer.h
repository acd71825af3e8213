#pragma once
// A picture in the world: a floor marking, an icon over a stall, a frame of a sprite sheet. It faces the
// camera (billboard) or lies in the object's own x-y plane (turn the object to lay it on the floor).

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "platform/scene/prefab.h"

namespace platform::render {

class SpriteRenderer : public Component {
public:
    COMPONENT(SpriteRenderer)

    // Authored fields.
    std::string picture;
    float width = 1;  // world units; the height follows the picture's shape
    bool billboard = false;
    std::vector<float> color{1, 1, 1, 1};
    int columns = 1;  // a sprite sheet: the picture split into columns x rows frames,
    int rows = 1;     // numbered left to right, top to bottom
    int frame = 0;

    glm::vec4 tint() const;
    void setTint(glm::vec4 c) { color = {c.r, c.g, c.b, c.a}; }
    int frameCount() const { return std::max(1, columns) * std::max(1, rows); }
};

/// Text standing in the world (a price over a pad, a number over a head), drawn from the glyph cache.
class TextMesh : public Component {
public:
    COMPONENT(TextMesh)

    // Authored fields.
    std::string text;
    float height = 0.5f;  // world units of one line
    std::vector<float> color{1, 1, 1, 1};
    std::vector<float> outlineColor{0.29f, 0.17f, 0.09f, 1};
    float outline = 0.12f;  // a share of the line height, 0 for none
    bool billboard = true;

    glm::vec4 tint() const;
    glm::vec4 outlineTint() const;
};

}  // namespace platform::render
