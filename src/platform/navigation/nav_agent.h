#pragma once
// A navigation agent: walks its object over the navigation mesh to a destination, steering around other
// agents. The navigation phase moves it; everything else only asks and tells.
//
// Its velocity is exactly zero at rest and its full walking speed soon after it sets off, because callers
// judge arrival by it. It arrives at exactly the point it was sent to (the nearest point on the mesh when
// that point is off it). Enabling it snaps it onto the mesh; far from the mesh it stays off it, harmless,
// until it is moved or warped near the mesh.

#include <glm/glm.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace platform {

class NavAgent : public Component {
public:
    COMPONENT(NavAgent)

    /// Starts a walk (also for a stopped agent); the path is pending until the next navigation step. Does
    /// nothing and returns false while the agent is disabled or off the mesh.
    bool setDestination(glm::vec3 target);
    /// Where the agent is going: the clamped destination, or its own position when it has none.
    glm::vec3 destination() const;
    bool isStopped() const { return stopped_; }
    /// Stops on the spot (velocity zero at once) or carries on along the same path.
    void setStopped(bool stopped);
    bool pathPending() const { return pending_; }
    /// True from a destination until arrival, stopped or not.
    bool hasPath() const { return walking_ || pending_; }
    /// Distance left along the path; 0 at rest.
    float remainingDistance() const;
    glm::vec3 velocity() const { return velocity_; }
    /// Moves the agent to the nearest point of the mesh near `position`, ending its walk.
    bool warp(glm::vec3 position);
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    /// Forgets the destination; the agent stands where it is.
    void resetPath();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Authored fields; changes take effect at the next navigation step.
    float speed = 3.5f;           // units per second
    float acceleration = 40.0f;   // units per second squared
    float angularSpeed = 720.0f;  // degrees per second the object turns to face its way
    float radius = 0.35f;
    float height = 2.0f;
    float stoppingDistance = 0.0f;
    bool updateRotation = true;

private:
    friend class NavigationSystem;
    int crowdIndex_ = -1;
    bool pending_ = false;  // a destination waits for the next step
    bool walking_ = false;  // on its way (also while stopped)
    bool stopped_ = false;
    bool finalApproach_ = false;
    bool requestDue_ = false;  // the crowd is to be told the destination at the next step
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    glm::vec3 approachDirection_{0.0f};
    uint64_t writtenVersion_ = 0;    // the transform version after the last move by navigation
    uint64_t triedMeshVersion_ = 0;  // the mesh version of the last failed placement
    uint64_t triedTransformVersion_ = ~0ull;
    // Jam breaking: an agent that has hardly moved for a while walks on for a moment as if the others were not
    // there, neither steering round them nor pushed back by them; they still give way to it.
    glm::vec3 windowStart_{0.0f};
    float windowSeconds_ = 0;
    float shovingSeconds_ = 0;
    bool paramShoving_ = false;
    float paramSpeed_ = -1, paramAcceleration_ = -1, paramRadius_ = -1, paramHeight_ = -1;
};

/// A box that agents walk around, cut into the mesh while it is active and enabled (a building that
/// appears, a cart that parks).
class NavObstacle : public Component {
public:
    COMPONENT(NavObstacle)
    void awake() override;

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

}  // namespace platform
