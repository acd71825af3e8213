#pragma once
// Timer: a one-shot, repeating or every-frame callback in seconds on the engine's timer service,
// optionally bound to a caller. Once the caller has been destroyed the timer stops for good, so an
// object's delayed work never runs after the object is gone. A registered timer is kept alive by the
// service; the handle returned by the factories may be dropped.

#include <functional>
#include <memory>

#include "platform/core/ref.h"
#include "platform/core/timers.h"

class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Action = std::function<void()>;
    using TimerAction = std::function<void(Timer&)>;

    /// repeat: 0 runs without end, n runs n times. A caller that was set counts even when already dead.
    static std::shared_ptr<Timer> create(float interval, int repeat, Action action,
                                         platform::Ref<platform::Handled> caller = {}, bool autoStart = true);
    static std::shared_ptr<Timer> create(float interval, int repeat, TimerAction action,
                                         platform::Ref<platform::Handled> caller = {}, bool autoStart = true);

    static std::shared_ptr<Timer> callLater(float time, Action action, platform::Ref<platform::Handled> caller = {});
    static std::shared_ptr<Timer> callLater(float time, TimerAction action,
                                            platform::Ref<platform::Handled> caller = {});
    static std::shared_ptr<Timer> callLoop(float delta, Action action, platform::Ref<platform::Handled> caller = {});
    static std::shared_ptr<Timer> callLoop(float delta, TimerAction action,
                                           platform::Ref<platform::Handled> caller = {});
    static std::shared_ptr<Timer> callLoop(float delta, int repeat, Action action,
                                           platform::Ref<platform::Handled> caller = {});
    static std::shared_ptr<Timer> callLoop(float delta, int repeat, TimerAction action,
                                           platform::Ref<platform::Handled> caller = {});
    /// Once every frame, whatever the frame rate.
    static std::shared_ptr<Timer> callLoopFrame(Action action, platform::Ref<platform::Handled> caller = {});
    static std::shared_ptr<Timer> callLoopFrame(TimerAction action, platform::Ref<platform::Handled> caller = {});

    /// Registers with the service; a running timer keeps its progress, a dead one only logs a warning.
    void start();
    /// Removes it from the service; it can be started again with its full interval and count.
    void stop();

    bool running() const;
    /// True once its caller was found destroyed: it never calls back again.
    bool dead() const { return dead_; }
    float interval() const { return interval_; }
    int repeat() const { return repeat_; }

    Timer(float interval, int repeat, Action action, platform::Ref<platform::Handled> caller);

private:
    void fire();

    float interval_;
    int repeat_;
    Action action_;
    platform::Ref<platform::Handled> caller_;
    bool dead_ = false;
    platform::TimerId id_ = 0;
    int framesLeft_ = 0;
};
