#pragma once
// The physics service: collision shapes on Bullet's collision library, a small solver for falling and
// pushed bodies, contact events and ray casts. Created on first use; steps in the frame's physics phase.
//
// Contacts are found by looking, not by being told: each step compares every collider with how it stood
// at the last step, so moves by transform writes, agents, tweens and teleports all count, and so does a
// volume that appears around a body. A pair that stops touching, or whose side is deactivated, disabled
// or destroyed, gets its exit. Each event goes once per pair to both sides, exits first, then enters,
// then stays, each group in the order the colliders were created, and never from inside another callback.

#include <glm/glm.hpp>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"

namespace platform {

class Rigidbody;
struct ColliderProxy;

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

/// Whether a query sees trigger volumes. Ray casts see them unless told not to.
enum class Triggers { Hit, Ignore };

class PhysicsSystem : public System {
public:
    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;

    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Queries. They see colliders where they stand now, also when moved earlier in this frame.
    std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                      LayerMask mask = LayerMask::defaultRaycast(), Triggers triggers = Triggers::Hit);
    /// Every hit along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                       LayerMask mask = LayerMask::defaultRaycast(), Triggers triggers = Triggers::Hit);
    /// Colliders that overlap a sphere, in creation order.
    std::vector<Ref<Collider>> overlapSphere(glm::vec3 center, float radius, LayerMask mask = LayerMask::all(),
                                             Triggers triggers = Triggers::Hit);

    // Settings.
    glm::vec3 gravity() const { return gravity_; }
    void setGravity(glm::vec3 g) { gravity_ = g; }
    /// Whether colliders on these two layers meet (contacts and pushing); all pairs meet at first.
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    /// Moves bodies and delivers contacts; the physics phase runs it once a frame.
    void step(double dt);

    /// Live colliders in creation order (navigation reads the still ones as its floors and walls).
    std::vector<Ref<Collider>> colliders() const;
    /// Changes whenever a solid collider without a rigid body appears, goes, moves or changes.
    uint64_t stillGeometryVersion() const;

    // Called by colliders and bodies.
    void add(Collider& collider);
    void noteDestroyed(Collider& collider);
    void addBody(Rigidbody& body);
    void noteBodiesChanged() { ++bodiesVersion_; }

private:
    struct World;
    void syncProxy(ColliderProxy& proxy);
    void syncAll();
    /// Moves the bodies that are awake; `carried` holds the colliders in the world that ride on a body (all
    /// that a move can have changed). True when some body's transform changed.
    bool moveBodies(double dt, const std::vector<ColliderProxy*>& carried);
    void moveBody(Rigidbody& body, std::vector<ColliderProxy*>& parts, double dt);
    void deliver(ColliderProxy& self, ColliderProxy& other, int event, bool trigger);
    /// Exits for pairs with a collider destroyed since the physics phase.
    void settleDestroyed();
    void dropDead();
    std::vector<RaycastHit> castRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                                    Triggers triggers, bool all);

    std::unique_ptr<World> world_;
    Engine* engine_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    uint32_t layerMatrix_[kLayerCount];
    uint64_t bodiesVersion_ = 1;
    PhaseHookId physicsHook_ = 0;
    PhaseHookId destroyHook_ = 0;
};

}  // namespace platform
