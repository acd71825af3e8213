#pragma once
// Tweens of any value reached through a getter and a setter: numbers, vectors and rotations of scene
// objects, UI nodes or anything else that is Handled. The target names what is animated; its death ends
// the tween without its completion.
//
//     tween::to(ref(node), [n = ref(node)] { return n->alpha(); }, [n = ref(node)](float a) { n->setAlpha(a); },
//               1.0f, 0.3);

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tween/tween.h"

namespace platform::tween {

/// The value type a getter returns.
template <class G>
using ValueOf = std::decay_t<std::invoke_result_t<G>>;

namespace detail {

template <class V>
V interpolate(const V& a, const V& b, float e) {
    if constexpr (std::is_same_v<V, glm::quat>)
        return glm::slerp(a, b, e);
    else if constexpr (std::is_integral_v<V>)
        return static_cast<V>(std::lround(a + (b - a) * static_cast<double>(e)));
    else
        return a + (b - a) * e;
}

template <class V>
class LerpTrack : public Track {
public:
    LerpTrack(std::function<V()> get, std::function<void(V)> set, V end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void begin() override { start_ = get_(); }
    void apply(float, float e) override { set_(interpolate(start_, end_, e)); }
    void land() override { set_(end_); }

private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V start_{};
    V end_;
};

/// Hops from the start to the end: the eased way between them plus `jumps` arcs of height `lift`.
template <class V>
class JumpTrack : public Track {
public:
    JumpTrack(std::function<V()> get, std::function<void(V)> set, V end, V lift, int jumps)
        : get_(std::move(get)), set_(std::move(set)), end_(end), lift_(lift), jumps_(std::max(1, jumps)) {}
    void begin() override { start_ = get_(); }
    void apply(float t, float e) override {
        const float phase = t * static_cast<float>(jumps_);
        const float u = phase - std::floor(phase);
        set_(interpolate(start_, end_, e) + lift_ * (4 * u * (1 - u)));
    }
    void land() override { set_(end_); }

private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V start_{};
    V end_;
    V lift_;
    int jumps_;
};

/// Swings away from the start by `amount` and back, `vibrato` swings dying out; elasticity scales the
/// swings past the start (0: never past it). Ends on the start value.
template <class V>
class PunchTrack : public Track {
public:
    PunchTrack(std::function<V()> get, std::function<void(V)> set, V amount, int vibrato, float elasticity)
        : get_(std::move(get)),
          set_(std::move(set)),
          amount_(amount),
          swings_(static_cast<float>(std::max(1, vibrato))),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}
    void begin() override { start_ = get_(); }
    void apply(float, float e) override {
        float wave = std::sin(std::numbers::pi_v<float> * swings_ * e);
        if (wave < 0) wave *= elasticity_;
        set_(start_ + amount_ * (wave * (1 - e)));
    }
    void land() override { set_(start_); }

private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V amount_;
    float swings_;
    float elasticity_;
    V start_{};
};

/// Random offsets from the start, each roughly opposite the last, shrinking to nothing. The offsets
/// are drawn from the engine's generator when the step begins, so a seeded run repeats.
template <class V>
class ShakeTrack : public Track {
public:
    ShakeTrack(std::function<V()> get, std::function<void(V)> set, V strength, int points, float randomness,
               std::function<float()> random01)
        : get_(std::move(get)),
          set_(std::move(set)),
          strength_(strength),
          points_(std::max(2, points)),
          randomness_(std::clamp(randomness, 0.0f, 180.0f)),
          random01_(std::move(random01)) {}
    void begin() override {
        start_ = get_();
        offsets_.assign(static_cast<std::size_t>(points_) + 1, V{});
        V dir = unit();
        for (int k = 1; k < points_; ++k) {
            const float turn = glm::radians(randomness_) * random01_();
            dir = normalised(-dir * std::cos(turn) + unit() * std::sin(turn));
            const float fade = 1 - static_cast<float>(k) / static_cast<float>(points_);
            offsets_[static_cast<std::size_t>(k)] = strength_ * dir * fade;
        }
    }
    void apply(float t, float) override {
        const float x = t * static_cast<float>(points_);
        const auto k = std::min(static_cast<std::size_t>(x), static_cast<std::size_t>(points_) - 1);
        const float f = x - static_cast<float>(k);
        set_(start_ + offsets_[k] + (offsets_[k + 1] - offsets_[k]) * f);
    }
    void land() override { set_(start_); }

private:
    V unit() {
        if constexpr (std::is_floating_point_v<V>) {
            return random01_() < 0.5f ? V(-1) : V(1);
        } else {
            V v{};
            for (int i = 0; i < V::length(); ++i) v[i] = random01_() * 2 - 1;
            return normalised(v);
        }
    }
    static V normalised(V v) {
        if constexpr (std::is_floating_point_v<V>) {
            return v < 0 ? V(-1) : V(1);
        } else {
            const float len = glm::length(v);
            if (len > 1e-5f) return v / len;
            V x{};
            x[0] = 1;
            return x;
        }
    }

    std::function<V()> get_;
    std::function<void(V)> set_;
    V strength_;
    int points_;
    float randomness_;
    std::function<float()> random01_;
    std::vector<V> offsets_;
    V start_{};
};

/// A draw from the running engine's generator over 0..1.
float engineRandom01();

}  // namespace detail

/// Changes the value from whatever it is when the tween begins to `end`.
template <class G, class S>
Tweener& to(Ref<Handled> target, G getter, S setter, ValueOf<G> end, Duration duration) {
    using V = ValueOf<G>;
    return makeTweener(std::move(target),
                       std::make_unique<detail::LerpTrack<V>>(std::move(getter), std::move(setter), end), duration);
}
/// The same without a target: nothing but a kill ends it early.
template <class G, class S>
Tweener& to(G getter, S setter, ValueOf<G> end, Duration duration) {
    return to(Ref<Handled>{}, std::move(getter), std::move(setter), end, duration);
}

/// Hops the value to `end` with `jumps` arcs of `lift` (a vector: for UI, up is negative y).
template <class G, class S>
Tweener& jumpValue(Ref<Handled> target, G getter, S setter, ValueOf<G> end, ValueOf<G> lift, Duration duration,
                   int jumps = 1) {
    using V = ValueOf<G>;
    return makeTweener(std::move(target),
                       std::make_unique<detail::JumpTrack<V>>(std::move(getter), std::move(setter), end, lift, jumps),
                       duration);
}

/// Punches the value by `amount` and lets it swing back to where it was.
template <class G, class S>
Tweener& punchValue(Ref<Handled> target, G getter, S setter, ValueOf<G> amount, Duration duration, int vibrato = 10,
                    float elasticity = 1) {
    using V = ValueOf<G>;
    return makeTweener(
        std::move(target),
        std::make_unique<detail::PunchTrack<V>>(std::move(getter), std::move(setter), amount, vibrato, elasticity),
        duration);
}

/// Shakes the value around where it was by up to `strength`, about `vibrato` times a second.
template <class G, class S>
Tweener& shakeValue(Ref<Handled> target, G getter, S setter, ValueOf<G> strength, Duration duration, int vibrato = 10,
                    float randomness = 90) {
    using V = ValueOf<G>;
    const int points = static_cast<int>(std::lround(std::max(1.0, vibrato * duration.seconds)));
    return makeTweener(std::move(target),
                       std::make_unique<detail::ShakeTrack<V>>(std::move(getter), std::move(setter), strength, points,
                                                               randomness, &detail::engineRandom01),
                       duration);
}

}  // namespace platform::tween
