/*
 * Wraps the engine's timer service in shared Timer objects that can be started, stopped and tied
 * to a caller. The call functions all go through create; start registers a callback with the
 * service, either for every frame or at an interval, and that callback goes through fire, which
 * checks the caller before it runs the action. The callback holds a shared pointer, so a
 * registered timer lives on without its creator keeping one.
 */
#include "framework/core/timer.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

// Intervals at or below this run once every frame.
constexpr float kFrameInterval = 0.001f;

platform::Timers& service() { return platform::Engine::current().timers(); }

}  // namespace

Timer::Timer(float interval, int repeat, Action action, platform::Ref<platform::Handled> caller)
    : interval_(interval), repeat_(repeat), action_(std::move(action)), caller_(std::move(caller)) {}

std::shared_ptr<Timer> Timer::create(float interval, int repeat, Action action, platform::Ref<platform::Handled> caller,
                                     bool autoStart) {
    auto timer = std::make_shared<Timer>(interval, repeat, std::move(action), std::move(caller));
    if (autoStart) timer->start();
    return timer;
}

std::shared_ptr<Timer> Timer::create(float interval, int repeat, TimerAction action,
                                     platform::Ref<platform::Handled> caller, bool autoStart) {
    // Built without an action first, because the wrapper needs a weak link to an object that
    // already exists. Starting comes last, once the action is in place.
    auto timer = std::make_shared<Timer>(interval, repeat, nullptr, std::move(caller));
    // The action is handed the timer; a weak link keeps the timer from owning itself.
    std::weak_ptr<Timer> self = timer;
    timer->action_ = [self, act = std::move(action)]() {
        if (auto t = self.lock()) act(*t);
    };
    if (autoStart) timer->start();
    return timer;
}

std::shared_ptr<Timer> Timer::callLater(float time, Action action, platform::Ref<platform::Handled> caller) {
    return create(time, 1, std::move(action), std::move(caller));
}
std::shared_ptr<Timer> Timer::callLater(float time, TimerAction action, platform::Ref<platform::Handled> caller) {
    return create(time, 1, std::move(action), std::move(caller));
}
std::shared_ptr<Timer> Timer::callLoop(float delta, Action action, platform::Ref<platform::Handled> caller) {
    // Repeat 0 stands for no count: start passes it on as -1, and fire counts only when repeat_ is
    // above 0.
    return create(delta, 0, std::move(action), std::move(caller));
}
std::shared_ptr<Timer> Timer::callLoop(float delta, TimerAction action, platform::Ref<platform::Handled> caller) {
    return create(delta, 0, std::move(action), std::move(caller));
}
std::shared_ptr<Timer> Timer::callLoop(float delta, int repeat, Action action,
                                       platform::Ref<platform::Handled> caller) {
    return create(delta, repeat, std::move(action), std::move(caller));
}
std::shared_ptr<Timer> Timer::callLoop(float delta, int repeat, TimerAction action,
                                       platform::Ref<platform::Handled> caller) {
    return create(delta, repeat, std::move(action), std::move(caller));
}
std::shared_ptr<Timer> Timer::callLoopFrame(Action action, platform::Ref<platform::Handled> caller) {
    return create(kFrameInterval, 0, std::move(action), std::move(caller));
}
std::shared_ptr<Timer> Timer::callLoopFrame(TimerAction action, platform::Ref<platform::Handled> caller) {
    return create(kFrameInterval, 0, std::move(action), std::move(caller));
}

// A stored id alone does not show that the service still has the timer, so the service is asked.
// The engine test comes first, because service() goes through the current engine.
bool Timer::running() const { return id_ != 0 && platform::Engine::running() && service().exists(id_); }

void Timer::start() {
    if (dead_) {
        platform::logWarning("Timer已失效");
        return;
    }
    // A second registration would overwrite id_ and leave the first one out of stop's reach.
    if (running()) return;
    // The service holds the timer for as long as it is registered.
    std::shared_ptr<Timer> self = shared_from_this();
    auto fn = [self]() { self->fire(); };
    // Each start gives a frame timer its full count again.
    framesLeft_ = repeat_;
    // callLoopFrame passes exactly kFrameInterval, so the comparison has to include equality. An
    // interval of 0.5 with repeat 3 goes to the service's loop instead, which is given the count
    // of 3.
    if (interval_ <= kFrameInterval)
        id_ = service().everyFrame(std::move(fn));
    else
        id_ = service().loop(interval_, std::move(fn), {}, repeat_ > 0 ? repeat_ : -1);
}

// A stopped timer can be started again, unlike one that fire has marked dead.
void Timer::stop() {
    if (id_ != 0 && platform::Engine::running()) service().cancel(id_);
    id_ = 0;
}

void Timer::fire() {
    auto keepAlive = shared_from_this();  // stopping drops the service's hold while this call runs
    // wasSet tells a timer made without a caller, which keeps running, from one whose caller has
    // gone, which ends here without running its action.
    if (caller_.wasSet() && !caller_) {
        stop();
        dead_ = true;
        return;
    }
    // The every-frame service knows no count, so a frame timer with one counts its own runs.
    if (interval_ <= kFrameInterval && repeat_ > 0 && --framesLeft_ <= 0) stop();
    // A frame timer with repeat 3 counts 2, 1, 0; the third run stops the timer and still calls
    // the action. Because the stop comes first, a start from inside the action is not undone.
    if (action_) action_();
}
