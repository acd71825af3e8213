/*
 * Finds the dog's animator on awake and sets its speed to kLegSpeed; without an animator nothing
 * changes.
 */
#include "characters/visitors/dog.h"

#include "platform/animation/animator.h"
#include "platform/core/record_impl.h"

COMPONENT_FIELDS(baseDogScript)

void baseDogScript::awake() {
    dogAnimator = gameObject().getComponentInChildren<platform::animation::Animator>(true);
    if (auto* animator = dogAnimator.tryGet()) animator->speed = kLegSpeed;
}
