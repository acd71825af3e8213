#pragma once
// The Detour side of a navigation mesh, for the navigation sources only (game code never sees Detour).

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <set>

#include "platform/navigation/nav_mesh.h"

namespace platform {

struct NavMesh::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    std::set<NavTileIndex> tiles;

    Detour();
    ~Detour();
    /// The polygon nearest to p within the half extents, and the point on it.
    dtPolyRef nearest(glm::vec3 p, glm::vec3 halfExtents, glm::vec3& onMesh) const;
};

}  // namespace platform
