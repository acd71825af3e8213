/*
 * Builds a tiled walkable mesh from floor and obstacle boxes with Recast, and answers
 * nearest-point and path queries on it with Detour. bake drops every tile and builds the area of
 * the floors, while rebuild redoes the tiles a changed region can touch; both rely on buildTile,
 * which replaces a single tile. The set of tile indices beside the Detour mesh must agree with the
 * tiles the mesh holds, because removal, counting and saving go by it. version_ rises whenever the
 * mesh may have changed. save and load carry finished tiles, so loading needs no geometry.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_detour.h"

namespace platform {
namespace {

constexpr int kMaxTiles = 4096;         // 12 bits of a polygon reference
constexpr int kMaxPolysPerTile = 1024;  // 10 bits; the salt keeps the other 10
constexpr int kVertsPerPoly = 6;
constexpr int kQueryNodes = 4096;
// Limits both the polygons and the corner points of a path. A route through more polygons is cut
// short by Detour, and pathCorners then reports no path.
constexpr int kMaxPath = 1024;
// buildTile puts this flag on walkable polygons and the query filter demands it, so the two must
// stay the same.
constexpr uint16_t kWalkFlag = 1;
constexpr char kSaveMagic[8] = {'E', 'A', 'T', 'N', 'A', 'V', '0', '1'};

/// Recast's working buffers for one tile, freed on every path out.
struct TileBuffers {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~TileBuffers() {
        rcFreePolyMeshDetail(detail);
        rcFreePolyMesh(polys);
        rcFreeContourSet(contours);
        rcFreeCompactHeightfield(compact);
        rcFreeHeightField(solid);
    }
};

std::vector<glm::vec3> corners(const NavBox& b) {
    std::vector<glm::vec3> out;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks a side along one box axis: i = 5, binary 101, gives +x, -y, +z.
        glm::vec3 s((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
        out.push_back(b.center + b.axes * (s * b.half));
    }
    return out;
}

/// The top face of a box as two triangles facing up.
void addTopFace(const NavBox& b, float drop, std::vector<float>& verts, std::vector<int>& tris) {
    int up = 0;
    float best = -2;
    float sign = 1;
    // Picks the axis closest to vertical, so a box lying on its side still yields the face that
    // ends up on top. sign flips the direction when that axis points down.
    for (int i = 0; i < 3; ++i) {
        float y = b.axes[i].y;
        if (std::abs(y) > best) {
            best = std::abs(y);
            up = i;
            sign = y >= 0 ? 1.f : -1.f;
        }
    }
    int u = (up + 1) % 3, v = (up + 2) % 3;
    glm::vec3 top = b.center + b.axes[up] * (sign * b.half[up]) - glm::vec3(0, drop, 0);
    glm::vec3 du = b.axes[u] * b.half[u], dv = b.axes[v] * b.half[v];
    glm::vec3 q[4] = {top - du - dv, top + du - dv, top + du + dv, top - du + dv};
    // Recast judges slope by the normal that the winding order gives, so a quad that would face
    // down has two corners swapped.
    if (glm::cross(q[1] - q[0], q[2] - q[0]).y < 0) std::swap(q[1], q[3]);
    int base = static_cast<int>(verts.size() / 3);
    for (auto& p : q) verts.insert(verts.end(), {p.x, p.y, p.z});
    tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

/// The outline of a box seen from above, as a convex polygon.
std::vector<glm::vec2> footprint(const NavBox& b) {
    std::vector<glm::vec2> pts;
    for (auto& c : corners(b)) pts.emplace_back(c.x, c.z);
    // Sorted by x and then z, the points give one side of the hull on a pass forwards and the
    // other on a pass back.
    std::sort(pts.begin(), pts.end(), [](auto& a, auto& c) { return a.x != c.x ? a.x < c.x : a.y < c.y; });
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 c) {
        return (a.x - o.x) * (c.y - o.y) - (a.y - o.y) * (c.x - o.x);
    };
    std::vector<glm::vec2> hull(2 * pts.size());
    std::size_t k = 0;
    // The <= 0 test also drops points in line and duplicates. An upright box needs this, as its 8
    // corners fall on 4 places, two on each.
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The last point repeats the first and is cut off. A box seen as a line or a dot leaves fewer
    // than 3 points, which buildTile skips.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

bool overlaps(glm::vec3 amin, glm::vec3 amax, glm::vec3 bmin, glm::vec3 bmax) {
    // Height is left out because a tile covers the whole column above its square. Boxes that only
    // touch count as overlapping.
    return amin.x <= bmax.x && amax.x >= bmin.x && amin.z <= bmax.z && amax.z >= bmin.z;
}

}  // namespace

glm::vec3 NavBox::boundsMin() const {
    // Each axis adds the absolute value of its share, which holds for turned boxes: with half
    // sizes of 1 and a turn of 45 degrees about y, the box reaches about 1.41 along x.
    glm::vec3 e = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return center - e;
}
glm::vec3 NavBox::boundsMax() const {
    glm::vec3 e = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return center + e;
}

NavMesh::Detour::Detour() {
    mesh = dtAllocNavMesh();
    query = dtAllocNavMeshQuery();
    filter.setIncludeFlags(kWalkFlag);
    filter.setExcludeFlags(0);
}

NavMesh::Detour::~Detour() {
    // The query goes first, since it holds a pointer to the mesh.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

dtPolyRef NavMesh::Detour::nearest(glm::vec3 p, glm::vec3 halfExtents, glm::vec3& onMesh) const {
    dtPolyRef ref = 0;
    float found[3] = {p.x, p.y, p.z};
    float center[3] = {p.x, p.y, p.z};
    float ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    // Detour reports success with a zero ref when the box holds no polygon, so both are tested.
    // onMesh is left unwritten on failure.
    if (dtStatusFailed(query->findNearestPoly(center, ext, &filter, &ref, found)) || !ref) return 0;
    onMesh = {found[0], found[1], found[2]};
    return ref;
}

NavMesh::NavMesh(NavBakeSettings settings) : settings_(settings), detour_(std::make_unique<Detour>()) {
    dtNavMeshParams params{};
    // With the origin at zero and the same tile size, Detour's tile numbers agree with those of
    // tileOf.
    params.orig[0] = params.orig[1] = params.orig[2] = 0;
    params.tileWidth = params.tileHeight = settings_.tileSize();
    params.maxTiles = kMaxTiles;
    params.maxPolys = kMaxPolysPerTile;
    detour_->mesh->init(&params);
    detour_->query->init(detour_->mesh, kQueryNodes);
}

NavMesh::~NavMesh() = default;

NavTileIndex NavMesh::tileOf(glm::vec3 p) const {
    float size = settings_.tileSize();
    // floor, not a cast alone, which would round towards zero: with tiles of 16 units, x = -0.5
    // belongs to tile -1, not 0.
    return {static_cast<int>(std::floor(p.x / size)), static_cast<int>(std::floor(p.z / size))};
}

void NavMesh::bake(const NavGeometry& geometry) {
    auto& d = *detour_;
    for (auto t : std::set<NavTileIndex>(d.tiles))
        d.mesh->removeTile(d.mesh->getTileRefAt(t.x, t.z, 0), nullptr, nullptr);
    d.tiles.clear();
    // Without floors the limits below would stay inverted, so this ends with an empty mesh. load
    // uses this path to clear the old tiles.
    if (geometry.floors.empty()) {
        ++version_;
        return;
    }
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (auto& f : geometry.floors) {
        lo = glm::min(lo, f.boundsMin());
        hi = glm::max(hi, f.boundsMax());
    }
    rebuild(geometry, lo, hi);
}

int NavMesh::rebuild(const NavGeometry& geometry, glm::vec3 regionMin, glm::vec3 regionMax) {
    // A change reaches as far as the erosion around it.
    float reach = settings_.agentRadius + settings_.cellSize * 2;
    NavTileIndex a = tileOf(regionMin - glm::vec3(reach)), b = tileOf(regionMax + glm::vec3(reach));
    int built = 0;
    // Both ends are included. Tiles that come out empty are counted in the result too, as it tells
    // how many were processed.
    for (int x = a.x; x <= b.x; ++x)
        for (int z = a.z; z <= b.z; ++z) {
            buildTile(geometry, {x, z});
            ++built;
        }
    ++version_;
    return built;
}

void NavMesh::buildTile(const NavGeometry& geometry, NavTileIndex tile) {
    auto& d = *detour_;
    // The old tile goes first, so every early return below leaves this square without a tile.
    if (d.tiles.erase(tile)) d.mesh->removeTile(d.mesh->getTileRefAt(tile.x, tile.z, 0), nullptr, nullptr);

    const auto& s = settings_;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Height and radius round up while climb rounds down, so rounding leans towards less walkable
    // ground: a height of 2.0 over cells of 0.15 takes 14 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are turned from square world units into cells: the 20 below, at a cell size of 0.25,
    // becomes 320 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.tileSize = s.tileCells;
    // The margin shows erosion and region building the ground past the tile's edge, so that
    // neighbouring tiles meet. With 64 cells and a radius of 2 cells, the border is 5 and the grid
    // 74 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;

    float size = s.tileSize();
    glm::vec3 tmin(tile.x * size, 0, tile.z * size), tmax((tile.x + 1) * size, 0, (tile.z + 1) * size);
    float border = cfg.borderSize * cfg.cs;
    glm::vec3 bmin = tmin - glm::vec3(border, 0, border), bmax = tmax + glm::vec3(border, 0, border);

    std::vector<float> verts;
    std::vector<int> tris;
    float lowY = 1e30f, highY = -1e30f;
    for (auto& f : geometry.floors) {
        glm::vec3 fmin = f.boundsMin(), fmax = f.boundsMax();
        if (!overlaps(fmin, fmax, bmin, bmax)) continue;
        // Half a cell down: the voxel top then lands on the floor's own height (see the header).
        addTopFace(f, cfg.ch * 0.5f, verts, tris);
        lowY = std::min(lowY, fmax.y);
        highY = std::max(highY, fmax.y);
    }
    if (tris.empty()) return;
    // Heights on one grid for every tile, whatever the tile holds.
    bmin.y = (std::floor(lowY / cfg.ch) - 4) * cfg.ch;
    // Leaves room for an agent standing on the highest floor.
    bmax.y = highY + s.agentHeight + 4 * cfg.ch;
    rcVcopy(cfg.bmin, &bmin.x);
    rcVcopy(cfg.bmax, &bmax.x);

    rcContext ctx(false);
    TileBuffers buf;
    if (!rcCreateHeightfield(&ctx, *buf.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return;
    int nt = static_cast<int>(tris.size() / 3), nv = static_cast<int>(verts.size() / 3);
    // Zero is Recast's null area. The next call marks only the triangles within the slope limit,
    // so steeper ones stay unwalkable.
    std::vector<unsigned char> areas(nt, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *buf.solid, cfg.walkableClimb))
        return;
    // The order matters: low bumps within climbing reach are made walkable first, then ledges and
    // places with too little headroom are taken away.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *buf.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *buf.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *buf.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *buf.solid, *buf.compact)) return;

    // Obstacles are cut before the erosion, so agents keep their radius away from them too. A floor counts as
    // covered when an agent standing on it would reach into the box.
    for (auto& o : geometry.obstacles) {
        glm::vec3 omin = o.boundsMin(), omax = o.boundsMax();
        if (!overlaps(omin, omax, bmin, bmax)) continue;
        auto outline = footprint(o);
        if (outline.size() < 3) continue;
        std::vector<float> poly;
        for (auto& p : outline) poly.insert(poly.end(), {p.x, omin.y, p.y});
        // Cuts ground from one agent height below the box up to its top. With an agent 2 high, a
        // box between heights 3 and 4 removes floors from 1 to 4, while a floor at 0 can still be
        // walked beneath it.
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(outline.size()), omin.y - s.agentHeight, omax.y,
                             RC_NULL_AREA, *buf.compact);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *buf.compact)) return;
    // The region builder reads this distance field, so it has to come first.
    if (!rcBuildDistanceField(&ctx, *buf.compact)) return;
    if (!rcBuildRegions(&ctx, *buf.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return;
    if (!rcBuildContours(&ctx, *buf.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *buf.contours)) return;
    // Ground that is wholly covered or eroded away is no error; the square simply has no tile.
    if (buf.contours->nconts == 0) return;
    if (!rcBuildPolyMesh(&ctx, *buf.contours, cfg.maxVertsPerPoly, *buf.polys)) return;
    if (!rcBuildPolyMeshDetail(&ctx, *buf.polys, *buf.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *buf.detail))
        return;
    if (buf.polys->npolys == 0) return;
    // A polygon number past the limit given to init would not fit its bits in a polygon reference,
    // so the tile is logged and left out.
    if (buf.polys->npolys > kMaxPolysPerTile) {
        logError("navigation: tile {},{} has {} polygons, more than {}", tile.x, tile.z, buf.polys->npolys,
                 kMaxPolysPerTile);
        return;
    }
    // Recast leaves the flags at zero, and a polygon without the flag would be invisible to every
    // query that uses the filter.
    for (int i = 0; i < buf.polys->npolys; ++i)
        if (buf.polys->areas[i] == RC_WALKABLE_AREA) buf.polys->flags[i] = kWalkFlag;

    dtNavMeshCreateParams params{};
    params.verts = buf.polys->verts;
    params.vertCount = buf.polys->nverts;
    params.polys = buf.polys->polys;
    params.polyAreas = buf.polys->areas;
    params.polyFlags = buf.polys->flags;
    params.polyCount = buf.polys->npolys;
    params.nvp = buf.polys->nvp;
    params.detailMeshes = buf.detail->meshes;
    params.detailVerts = buf.detail->verts;
    params.detailVertsCount = buf.detail->nverts;
    params.detailTris = buf.detail->tris;
    params.detailTriCount = buf.detail->ntris;
    // These three are in world units, unlike the cell counts of the same names in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = tile.x;
    params.tileY = tile.z;
    params.tileLayer = 0;
    // The polygon mesh's own bounds are those of the tile without its border, so cfg.bmin would be
    // wrong here.
    rcVcopy(params.bmin, buf.polys->bmin);
    rcVcopy(params.bmax, buf.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return;
    // On success the mesh owns the data and frees it with the tile; on failure it is still ours to
    // free.
    if (dtStatusFailed(d.mesh->addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        return;
    }
    d.tiles.insert(tile);
}

std::optional<glm::vec3> NavMesh::nearestPoint(glm::vec3 p, float reach, float reachUp) const {
    glm::vec3 out;
    // These are half extents, so reachUp is searched both above and below p.
    if (!detour_->nearest(p, {reach, reachUp, reach}, out)) return std::nullopt;
    return out;
}

std::optional<std::vector<glm::vec3>> NavMesh::pathCorners(glm::vec3 from, glm::vec3 to) const {
    auto& d = *detour_;
    glm::vec3 a, b;
    // Each end may lie up to 2 units to the side of the mesh and 4 above or below it, and is moved
    // onto it first.
    glm::vec3 ext(2.0f, 4.0f, 2.0f);
    dtPolyRef ra = d.nearest(from, ext, a), rb = d.nearest(to, ext, b);
    if (!ra || !rb) return std::nullopt;
    std::vector<dtPolyRef> path(kMaxPath);
    int n = 0;
    d.query->findPath(ra, rb, &a.x, &b.x, &d.filter, path.data(), &n, kMaxPath);
    // When the goal cannot be reached, Detour still returns a path to the closest polygon it
    // found. Checking the last one tells a real route from such a partial one.
    if (n == 0 || path[n - 1] != rb) return std::nullopt;
    std::vector<float> pts(kMaxPath * 3);
    int count = 0;
    // Pulls the chain of polygons tight into the few points where the way turns, together with
    // both ends.
    d.query->findStraightPath(&a.x, &b.x, path.data(), n, pts.data(), nullptr, nullptr, &count, kMaxPath);
    std::vector<glm::vec3> corners;
    for (int i = 0; i < count; ++i) corners.emplace_back(pts[i * 3], pts[i * 3 + 1], pts[i * 3 + 2]);
    return corners;
}

std::optional<float> NavMesh::pathLength(glm::vec3 from, glm::vec3 to) const {
    auto corners = pathCorners(from, to);
    if (!corners) return std::nullopt;
    float length = 0;
    // Corners (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7. A single corner gives 0.
    for (std::size_t i = 1; i < corners->size(); ++i) length += glm::distance((*corners)[i - 1], (*corners)[i]);
    return length;
}

int NavMesh::tileCount() const { return static_cast<int>(detour_->tiles.size()); }

int NavMesh::polygonCount() const {
    int n = 0;
    for (auto t : detour_->tiles)
        if (auto* tile = static_cast<const dtNavMesh*>(detour_->mesh)->getTileAt(t.x, t.z, 0))
            n += tile->header ? tile->header->polyCount : 0;
    return n;
}

std::vector<uint8_t> NavMesh::save() const {
    // The layout is the magic, the tile count, then x, z, size and raw Detour data for each tile.
    // load reads in the same order, so both must change together.
    std::vector<uint8_t> out(kSaveMagic, kSaveMagic + sizeof kSaveMagic);
    auto put32 = [&](uint32_t v) {
        // Low byte first on every machine: 0x01020304 is written as 04 03 02 01. The tile data
        // itself is copied as it lies in memory.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put32(static_cast<uint32_t>(detour_->tiles.size()));
    for (auto t : detour_->tiles) {
        auto* tile = static_cast<const dtNavMesh*>(detour_->mesh)->getTileAt(t.x, t.z, 0);
        // A negative index wraps to a large unsigned number, -1 to 0xFFFFFFFF, and the cast in
        // load turns it back.
        put32(static_cast<uint32_t>(t.x));
        put32(static_cast<uint32_t>(t.z));
        put32(static_cast<uint32_t>(tile->dataSize));
        out.insert(out.end(), tile->data, tile->data + tile->dataSize);
    }
    return out;
}

bool NavMesh::load(const std::vector<uint8_t>& bytes) {
    std::size_t at = 0;
    auto get32 = [&](uint32_t& v) {
        if (at + 4 > bytes.size()) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
        at += 4;
        return true;
    };
    // Data with another magic is refused before the present mesh is touched.
    if (bytes.size() < sizeof kSaveMagic || std::memcmp(bytes.data(), kSaveMagic, sizeof kSaveMagic) != 0) return false;
    at = sizeof kSaveMagic;
    uint32_t count = 0;
    if (!get32(count)) return false;
    // From here on the old tiles are gone, and a false result leaves just the tiles added so far.
    bake(NavGeometry{});
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t x, z, size;
        // Also refuses a tile whose stated size runs past the end of the bytes, before anything is
        // copied.
        if (!get32(x) || !get32(z) || !get32(size) || at + size > bytes.size()) return false;
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        std::memcpy(data, bytes.data() + at, size);
        at += size;
        if (dtStatusFailed(detour_->mesh->addTile(data, static_cast<int>(size), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return false;
        }
        // addTile places the tile by the header inside its data, while x and z only feed the set,
        // so the two have to match.
        detour_->tiles.insert({static_cast<int>(x), static_cast<int>(z)});
    }
    ++version_;
    return true;
}

}  // namespace platform
