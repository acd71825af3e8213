/*
 * Turns JSON model descriptions into vertex and index data. buildModel hands the list of parts to
 * a ModelReader, which walks it recursively: a shape is generated around its own origin, then
 * either starts the mesh of a new child node, when the part has a name, or is transformed and
 * appended to the mesh being collected for the current node. The generators add vertices and
 * triangles in whatever winding is handy, then call orient and computeBounds before returning.
 * Input problems go to the ReadContext and reading continues with what is left.
 */
#include "platform/render/model.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace platform::render {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kMaxSegments = 64;

// Clamping comes first because a value outside 0 to 1 would wrap in the byte cast. Rounding makes
// 0.5 into 128 rather than 127.
void setColor(MeshVertex& v, glm::vec4 c) {
    for (int k = 0; k < 4; ++k) v.color[k] = uint8_t(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
}

uint32_t addVertex(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec4 c) {
    MeshVertex v{p, n, {}};
    setColor(v, c);
    m.vertices.push_back(v);
    return uint32_t(m.vertices.size() - 1);
}

void triangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) { m.indices.insert(m.indices.end(), {a, b, c}); }

// Makes every triangle wind counter-clockwise seen from the side its vertex normals face, so that shapes
// can be generated without tracking the winding of each strip.
void orient(MeshData& m) {
    // The bound t + 2 skips an incomplete triangle at the end of the list.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const auto& a = m.vertices[m.indices[t]];
        const auto& b = m.vertices[m.indices[t + 1]];
        const auto& c = m.vertices[m.indices[t + 2]];
        // The cross product points to the side from which the triangle looks counter-clockwise.
        // Only the sign of its dot product matters, so the three normals are summed without being
        // averaged. A triangle with no area gives zero and is left alone.
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
}

glm::mat4 trs(glm::vec3 position, glm::vec3 euler, glm::vec3 scale) {
    glm::vec3 r = glm::radians(euler);
    // Roll, then pitch, then yaw, as the scene applies them.
    glm::quat q = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                  glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Read from right to left: a point is scaled, then rotated, then moved, so the position is not
    // affected by the part's own scale or rotation.
    return glm::translate(glm::mat4(1), position) * glm::mat4_cast(q) * glm::scale(glm::mat4(1), scale);
}

}  // namespace

// Adds a transformed copy of another mesh. `other` must not be this same mesh, because the loop
// grows `vertices` while it reads from `other`.
void MeshData::append(const MeshData& other, const glm::mat4& transform) {
    // Incoming indices count from zero in their own mesh. With 24 vertices already here, index 3
    // becomes 27.
    const auto base = uint32_t(vertices.size());
    // Under uneven scale the plain matrix would tilt normals off their surface; the inverse
    // transpose keeps them perpendicular to it.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A negative determinant, as from scale (-1, 1, 1), means the transform mirrors the shape.
    // That reverses the winding of each triangle, so two corners are swapped below to turn it
    // back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (MeshVertex v : other.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1));
        glm::vec3 n = normalMatrix * v.normal;
        float len = glm::length(n);
        // A normal that shrinks to almost nothing points up instead of being divided by a length
        // near zero.
        v.normal = len > 1e-8f ? n / len : glm::vec3(0, 1, 0);
        vertices.push_back(v);
    }
    for (size_t t = 0; t + 2 < other.indices.size(); t += 3) {
        uint32_t a = other.indices[t] + base, b = other.indices[t + 1] + base, c = other.indices[t + 2] + base;
        if (mirrored) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    computeBounds();
}

void MeshData::computeBounds() {
    // Without vertices there is no first position to start from, so the bounds collapse to the
    // origin.
    if (vertices.empty()) {
        boundsMin = boundsMax = glm::vec3(0);
        return;
    }
    boundsMin = boundsMax = vertices.front().position;
    for (auto& v : vertices) {
        boundsMin = glm::min(boundsMin, v.position);
        boundsMax = glm::max(boundsMax, v.position);
    }
}

// Takes one name off the front of the path and recurses: "legs/left" looks for "legs" here, then
// for "left" in that child. The search commits to the first child with a matching name, so a later
// sibling of the same name is never reached.
const ModelNode* ModelNode::find(const std::string& path) const {
    if (path.empty()) return this;
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& c : children)
        if (c.name == head) return slash == std::string::npos ? &c : c.find(path.substr(slash + 1));
    return nullptr;
}

// Walks the tree with an explicit stack instead of recursion. The order of visits does not matter
// to a sum, and nodes without a mesh, which only group others, add nothing.
std::size_t Model::triangles() const {
    std::size_t n = 0;
    std::vector<const ModelNode*> stack{&root};
    while (!stack.empty()) {
        const ModelNode* node = stack.back();
        stack.pop_back();
        if (node->mesh) n += node->mesh->triangles();
        for (auto& c : node->children) stack.push_back(&c);
    }
    return n;
}

namespace shapes {

// Each face has four vertices of its own, 24 in all, because corners shared between faces could
// not carry the three different normals that flat shading needs.
MeshData box(glm::vec3 size, glm::vec4 color) {
    MeshData m;
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float sign : {1.0f, -1.0f}) {
            glm::vec3 n = axes[a] * sign;
            glm::vec3 u = axes[(a + 1) % 3], v = glm::cross(n, u);
            glm::vec3 c = n * h;
            // Picks the half size along each in-plane axis; abs is needed because v can point
            // along a negative axis. For size (2, 4, 6) the +x face has its centre at (1, 0, 0),
            // uh = (0, 2, 0) and vh = (0, 0, 3).
            glm::vec3 uh = u * glm::dot(glm::abs(u), h), vh = v * glm::dot(glm::abs(v), h);
            uint32_t i0 = addVertex(m, c - uh - vh, n, color);
            uint32_t i1 = addVertex(m, c + uh - vh, n, color);
            uint32_t i2 = addVertex(m, c + uh + vh, n, color);
            uint32_t i3 = addVertex(m, c - uh + vh, n, color);
            triangle(m, i0, i1, i2);
            triangle(m, i0, i2, i3);
        }
    orient(m);
    m.computeBounds();
    return m;
}

// Lays a grid over each of the six faces of the plain box, then pulls every grid point onto the
// rounded surface. Neighbouring faces compute the same positions along their common border, so no
// gap opens between them.
MeshData roundedBox(glm::vec3 size, float radius, int segments, glm::vec4 color) {
    const glm::vec3 h = size * 0.5f;
    // The radius cannot exceed half the shortest side, or the inner box would turn inside out.
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    // With no radius the direction from the inner box would have zero length and could not be
    // normalised, so a plain box is built.
    if (r <= 1e-5f) return box(size, color);
    const int s = std::clamp(segments, 1, 8);
    const glm::vec3 inner = h - r;
    // Grid coordinates along one axis: the rounded band at each end, one flat cell between.
    auto grid = [&](float half, float in) {
        // For half 1, inner 0.8 and two segments this yields -1, -0.9, -0.8, 0.8, 0.9, 1. Points
        // are dense where the surface bends, and the flat middle is a single cell.
        std::vector<float> g;
        for (int k = 0; k <= s; ++k) g.push_back(-half + (half - in) * float(k) / float(s));
        for (int k = 0; k <= s; ++k) g.push_back(in + (half - in) * float(k) / float(s));
        return g;
    };
    MeshData m;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float sign : {1.0f, -1.0f}) {
            glm::vec3 n = axes[a] * sign;
            int ua = (a + 1) % 3, va = (a + 2) % 3;
            glm::vec3 u = axes[ua], v = axes[va];
            auto gu = grid(h[ua], inner[ua]), gv = grid(h[va], inner[va]);
            const auto base = uint32_t(m.vertices.size());
            for (float b : gv)
                for (float c : gu) {
                    glm::vec3 p = n * h[a] + u * c + v * b;
                    // q is the closest point of the inner box, and the surface lies at distance r
                    // from it. With half size 1 and r = 0.2, p = (1, 1, 0) gives q = (0.8, 0.8, 0)
                    // and a vertex near (0.94, 0.94, 0). Along the face normal p is always r
                    // beyond the inner box, so p - q is never zero.
                    glm::vec3 q = glm::clamp(p, -inner, inner);
                    glm::vec3 d = glm::normalize(p - q);
                    addVertex(m, q + d * r, d, color);
                }
            const auto cols = uint32_t(gu.size());
            for (uint32_t j = 0; j + 1 < gv.size(); ++j)
                for (uint32_t i = 0; i + 1 < cols; ++i) {
                    uint32_t i0 = base + j * cols + i, i1 = i0 + 1, i2 = i0 + cols + 1, i3 = i0 + cols;
                    triangle(m, i0, i1, i2);
                    triangle(m, i0, i2, i3);
                }
        }
    orient(m);
    m.computeBounds();
    return m;
}

// Also makes cones, as either radius may be zero. The side and the caps use separate vertices, so
// that the rim stays a hard edge.
MeshData cylinder(float rb, float rt, float height, int segments, glm::vec4 color) {
    MeshData m;
    const int n = std::clamp(segments, 3, kMaxSegments);
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    // How far the side normal tips upward. A cone with bottom radius 0.5, top 0 and height 1 has
    // slope 0.5, so its normals lean up; equal radii give 0 and level normals. A flat height
    // avoids the division.
    const float slope = height > 0 ? (rb - rt) / height : 0;
    // Runs to n inclusive: the first column is repeated at the end, so the last strip can use k +
    // 1 without wrapping round.
    for (int k = 0; k <= n; ++k) {
        float a = 2 * kPi * float(k) / float(n);
        glm::vec3 dir(std::cos(a), 0, std::sin(a));
        glm::vec3 normal = glm::normalize(glm::vec3(dir.x, slope, dir.z));
        addVertex(m, dir * rb + glm::vec3(0, y0, 0), normal, color);
        addVertex(m, dir * rt + glm::vec3(0, y1, 0), normal, color);
    }
    for (uint32_t k = 0; k < uint32_t(n); ++k) {
        uint32_t b0 = 2 * k, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        // Each of the two triangles has an edge on one rim. Where that rim has radius zero the
        // edge shrinks to a point, and the triangle is left out.
        if (rb > 0) triangle(m, b0, b1, t1);
        if (rt > 0) triangle(m, b0, t1, t0);
    }
    for (auto [radius, y, up] : {std::tuple{rb, y0, -1.0f}, std::tuple{rt, y1, 1.0f}}) {
        if (radius <= 0) continue;
        glm::vec3 normal(0, up, 0);
        uint32_t centre = addVertex(m, {0, y, 0}, normal, color);
        uint32_t first = uint32_t(m.vertices.size());
        for (int k = 0; k <= n; ++k) {
            float a = 2 * kPi * float(k) / float(n);
            addVertex(m, {std::cos(a) * radius, y, std::sin(a) * radius}, normal, color);
        }
        // A fan around the centre vertex; orient turns it to face down or up according to the
        // cap's normal.
        for (uint32_t k = 0; k < uint32_t(n); ++k) triangle(m, centre, first + k, first + k + 1);
    }
    orient(m);
    m.computeBounds();
    return m;
}

MeshData sphere(float radius, int segments, glm::vec4 color) {
    MeshData m;
    const int n = std::clamp(segments, 4, kMaxSegments);
    // Half as many rings as columns keeps the cells roughly square: 16 segments give 8 rings. The
    // minimum of 3 applies to very coarse spheres.
    const int rings = std::max(3, n / 2);
    for (int j = 0; j <= rings; ++j) {
        float phi = kPi * float(j) / float(rings);
        for (int k = 0; k <= n; ++k) {
            float a = 2 * kPi * float(k) / float(n);
            // phi runs from 0 at the bottom pole to pi at the top. The direction has unit length,
            // so it serves as the normal as well.
            glm::vec3 d(std::sin(phi) * std::cos(a), -std::cos(phi), std::sin(phi) * std::sin(a));
            addVertex(m, d * radius, d, color);
        }
    }
    const auto cols = uint32_t(n + 1);
    for (uint32_t j = 0; j < uint32_t(rings); ++j)
        for (uint32_t k = 0; k < uint32_t(n); ++k) {
            uint32_t i0 = j * cols + k, i1 = i0 + 1, i2 = i0 + cols + 1, i3 = i0 + cols;
            // In the first ring i0 and i1 both lie on the bottom pole, and in the last one i2 and
            // i3 both lie on the top pole. The triangle that would have no area is skipped there.
            if (j > 0) triangle(m, i0, i1, i2);
            if (j + 1 < uint32_t(rings)) triangle(m, i0, i2, i3);
        }
    orient(m);
    m.computeBounds();
    return m;
}

// Expects the points from bottom to top: the normals are derived from that direction, and the
// first point gets the cap facing down, the last the one facing up. Fewer than two points give an
// empty mesh.
MeshData lathe(const std::vector<glm::vec2>& profile, int segments, glm::vec4 color) {
    MeshData m;
    if (profile.size() < 2) return m;
    const int n = std::clamp(segments, 3, kMaxSegments);
    const auto rows = uint32_t(profile.size());
    for (uint32_t j = 0; j < rows; ++j) {
        // The tangent spans both neighbours, which smooths the shading across a bend; the end
        // points have one neighbour and use themselves for the other.
        glm::vec2 prev = profile[j > 0 ? j - 1 : j], next = profile[j + 1 < rows ? j + 1 : j];
        glm::vec2 t = next - prev;
        // Turns the tangent a quarter to the outside. From (1, 0) to (1, 2) it is (0, 2), which
        // gives the normal (1, 0), straight away from the axis. Points that coincide have no
        // tangent and take that direction too.
        glm::vec2 n2 = glm::length(t) > 1e-6f ? glm::normalize(glm::vec2(t.y, -t.x)) : glm::vec2(1, 0);
        for (int k = 0; k <= n; ++k) {
            float a = 2 * kPi * float(k) / float(n);
            glm::vec3 dir(std::cos(a), 0, std::sin(a));
            addVertex(m, dir * profile[j].x + glm::vec3(0, profile[j].y, 0),
                      glm::normalize(dir * n2.x + glm::vec3(0, n2.y, 0)), color);
        }
    }
    const auto cols = uint32_t(n + 1);
    for (uint32_t j = 0; j + 1 < rows; ++j)
        for (uint32_t k = 0; k < uint32_t(n); ++k) {
            uint32_t i0 = j * cols + k, i1 = i0 + 1, i2 = i0 + cols + 1, i3 = i0 + cols;
            triangle(m, i0, i1, i2);
            triangle(m, i0, i2, i3);
        }
    // Close the ends that do not meet the axis.
    for (auto [point, up] : {std::pair{profile.front(), -1.0f}, std::pair{profile.back(), 1.0f}}) {
        if (point.x <= 1e-5f) continue;
        glm::vec3 normal(0, up, 0);
        uint32_t centre = addVertex(m, {0, point.y, 0}, normal, color);
        uint32_t first = uint32_t(m.vertices.size());
        for (int k = 0; k <= n; ++k) {
            float a = 2 * kPi * float(k) / float(n);
            addVertex(m, {std::cos(a) * point.x, point.y, std::sin(a) * point.x}, normal, color);
        }
        for (uint32_t k = 0; k < uint32_t(n); ++k) triangle(m, centre, first + k, first + k + 1);
    }
    orient(m);
    m.computeBounds();
    return m;
}

}  // namespace shapes

std::string modelAddress(const std::string& name) { return "Assets/Game/res/model/" + name + ".model"; }

// Writes `out` only on success, so a caller's default survives a text that cannot be read.
bool parseHexColor(const std::string& text, glm::vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 255, which makes the six-digit form opaque.
    unsigned value[4] = {0, 0, 0, 255};
    // The bound gives three rounds for 7 characters and four for 9. "#FF8000" is read as 255, 128,
    // 0 and becomes about (1, 0.5, 0, 1).
    for (size_t k = 0; k * 2 + 1 < text.size(); ++k) {
        unsigned byte = 0;
        for (size_t d = 1 + k * 2; d < 3 + k * 2; ++d) {
            char ch = text[d];
            int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
            if (digit < 0) return false;
            byte = byte * 16 + unsigned(digit);
        }
        value[k] = byte;
    }
    out = glm::vec4(value[0], value[1], value[2], value[3]) / 255.0f;
    return true;
}

namespace {

// Reads parts by mutual recursion between `parts` and `part`. It holds references to the palette
// and the context, so both must outlive it.
class ModelReader {
public:
    ModelReader(const Palette& palette, ReadContext& ctx) : palette_(palette), ctx_(ctx) {}

    // `node` receives the named children, `mesh` collects the unnamed shapes, `toNode` carries
    // those shapes into the node's space, and `names` holds the child names already used under
    // that node.
    void parts(const Json& list, const std::string& where, ModelNode& node, MeshData& mesh, const glm::mat4& toNode,
               std::set<std::string>& names) {
        if (!list.is_array()) return problem(where, "must be a list of parts");
        for (size_t i = 0; i < list.size(); ++i)
            part(list[i], fmt::format("{}[{}]", where, i), node, mesh, toNode, names);
    }

private:
    void problem(const std::string& where, const std::string& what) { ctx_.problem(where + ": " + what); }

    // Returns false for an absent field as well as a wrong one, but reports only the latter. `out`
    // is untouched in both cases, so callers set their default first.
    bool number(const Json& part, const char* field, float& out, const std::string& where) {
        auto it = part.find(field);
        if (it == part.end()) return false;
        if (!it->is_number()) {
            problem(where, fmt::format("\"{}\" must be a number", field));
            return false;
        }
        out = it->get<float>();
        return true;
    }

    bool vector3(const Json& part, const char* field, glm::vec3& out, const std::string& where) {
        auto it = part.find(field);
        if (it == part.end()) return false;
        // A single number fills all three components: a scale of 2 means (2, 2, 2).
        if (it->is_number()) {
            out = glm::vec3(it->get<float>());
            return true;
        }
        if (!it->is_array() || it->size() != 3 ||
            !std::all_of(it->begin(), it->end(), [](auto& v) { return v.is_number(); })) {
            problem(where, fmt::format("\"{}\" must be three numbers", field));
            return false;
        }
        out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
        return true;
    }

    glm::vec4 color(const Json& part, const std::string& where) {
        glm::vec4 c(1);
        auto it = part.find("color");
        if (it != part.end()) {
            std::string text = it->is_string() ? it->get<std::string>() : "";
            // The palette is asked first; a text it does not know is then tried as a hex colour.
            auto named = palette_.find(text);
            if (named != palette_.end()) text = named->second;
            if (!parseHexColor(text, c)) {
                problem(where, fmt::format("colour {} is neither \"#RRGGBB\" nor a palette name", it->dump()));
                // Magenta makes the mistake easy to spot in the drawn model.
                c = glm::vec4(1, 0, 1, 1);
            }
        }
        float glow = 0;
        number(part, "glow", glow, where);
        // Replaces any alpha given in the colour text, because this channel carries the glow. A
        // glow of 0.25 is stored as 0.75, which becomes 191 in the vertex.
        c.a = 1 - std::clamp(glow, 0.0f, 1.0f);
        return c;
    }

    void part(const Json& p, const std::string& where, ModelNode& node, MeshData& mesh, const glm::mat4& toNode,
              std::set<std::string>& names) {
        static const std::set<std::string> kFields = {"name",         "shape",    "size",     "radius", "radiusTop",
                                                      "radiusBottom", "height",   "segments", "points", "color",
                                                      "glow",         "position", "rotation", "scale",  "children"};
        if (!p.is_object()) return problem(where, "a part must be a map");
        for (auto& [key, value] : p.items())
            if (!kFields.count(key)) problem(where, fmt::format("unknown field \"{}\"", key));

        glm::vec3 position(0), rotation(0), scale(1);
        vector3(p, "position", position, where);
        vector3(p, "rotation", rotation, where);
        vector3(p, "scale", scale, where);
        // A part without a shape yields an empty mesh and can still serve as a group for its
        // children.
        MeshData shape = buildShape(p, where);

        std::string name;
        if (auto it = p.find("name"); it != p.end()) {
            // ModelNode::find splits paths at "/", so such a name could not be reached. After the
            // report the part is treated as unnamed.
            if (!it->is_string() || it->get<std::string>().empty() ||
                it->get<std::string>().find('/') != std::string::npos)
                problem(where, "\"name\" must be a text without \"/\"");
            else
                name = it->get<std::string>();
        }
        if (!name.empty()) {
            // The second child is reported but still added.
            if (!names.insert(name).second) problem(where, fmt::format("a second child named \"{}\"", name));
            ModelNode child;
            child.name = name;
            child.position = position;
            child.euler = rotation;
            child.scale = scale;
            // A named part starts a mesh, a transform and a name set of its own. Its pose stays in
            // the node and is not baked into the vertices, so the object made from it can be moved
            // and turned later.
            MeshData own = std::move(shape);
            std::set<std::string> childNames;
            if (auto it = p.find("children"); it != p.end())
                parts(*it, where + ".children", child, own, glm::mat4(1), childNames);
            own.computeBounds();
            // Without triangles the node's mesh stays null, as for a part that only groups named
            // children.
            if (!own.empty()) child.mesh = std::make_shared<MeshData>(std::move(own));
            node.children.push_back(std::move(child));
            return;
        }
        // The pose of an unnamed part is baked into the vertices. A shape at height 2 inside an
        // unnamed part at height 1 ends up at height 3.
        glm::mat4 transform = toNode * trs(position, rotation, scale);
        if (!shape.empty()) mesh.append(shape, transform);
        if (auto it = p.find("children"); it != p.end()) parts(*it, where + ".children", node, mesh, transform, names);
    }

    MeshData buildShape(const Json& p, const std::string& where) {
        auto it = p.find("shape");
        if (it == p.end()) return {};
        std::string shape = it->is_string() ? it->get<std::string>() : "";
        glm::vec4 c = color(p, where);
        glm::vec3 size(1);
        vector3(p, "size", size, where);
        // With these defaults a cylinder or sphere that gives no measures fits a box of side 1.
        float radius = 0.5f, height = 1;
        number(p, "radius", radius, where);
        number(p, "height", height, where);
        float segmentsF = -1;
        number(p, "segments", segmentsF, where);
        // Zero, a negative or an absent count selects the shape's default. Fractions are cut off,
        // and the generators clamp the result to their own range.
        auto segments = [&](int fallback) { return segmentsF > 0 ? int(segmentsF) : fallback; };
        if (shape == "box") return shapes::box(size, c);
        if (shape == "roundedBox") {
            // Read again with a smaller default, since the general 0.5 would round a unit box into
            // a ball.
            float r = 0.1f;
            number(p, "radius", r, where);
            return shapes::roundedBox(size, r, segments(2), c);
        }
        if (shape == "cylinder" || shape == "cone") {
            // "radius" sets the bottom and, for a cylinder, the top too; a cone's top defaults to
            // a point. The two specific fields override either value.
            float rb = radius, rt = shape == "cone" ? 0 : radius;
            number(p, "radiusBottom", rb, where);
            number(p, "radiusTop", rt, where);
            return shapes::cylinder(rb, rt, height, segments(16), c);
        }
        if (shape == "sphere") return shapes::sphere(radius, segments(16), c);
        if (shape == "lathe") {
            std::vector<glm::vec2> profile;
            auto points = p.find("points");
            bool ok = points != p.end() && points->is_array() && points->size() >= 2;
            // One malformed pair discards the whole profile, not just that point.
            if (ok)
                for (auto& pt : *points) {
                    if (!pt.is_array() || pt.size() != 2 || !pt[0].is_number() || !pt[1].is_number()) {
                        ok = false;
                        break;
                    }
                    profile.emplace_back(pt[0].get<float>(), pt[1].get<float>());
                }
            if (!ok) {
                problem(where, "a lathe needs \"points\": two or more [radius, height] pairs");
                return {};
            }
            return shapes::lathe(profile, segments(16), c);
        }
        problem(where, fmt::format("unknown shape {}", it->dump()));
        return {};
    }

    const Palette& palette_;
    ReadContext& ctx_;
};

}  // namespace

// Never returns null: a description that is not a map gives a model with an empty root, and the
// problems in ctx tell the caller.
std::shared_ptr<Model> buildModel(const std::string& name, const Json& description, const Palette& palette,
                                  ReadContext& ctx) {
    auto model = std::make_shared<Model>();
    model->name = name;
    model->root.name = name;
    if (!description.is_object()) {
        ctx.problem("a model must be a map with \"parts\"");
        return model;
    }
    for (auto& [key, value] : description.items())
        if (key != "parts" && key != "name") ctx.problem(fmt::format("unknown field \"{}\"", key));
    MeshData mesh;
    std::set<std::string> names;
    ModelReader reader(palette, ctx);
    if (auto it = description.find("parts"); it != description.end())
        reader.parts(*it, "parts", model->root, mesh, glm::mat4(1), names);
    else
        ctx.problem("a model needs \"parts\"");
    mesh.computeBounds();
    // The root has a mesh only if some unnamed part gave it triangles.
    if (!mesh.empty()) model->root.mesh = std::make_shared<MeshData>(std::move(mesh));
    return model;
}

}  // namespace platform::render
