/*
 * Starts an animation state only when it differs from the current one, so repeated calls do not
 * restart it.
 */
#include "characters/visitors/train_customer.h"

#include "platform/animation/animator.h"
#include "platform/core/record_impl.h"

COMPONENT_FIELDS(trainCustomerScript, roleAnimator)

void trainCustomerScript::play(const std::string& aniName) {
    auto* animator = roleAnimator.tryGet();
    if (!animator || animator->currentState() == aniName) return;
    animator->play(aniName);
}
