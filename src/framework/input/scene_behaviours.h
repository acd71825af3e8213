#pragma once
// Small behaviours that scene content puts on its objects: a follow camera, an object kept on a target,
// a relay of trigger contacts, and the detector of taps on scene objects.

#include <cstdint>
#include <functional>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

/// Keeps the camera at a distance behind its target, seen from fixed angles, closing a share of the gap
/// each frame so that it trails smoothly.
class CameraFollow : public platform::Component {
public:
    COMPONENT(CameraFollow)

    glm::vec3 offset{0};
    glm::vec3 euler{0};  // degrees
    float dis = 1;
    float fov = 0;
    platform::Ref<platform::GameObject> target;
    bool lockY = false;
    float lerp = 0.5f;  // share of the remaining way covered each frame

    void lateUpdate() override;
};

/// Keeps its object on the target, a little below it.
class FollowTarget : public platform::Component {
public:
    COMPONENT(FollowTarget)

    static constexpr glm::vec3 kOffset{0, -1.1f, 0};

    glm::vec3 offset{0};
    platform::Ref<platform::GameObject> target;

    void start() override { offset = kOffset; }
    void update() override;
};

/// Hands every body entering or staying in its trigger to a callback.
class PhysicsTrigger : public platform::Component {
public:
    COMPONENT(PhysicsTrigger)

    std::function<void(platform::Collider&)> triggerCallback;

    void setTriggerCallback(std::function<void(platform::Collider&)> enter) { triggerCallback = std::move(enter); }
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerStay(platform::Collider& other) override;
};

/// Casts a ray from the main camera wherever the first finger goes down and announces the collider it
/// hits with MSG_ON_CLICK_COLLIDER_DOWN.
class ColliderEvent : public platform::Component {
public:
    COMPONENT(ColliderEvent)

    void awake() override;
    void update() override;

private:
    uint64_t pressedFrame = 0;  // the frame the primary pointer went down in; frames count from 1
    glm::vec2 pressedAt{0};
};
