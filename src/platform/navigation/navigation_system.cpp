/*
 * Walks agents over a navigation mesh kept in step with the scene, using a Detour crowd for path
 * following and avoidance. Once per navigation phase, step() refreshes the mesh, reseats agents if
 * it changed, prepares them, updates the crowd, then corrects the crowd's result and writes it to
 * the game objects. A crowd index of -1 marks an agent that is not in the crowd; the index must be
 * valid before crowd data is read. Setters such as setDestination() only record what is wanted,
 * and the next step passes it to the crowd. Version numbers on the mesh and the transforms tell
 * the code when cached state is stale.
 */
#include "platform/navigation/navigation_system.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh_detour.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

constexpr int kMaxAgents = 256;
constexpr float kMaxAgentRadius = 1.5f;
constexpr glm::vec3 kPlacementReach{3.0f, 4.0f, 3.0f};  // how far enabling or warping looks for the mesh
constexpr int kMaxCorners = 16;
constexpr float kTurnSpeedFloor = 0.1f;  // slower than this, an agent keeps its facing
// Distance below which two points count as one: for snapping on placement, for keeping a requested
// goal and for arrival.
constexpr float kSameSpot = 1e-3f;
constexpr float kJamWindowSeconds = 0.75f;
constexpr float kJamProgress = 0.35f;  // of the walking speed, over that window
constexpr float kShovingSeconds = 1.0f;

// Folds one value into a running hash. The order of the calls matters, so the same numbers in
// different fields give different input.
uint64_t mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }
// Compares floats by their bit pattern, so even the smallest change in a size or centre shows up
// in the hash.
uint64_t bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

NavBox boxOf(const GameObject& o, glm::vec3 center, glm::vec3 half) {
    return NavBox{o.transformPoint(center), glm::mat3_cast(o.rotation()), half};
}

// Matches by exact equality, so a box that moved even slightly counts as one box gone and another
// added.
bool containsBox(const std::vector<NavBox>& list, const NavBox& b) {
    return std::find(list.begin(), list.end(), b) != list.end();
}

}  // namespace

struct NavigationSystem::Crowd {
    dtCrowd* crowd = dtAllocCrowd();
    ~Crowd() { dtFreeCrowd(crowd); }
};

// Configures at once, so mesh_ and crowd_ exist before other calls arrive. The hook looks the
// system up through the current engine instead of capturing this.
NavigationSystem::NavigationSystem(Engine& engine) : engine_(&engine) {
    configure(settings_, walkable_, obstacles_);
    hook_ = engine.onPhase(Phase::Navigation, [] {
        if (auto* navigation = Engine::current().findSystem<NavigationSystem>())
            navigation->step(Engine::current().deltaTime());
    });
}

NavigationSystem::~NavigationSystem() { engine_->removePhaseHook(hook_); }

// Replaces both mesh and crowd, so indices into the old crowd are dropped first. walking_ and the
// destination are kept, and place() asks for the move again once the agent is back on a mesh.
void NavigationSystem::configure(NavBakeSettings settings, LayerMask walkable, LayerMask obstacles) {
    for (auto& a : agents_)
        if (auto* agent = a.tryGet()) {
            agent->crowdIndex_ = -1;
            // A new NavMesh counts its version from 1 again and could match the one last tried;
            // this impossible transform version makes prepare() try again regardless.
            agent->triedTransformVersion_ = ~0ull;
        }
    settings_ = settings;
    walkable_ = walkable;
    obstacles_ = obstacles;
    // The crowd works on the mesh it was initialised with, so it has to go before that mesh is
    // replaced.
    crowd_.reset();
    mesh_ = std::make_unique<NavMesh>(settings_);
    crowd_ = std::make_unique<Crowd>();
    crowd_->crowd->init(kMaxAgents, kMaxAgentRadius, mesh_->detour().mesh);
    // The crowd hands out its avoidance settings read-only, so they are copied, changed and
    // written back to slot 0, the slot paramsOf() selects.
    dtObstacleAvoidanceParams avoid = *crowd_->crowd->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 7;
    avoid.adaptiveRings = 3;
    avoid.adaptiveDepth = 3;
    crowd_->crowd->setObstacleAvoidanceParams(0, &avoid);
    // With no bake on record, the next refreshMesh() bakes everything instead of comparing with
    // the emptied baked_.
    everBaked_ = false;
    adoptScene_ = false;
    baked_ = {};
}

// Takes over ready-made tiles. A failed load leaves the flags as they were; after a good one, the
// next refresh records the scene as the geometry behind these tiles without baking, and only later
// changes rebuild.
bool NavigationSystem::loadBaked(const std::vector<uint8_t>& bytes) {
    if (!mesh_->load(bytes)) return false;
    everBaked_ = true;
    adoptScene_ = true;
    seenStillVersion_ = ~0ull;
    return true;
}

// Brings the mesh up to date before handing it out. The reference holds until configure() replaces
// the mesh.
const NavMesh& NavigationSystem::mesh() {
    refreshMesh();
    return *mesh_;
}

// Gathers boxes from the still colliders and the obstacle components. Triggers, inactive colliders
// and those attached to a rigidbody are left out, so moving bodies do not cut the mesh.
NavGeometry NavigationSystem::collectGeometry() const {
    NavGeometry g;
    if (auto* physics = engine_->findSystem<PhysicsSystem>()) {
        for (auto& ref : physics->colliders()) {
            Collider& c = *ref;
            if (c.isTrigger || !c.isActiveAndEnabled() || c.attachedRigidbody()) continue;
            int layer = c.gameObject().layer();
            NavBox box = boxOf(c.gameObject(), c.center, c.worldHalfExtents());
            // A box collider whose layer is in both masks becomes a floor only. Any other shape on
            // a walkable layer is no floor, but still cuts a hole if its layer is also an obstacle
            // layer.
            if (walkable_.contains(layer) && c.shape() == ColliderShape::Box)
                g.floors.push_back(box);
            else if (obstacles_.contains(layer))
                g.obstacles.push_back(box);
        }
    }
    // The absolute value keeps half extents positive under a mirrored, negative scale.
    for (auto& ref : obstacleComponents_)
        if (auto* o = ref.tryGet(); o && o->isActiveAndEnabled())
            g.obstacles.push_back(
                boxOf(o->gameObject(), o->center, glm::abs(o->size * o->gameObject().lossyScale()) * 0.5f));
    return g;
}

// Cheap when nothing changed: it compares the physics geometry version and one hash per obstacle
// component with those last seen, and returns. Otherwise it collects the geometry and rebuilds
// just the region that differs.
void NavigationSystem::refreshMesh() {
    auto* physics = engine_->findSystem<PhysicsSystem>();
    uint64_t still = physics ? physics->stillGeometryVersion() : 0;
    // Dead references go first, because the loop below dereferences each one. A destroyed obstacle
    // also shortens the state list, which is enough to count as a change.
    std::erase_if(obstacleComponents_, [](const Ref<NavObstacle>& o) { return !o; });
    std::vector<uint64_t> state;
    state.reserve(obstacleComponents_.size());
    for (auto& ref : obstacleComponents_) {
        NavObstacle& o = *ref;
        // The active flag is part of the hash, so switching an obstacle on or off is noticed
        // although its transform stays put.
        uint64_t h = mix(1469598103934665603ull, o.isActiveAndEnabled());
        h = mix(h, o.gameObject().transformVersion());
        for (int i = 0; i < 3; ++i) h = mix(mix(h, bits(o.center[i])), bits(o.size[i]));
        state.push_back(h);
    }
    if (everBaked_ && !adoptScene_ && still == seenStillVersion_ && state == seenObstacleState_) return;
    seenStillVersion_ = still;
    seenObstacleState_ = std::move(state);

    NavGeometry now = collectGeometry();
    // The first pass only sets the baseline. Loaded tiles are kept as they are; without them the
    // whole mesh is baked.
    if (adoptScene_ || !everBaked_) {
        if (!adoptScene_) mesh_->bake(now);
        baked_ = std::move(now);
        everBaked_ = true;
        adoptScene_ = false;
        return;
    }
    // Starts inside out, so the first marked box sets both corners.
    glm::vec3 lo(1e30f), hi(-1e30f);
    bool dirty = false;
    auto mark = [&](const NavBox& b) {
        lo = glm::min(lo, b.boundsMin());
        hi = glm::max(hi, b.boundsMax());
        dirty = true;
    };
    auto diff = [&](const std::vector<NavBox>& a, const std::vector<NavBox>& b) {
        for (auto& box : a)
            if (!containsBox(b, box)) mark(box);
    };
    // Compared both ways, so the region covers where a box was and where it is now. A box moved
    // from x 0..1 to x 8..9 marks x 0..9, and the old hole closes as the new one opens.
    diff(now.floors, baked_.floors);
    diff(baked_.floors, now.floors);
    diff(now.obstacles, baked_.obstacles);
    diff(baked_.obstacles, now.obstacles);
    if (dirty) mesh_->rebuild(now, lo, hi);
    baked_ = std::move(now);
}

// Tries a small search first and widens it only on a miss, so a nearby point is found cheaply. The
// vertical reach is at least 4: a reach of 1 looks 4 up and down, a reach of 10 looks 10.
std::optional<glm::vec3> NavigationSystem::clampToMesh(glm::vec3 p) {
    refreshMesh();
    for (float reach : {1.0f, 10.0f, 100.0f, 2000.0f})
        if (auto found = mesh_->nearestPoint(p, reach, std::max(4.0f, reach))) return found;
    return std::nullopt;
}

// --- Agents ----------------------------------------------------------------------------------------------------

void NavigationSystem::add(NavAgent& agent) { agents_.emplace_back(agent); }
void NavigationSystem::add(NavObstacle& obstacle) { obstacleComponents_.emplace_back(obstacle); }

// Turns an agent's public fields into crowd parameters, clamping them to usable ranges. A radius
// of 0.5 gives a collision range of 6 and a path optimisation range of 15.
static dtCrowdAgentParams paramsOf(const NavAgent& a, bool shoving) {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(a.radius, 0.05f, kMaxAgentRadius);
    p.height = std::max(0.1f, a.height);
    p.maxAcceleration = std::max(0.0f, a.acceleration);
    p.maxSpeed = std::max(0.0f, a.speed);
    // Shoving, it is not pushed back by the others either: two that meet head-on at a corner would otherwise
    // hold each other there for good.
    p.collisionQueryRange = shoving ? 0.0f : p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = shoving ? 0.0f : 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (!shoving) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

// Puts the agent into the crowd at the nearest mesh point and moves its object there. Returns true
// at once if it is already in, and false if it is inactive, no mesh is in reach or the crowd is
// full.
bool NavigationSystem::place(NavAgent& agent) {
    if (agent.crowdIndex_ >= 0) return true;
    if (!agent.isActiveAndEnabled()) return false;
    refreshMesh();
    GameObject& o = agent.gameObject();
    // Noted before the attempt, so after a failure prepare() waits until the mesh or the transform
    // changes instead of searching every step.
    agent.triedMeshVersion_ = mesh_->version();
    agent.triedTransformVersion_ = o.transformVersion();
    glm::vec3 at;
    if (!mesh_->detour().nearest(o.position(), kPlacementReach, at)) return false;
    agent.shovingSeconds_ = 0;
    dtCrowdAgentParams params = paramsOf(agent, false);
    int index = crowd_->crowd->addAgent(&at.x, &params);
    if (index < 0) {
        logError("navigation: no room for agent \"{}\" ({} agents at most)", o.path(), kMaxAgents);
        return false;
    }
    agent.crowdIndex_ = index;
    // Remembers the raw fields, not the clamped ones, since syncParams() compares them with the
    // agent's fields.
    agent.paramSpeed_ = agent.speed;
    agent.paramAcceleration_ = agent.acceleration;
    agent.paramRadius_ = agent.radius;
    agent.paramHeight_ = agent.height;
    agent.paramShoving_ = false;
    agent.velocity_ = glm::vec3(0.0f);
    if (glm::distance(o.position(), at) > kSameSpot) o.setPosition(at);
    // Read after the snap above, so this move is not mistaken for a teleport in prepare().
    agent.writtenVersion_ = o.transformVersion();
    // A fresh crowd agent has no target, so an agent that was under way must request its path
    // again.
    if (agent.walking_) agent.requestDue_ = true;
    return true;
}

// Takes the agent out and forgets its walk. Resetting the tried version lets it be placed again at
// the very same spot, for instance when it is switched off and on.
void NavigationSystem::remove(NavAgent& agent) {
    if (agent.crowdIndex_ >= 0 && crowd_) crowd_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.velocity_ = glm::vec3(0.0f);
    agent.pending_ = agent.walking_ = agent.finalApproach_ = agent.requestDue_ = false;
    agent.triedTransformVersion_ = ~0ull;
}

// Records the goal and leaves the path request to the next prepare(). Fails without touching the
// current walk if the agent is not in the crowd or no mesh is near the target.
bool NavigationSystem::setDestination(NavAgent& agent, glm::vec3 target) {
    if (!agent.isActiveAndEnabled() || agent.crowdIndex_ < 0) return false;
    auto clamped = clampToMesh(target);
    if (!clamped) return false;
    glm::vec3 goal = *clamped;
    // A point on the mesh is kept as given, so the agent ends exactly there.
    if (std::abs(goal.x - target.x) < kSameSpot && std::abs(goal.z - target.z) < kSameSpot &&
        std::abs(goal.y - target.y) <= settings_.cellHeight)
        goal = target;
    // With a cell height of 0.1, a target at height 1.05 over mesh at 1.0 is kept at 1.05; one at
    // 1.3 is replaced by the mesh point.
    agent.destination_ = goal;
    agent.pending_ = agent.walking_ = agent.requestDue_ = true;
    agent.stopped_ = agent.finalApproach_ = false;
    return true;
}

// Checks for mesh at the new place before removing anything, so a failed search leaves the agent
// walking as before. A successful one drops its destination.
bool NavigationSystem::warp(NavAgent& agent, glm::vec3 position) {
    if (!agent.isActiveAndEnabled()) return false;
    refreshMesh();
    glm::vec3 at;
    if (!mesh_->detour().nearest(position, kPlacementReach, at)) return false;
    remove(agent);
    agent.gameObject().setPosition(at);
    return place(agent);
}

// Clears the target and the crowd's velocities; otherwise the agent would coast on while slowing
// down. walking_ is left to the caller.
void NavigationSystem::halt(NavAgent& agent) {
    agent.velocity_ = glm::vec3(0.0f);
    agent.finalApproach_ = false;
    if (agent.crowdIndex_ < 0) return;
    crowd_->crowd->resetMoveTarget(agent.crowdIndex_);
    dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(agent.crowdIndex_);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
}

// Measures along the corridor's corners: from (0,0,0) by (3,0,0) to (3,0,4) is 3 + 4 = 7. While
// the path is not ready, or on the final approach, it is the straight distance instead.
float NavigationSystem::remainingDistance(const NavAgent& agent) const {
    if (!agent.walking_ || agent.crowdIndex_ < 0) return 0.0f;
    glm::vec3 pos = agent.gameObject().position();
    const dtCrowdAgent* ag = crowd_->crowd->getAgent(agent.crowdIndex_);
    if (agent.pending_ || agent.finalApproach_ || ag->targetState != DT_CROWDAGENT_TARGET_VALID)
        return glm::distance(pos, agent.destination_);
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    // findCorners() is not declared const but does not alter the corridor, so this method can stay
    // const.
    auto& corridor = const_cast<dtPathCorridor&>(ag->corridor);
    int n = corridor.findCorners(corners, flags, polys, kMaxCorners, mesh_->detour().query, &mesh_->detour().filter);
    float length = 0;
    glm::vec3 from(ag->npos[0], ag->npos[1], ag->npos[2]);
    for (int i = 0; i < n; ++i) {
        glm::vec3 c(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
        length += glm::distance(from, c);
        from = c;
    }
    // The corner list may end before the goal, being full or on a partial path; the rest is
    // estimated as a straight line.
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END) || ag->partial)
        length += glm::distance(from, agent.destination_);
    return length;
}

// Removes the agent and places it afresh where its object stands, keeping its walk. If that fails,
// walking_ and the destination remain, so a later place() resumes the walk.
bool NavigationSystem::reseat(NavAgent& agent) {
    bool walking = agent.walking_, stopped = agent.stopped_, pending = agent.pending_;
    glm::vec3 destination = agent.destination_;
    crowd_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    if (!place(agent)) return false;
    agent.walking_ = walking;
    agent.stopped_ = stopped;
    agent.pending_ = pending;
    agent.destination_ = destination;
    // The old path belonged to the removed crowd agent. The final approach is cleared too, because
    // its direction was taken from the old position.
    agent.requestDue_ = walking;
    agent.finalApproach_ = false;
    return true;
}

// Rebuilt tiles invalidate the polygon references held in corridors, so every agent in the crowd
// is reseated.
void NavigationSystem::resettleAgents() {
    for (auto& ref : agents_)
        if (NavAgent* agent = ref.tryGet(); agent && agent->crowdIndex_ >= 0) reseat(*agent);
    settledMeshVersion_ = mesh_->version();
}

void NavigationSystem::requestMove(NavAgent& agent) {
    agent.requestDue_ = false;
    if (agent.stopped_ || !agent.walking_) return;
    glm::vec3 goal;
    dtPolyRef ref = mesh_->detour().nearest(agent.destination_, {0.5f, 2.0f, 0.5f}, goal);
    if (!ref) {
        // The mesh changed under the destination: go to what is now the nearest point.
        auto clamped = clampToMesh(agent.destination_);
        if (!clamped) {
            halt(agent);
            agent.walking_ = false;
            return;
        }
        agent.destination_ = *clamped;
        ref = mesh_->detour().nearest(agent.destination_, {0.5f, 2.0f, 0.5f}, goal);
    }
    // Passes the stored destination, not the projected point, so the crowd aims for the exact spot
    // that was asked for.
    crowd_->crowd->requestMoveTarget(agent.crowdIndex_, ref, &agent.destination_.x);
}

// Updates the crowd only when a field or the shoving state differs from what was last sent, so
// fields can be changed freely at run time.
void NavigationSystem::syncParams(NavAgent& agent) {
    bool shoving = agent.shovingSeconds_ > 0;
    if (agent.speed == agent.paramSpeed_ && agent.acceleration == agent.paramAcceleration_ &&
        agent.radius == agent.paramRadius_ && agent.height == agent.paramHeight_ && shoving == agent.paramShoving_)
        return;
    dtCrowdAgentParams params = paramsOf(agent, shoving);
    agent.paramShoving_ = shoving;
    crowd_->crowd->updateAgentParameters(agent.crowdIndex_, &params);
    agent.paramSpeed_ = agent.speed;
    agent.paramAcceleration_ = agent.acceleration;
    agent.paramRadius_ = agent.radius;
    agent.paramHeight_ = agent.height;
}

// Puts the agent exactly at the given point and ends the walk. The corridor is reset to the same
// spot, or the next step would work from the old path.
void NavigationSystem::arrive(NavAgent& agent, glm::vec3 at) {
    dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(agent.crowdIndex_);
    glm::vec3 onMesh;
    dtPolyRef ref = mesh_->detour().nearest(at, {0.5f, 2.0f, 0.5f}, onMesh);
    dtVcopy(ag->npos, &at.x);
    if (ref) ag->corridor.reset(ref, &at.x);
    halt(agent);
    agent.walking_ = false;
}

void NavigationSystem::writePose(NavAgent& agent, glm::vec3 position, glm::vec3 velocity, float dt) {
    GameObject& o = agent.gameObject();
    if (glm::distance(o.position(), position) > 1e-6f) o.setPosition(position);
    glm::vec2 flat(velocity.x, velocity.z);
    if (agent.updateRotation && glm::length(flat) > kTurnSpeedFloor) {
        // Yaw 0 faces +z, hence x before z in atan2.
        float want = glm::degrees(std::atan2(flat.x, flat.y));
        float have = o.yaw();
        // Takes the shorter way round: from -170 to 170 the plain difference is 340, which becomes
        // -20. At 120 degrees a second and a step of 0.1 s, the turn is then limited to -12.
        float delta = std::remainder(want - have, 360.0f);
        float most = agent.angularSpeed * dt;
        float turn = std::clamp(delta, -most, most);
        // Builds the rotation from yaw alone, so any pitch or roll on the object is dropped while
        // it turns.
        o.setRotation(glm::angleAxis(glm::radians(have + turn), glm::vec3(0, 1, 0)));
    }
    agent.writtenVersion_ = o.transformVersion();
}

// Compares the straight distance covered in a time window with what walking speed should give. At
// speed 2 over 0.75 s, less than 0.525 counts as jammed, and the agent ignores the others for a
// second. Milling about in place counts as jammed too.
void NavigationSystem::watchForJam(NavAgent& agent, glm::vec3 pos, float dt) {
    if (agent.shovingSeconds_ > 0) agent.shovingSeconds_ = std::max(0.0f, agent.shovingSeconds_ - dt);
    if (agent.finalApproach_ || agent.speed <= 0) {
        agent.windowSeconds_ = 0;
        return;
    }
    // Zero seconds means a new window, which starts from the current position.
    if (agent.windowSeconds_ == 0) agent.windowStart_ = pos;
    agent.windowSeconds_ += dt;
    if (agent.windowSeconds_ < kJamWindowSeconds) return;
    float moved = glm::distance(pos, agent.windowStart_);
    if (moved < kJamProgress * agent.speed * agent.windowSeconds_) agent.shovingSeconds_ = kShovingSeconds;
    agent.windowSeconds_ = 0;
}

// Readies one agent for the crowd update. The order matters: placing or reseating comes first
// because the later calls need a valid index, and reseating can itself make a move request due.
void NavigationSystem::prepare(NavAgent& agent) {
    if (!agent.isActiveAndEnabled()) {
        if (agent.crowdIndex_ >= 0) remove(agent);
        return;
    }
    GameObject& o = agent.gameObject();
    if (agent.crowdIndex_ < 0) {
        if (agent.triedMeshVersion_ == mesh_->version() && agent.triedTransformVersion_ == o.transformVersion()) return;
        if (!place(agent)) return;
    }
    // Moved by someone else (a teleport, a tween): the agent goes on from there.
    if (o.transformVersion() != agent.writtenVersion_ && !reseat(agent)) return;
    syncParams(agent);
    if (agent.requestDue_) requestMove(agent);
    if (agent.walking_ && !agent.stopped_ && agent.finalApproach_) {
        glm::vec3 still(0.0f);  // the last stretch is walked below, not by the crowd
        crowd_->crowd->requestMoveVelocity(agent.crowdIndex_, &still.x);
    }
}

// Corrects what the crowd did to one agent, judges arrival and writes the pose. The position from
// before the update is needed to undo pushes and to walk the last stretch.
void NavigationSystem::advance(NavAgent& agent, glm::vec3 before, float dt) {
    dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(agent.crowdIndex_);
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) return remove(agent);
    auto& query = *mesh_->detour().query;
    auto& filter = mesh_->detour().filter;
    bool moving = agent.walking_ && !agent.stopped_;
    if (!moving) {
        // Others steer round an agent at rest rather than shove it off the point it was sent to.
        ag->corridor.movePosition(&before.x, &query, &filter);
        dtVcopy(ag->npos, ag->corridor.getPos());
    } else if (agent.finalApproach_ && dt > 0) {
        // The crowd keeps a radius off the mesh's edges and crawls near the goal: the last stretch, in plain
        // sight of the goal, is walked straight at full speed.
        glm::vec3 to = agent.destination_ - before;
        float left = glm::length(to);
        float stride = agent.speed * dt;
        // At speed 2 and a step of 0.1 s the stride is 0.2; with 0.5 left, the agent covers 0.4 of
        // the way, and with 0.15 left it lands on the goal.
        glm::vec3 next = left <= stride ? agent.destination_ : before + to * (stride / left);
        ag->corridor.movePosition(&next.x, &query, &filter);
        dtVcopy(ag->npos, ag->corridor.getPos());
        // The crowd was told to stand still, so the real walking velocity is set here for the
        // facing and velocity_ below.
        glm::vec3 v = agent.approachDirection_ * agent.speed;
        dtVcopy(ag->vel, &v.x);
    }
    glm::vec3 pos(ag->npos[0], ag->npos[1], ag->npos[2]);
    agent.pending_ = false;
    if (moving && dt > 0) {
        pos = judgeArrival(agent, *ag, pos, before, dt);
        // Arrival clears walking_ and has already zeroed the velocity, so neither is touched
        // again.
        if (agent.walking_) {
            agent.velocity_ = glm::vec3(ag->vel[0], ag->vel[1], ag->vel[2]);
            watchForJam(agent, pos, dt);
        }
    } else {
        agent.velocity_ = glm::vec3(0.0f);
    }
    writePose(agent, pos, agent.velocity_, dt);
}

// Decides whether the walk ends, enters the final approach or goes on, and returns the position to
// write. A positive stopping distance leaves the agent where it stands; without one it is set
// exactly on the destination.
glm::vec3 NavigationSystem::judgeArrival(NavAgent& agent, const dtCrowdAgent& ag, glm::vec3 pos, glm::vec3 before,
                                         float dt) {
    glm::vec3 to = agent.destination_ - pos;
    float left = glm::length(to);
    float stride = agent.speed * dt;
    // One corner left that is also the path's end means no turn remains before the goal.
    bool lastLeg = ag.ncorners == 1 && (ag.cornerFlags[0] & DT_STRAIGHTPATH_END);
    bool reachesGoal = !ag.partial && ag.targetState == DT_CROWDAGENT_TARGET_VALID;
    auto arriveAt = [&](glm::vec3 at) {
        arrive(agent, at);
        return at;
    };
    if (agent.finalApproach_) {
        bool stalled = glm::distance(pos, before) < stride * 0.1f;  // the edge of the mesh is in the way
        // The dot product turns zero or negative once the goal is level with or behind the agent,
        // which catches an overshoot.
        if (left <= kSameSpot || glm::dot(to, agent.approachDirection_) <= 0 || left <= agent.stoppingDistance ||
            stalled)
            return arriveAt(agent.stoppingDistance > 0 ? pos : agent.destination_);
    } else if (left <= std::max(agent.stoppingDistance, kSameSpot) ||
               (reachesGoal && lastLeg && left <= stride * 0.5f)) {
        return arriveAt(agent.stoppingDistance > 0 && left > kSameSpot ? pos : agent.destination_);
    } else if (reachesGoal && lastLeg && left <= ag.params.radius * 2 + stride) {
        // With radius 0.5 and stride 0.2 this begins within 1.2 of the goal. The division is sound
        // because the branch above has taken every distance up to kSameSpot.
        agent.finalApproach_ = true;
        agent.approachDirection_ = to / left;
    } else if (ag.partial && ag.targetState == DT_CROWDAGENT_TARGET_VALID && lastLeg) {
        // On a partial path the last corner is the end of what can be reached, so the walk ends
        // there rather than at the destination.
        glm::vec3 end(ag.cornerVerts[0], ag.cornerVerts[1], ag.cornerVerts[2]);
        if (glm::distance(pos, end) <= stride) return arriveAt(end);  // as near as the mesh allows
    }
    return pos;
}

// Runs one navigation step. The mesh is settled before agents are prepared, since their paths
// refer to its polygons.
void NavigationSystem::step(double dt) {
    refreshMesh();
    if (mesh_->version() != settledMeshVersion_) resettleAgents();
    // Dead agents go before the loops, which dereference every entry and pair agents_ with the
    // positions by index.
    std::erase_if(agents_, [](const Ref<NavAgent>& a) { return !a; });
    for (auto& ref : agents_) prepare(*ref);

    // Where everyone stood: agents at rest hold their spot, and the last stretch is walked from there.
    auto& crowd = *crowd_->crowd;
    // Read after prepare(), which may have moved agents, and before the crowd update shifts them.
    std::vector<glm::vec3> before(agents_.size());
    for (std::size_t i = 0; i < agents_.size(); ++i)
        if (agents_[i]->crowdIndex_ >= 0) {
            const float* p = crowd.getAgent(agents_[i]->crowdIndex_)->npos;
            before[i] = {p[0], p[1], p[2]};
        }
    // With no time passing the crowd stays still, but placements and teleports are still carried
    // through.
    if (dt > 0) crowd.update(static_cast<float>(dt), nullptr);
    for (std::size_t i = 0; i < agents_.size(); ++i)
        if (agents_[i]->crowdIndex_ >= 0) advance(*agents_[i], before[i], static_cast<float>(dt));
}

}  // namespace platform
