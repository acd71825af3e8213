#pragma once
// Layers: every scene object sits on one of 32 layers. Physics decides by layer which colliders meet and what
// a ray cast sees; navigation decides by layer which floors are walkable.

#include <cstdint>
#include <initializer_list>

namespace platform {

constexpr int kLayerCount = 32;

/// The layers the engine names; the rest are the game's to use.
namespace layers {
constexpr int kDefault = 0;
/// Seen by no ray cast that keeps the default mask.
constexpr int kIgnoreRaycast = 2;
/// Walkable floors: the navigation mesh is baked on the top of their solid box colliders.
constexpr int kGround = 6;
}  // namespace layers

/// A set of layers, one bit each.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : bits_(bits) {}
    constexpr LayerMask(std::initializer_list<int> layerList) {
        for (int l : layerList) bits_ |= bit(l);
    }

    static constexpr LayerMask all() { return LayerMask(0xffffffffu); }
    static constexpr LayerMask none() { return LayerMask(0u); }
    /// Every layer but "ignore ray cast": what a ray cast sees unless told otherwise.
    static constexpr LayerMask defaultRaycast() { return LayerMask(~bit(layers::kIgnoreRaycast)); }

    constexpr bool contains(int layer) const { return (bits_ & bit(layer)) != 0; }
    constexpr uint32_t bits() const { return bits_; }
    constexpr LayerMask with(int layer) const { return LayerMask(bits_ | bit(layer)); }
    constexpr LayerMask without(int layer) const { return LayerMask(bits_ & ~bit(layer)); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr uint32_t bit(int layer) { return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u; }
    uint32_t bits_ = 0;
};

}  // namespace platform
