/*
 * Turns authored sizes and object scale into world half extents, from which both bounds() and the
 * physics shapes are built. A collider joins physics in awake(). onDestroy() marks its proxy dead
 * at once, so later syncs no longer follow the raw pointer.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/record_impl.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

namespace platform {

COMPONENT_FIELDS(BoxCollider, isTrigger, center, size)
COMPONENT_FIELDS(SphereCollider, isTrigger, center, radius)
COMPONENT_FIELDS(CapsuleCollider, isTrigger, center, radius, height, direction)

void Collider::awake() { engine().system<PhysicsSystem>().add(*this); }

void Collider::onDestroy() {
    if (auto* physics = engine().findSystem<PhysicsSystem>()) physics->noteDestroyed(*this);
}

Ref<Rigidbody> Collider::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody>(); }

// Halves of (2, 1, 1) turned 45 degrees about y reach 0.707 * 2 + 0.707 * 1, about 2.12, along
// world x.
Bounds Collider::bounds() const {
    const GameObject& o = gameObject();
    glm::vec3 c = o.transformPoint(center);
    glm::mat3 r = glm::mat3_cast(o.rotation());
    glm::vec3 h = worldHalfExtents();
    // A capsule's caps stick out as far as its radius along every axis, the box around it covers that.
    glm::vec3 extent = glm::abs(r[0]) * h.x + glm::abs(r[1]) * h.y + glm::abs(r[2]) * h.z;
    return Bounds{c - extent, c + extent};
}

glm::vec3 BoxCollider::worldHalfExtents() const { return glm::abs(size * gameObject().lossyScale()) * 0.5f; }

glm::vec3 SphereCollider::worldHalfExtents() const {
    glm::vec3 s = glm::abs(gameObject().lossyScale());
    // The largest scale applies on every axis, so the shape stays round.
    return glm::vec3(std::abs(radius) * std::max({s.x, s.y, s.z}));
}

glm::vec3 CapsuleCollider::worldHalfExtents() const {
    glm::vec3 s = glm::abs(gameObject().lossyScale());
    // Clamped as in shapeKeyOf(), so both pick the same axis.
    int axis = std::clamp(direction, 0, 2);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, s[i]);
    float r = std::abs(radius) * across;
    glm::vec3 h(r);
    // Never shorter than the caps: radius 0.5 and height 0.6 at scale 1 give 0.5, a sphere.
    h[axis] = std::max(r, std::abs(height) * s[axis] * 0.5f);
    return h;
}

}  // namespace platform
