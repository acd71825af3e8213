#pragma once
// Low-poly models authored as shapes in palette colours: box, rounded box, cylinder, sphere, cone and
// lathe. A part with a name becomes a child object when the model is put on a scene object, so the game
// can find "carryArea" and animations can turn a limb; unnamed parts are merged into their parent's mesh.
//
// The content builder and the game read the same description (JSON; the sources are YAML), so a model
// the builder accepts is one the game can draw.

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/record.h"

namespace platform::render {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    uint8_t color[4];  // the palette colour; alpha is 1 less how much the part glows (255: not at all)
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    glm::vec3 boundsMin{0}, boundsMax{0};

    bool empty() const { return indices.empty(); }
    std::size_t triangles() const { return indices.size() / 3; }
    void append(const MeshData& other, const glm::mat4& transform);
    void computeBounds();
};

/// One node of a model: its pose under its parent, the mesh of its own shapes, and its named children.
struct ModelNode {
    std::string name;
    glm::vec3 position{0};
    glm::vec3 euler{0};  // degrees, the scene's order
    glm::vec3 scale{1};
    std::shared_ptr<MeshData> mesh;  // may be empty
    std::vector<ModelNode> children;

    /// The node at a slash path of child names ("" is this node); null when there is none.
    const ModelNode* find(const std::string& path) const;
};

struct Model {
    std::string name;
    ModelNode root;
    std::size_t triangles() const;
};

/// Colour names a model may use ("wood", "awning"), each "#RRGGBB".
using Palette = std::map<std::string, std::string>;

/// Reads a model description and builds its meshes. Problems (an unknown field or shape, a colour that
/// is neither "#RRGGBB" nor in the palette, a bad number, two children of one name) go to ctx, each with
/// the part's path; the parts that are sound are still built.
std::shared_ptr<Model> buildModel(const std::string& name, const Json& description, const Palette& palette,
                                  ReadContext& ctx);

/// Where the content builder stores a model of this name ("stool" or "stalls/grill").
std::string modelAddress(const std::string& name);

/// Parses "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool parseHexColor(const std::string& text, glm::vec4& out);

namespace shapes {
// Each shape is centred on the origin (a cone's base is at -height/2), in the given colour.
MeshData box(glm::vec3 size, glm::vec4 color);
MeshData roundedBox(glm::vec3 size, float radius, int segments, glm::vec4 color);
MeshData cylinder(float radiusBottom, float radiusTop, float height, int segments, glm::vec4 color);
MeshData sphere(float radius, int segments, glm::vec4 color);
/// Turns a profile of (radius, height) points about the y axis.
MeshData lathe(const std::vector<glm::vec2>& profile, int segments, glm::vec4 color);
}  // namespace shapes

}  // namespace platform::render
