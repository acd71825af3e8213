/*
 * Supplies shakes with random numbers, sparing the template header an engine.h include.
 */
#include "platform/tween/value_tweens.h"

#include "platform/core/engine.h"

namespace platform::tween::detail {

float engineRandom01() { return Engine::current().random().value01(); }

}  // namespace platform::tween::detail
