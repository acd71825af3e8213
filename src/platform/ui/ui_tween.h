#pragma once
// Tweens of UI nodes: scale, fade, move and rotate, with ease, delay, repeat and completion. A tween reads
// its start value when it begins (after its delay) and ends exactly on its target. Killing it, or disposing
// its node, runs no completion. They advance in the frame's tween phase, on hidden nodes too.
//
//     ui::tweenScale(button, {1.1f, 1.1f}, 0.05f)->setEase(Ease::BackOut).onComplete([] { ... });

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/ease.h"

namespace platform::ui {

class Node;

enum class TweenProperty { Scale, Alpha, Position, Rotation, Value };

class UiTween : public Handled {
public:
    UiTween(Ref<Node> target, TweenProperty property, glm::vec2 to, float duration);

    UiTween& setEase(Ease e) {
        ease_ = e;
        return *this;
    }
    UiTween& setDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    /// Plays `times` more after the first (-1: for ever); yoyo runs every other play backwards.
    UiTween& setRepeat(int times, bool yoyo = false) {
        repeat_ = times;
        yoyo_ = yoyo;
        return *this;
    }
    UiTween& setFrom(glm::vec2 from) {
        from_ = from;
        hasFrom_ = true;
        return *this;
    }
    UiTween& onUpdate(std::function<void(glm::vec2)> fn) {
        onUpdate_ = std::move(fn);
        return *this;
    }
    UiTween& onComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }

    Ref<Node> target() const { return target_; }
    TweenProperty property() const { return property_; }
    /// Stops at once; the completion runs only when `complete` (and the target then sits on its end value).
    void kill(bool complete = false);
    bool finished() const { return done_; }

    /// Advances by dt seconds; true once finished (the caller then drops it).
    bool advance(float dt);

private:
    void begin();
    void apply(float fraction);

    Ref<Node> target_;
    TweenProperty property_;
    glm::vec2 from_{0}, to_;
    float duration_, delay_ = 0, elapsed_ = 0;
    Ease ease_ = Ease::QuadOut;
    int repeat_ = 0, played_ = 0;
    bool yoyo_ = false, hasFrom_ = false, begun_ = false, done_ = false;
    std::function<void(glm::vec2)> onUpdate_;
    std::function<void()> onComplete_;
};

Ref<UiTween> tweenScale(Ref<Node> node, glm::vec2 to, float duration);
Ref<UiTween> tweenFade(Ref<Node> node, float alpha, float duration);
Ref<UiTween> tweenMove(Ref<Node> node, glm::vec2 to, float duration);
Ref<UiTween> tweenRotate(Ref<Node> node, float degrees, float duration);
/// A number from `from` to `to`, handed to onUpdate (x of the vector); bound to `owner`'s life.
Ref<UiTween> tweenValue(Ref<Node> owner, float from, float to, float duration);
/// Kills every tween of this node, without completions unless `complete`.
void killTweens(const Node& node, bool complete = false);
bool isTweening(const Node& node);

/// The running tweens of the UI.
class UiTweens {
public:
    Ref<UiTween> add(std::unique_ptr<UiTween> tween);
    void tick(float dt);
    void killTarget(const Node& node, bool complete);
    bool hasTarget(const Node& node) const;
    std::size_t count() const;

private:
    std::vector<std::unique_ptr<UiTween>> tweens_;
};

}  // namespace platform::ui
