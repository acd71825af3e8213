/*
 * Enrols each body with the physics service on awake, reports its removal, and keeps its velocity
 * and sleep state.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/engine.h"
#include "platform/core/record_impl.h"
#include "platform/physics/physics_system.h"

namespace platform {

COMPONENT_FIELDS(Rigidbody, mass, useGravity, isKinematic, drag)

void Rigidbody::awake() { engine().system<PhysicsSystem>().addBody(*this); }

void Rigidbody::onDestroy() {
    // Uses findSystem so that destroying a body doesn't create the service.
    if (auto* physics = engine().findSystem<PhysicsSystem>()) physics->noteBodiesChanged();
}

void Rigidbody::setVelocity(glm::vec3 v) {
    velocity_ = v;
    // Setting zero leaves a sleeping body asleep.
    if (v != glm::vec3(0.0f)) wakeUp();
}

void Rigidbody::wakeUp() {
    sleeping_ = false;
    restSeconds_ = 0;
}

}  // namespace platform
