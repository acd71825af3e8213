/*
 * Keeps a playhead that runs through a delay and then the loops, and turns each position into a
 * time within one cycle for the subclass to show. Each frame's tick calls advance, which goes
 * forward only, runs the callbacks and ends in finish. A jump by place can go either way and runs
 * neither update nor completion. Both record in entered_ that the first loop has been reached, and
 * resetProgress clears it for another play. Control calls climb to the outermost tween before they
 * act.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/tween/tween_system.h"

namespace platform::tween {
namespace {

// A long frame over a very short looping tween would otherwise render thousands of cycles nobody sees.
constexpr int kMostLoopsPerFrame = 64;

}  // namespace

Tween::Tween() = default;
Tween::~Tween() = default;

Tween& Tween::ease(Ease curve) {
    ease_ = curve;
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    // Any negative count is stored as kInfiniteLoops, so later code can test for that one value; a
    // count of 0 plays once.
    loops_ = count < 0 ? kInfiniteLoops : std::max(1, count);
    loopType_ = type;
    return *this;
}

Tween& Tween::delay(Duration wait) {
    delay_ = std::max(0.0, wait.seconds);
    return *this;
}

Tween& Tween::speed(double scale) {
    speed_ = std::max(0.0, scale);
    return *this;
}

Tween& Tween::keep(bool keepAfterEnd) {
    keep_ = keepAfterEnd;
    return *this;
}

Tween& Tween::setTarget(Ref<Handled> target) {
    target_ = std::move(target);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

Tween& Tween::root() {
    Tween* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

const Tween& Tween::root() const {
    const Tween* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Tween::kill(bool complete) {
    Tween& top = root();
    if (top.killed_) return;
    if (complete) top.complete();
    // Completing already kills a tween that isn't kept, so the flag is read again to avoid running
    // onKilled twice.
    if (!top.killed_) top.markKilled();
}

void Tween::pause() { root().paused_ = true; }
void Tween::play() { root().paused_ = false; }

void Tween::restart() {
    Tween& top = root();
    if (top.killed_) return;
    top.place(0);
    // Must follow place, which may set entered_ while showing the start; cleared here, the next
    // advance enters the first loop afresh.
    top.resetProgress();
    top.position_ = 0;
    top.paused_ = false;
}

void Tween::complete() {
    Tween& top = root();
    if (top.killed_ || top.complete_) return;
    // An endless tween completes at the end of the loop it is playing.
    if (top.loops_ == kInfiniteLoops) top.loops_ = top.completedLoops() + 1;
    top.advance(top.totalDuration());
}

double Tween::loopSpan() const {
    if (loops_ == kInfiniteLoops) return std::numeric_limits<double>::infinity();
    return cycleDuration() * loops_;
}

double Tween::totalDuration() const { return delay_ + loopSpan(); }

int Tween::completedLoops() const {
    double cd = cycleDuration();
    double t = position_ - delay_;
    if (t <= 0) return 0;
    // A cycle without length can't be divided by, so its loops count as done once the delay has
    // passed.
    if (cd <= 0) return loops_ == kInfiniteLoops ? 1 : loops_;
    int done = static_cast<int>(std::floor(t / cd));
    return loops_ == kInfiniteLoops ? done : std::min(done, loops_);
}

bool Tween::animates(const Handled& target) const { return anyStepAnimates(target); }

bool Tween::anyStepAnimates(const Handled& target) const { return target_.tryGet() == &target; }

bool Tween::lostTarget() const { return anyStepLostTarget(); }

bool Tween::anyStepLostTarget() const { return target_.isDestroyed(); }

void Tween::call(const std::function<void()>& fn, const char* where) {
    if (fn) guarded(where, fn);
}

void Tween::markKilled() {
    killed_ = true;
    // Nothing is freed here: the tween system erases killed tweens after its tick loop, so callers
    // can still read killed_ afterwards.
    markDead();
    onKilled();
}

void Tween::advance(double to) {
    const double span = totalDuration();
    const double from = position_;
    to = std::min(std::max(to, from), span);
    position_ = to;
    // The position is stored even during the delay, but nothing is rendered until the delay is
    // over.
    if (to < delay_ || (entered_ && to == from && complete_)) return;

    const double cd = cycleDuration();
    const double t0 = from - delay_;
    const double t1 = to - delay_;
    const int lastLoop = loops_ == kInfiniteLoops ? INT_MAX : loops_ - 1;
    auto loopOf = [&](double t) {
        if (cd <= 0 || t <= 0) return 0;
        // A boundary belongs to the loop it ends: with cd 2, t = 4 gives loop 1, so that loop's
        // end is shown before loop 2 starts.
        double l = std::ceil(t / cd) - 1;
        return static_cast<int>(std::min(l, static_cast<double>(lastLoop)));
    };

    if (cd <= 0) {
        if (!entered_) {
            entered_ = true;
            renderCycle(-1, 0, false);
        }
    } else {
        int first = entered_ ? loopOf(t0) : 0;
        const int last = loopOf(t1);
        bool fresh = !entered_;
        if (last - first > kMostLoopsPerFrame) {
            first = last - kMostLoopsPerFrame;
            // The loop jumped to was never entered, so it must get a negative prev instead of a
            // time measured from the old position.
            fresh = true;
        }
        for (int loop = first; loop <= last; ++loop) {
            const bool reversed = loopType_ == LoopType::Yoyo && loop % 2 == 1;
            const bool entering = fresh || loop > first;
            if (entering && loop > 0 && loopType_ == LoopType::Restart) onCycleRestart();
            entered_ = true;
            // With cd 2 and no delay, going from 1.5 to 4.5 renders (1.5, 2), (-1, 2) and (-1,
            // 0.5).
            const double prev = entering ? -1 : t0 - loop * cd;
            const double cur = loop == last ? std::min(cd, t1 - loop * cd) : cd;
            renderCycle(prev, cur, reversed);
            // Rendering can kill the tween, for example on a lost target; then no further loop,
            // update or completion may run.
            if (root().killed_) return;
        }
    }
    if (onUpdate_) call(onUpdate_, "tween update");
    if (!root().killed_ && to >= span) finish();
}

void Tween::place(double to) {
    const double span = totalDuration();
    position_ = std::clamp(to, 0.0, span);
    const double t = position_ - delay_;
    if (position_ < span) complete_ = false;
    if (t < 0) {
        // Before the first loop there is nothing to rewind, and showing a step now would read its
        // start value too early.
        if (entered_) showCycle(0, false);
        return;
    }
    const double cd = cycleDuration();
    int loop = 0;
    if (cd > 0 && t > 0) {
        loop = static_cast<int>(std::ceil(t / cd)) - 1;
        if (loops_ != kInfiniteLoops) loop = std::min(loop, loops_ - 1);
    }
    entered_ = true;
    showCycle(cd > 0 ? std::min(cd, t - loop * cd) : 0, loopType_ == LoopType::Yoyo && loop % 2 == 1);
}

void Tween::resetProgress() {
    complete_ = false;
    entered_ = false;
}

void Tween::finish() {
    if (complete_) return;
    // Finished first, so that the completion sees this tween as no longer running.
    complete_ = true;
    if (!parent_ && !keep_) {
        markKilled();
        // Moved to a local, so the callback and what it captured are released on return; a kept
        // tween holds on to its own for the next play.
        auto fn = std::move(onComplete_);
        call(fn, "tween completion");
        return;
    }
    call(onComplete_, "tween completion");
}

void Tween::tick(double dt) {
    if (killed_ || paused_ || complete_) return;
    if (lostTarget()) {
        markKilled();
        return;
    }
    advance(position_ + dt * speed_);
}

Tweener::Tweener(std::unique_ptr<Track> track, Duration duration)
    : track_(std::move(track)), duration_(std::max(0.0, duration.seconds)) {}

// A single step has nothing to trigger between two positions, so prev is ignored.
void Tweener::renderCycle(double, double c, bool reversed) { showCycle(c, reversed); }

void Tweener::showCycle(double c, bool reversed) {
    // A target that died since the last frame ends the whole tween quietly instead of faulting on it.
    if (lostTarget()) {
        root().markKilled();
        return;
    }
    if (!begun_) {
        track_->begin();
        begun_ = true;
    }
    // Backwards, the cycle time is mirrored: with a duration of 2, c = 0.5 shows the point at 1.5,
    // and c = 0 lands on the end value.
    const double x = reversed ? duration_ - c : c;
    if (duration_ <= 0 || x >= duration_) {
        track_->land();
        return;
    }
    const float t = static_cast<float>(std::max(0.0, x) / duration_);
    track_->apply(t, evaluate(ease_, t));
}

Tweener& makeTweener(Ref<Handled> target, std::unique_ptr<Track> track, Duration duration) {
    auto step = std::make_unique<Tweener>(std::move(track), duration);
    step->setTarget(std::move(target));
    return Engine::current().system<TweenSystem>().add(std::move(step));
}

}  // namespace platform::tween
