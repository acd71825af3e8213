/*
 * Runs timed property changes on a component and its children. play() resets one Running record
 * per step and registers with the UI system, whose tick calls advance(); this moves the clock and
 * lets applyAt() write the values due. A record fixes the step's start value when it first comes
 * due and marks it ended after its last write. stop() and the natural end both clear playing_
 * before they call the completion, so it may start the transition again.
 */
#include "platform/ui/transition.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/ui/component.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {

Transition::Transition(Ref<Component> owner, std::string name) : owner_(std::move(owner)), name_(std::move(name)) {}
Transition::~Transition() = default;

void Transition::addStep(Step step) { steps_.push_back(std::move(step)); }

float Transition::length() const {
    float end = 0;
    for (auto& s : steps_) end = std::max(end, s.time + s.duration);
    return end;
}

void Transition::play(std::function<void()> onComplete, int times, float delay) {
    if (!isAlive()) return;
    // A run still going jumps to its end values and loses its completion before the new one
    // starts.
    stop(true, false);
    onComplete_ = std::move(onComplete);
    timesLeft_ = times;
    delay_ = delay;
    time_ = 0;
    running_.assign(steps_.size(), Running{});
    playing_ = true;
    UiSystem::current().track(Ref<Transition>(this));
    if (delay_ <= 0) applyAt(0);
}

void Transition::stop(bool setToEnd, bool complete) {
    if (!playing_) return;
    playing_ = false;
    // Past the end of each step, so even one that has not begun writes its end value.
    if (setToEnd) applyAt(length() + 1);
    // Moved out before the call, because the completion may call play(), which stores a new one.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (complete && done) guarded("ui transition completion", done);
}

void Transition::dispose() {
    playing_ = false;
    onComplete_ = nullptr;
    markDead();
}

void Transition::advance(float dt) {
    if (!playing_) return;
    dt *= timeScale_;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return;
        // The part of the frame beyond the delay counts: 0.1 left and a dt of 0.25 start the clock
        // at 0.15.
        dt = -delay_;
        delay_ = 0;
    }
    time_ += dt;
    applyAt(time_);
    if (!playing_ || time_ < length()) return;
    // A negative count repeats without end. With 3, the count falls to 2 and 1 and plays again,
    // then to 0 and finishes; 0 still plays once.
    if (timesLeft_ < 0 || --timesLeft_ > 0) {
        time_ = 0;
        // Fresh records make a step without `from` read its start value again, from where the last
        // play left it.
        running_.assign(steps_.size(), Running{});
        applyAt(0);
        return;
    }
    playing_ = false;
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) guarded("ui transition completion", done);
}

Ref<Node> Transition::targetOf(const Step& step) const {
    auto* owner = owner_.tryGet();
    if (!owner) return {};
    if (step.target.empty()) return Ref<Node>(owner);
    return owner->child(step.target);
}

glm::vec2 Transition::read(const Node& node, Property p) {
    switch (p) {
        case Property::Position:
            return node.position();
        case Property::Scale:
            return node.scale();
        case Property::Alpha:
            return {node.alpha(), 0};
        case Property::Rotation:
            return {node.rotation(), 0};
        case Property::Visible:
            return {node.visible() ? 1 : 0, 0};
    }
    return {};
}

void Transition::write(Node& node, Property p, glm::vec2 v) {
    switch (p) {
        case Property::Position:
            node.setPosition(v);
            break;
        case Property::Scale:
            node.setScale(v);
            break;
        case Property::Alpha:
            node.setAlpha(v.x);
            break;
        case Property::Rotation:
            node.setRotation(v.x);
            break;
        case Property::Visible:
            node.setVisible(v.x != 0);
            break;
    }
}

void Transition::applyAt(float t) {
    for (std::size_t i = 0; i < steps_.size() && i < running_.size(); ++i) {
        auto& s = steps_[i];
        auto& r = running_[i];
        if (r.ended || t < s.time) continue;
        auto target = targetOf(s);
        auto* node = target.tryGet();
        if (!node) {
            r.ended = true;
            continue;
        }
        if (!r.started) {
            r.started = true;
            r.from = s.from.value_or(read(*node, s.property));
        }
        // Visibility has nothing in between, so it switches at the start time; its duration still
        // counts in length().
        if (s.duration <= 0 || s.property == Property::Visible) {
            write(*node, s.property, s.to);
            r.ended = true;
            continue;
        }
        float f = std::min(1.0f, (t - s.time) / s.duration);
        float e = applyEase(s.ease, f);
        write(*node, s.property, r.from + (s.to - r.from) * e);
        if (f >= 1) r.ended = true;
    }
}

}  // namespace platform::ui
