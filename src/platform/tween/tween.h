#pragma once
// Tweens: changes of a value over time, held through Ref<Tween>.
//
// A tween is made by one of the factories (value_tweens.h, object_tweens.h, sequence.h), configured by
// chaining, and runs on the engine's tween phase from the frame it was made:
//
//     tween::jump(coin, target, kCoinFlight).then(ref(this), [player](auto& self) { self.credit(*player); });
//
// Rules every tween keeps:
// - a step reads its start value when it begins (after its delay, or when its sequence reaches it), and its
//   last frame writes exactly its end value;
// - a tween counts as finished (and, unless kept, killed) before its completion runs;
// - a kill, or the death of any target it animates, runs no completion;
// - a finished tween is killed unless `keep()` was asked for, so that it can be restarted later.
// A tween inside a sequence is driven by that sequence: controlling it controls the outermost sequence.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/ref.h"
#include "platform/tween/ease.h"

namespace platform::tween {

class Sequence;
class TweenSystem;

/// A length of time in seconds, from a number or any std::chrono duration (800ms).
struct Duration {
    double seconds = 0;
    constexpr Duration(double s) : seconds(s) {}
    template <class R, class P>
    constexpr Duration(std::chrono::duration<R, P> d) : seconds(std::chrono::duration<double>(d).count()) {}
};

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // odd loops play backwards
};

constexpr int kInfiniteLoops = -1;

class Tween : public Handled {
public:
    ~Tween() override;

    // Configuration; each returns the tween for chaining.
    Tween& ease(Ease curve);
    /// count loops in all (kInfiniteLoops for ever); inside a sequence an endless child plays once.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    Tween& delay(Duration wait);
    /// Playback rate, 1 by default.
    Tween& speed(double scale);
    /// Keeps the tween after its end instead of killing it, so that `restart` can play it again.
    Tween& keep(bool keepAfterEnd = true);
    /// Names the object the tween animates, for `isTweening` and `killTweensOf`; a dead target kills it.
    /// The scene and value factories set it; a sequence of callbacks may want one.
    Tween& setTarget(Ref<Handled> target);
    /// Runs when the tween finishes, not when it is killed. Replaces an earlier completion.
    Tween& onComplete(std::function<void()> fn);
    /// Runs the completion only while `owner` lives, handing it the owner: `.then(ref(this), [](auto& self) {})`.
    template <class T, class F>
    Tween& then(Ref<T> owner, F fn) {
        return onComplete([owner = std::move(owner), fn = std::move(fn)]() mutable {
            if (owner) fn(*owner);
        });
    }
    /// Runs after every frame that moved the tween.
    Tween& onUpdate(std::function<void()> fn);

    // Control. On a tween inside a sequence these act on the outermost sequence.
    /// Ends the tween without its completion (or, with complete, after jumping to the end and completing).
    void kill(bool complete = false);
    void pause();
    void play();
    /// Back to the start (start values are kept from the first play), then playing.
    void restart();
    /// Jumps to the end, writing the end values and running the completion.
    void complete();

    // State.
    /// Alive and not finished: what "is this target tweening" counts.
    bool isActive() const { return isAlive() && !complete_; }
    bool isPlaying() const { return isActive() && !root().paused_; }
    bool isComplete() const { return complete_; }
    /// Seconds of one loop, without the delay.
    virtual double cycleDuration() const = 0;
    /// Seconds from the start to the end: delay plus every loop; infinity for endless loops.
    double totalDuration() const;
    /// Seconds played, delay included.
    double elapsed() const { return position_; }
    int completedLoops() const;
    Ref<Handled> target() const { return target_; }
    bool animates(const Handled& target) const;
    /// True when this tween or any step inside it animates a target that has died.
    bool lostTarget() const;
    bool isNested() const { return parent_ != nullptr; }

protected:
    friend class Tweener;
    Tween();

    /// Shows the state at cycle time c (0..cycleDuration), reversed for the backward half of a yoyo.
    /// prev is where the playhead was in this same cycle, or negative on entering the cycle.
    virtual void renderCycle(double prev, double c, bool reversed) = 0;
    /// Puts the state of cycle time c without running callbacks (a rewind or a yoyo's backward half).
    virtual void showCycle(double c, bool reversed) = 0;
    /// A new cycle of a restarting loop is about to play.
    virtual void onCycleRestart() {}
    /// Clears what was finished inside, so that the tween can play again.
    virtual void resetProgress();
    virtual bool anyStepAnimates(const Handled& target) const;
    virtual bool anyStepLostTarget() const;

    /// Moves the playhead forward to `to` (delay included), through every loop boundary on the way.
    void advance(double to);
    /// Puts the playhead at `to` without events.
    void place(double to);
    /// The outermost tween: itself unless it is inside a sequence.
    Tween& root();
    const Tween& root() const;
    /// The tween and everything inside it are ending; a sequence marks its steps too.
    virtual void onKilled() {}
    /// Runs a callback of the game under the engine's guard.
    static void call(const std::function<void()>& fn, const char* where);

    Ease ease_ = kDefaultEase;

private:
    friend class Sequence;
    friend class TweenSystem;

    void finish();
    void tick(double dt);
    void markKilled();
    double loopSpan() const;
    bool killed() const { return killed_; }

    Ref<Handled> target_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    Tween* parent_ = nullptr;  // the sequence that owns this step; it outlives its steps
    double delay_ = 0;
    double speed_ = 1;
    double position_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool keep_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool entered_ = false;  // the playhead has entered the first loop since the last reset
    bool killed_ = false;
};

/// How a single step moves its value: reads the start, shows a point of the way, lands on the end.
class Track {
public:
    virtual ~Track() = default;
    /// Reads the start value from the target.
    virtual void begin() = 0;
    /// Writes the value at linear progress t (0..1) whose eased progress is e.
    virtual void apply(float t, float e) = 0;
    /// Writes exactly the end value.
    virtual void land() = 0;
};

/// A single step: one track over one duration.
class Tweener : public Tween {
public:
    Tweener(std::unique_ptr<Track> track, Duration duration);
    double cycleDuration() const override { return duration_; }

protected:
    void renderCycle(double prev, double c, bool reversed) override;
    void showCycle(double c, bool reversed) override;

private:
    std::unique_ptr<Track> track_;
    double duration_;
    bool begun_ = false;  // the start value has been read; a restart keeps it
};

/// Makes a step on the running engine's tween system; it starts playing on this frame's tween phase.
Tweener& makeTweener(Ref<Handled> target, std::unique_ptr<Track> track, Duration duration);

}  // namespace platform::tween
