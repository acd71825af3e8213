#pragma once
// The navigation service: keeps the navigation mesh in step with the scene and walks the agents over it.
// Created on first use; steps in the frame's navigation phase.
//
// The mesh is baked from the scene the first time it is needed: the tops of solid box colliders without a
// rigid body on the walkable layers are floors, other still solid colliders on the obstacle layers and
// every active obstacle component are cut out. When any of them appears, goes, moves or switches, the tiles
// around the change are rebuilt in the next step and agents settle onto the new mesh (the map grows, a
// building's obstacle switches on). A mesh baked ahead of time may be loaded in place of the first bake.

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/layers.h"

struct dtCrowdAgent;

namespace platform {

class NavAgent;
class NavObstacle;

class NavigationSystem : public System {
public:
    explicit NavigationSystem(Engine& engine);
    ~NavigationSystem() override;

    /// Bake settings and layers; changing them bakes anew at the next step.
    void configure(NavBakeSettings settings, LayerMask walkable = LayerMask{layers::kGround},
                   LayerMask obstacles = LayerMask::all().without(layers::kGround));
    /// Takes a mesh baked ahead of time from the scene as it stands now; false when the bytes are no mesh.
    bool loadBaked(const std::vector<uint8_t>& bytes);

    /// The mesh, brought up to date with the scene first.
    const NavMesh& mesh();
    /// What the mesh is baked from, as the scene stands now.
    NavGeometry collectGeometry() const;
    /// The nearest point of the mesh to p, searching ever wider; nothing on an empty mesh.
    std::optional<glm::vec3> clampToMesh(glm::vec3 p);

    /// Moves every agent one step; the navigation phase runs it once a frame.
    void step(double dt);

    // Called by agents and obstacles.
    void add(NavAgent& agent);
    void add(NavObstacle& obstacle);
    bool place(NavAgent& agent);
    void remove(NavAgent& agent);
    bool setDestination(NavAgent& agent, glm::vec3 target);
    bool warp(NavAgent& agent, glm::vec3 position);
    float remainingDistance(const NavAgent& agent) const;
    void halt(NavAgent& agent);

private:
    struct Crowd;
    void refreshMesh();
    void resettleAgents();
    void requestMove(NavAgent& agent);
    void arrive(NavAgent& agent, glm::vec3 at);
    void writePose(NavAgent& agent, glm::vec3 position, glm::vec3 velocity, float dt);
    /// Puts the agent back into the crowd where its object now stands, keeping its walk.
    bool reseat(NavAgent& agent);
    void prepare(NavAgent& agent);
    void advance(NavAgent& agent, glm::vec3 before, float dt);
    glm::vec3 judgeArrival(NavAgent& agent, const dtCrowdAgent& crowdAgent, glm::vec3 position, glm::vec3 before,
                           float dt);
    void syncParams(NavAgent& agent);
    void watchForJam(NavAgent& agent, glm::vec3 position, float dt);

    Engine* engine_;
    NavBakeSettings settings_;
    LayerMask walkable_{layers::kGround};
    LayerMask obstacles_ = LayerMask::all().without(layers::kGround);
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<Crowd> crowd_;
    std::vector<Ref<NavAgent>> agents_;
    std::vector<Ref<NavObstacle>> obstacleComponents_;
    NavGeometry baked_;  // what the current mesh was built from
    bool everBaked_ = false;
    bool adoptScene_ = false;  // a loaded mesh stands for the scene as it is
    uint64_t seenStillVersion_ = 0;
    std::vector<uint64_t> seenObstacleState_;
    uint64_t settledMeshVersion_ = 0;
    PhaseHookId hook_ = 0;
};

}  // namespace platform
