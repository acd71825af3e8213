#pragma once
// AnimPlayer: plays the states of the animator on its own object by name, at a chosen speed and from a
// chosen point of the clip, or holds a model still in one pose. Without an animator every call does
// nothing, so content may carry it on objects that have none.

#include <string>

#include "platform/animation/animator.h"
#include "platform/scene/prefab.h"

class AnimPlayer : public platform::Component {
public:
    COMPONENT(AnimPlayer)

    /// Near enough to still that a simulated pose does not visibly move, yet the state keeps playing.
    static constexpr float kStillSpeed = 0.000001f;

    void awake() override;

    /// The animator of this object, found on first use and kept.
    platform::Ref<platform::animation::Animator> animator();

    /// Plays a state from `normalizedTime` (a share of its length); a negative speed plays at the speed
    /// the animator had when this component was made.
    void playAnim(const std::string& animName, float normalizedTime = 0, float speed = -1);
    /// Shows the pose at `normalizedTime` and (practically) stays there.
    void simulate(const std::string& animName, float normalizedTime);
    void setTrigger(const std::string& name);

    float animOriginSpeed = 1;

private:
    platform::Ref<platform::animation::Animator> _animator;
};
