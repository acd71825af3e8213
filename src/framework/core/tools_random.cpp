/*
 * Draws every random choice from the engine's generator, whose integer range excludes its upper
 * bound, hence the added one.
 */
#include <cmath>

#include "framework/core/tools.h"
#include "platform/core/engine.h"

namespace {
platform::Random& generator() { return platform::Engine::current().random(); }
}  // namespace

int Tools::random(int n) { return generator().range(1, n + 1); }

int Tools::random(int min, int max) { return generator().range(min, max + 1); }

float Tools::random() { return generator().value01(); }

bool Tools::randomEnable(int rate) {
    if (rate <= 0) return false;
    return random(1, 100) <= rate;
}

bool Tools::randomEnable(float rate) {
    // Zero needs its own test, since random() can return exactly 0 and would pass.
    if (std::isnan(rate) || rate <= 0) return false;
    return random() <= rate;
}
