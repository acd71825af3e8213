/*
 * Animates node properties, or a bare number, from a start value to an end value over time. The
 * free functions create a tween and give it to the UI system's UiTweens, which owns it, while the
 * caller keeps a handle for setting ease, delay and callbacks. Each tick calls advance, which
 * waits out the delay, reads the start value through begin and sets the property through apply.
 * Finishing and killing only set done_; tick erases finished tweens after its loop, so a callback
 * may kill tweens while the loop runs.
 */
#include "platform/ui/ui_tween.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/ui/node.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {

UiTween::UiTween(Ref<Node> target, TweenProperty property, glm::vec2 to, float duration)
    : target_(std::move(target)), property_(property), to_(to), duration_(duration) {}

void UiTween::kill(bool complete) {
    if (done_) return;
    // Set before any callback, so a second kill from inside the completion returns at once.
    done_ = true;
    if (complete) {
        if (auto* n = target_.tryGet()) {
            if (!begun_) begin();
            apply(1);
            (void)n;
        }
        // Moved into a local first, so the member no longer holds the function while it runs.
        auto fn = std::move(onComplete_);
        onComplete_ = nullptr;
        if (fn) guarded("ui tween completion", fn);
    }
    onComplete_ = nullptr;
}

void UiTween::begin() {
    begun_ = true;
    // A start value given by setFrom wins over the node's current one. A Value tween has no
    // property to read, so without setFrom it starts at zero.
    if (hasFrom_) return;
    auto* n = target_.tryGet();
    if (!n) return;
    switch (property_) {
        case TweenProperty::Scale:
            from_ = n->scale();
            break;
        case TweenProperty::Alpha:
            from_ = {n->alpha(), 0};
            break;
        case TweenProperty::Position:
            from_ = n->position();
            break;
        case TweenProperty::Rotation:
            from_ = {n->rotation(), 0};
            break;
        case TweenProperty::Value:
            break;
    }
}

void UiTween::apply(float fraction) {
    glm::vec2 v = from_ + (to_ - from_) * fraction;
    // Takes the end value itself, as the interpolation may miss it by a rounding error.
    if (fraction >= 1) v = to_;
    if (auto* n = target_.tryGet()) {
        switch (property_) {
            case TweenProperty::Scale:
                n->setScale(v);
                break;
            case TweenProperty::Alpha:
                n->setAlpha(v.x);
                break;
            case TweenProperty::Position:
                n->setPosition(v);
                break;
            case TweenProperty::Rotation:
                n->setRotation(v.x);
                break;
            case TweenProperty::Value:
                break;
        }
    }
    if (onUpdate_) guarded("ui tween update", [&] { onUpdate_(v); });
}

bool UiTween::advance(float dt) {
    if (done_) return true;
    // This test comes before the delay and begin, so a disposed node ends the tween even while it
    // still waits.
    if (!target_) {  // the node went: no completion
        done_ = true;
        return true;
    }
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return false;
        // The time beyond the delay counts towards the play: with 0.1 s of delay left and a dt of
        // 0.25, the first step is 0.15.
        dt = -delay_;
        delay_ = 0;
    }
    if (!begun_) begin();
    elapsed_ += dt;
    // A duration of zero or less gives 1, so the play ends in its first step.
    float f = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    // Plays count from 0, so the odd ones run from end to start: with one repeat and yoyo, play 0
    // goes forwards and play 1 returns to the start value.
    bool backwards = yoyo_ && (played_ % 2 == 1);
    float eased = applyEase(ease_, f);
    apply(backwards ? 1 - eased : eased);
    if (done_) return true;  // killed by its own update
    if (f < 1) return false;
    // A repeat of 2 makes three plays, numbered 0 to 2. A negative repeat never gets past this
    // block, so only a kill or the node's end stops it. The delay is not waited for again.
    if (repeat_ < 0 || played_ < repeat_) {
        ++played_;
        elapsed_ = 0;
        return false;
    }
    // Counts as finished before the completion runs, so "is it tweening" answers false inside it.
    done_ = true;
    auto fn = std::move(onComplete_);
    onComplete_ = nullptr;
    if (fn) guarded("ui tween completion", fn);
    return true;
}

Ref<UiTween> UiTweens::add(std::unique_ptr<UiTween> tween) {
    Ref<UiTween> handle(tween.get());
    tweens_.push_back(std::move(tween));
    return handle;
}

void UiTweens::tick(float dt) {
    // Tweens started by a completion wait for the next tick; the objects stay put while the vector grows.
    std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        UiTween* t = tweens_[i].get();
        t->advance(dt);
    }
    // Handles to finished tweens test false from here on.
    std::erase_if(tweens_, [](const std::unique_ptr<UiTween>& t) { return t->finished(); });
}

void UiTweens::killTarget(const Node& node, bool complete) {
    // Goes by index because a completion may add tweens and make the vector reallocate, which
    // would break iterators.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        auto& t = tweens_[i];
        if (!t->finished() && t->target().tryGet() == &node) t->kill(complete);
    }
}

bool UiTweens::hasTarget(const Node& node) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<UiTween>& t) {
        // Finished tweens stay in the vector until the tick ends, so they must be left out here.
        return !t->finished() && t->target().tryGet() == &node;
    });
}

std::size_t UiTweens::count() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const std::unique_ptr<UiTween>& t) { return !t->finished(); }));
}

namespace {

Ref<UiTween> start(Ref<Node> node, TweenProperty p, glm::vec2 to, float duration) {
    return UiSystem::current().tweens().add(std::make_unique<UiTween>(std::move(node), p, to, duration));
}

}  // namespace

Ref<UiTween> tweenScale(Ref<Node> node, glm::vec2 to, float duration) {
    return start(std::move(node), TweenProperty::Scale, to, duration);
}
Ref<UiTween> tweenFade(Ref<Node> node, float alpha, float duration) {
    return start(std::move(node), TweenProperty::Alpha, {alpha, 0}, duration);
}
Ref<UiTween> tweenMove(Ref<Node> node, glm::vec2 to, float duration) {
    return start(std::move(node), TweenProperty::Position, to, duration);
}
Ref<UiTween> tweenRotate(Ref<Node> node, float degrees, float duration) {
    return start(std::move(node), TweenProperty::Rotation, {degrees, 0}, duration);
}
Ref<UiTween> tweenValue(Ref<Node> owner, float from, float to, float duration) {
    auto t = start(std::move(owner), TweenProperty::Value, {to, 0}, duration);
    // The tween has not advanced yet, so begin will find this start value set.
    t->setFrom({from, 0});
    return t;
}

void killTweens(const Node& node, bool complete) {
    // With no running engine or no UI system there are no tweens to kill, and the call does
    // nothing.
    if (!Engine::running()) return;
    if (auto* ui = Engine::current().findSystem<UiSystem>()) ui->tweens().killTarget(node, complete);
}

bool isTweening(const Node& node) {
    if (!Engine::running()) return false;
    auto* ui = Engine::current().findSystem<UiSystem>();
    return ui && ui->tweens().hasTarget(node);
}

}  // namespace platform::ui
