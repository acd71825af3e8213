#pragma once
// The engine's tween service: owns the running tweens and plays them on the tween phase of every frame.
// Game code reaches it through the free functions below and the factories.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/tween/tween.h"

namespace platform::tween {

class TweenSystem : public System {
public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem() override;

    /// Takes a new tween; it plays from this frame's tween phase (or the next frame's, if made during it).
    template <class T>
    T& add(std::unique_ptr<T> tween) {
        T& raw = *tween;
        tweens_.push_back(std::move(tween));
        return raw;
    }
    /// Hands a tween over to a sequence, which drives it from then on.
    std::unique_ptr<Tween> adopt(Tween& tween);

    /// Plays every tween by dt seconds, in the order they were made; frees the ended ones afterwards.
    void tick(double dt);

    /// True while a tween that has not finished animates the target, inside sequences too.
    bool isTweening(const Handled& target, bool onlyPlaying = false) const;
    /// Kills every tween that animates the target (a whole sequence when one of its steps does),
    /// without completions unless asked for. Returns how many were killed.
    int killTweensOf(const Handled& target, bool complete = false);
    void killAll();
    /// Tweens alive, finished-but-kept ones included (the driver's `stats`).
    std::size_t count() const;

private:
    Engine& engine_;
    PhaseHookId hook_ = 0;
    std::vector<std::unique_ptr<Tween>> tweens_;  // a slot is empty once adopted by a sequence
};

/// The running engine's tween system.
TweenSystem& system();

bool isTweening(const Handled& target, bool onlyPlaying = false);
template <class T>
bool isTweening(const Ref<T>& target, bool onlyPlaying = false) {
    auto* raw = target.tryGet();
    return raw && isTweening(static_cast<const Handled&>(*raw), onlyPlaying);
}
int killTweensOf(const Handled& target, bool complete = false);
template <class T>
int killTweensOf(const Ref<T>& target, bool complete = false) {
    auto* raw = target.tryGet();
    return raw ? killTweensOf(static_cast<const Handled&>(*raw), complete) : 0;
}

}  // namespace platform::tween
