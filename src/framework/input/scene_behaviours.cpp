#include "framework/input/scene_behaviours.h"

#include <glm/gtc/quaternion.hpp>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/record_impl.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"

COMPONENT_FIELDS(CameraFollow, offset, euler, dis, fov, target, lockY, lerp)
COMPONENT_FIELDS(FollowTarget, offset, target)
COMPONENT_FIELDS(PhysicsTrigger)
COMPONENT_FIELDS(ColliderEvent)

void CameraFollow::lateUpdate() {
    auto* t = target.tryGet();
    if (!t) return;
    auto& self = gameObject();
    glm::vec3 p0 = self.position();
    glm::quat r0 = self.rotation();
    self.setEulerAngles(euler);
    glm::vec3 at = t->position();
    if (lockY) at.y = 0;
    self.setPosition(at - self.forward() * dis);
    self.setPosition(self.position() + self.rotation() * offset);
    glm::vec3 p1 = self.position();
    glm::quat r1 = self.rotation();
    self.setPosition(glm::mix(p0, p1, lerp));
    // The shorter way round, then a normalised linear blend.
    if (glm::dot(r0, r1) < 0) r1 = -r1;
    self.setRotation(glm::normalize(glm::quat(r0.w + (r1.w - r0.w) * lerp, r0.x + (r1.x - r0.x) * lerp,
                                              r0.y + (r1.y - r0.y) * lerp, r0.z + (r1.z - r0.z) * lerp)));
}

void FollowTarget::update() {
    if (auto* t = target.tryGet()) gameObject().setPosition(t->position() + offset);
}

void PhysicsTrigger::onTriggerEnter(platform::Collider& other) {
    if (triggerCallback) triggerCallback(other);
}

void PhysicsTrigger::onTriggerStay(platform::Collider& other) {
    if (triggerCallback) triggerCallback(other);
}

void ColliderEvent::awake() {
    platform::Ref<ColliderEvent> self(this);
    // Above the UI and without taking the touch: a press counts wherever it lands, as the player sees the
    // world under the interface. Only the primary pointer taps: the mouse, or a finger that goes down
    // while no other is down (fingers are numbered from 1, so the first finger is not touch 0).
    engine().input().addHandler(
        platform::ui::kUiInputPriority + 2,
        [self](const platform::InputEvent& e) {
            if (e.kind != platform::InputEvent::Kind::Touch || e.touch.phase != platform::TouchPhase::Down || !self)
                return false;
            auto& down = self->engine().input().activeTouches();
            if (down.size() == 1 && down.front().id == e.touch.id) {
                self->pressedFrame = self->engine().frameCount();
                self->pressedAt = e.touch.position;
            }
            return false;
        },
        self);
}

void ColliderEvent::update() {
    // Only a press of this frame: one made while the object slept is not a tap on what it shows now.
    if (pressedFrame != engine().frameCount()) return;
    pressedFrame = 0;
    auto camera = platform::render::Camera::main();
    if (!camera) return;
    auto ray = camera->screenPointToRay(pressedAt);
    auto hit = engine().system<platform::PhysicsSystem>().raycast(
        ray.origin, ray.direction, platform::PhysicsSystem::kInfinity, platform::LayerMask::all());
    if (!hit || !hit->collider) return;
    auto object = hit->collider->object();
    platform::logInfo("click...{}", object ? object->name() : std::string());
    QZEventDispatcher::DispatchEventImm(BASE_MSG::MSG_ON_CLICK_COLLIDER_DOWN, object);
}
