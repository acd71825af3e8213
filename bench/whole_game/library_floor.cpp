/*
 * Measures the bare cost of a Detour crowd and a Bullet collision world sharing one scene. The
 * constructor builds a floor with boxes as triangles, bakes it into a navigation mesh with Recast,
 * then adds the agents, the trigger boxes and one capsule per agent. Each frame steps the crowd
 * first and copies the agents' positions to the capsules before detecting collisions, so the
 * overlaps belong to the same frame. Agent i and capsule i are matched by index throughout.
 */
#include "library_floor.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace floor_bench {

namespace {

constexpr float kFloorWidth = 60, kFloorDepth = 40;
constexpr float kFrame = 1.0f / 60;
constexpr float kArrived = 0.5f;  // metres from the target

// Triangle soup in the flat form Recast takes: three floats per vertex and three indices per
// triangle. All shapes share the arrays, so each one offsets its indices by the vertices already
// present.
struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;

    void quad(float x0, float z0, float x1, float z1) {
        int base = static_cast<int>(vertices.size() / 3);
        vertices.insert(vertices.end(), {x0, 0, z0, x1, 0, z0, x1, 0, z1, x0, 0, z1});
        // The corner order makes both normals point up (+y). Recast judges walkability by the
        // normal, so the reverse order would leave the floor unwalkable.
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    /// A closed box standing on the floor (its top and four sides).
    void box(float x0, float z0, float x1, float z1, float height) {
        int base = static_cast<int>(vertices.size() / 3);
        // Corners 0 to 3 are the bottom ring and 4 to 7 the top one, in the same order round. For
        // a box added after the 4 floor vertices, base is 4 and corner 5 becomes index 9.
        for (float y : {0.0f, height}) vertices.insert(vertices.end(), {x0, y, z0, x1, y, z0, x1, y, z1, x0, y, z1});
        const int faces[][3] = {{4, 6, 5}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4}, {1, 2, 6},
                                {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
        for (auto& f : faces)
            for (int corner : f) triangles.push_back(base + corner);
    }
    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

// Frees a Recast object with its matching function when the scope ends, also when bake() throws.
// Each pointer must have just one holder, since every holder frees it.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p = nullptr;
    ~Owned() {
        if (p) Free(p);
    }
};

// Runs the Recast steps in their required order, each reading the result of the one before, and
// packs the outcome for Detour. The caller owns the returned mesh.
dtNavMesh* bake(const Geometry& g) {
    rcContext context(false);
    rcConfig c{};
    c.cs = 0.2f;
    c.ch = 0.1f;
    c.walkableSlopeAngle = 45;
    // Height, climb and radius are counted in cells here: 20 x 0.1 = 2 m, 3 x 0.1 = 0.3 m and 2 x
    // 0.2 = 0.4 m. The same sizes are given to Detour in metres below, so change both together,
    // and also when cs or ch changes.
    c.walkableHeight = 20;
    c.walkableClimb = 3;
    c.walkableRadius = 2;
    c.maxEdgeLen = 60;
    c.maxSimplificationError = 1.3f;
    c.minRegionArea = 8;
    c.mergeRegionArea = 20;
    c.maxVertsPerPoly = 6;
    c.detailSampleDist = 6;
    c.detailSampleMaxError = 1;
    rcCalcBounds(g.vertices.data(), g.vertexCount(), c.bmin, c.bmax);
    // The vertices reach no higher than the box tops at 1, so the upper bound is raised to leave
    // room above them.
    c.bmax[1] = 2;
    // With 0.2 m cells the 60 x 40 floor becomes a grid of 300 x 200.
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);

    Owned<rcHeightfield, rcFreeHeightField> field{rcAllocHeightfield()};
    rcCreateHeightfield(&context, *field.p, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch);
    // Zero means unwalkable. The next call marks only triangles within the slope limit, so the
    // upright box sides stay at zero.
    std::vector<unsigned char> areas(static_cast<std::size_t>(g.triangleCount()), 0);
    rcMarkWalkableTriangles(&context, c.walkableSlopeAngle, g.vertices.data(), g.vertexCount(), g.triangles.data(),
                            g.triangleCount(), areas.data());
    rcRasterizeTriangles(&context, g.vertices.data(), g.vertexCount(), g.triangles.data(), areas.data(),
                         g.triangleCount(), *field.p, c.walkableClimb);
    rcFilterLowHangingWalkableObstacles(&context, c.walkableClimb, *field.p);
    rcFilterLedgeSpans(&context, c.walkableHeight, c.walkableClimb, *field.p);
    rcFilterWalkableLowHeightSpans(&context, c.walkableHeight, *field.p);
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact{rcAllocCompactHeightfield()};
    rcBuildCompactHeightfield(&context, c.walkableHeight, c.walkableClimb, *field.p, *compact.p);
    // Pulls the walkable area 0.4 m back from edges and boxes, so a path for an agent's centre
    // leaves room for its body. It has to come before the regions are built from that area.
    rcErodeWalkableArea(&context, c.walkableRadius, *compact.p);
    rcBuildDistanceField(&context, *compact.p);
    rcBuildRegions(&context, *compact.p, 0, c.minRegionArea, c.mergeRegionArea);
    Owned<rcContourSet, rcFreeContourSet> contours{rcAllocContourSet()};
    rcBuildContours(&context, *compact.p, c.maxSimplificationError, c.maxEdgeLen, *contours.p);
    Owned<rcPolyMesh, rcFreePolyMesh> mesh{rcAllocPolyMesh()};
    rcBuildPolyMesh(&context, *contours.p, c.maxVertsPerPoly, *mesh.p);
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail{rcAllocPolyMeshDetail()};
    rcBuildPolyMeshDetail(&context, *mesh.p, *compact.p, c.detailSampleDist, c.detailSampleMaxError, *detail.p);
    for (int i = 0; i < mesh.p->npolys; ++i) {
        mesh.p->areas[i] = 0;
        // Detour's default filter accepts only polygons with at least one flag set; with flags of
        // 0 every query would find nothing.
        mesh.p->flags[i] = 1;
    }

    dtNavMeshCreateParams p{};
    p.verts = mesh.p->verts;
    p.vertCount = mesh.p->nverts;
    p.polys = mesh.p->polys;
    p.polyAreas = mesh.p->areas;
    p.polyFlags = mesh.p->flags;
    p.polyCount = mesh.p->npolys;
    p.nvp = mesh.p->nvp;
    p.detailMeshes = detail.p->meshes;
    p.detailVerts = detail.p->verts;
    p.detailVertsCount = detail.p->nverts;
    p.detailTris = detail.p->tris;
    p.detailTriCount = detail.p->ntris;
    p.walkableHeight = 2;
    p.walkableRadius = 0.4f;
    p.walkableClimb = 0.3f;
    rcVcopy(p.bmin, mesh.p->bmin);
    rcVcopy(p.bmax, mesh.p->bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) throw std::runtime_error("the floor's navigation data did not build");
    dtNavMesh* nav = dtAllocNavMesh();
    // DT_TILE_FREE_DATA hands the data block to the mesh, which frees it later. The block holds
    // its own copy of the polygons, so the Recast objects can go when this function returns.
    nav->init(data, size, DT_TILE_FREE_DATA);
    return nav;
}

}  // namespace

// Member order matters: the dispatcher needs config, and the world needs the dispatcher and
// broadphase, so they are built in that order and destroyed in reverse.
struct LibraryFloor::Impl {
    int agents = 0;
    // The fixed seed gives the same starts and targets in every run with the same counts.
    std::mt19937 random{1};
    dtNavMesh* nav = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    // Bullet takes half extents, so each trigger is a 2 m cube.
    btBoxShape triggerShape{btVector3(1, 1, 1)};
    // The second number is only the straight part: 1.0 plus two caps of 0.4 gives 1.8, the agents'
    // height.
    btCapsuleShape bodyShape{0.4f, 1.0f};
    std::vector<std::unique_ptr<btCollisionObject>> triggers, bodies;

    // Draws a point at least 1 m inside the floor's edge and snaps it to the nearest polygon
    // within the search box. The query must already be initialised.
    void randomPoint(float* out, dtPolyRef* ref) {
        std::uniform_real_distribution<float> x(1, kFloorWidth - 1), z(1, kFloorDepth - 1);
        const float extents[3] = {2, 4, 2};
        float point[3] = {x(random), 0, z(random)};
        query->findNearestPoly(point, extents, &filter, ref, out);
    }
};

LibraryFloor::LibraryFloor(int agents, int triggers) : impl_(new Impl) {
    auto& m = *impl_;
    m.agents = agents;
    Geometry floor;
    floor.quad(0, 0, kFloorWidth, kFloorDepth);
    for (int i = 0; i < 12; ++i) {
        // Four columns by three rows: i = 11 stands at x = 47, z = 30 and ends at 50, 32, inside
        // the floor.
        float x = 5 + static_cast<float>(i % 4) * 14, z = 6 + static_cast<float>(i / 4) * 12;
        floor.box(x, z, x + 3, z + 2, 1.0f);
    }
    m.nav = bake(floor);
    m.query = dtAllocNavMeshQuery();
    m.query->init(m.nav, 2048);
    m.crowd = dtAllocCrowd();
    // At least one slot is reserved even when no agents are asked for. The 0.6 is the largest
    // radius the crowd accepts, above the 0.4 used below.
    m.crowd->init(std::max(agents, 1), 0.6f, m.nav);
    for (int i = 0; i < agents; ++i) {
        dtCrowdAgentParams a{};
        a.radius = 0.4f;
        a.height = 1.8f;
        a.maxAcceleration = 20;
        a.maxSpeed = 3.5f;
        a.collisionQueryRange = 3;
        a.pathOptimizationRange = 10;
        a.updateFlags =
            DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_SEPARATION | DT_CROWD_OBSTACLE_AVOIDANCE;
        a.separationWeight = 1;
        float start[3], target[3];
        dtPolyRef ref;
        m.randomPoint(start, &ref);
        // A new crowd fills its slots in order, so the ids run from 0 to agents - 1; frame()
        // relies on this when it uses its loop index as the id.
        int id = m.crowd->addAgent(start, &a);
        m.randomPoint(target, &ref);
        m.crowd->requestMoveTarget(id, ref, target);
    }
    for (int i = 0; i < triggers; ++i) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&m.triggerShape);
        o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        btTransform t;
        t.setIdentity();
        // Rows of 20, 3 m apart, with 4 m between rows: i = 45 goes to x = 15, z = 8.
        t.setOrigin(btVector3(static_cast<float>(i % 20) * 3, 0.5f, static_cast<float>(i / 20) * 4));
        o->setWorldTransform(t);
        m.world.addCollisionObject(o.get());
        m.triggers.push_back(std::move(o));
    }
    for (int i = 0; i < agents; ++i) {
        auto o = std::make_unique<btCollisionObject>();
        // No position is set here; frame() places every capsule before it detects collisions.
        o->setCollisionShape(&m.bodyShape);
        m.world.addCollisionObject(o.get());
        m.bodies.push_back(std::move(o));
    }
}

LibraryFloor::~LibraryFloor() {
    auto& m = *impl_;
    // The world keeps plain pointers to these objects, and they are destroyed before it as later
    // members, so they are taken out first.
    for (auto& o : m.bodies) m.world.removeCollisionObject(o.get());
    for (auto& o : m.triggers) m.world.removeCollisionObject(o.get());
    dtFreeCrowd(m.crowd);
    dtFreeNavMeshQuery(m.query);
    dtFreeNavMesh(m.nav);
    delete impl_;
}

void LibraryFloor::frame() {
    auto& m = *impl_;
    m.crowd->update(kFrame, nullptr);
    for (int i = 0; i < m.agents; ++i) {
        const dtCrowdAgent* a = m.crowd->getAgent(i);
        float dx = a->npos[0] - a->targetPos[0], dz = a->npos[2] - a->targetPos[2];
        // Compares squared distances on the ground plane, ignoring height: offsets of 0.3 and 0.3
        // give 0.18, under 0.25, so the agent has arrived.
        if (dx * dx + dz * dz < kArrived * kArrived) {
            float target[3];
            dtPolyRef ref;
            m.randomPoint(target, &ref);
            m.crowd->requestMoveTarget(i, ref, target);
        }
    }
    for (int i = 0; i < m.agents; ++i) {
        const dtCrowdAgent* a = m.crowd->getAgent(i);
        btTransform t;
        t.setIdentity();
        // Half of the 1.8 m height, so the capsule stands on the floor at y = 0.
        t.setOrigin(btVector3(a->npos[0], 0.9f, a->npos[2]));
        m.bodies[static_cast<std::size_t>(i)]->setWorldTransform(t);
    }
    m.world.performDiscreteCollisionDetection();
}

// Bullet keeps manifolds for pairs whose bounding boxes overlap, so the count can include pairs
// that do not touch, and also pairs of two capsules.
int LibraryFloor::overlaps() const { return impl_->world.getDispatcher()->getNumManifolds(); }

}  // namespace floor_bench
