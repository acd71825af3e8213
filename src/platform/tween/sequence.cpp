/*
 * Plays tweens and callbacks along one time line. The add methods all end in add, which takes over
 * the step, stretches the length and keeps order_ sorted by start. Each cycle is then drawn by
 * renderCycle, which advances steps and fires the callbacks passed, or by showCycle, which only
 * puts steps in place. Both map cycle time through lineTime first, and both stop once the root
 * tween is killed.
 */
#include "platform/tween/sequence.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/tween/tween_system.h"

namespace platform::tween {

// Steps bring their own easing; any other default here would bend the whole line as well.
Sequence::Sequence() { ease_ = Ease::Linear; }
Sequence::~Sequence() = default;

Sequence& Sequence::append(Tween& step) {
    return add(duration_, Engine::current().system<TweenSystem>().adopt(step), {});
}

// Starts beside the step added last, whichever method added it. After appending 2 s and then 1 s,
// a joined step of 3 s starts at 2 and stretches the length to 5.
Sequence& Sequence::join(Tween& step) {
    return add(lastStart_, Engine::current().system<TweenSystem>().adopt(step), {});
}

Sequence& Sequence::insert(Duration at, Tween& step) {
    return add(std::max(0.0, at.seconds), Engine::current().system<TweenSystem>().adopt(step), {});
}

// Only the end moves; lastStart_ stays, so a join after an interval still lines up with the step
// before it.
Sequence& Sequence::appendInterval(Duration wait) {
    duration_ += std::max(0.0, wait.seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) { return add(duration_, nullptr, std::move(fn)); }

Sequence& Sequence::insertCallback(Duration at, std::function<void()> fn) {
    return add(std::max(0.0, at.seconds), nullptr, std::move(fn));
}

Sequence& Sequence::add(double at, std::unique_ptr<Tween> tween, std::function<void()> callback) {
    if (!tween && !callback) {
        // Only a tween the engine still holds can join: not one already in a sequence, nor an ended one.
        logWarning("tween: a sequence was given a step that is already in a sequence or has ended");
        return *this;
    }
    if (tween) {
        if (tween.get() == this || !tween->isAlive()) {
            logWarning("tween: a sequence was given a step that is itself or already ended");
            return *this;
        }
        // The step's span sets where later steps start, so the loop count must be finite before
        // span is taken below.
        if (tween->loops_ == kInfiniteLoops) {
            logWarning("tween: an endless step inside a sequence plays once");
            tween->loops_ = 1;
        }
        tween->parent_ = this;
        tween->paused_ = false;
    }
    Step step{at, std::move(tween), std::move(callback)};
    // Reads step.tween because tween was emptied by the move. With a length of 4, a 2 s step
    // inserted at 1 changes nothing, while one at 3 makes it 5.
    duration_ = std::max(duration_, at + (step.tween ? span(*step.tween) : 0.0));
    lastStart_ = at;
    steps_.push_back(std::move(step));
    order_.push_back(steps_.size() - 1);
    // The sort is stable so that steps sharing a start run in the order they were added.
    std::stable_sort(order_.begin(), order_.end(),
                     [this](std::size_t a, std::size_t b) { return steps_[a].start < steps_[b].start; });
    return *this;
}

double Sequence::span(const Tween& step) { return step.totalDuration(); }

// With a length of 4 and InQuad, c = 2 gives 4 * 0.25 = 1. Back and elastic curves can return
// times before 0 or past the end.
double Sequence::lineTime(double c) const {
    if (duration_ <= 0 || ease_ == Ease::Linear) return c;
    return duration_ * evaluate(ease_, static_cast<float>(c / duration_));
}

void Sequence::renderCycle(double prev, double c, bool reversed) {
    if (reversed) {
        // Backwards the steps are put in place rather than played, and callbacks run as the playhead passes.
        const double s = lineTime(duration_ - c);
        const double from = prev < 0 ? duration_ : lineTime(duration_ - prev);
        showCycle(c, true);
        for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
            Step& step = steps_[*it];
            if (!step.tween && step.start >= s && step.start < from) {
                call(step.callback, "tween callback");
                if (root().killed()) return;
            }
        }
        return;
    }
    const double s = lineTime(c);
    // A negative prev means the cycle has only begun; -1 then lets callbacks at 0 pass the strict
    // comparison. Going from 1 to 1.5 fires a callback at 1.5 but not one at 1, which fired when
    // the playhead reached it.
    const double from = prev < 0 ? -1 : lineTime(prev);
    for (std::size_t index : order_) {
        Step& step = steps_[index];
        if (step.start > s) break;
        if (step.tween) {
            // The clamp lets a frame that jumps past a step's end still finish it: start 1, span 2
            // and s = 5 give 2.
            step.tween->advance(std::min(s - step.start, span(*step.tween)));
        } else if (step.start > from) {
            // The callback may add steps; the copy keeps it alive while it runs.
            auto fn = step.callback;
            call(fn, "tween callback");
        }
        if (root().killed()) return;
    }
}

void Sequence::showCycle(double c, bool reversed) {
    const double s = lineTime(reversed ? duration_ - c : c);
    // Steps not reached yet go back to their start, latest first, so that the earliest one's start shows;
    // then the steps reached are put in place in order.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        Step& step = steps_[*it];
        if (step.tween && step.start > s && step.tween->entered_) step.tween->place(0);
    }
    // Order matters when steps share a property: going from 1.5 back to 0.5 over two 1 s moves,
    // the second is first put at its start, then the first writes last and shows.
    for (std::size_t index : order_) {
        Step& step = steps_[index];
        if (step.start > s) break;
        if (step.tween) step.tween->place(std::min(s - step.start, span(*step.tween)));
        if (root().killed()) return;
    }
}

// Latest first, so the earliest step's start is what remains visible.
void Sequence::onCycleRestart() {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        Step& step = steps_[*it];
        if (!step.tween) continue;
        if (step.tween->entered_) step.tween->place(0);
        step.tween->resetProgress();
    }
}

void Sequence::resetProgress() {
    Tween::resetProgress();
    for (auto& step : steps_)
        if (step.tween) step.tween->resetProgress();
}

bool Sequence::anyStepAnimates(const Handled& target) const {
    if (Tween::anyStepAnimates(target)) return true;
    for (auto& step : steps_)
        if (step.tween && step.tween->animates(target)) return true;
    return false;
}

bool Sequence::anyStepLostTarget() const {
    if (Tween::anyStepLostTarget()) return true;
    for (auto& step : steps_)
        if (step.tween && step.tween->lostTarget()) return true;
    return false;
}

// Adopted steps belong to the sequence, so it has to pass the kill on to them itself.
void Sequence::onKilled() {
    for (auto& step : steps_)
        if (step.tween && !step.tween->killed()) step.tween->markKilled();
}

Sequence& sequence() { return Engine::current().system<TweenSystem>().add(std::make_unique<Sequence>()); }

}  // namespace platform::tween
