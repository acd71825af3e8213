#pragma once
// The navigation mesh: where agents can walk, baked from boxes. The tops of walkable boxes are floors;
// obstacle boxes cut holes in them, widened by the agent's radius. The mesh is cut into square tiles, so a
// change (the map grows, an obstacle switches on) rebuilds only the tiles it touches.
//
// Floors at heights that are whole multiples of the cell height give a mesh at exactly that height, so an
// agent that arrives stands at exactly the point it was sent to.

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct NavBakeSettings {
    float cellSize = 0.2f;    // across, in world units
    float cellHeight = 0.1f;  // up
    int tileCells = 40;       // a tile is this many cells square
    float agentRadius = 0.35f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;     // the highest step an agent takes
    float maxSlope = 45.0f;      // degrees
    float minRegionArea = 4.0f;  // square world units; smaller islands are dropped
    float tileSize() const { return cellSize * tileCells; }
};

/// A box in the world: centre, axes (columns, unit length) and half extents along them.
struct NavBox {
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};
    glm::vec3 half{0.5f};
    bool operator==(const NavBox&) const = default;
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
};

/// What a mesh is baked from.
struct NavGeometry {
    std::vector<NavBox> floors;     // walkable on top
    std::vector<NavBox> obstacles;  // nobody walks where these stand
};

struct NavTileIndex {
    int x = 0, z = 0;
    bool operator==(const NavTileIndex&) const = default;
    bool operator<(const NavTileIndex& o) const { return x != o.x ? x < o.x : z < o.z; }
};

class NavMesh {
public:
    explicit NavMesh(NavBakeSettings settings = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavBakeSettings& settings() const { return settings_; }

    /// Bakes every tile under the geometry, dropping what was there.
    void bake(const NavGeometry& geometry);
    /// Rebuilds the tiles that overlap the region (min, max) from the new geometry; returns how many.
    int rebuild(const NavGeometry& geometry, glm::vec3 regionMin, glm::vec3 regionMax);

    /// The nearest point on the mesh within `reach` across and `reachUp` up or down, if there is one.
    std::optional<glm::vec3> nearestPoint(glm::vec3 p, float reach, float reachUp) const;
    /// Walking distance along the shortest path, or nothing when there is no way there.
    std::optional<float> pathLength(glm::vec3 from, glm::vec3 to) const;
    /// The corners of the shortest path, both ends included, or nothing when there is no way there.
    std::optional<std::vector<glm::vec3>> pathCorners(glm::vec3 from, glm::vec3 to) const;
    int tileCount() const;
    int polygonCount() const;
    bool empty() const { return tileCount() == 0; }

    /// The baked tiles as bytes (what the content builder ships), and back.
    std::vector<uint8_t> save() const;
    bool load(const std::vector<uint8_t>& bytes);

    /// Bumped whenever tiles change; agents re-settle then.
    uint64_t version() const { return version_; }

    struct Detour;
    Detour& detour() const { return *detour_; }

private:
    NavTileIndex tileOf(glm::vec3 p) const;
    void buildTile(const NavGeometry& geometry, NavTileIndex tile);

    NavBakeSettings settings_;
    std::unique_ptr<Detour> detour_;
    uint64_t version_ = 1;
};

}  // namespace platform
