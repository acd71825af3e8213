#pragma once
// baseDogScript: the pet dog's body; its legs run at three times the animation's speed. The dog house moves it.

#include "platform/scene/prefab.h"

namespace platform::animation {
class Animator;
}

class baseDogScript : public platform::Component {
public:
    COMPONENT(baseDogScript)
    static constexpr float kLegSpeed = 3;

    void awake() override;

    platform::Ref<platform::animation::Animator> dogAnimator;
};
