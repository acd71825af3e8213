#pragma once
// Colliders: the shapes through which scene objects meet. A collider is solid (bodies rest on it and the
// player is pushed out of it) or a trigger (bodies pass through and it reports who is inside).
//
// A collider takes part in contacts when it, or a rigid body on its object or an ancestor, moves; two
// colliders without a rigid body never meet, so floors, walls and volumes cost nothing while nothing moves
// near them. Contacts go to every enabled component on the collider's object, and also to the components
// on the rigid body's object when that is an ancestor.

#include <glm/glm.hpp>

#include <memory>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace platform {

class Rigidbody;

enum class ColliderShape { Box, Sphere, Capsule };

/// World-space bounds, min and max corners.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    bool intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
};

class Collider : public Component {
public:
    virtual ColliderShape shape() const = 0;
    /// The rigid body on this object or the nearest ancestor that has one; empty for a still collider.
    Ref<Rigidbody> attachedRigidbody() const;
    /// The world bounds of the shape as placed now.
    Bounds bounds() const;
    /// The shape's centre in the world.
    glm::vec3 worldCenter() const { return gameObject().transformPoint(center); }
    /// Half extents in the world along the object's own axes (scale applied).
    virtual glm::vec3 worldHalfExtents() const = 0;

    void awake() override;
    void onDestroy() override;

    // Authored fields; changes are seen on the next physics step.
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // in the object's local space

    Collider() = default;
    ~Collider() override { *memory_ = false; }

private:
    friend class PhysicsSystem;
    /// The authored fields that size the shape, so that physics can tell an unchanged shape cheaply.
    virtual glm::vec4 shapeFields() const = 0;
    // False once this collider's memory is released: physics may still name a destroyed collider to the
    // other side of a contact until then, and must not after.
    std::shared_ptr<bool> memory_ = std::make_shared<bool>(true);
};

/// An oriented box; `size` is the full size in local units. A size of 0 on one axis is a flat quad.
class BoxCollider : public Collider {
public:
    COMPONENT(BoxCollider)
    ColliderShape shape() const override { return ColliderShape::Box; }
    glm::vec3 worldHalfExtents() const override;

    glm::vec3 size{1.0f};

private:
    glm::vec4 shapeFields() const override { return glm::vec4(size, 0.0f); }
};

class SphereCollider : public Collider {
public:
    COMPONENT(SphereCollider)
    ColliderShape shape() const override { return ColliderShape::Sphere; }
    glm::vec3 worldHalfExtents() const override;

    float radius = 0.5f;

private:
    glm::vec4 shapeFields() const override { return glm::vec4(radius, 0.0f, 0.0f, 0.0f); }
};

/// A capsule along one local axis (`direction`: 0 x, 1 y, 2 z); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    COMPONENT(CapsuleCollider)
    ColliderShape shape() const override { return ColliderShape::Capsule; }
    glm::vec3 worldHalfExtents() const override;

    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

private:
    glm::vec4 shapeFields() const override { return glm::vec4(radius, height, static_cast<float>(direction), 0.0f); }
};

}  // namespace platform
