#include "platform/tween/tween_system.h"

#include <algorithm>

namespace platform::tween {

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
    // The hook is removed in the destructor; the engine destroys its systems before its hooks.
    hook_ = engine_.onPhase(Phase::Tweens, [this] { tick(engine_.deltaTime()); });
}

TweenSystem::~TweenSystem() {
    engine_.removePhaseHook(hook_);
    // Ending the run ends every tween without completions.
    for (auto& t : tweens_)
        if (t && !t->killed()) t->markKilled();
}

std::unique_ptr<Tween> TweenSystem::adopt(Tween& tween) {
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
        if (it->get() == &tween) return std::move(*it);
    return nullptr;
}

void TweenSystem::tick(double dt) {
    // Tweens made while this runs wait for the next frame, so each is played once a frame at most.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (!t) continue;
        if (!guarded("tween", [&] { t->tick(dt); })) {
            // A tween whose setter throws would throw again every frame.
            if (!t->killed()) t->markKilled();
        }
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed(); });
}

bool TweenSystem::isTweening(const Handled& target, bool onlyPlaying) const {
    for (auto& t : tweens_)
        if (t && t->isActive() && (!onlyPlaying || t->isPlaying()) && t->animates(target)) return true;
    return false;
}

int TweenSystem::killTweensOf(const Handled& target, bool complete) {
    int killed = 0;
    // Indices, because a completion may start new tweens.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (!t || t->killed() || !t->animates(target)) continue;
        t->kill(complete);
        ++killed;
    }
    return killed;
}

void TweenSystem::killAll() {
    for (std::size_t i = 0; i < tweens_.size(); ++i)
        if (auto* t = tweens_[i].get(); t && !t->killed()) t->kill();
}

std::size_t TweenSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t && !t->killed(); }));
}

TweenSystem& system() { return Engine::current().system<TweenSystem>(); }

bool isTweening(const Handled& target, bool onlyPlaying) { return system().isTweening(target, onlyPlaying); }

int killTweensOf(const Handled& target, bool complete) { return system().killTweensOf(target, complete); }

}  // namespace platform::tween
