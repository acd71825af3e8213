#pragma once
// A rigid body: makes the colliders on its object and below it move as one body.
//
// A dynamic body falls under gravity, rests on solid colliders and is pushed out of them; the player is a
// dynamic body without gravity, moved by writing its transform, so walls push it back and it slides along
// them. A kinematic body is moved only by whoever writes its transform (agents, tweens) and still starts
// contacts. Bodies keep no spin: coins and the player only need to fall, rest and be pushed.

#include <glm/glm.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace platform {

class Rigidbody : public Component {
public:
    COMPONENT(Rigidbody)

    glm::vec3 velocity() const { return velocity_; }
    /// Sets the velocity and wakes the body.
    void setVelocity(glm::vec3 v);
    /// A resting body sleeps until it is moved, given a velocity or loses its support.
    bool isSleeping() const { return sleeping_; }
    void wakeUp();
    bool isDynamic() const { return !isKinematic; }

    void awake() override;
    void onDestroy() override;

    // Authored fields.
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    /// Fraction of the velocity lost per second, for a body that should not slide for ever.
    float drag = 0.0f;

private:
    friend class PhysicsSystem;
    glm::vec3 velocity_{0.0f};
    bool sleeping_ = false;
    float restSeconds_ = 0.0f;
    uint64_t seenTransformVersion_ = 0;  // the version the solver last wrote, to see moves by others
};

}  // namespace platform
