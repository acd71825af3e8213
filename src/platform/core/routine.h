#pragma once
// Routines: C++ coroutines that the engine resumes after a wait in seconds, once a condition holds, or
// when an asynchronous operation completes. A routine bound to an owner ends when the owner dies.
//
//     Routine fadeIn(Ref<Image> image) {
//         co_await waitSeconds(0.5);
//         auto loaded = [image] { return !image || image->loaded(); };
//         co_await waitUntil(loaded);
//         ...
//     }
//     engine.routines().start(fadeIn(image), ref(this));
//
// Name a condition before the co_await, as above. g++ 12 destroys a lambda written inside a co_await
// expression twice, so a Ref or other shared state it captures would be released twice.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"

namespace platform {

class Routines;

/// An operation that finishes later; a routine can co_await it.
class AsyncOp {
public:
    AsyncOp() : state_(std::make_shared<State>()) {}
    void complete() { state_->done = true; }
    bool done() const { return state_->done; }

    struct State {
        bool done = false;
    };
    std::shared_ptr<State> state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

class Routine {
public:
    struct promise_type {
        std::function<bool()> ready;  // what the routine waits for; empty means run on the next frame
        std::exception_ptr error;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    friend class Routines;
    std::coroutine_handle<promise_type> handle_;
};

/// The awaitable returned by waitSeconds, waitUntil, waitFor and nextFrame.
struct WaitCondition {
    std::function<bool()> ready;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().ready = ready; }
    void await_resume() const noexcept {}
};

/// Resumes after `seconds` of game time.
WaitCondition waitSeconds(double seconds);
/// Resumes on the first frame on which pred holds (tested once a frame).
WaitCondition waitUntil(std::function<bool()> pred);
/// Resumes once the operation has completed.
WaitCondition waitFor(const AsyncOp& op);
/// Resumes on the next frame.
WaitCondition nextFrame();

using RoutineId = uint64_t;

class Routines {
public:
    RoutineId start(Routine routine, Ref<Handled> owner = {});
    void stop(RoutineId id);
    void stopOwner(const Handled& owner);
    std::size_t count() const { return running_.size(); }
    /// Resumes every routine whose wait is over; a routine that throws is a fault and ends.
    void tick();

private:
    struct Entry {
        RoutineId id;
        Routine routine;
        bool bound;
        Ref<Handled> owner;
        bool stopped = false;
    };
    void resumeOnce(Entry& e);
    std::vector<std::unique_ptr<Entry>> running_;
    RoutineId nextId_ = 1;
};

}  // namespace platform
