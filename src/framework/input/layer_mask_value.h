#pragma once
// The scene layers the game names. Physics and drawing decide by layer; these are the game's names for
// the layers it uses, and their bit masks for ray casts.

#include <glm/glm.hpp>

#include <cstdint>

#include "platform/physics/layers.h"

class LayerMaskValue {
public:
    static constexpr int kUiLayer = 5;    // interface effects drawn with the UI
    static constexpr int kBodyLayer = 8;  // characters' bodies
    static constexpr int kFootLayer = 9;  // the feet probes of characters

    static int UI() { return kUiLayer; }
};

class PhyMask {
public:
    static uint32_t Ground() { return 1u << platform::layers::kGround; }
    static uint32_t Body() { return 1u << LayerMaskValue::kBodyLayer; }
    static uint32_t Foot() { return 1u << LayerMaskValue::kFootLayer; }
    static uint32_t UI() { return 1u << LayerMaskValue::kUiLayer; }
};

/// The base of a movement driven by a direction; no movement of the game uses it yet.
class MoveBase {
public:
    virtual ~MoveBase() = default;
    /// Advances the movement by a time step in seconds.
    virtual void update(float /*seconds*/) {}

    glm::vec2 direction{0};
};
