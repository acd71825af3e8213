/*
 * Passes an agent's requests on to NavigationSystem and keeps the flags that system shares as a
 * friend. An agent registers in awake, is placed on the mesh when enabled, and is taken out when
 * disabled or destroyed.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/core/engine.h"
#include "platform/core/record_impl.h"
#include "platform/navigation/navigation_system.h"

namespace platform {

COMPONENT_FIELDS(NavAgent, speed, acceleration, angularSpeed, radius, height, stoppingDistance, updateRotation)
COMPONENT_FIELDS(NavObstacle, center, size)

namespace {
NavigationSystem& navigation(const Component& c) { return c.engine().system<NavigationSystem>(); }
}  // namespace

void NavAgent::awake() { navigation(*this).add(*this); }

void NavAgent::onEnable() { navigation(*this).place(*this); }

void NavAgent::onDisable() {
    // Looked up with a null test, unlike the other calls, so that a missing navigation system is
    // tolerated here.
    if (auto* n = engine().findSystem<NavigationSystem>()) n->remove(*this);
    // An agent enabled again does not start out stopped.
    stopped_ = false;
}

void NavAgent::onDestroy() {
    if (auto* n = engine().findSystem<NavigationSystem>()) n->remove(*this);
}

bool NavAgent::setDestination(glm::vec3 target) { return navigation(*this).setDestination(*this, target); }

glm::vec3 NavAgent::destination() const { return hasPath() || walking_ ? destination_ : gameObject().position(); }

void NavAgent::setStopped(bool stopped) {
    if (stopped == stopped_) return;
    // Stopping halts at once but keeps walking_, so resuming only has to ask for the same
    // destination to be sent again at the next step.
    stopped_ = stopped;
    if (stopped)
        navigation(*this).halt(*this);
    else if (walking_)
        requestDue_ = true;
}

float NavAgent::remainingDistance() const { return navigation(*this).remainingDistance(*this); }

bool NavAgent::warp(glm::vec3 position) { return navigation(*this).warp(*this, position); }

void NavAgent::resetPath() {
    walking_ = pending_ = requestDue_ = false;
    // An agent off the mesh has no crowd index, so there is nothing to halt.
    if (isOnNavMesh()) navigation(*this).halt(*this);
    velocity_ = glm::vec3(0.0f);
}

void NavObstacle::awake() { engine().system<NavigationSystem>().add(*this); }

}  // namespace platform
