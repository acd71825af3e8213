/*
 * Finds the animator once, then plays, poses or triggers it by name; playing and posing both set
 * its speed before starting the state.
 */
#include "framework/fx/anim_player.h"

#include "platform/core/record_impl.h"

COMPONENT_FIELDS(AnimPlayer)

using platform::animation::Animator;

void AnimPlayer::awake() {
    if (auto a = animator()) animOriginSpeed = a->speed;
}

platform::Ref<Animator> AnimPlayer::animator() {
    if (!_animator) _animator = gameObject().getComponent<Animator>();
    return _animator;
}

void AnimPlayer::playAnim(const std::string& animName, float normalizedTime, float speed) {
    auto a = animator();
    if (!a || animName.empty()) return;
    a->speed = speed < 0 ? animOriginSpeed : speed;
    a->playFrom(animName, normalizedTime);
}

void AnimPlayer::simulate(const std::string& animName, float normalizedTime) {
    auto a = animator();
    if (!a || animName.empty()) return;
    a->speed = kStillSpeed;
    a->playFrom(animName, normalizedTime);
}

void AnimPlayer::setTrigger(const std::string& name) {
    // The speed stays as the last call left it, so a state triggered after simulate also runs at
    // kStillSpeed until playAnim sets another.
    if (auto a = animator()) a->setTrigger(name);
}
