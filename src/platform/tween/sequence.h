#pragma once
// Sequences: tweens and callbacks laid out on one time line, played, looped and killed as one.
//
//     auto& s = tween::sequence();
//     s.append(tween::moveLocalX(car, -50, d1)).append(tween::moveLocalX(car, 50, 0));
//     s.append(tween::moveLocalX(car, x0, d2)).appendInterval(3).loops(kInfiniteLoops);
//
// A step added to a sequence leaves the engine's list and is driven by the sequence alone. It begins (and
// reads its start value) when the sequence's playhead reaches it. Steps that start together run in the
// order they were added. A sequence plays its whole line linearly unless given an ease of its own.

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace platform::tween {

class Sequence : public Tween {
public:
    Sequence();
    ~Sequence() override;

    /// Adds the step after everything so far.
    Sequence& append(Tween& step);
    /// Adds the step at the start time of the step added last.
    Sequence& join(Tween& step);
    /// Adds the step at `at` seconds from the start of the sequence.
    Sequence& insert(Duration at, Tween& step);
    /// Adds a pause after everything so far.
    Sequence& appendInterval(Duration wait);
    /// Adds a callback after everything so far, or at a given time.
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(Duration at, std::function<void()> fn);
    /// A callback that runs only while `owner` lives, handed the owner.
    template <class T, class F>
    Sequence& appendCallback(Ref<T> owner, F fn) {
        return appendCallback([owner = std::move(owner), fn = std::move(fn)]() mutable {
            if (owner) fn(*owner);
        });
    }

    double cycleDuration() const override { return duration_; }
    std::size_t stepCount() const { return steps_.size(); }

protected:
    void renderCycle(double prev, double c, bool reversed) override;
    void showCycle(double c, bool reversed) override;
    void onCycleRestart() override;
    void resetProgress() override;
    bool anyStepAnimates(const Handled& target) const override;
    bool anyStepLostTarget() const override;
    void onKilled() override;

private:
    struct Step {
        double start = 0;
        std::unique_ptr<Tween> tween;  // empty for a callback
        std::function<void()> callback;
    };
    Sequence& add(double at, std::unique_ptr<Tween> tween, std::function<void()> callback);
    /// The step's own line: one pass for an endless child.
    static double span(const Tween& step);
    double lineTime(double c) const;

    std::vector<Step> steps_;
    std::vector<std::size_t> order_;  // steps by start time, then by order of adding
    double duration_ = 0;
    double lastStart_ = 0;
};

/// A new, empty sequence on the running engine; it plays from this frame's tween phase.
Sequence& sequence();

}  // namespace platform::tween
