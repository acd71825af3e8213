/*
 * Runs coroutines in steps on the game loop. Each wait leaves its condition in the coroutine's
 * promise; tick tests it and resumes the routine once it holds. Stops, faults and dead owners only
 * mark an entry, and the end of tick erases marked entries, which destroys their frames.
 */
#include "platform/core/routine.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The end time is fixed by this call, not by the later co_await. The 1e-9 forgives floating-point
// rounding.
WaitCondition waitSeconds(double seconds) {
    auto& engine = Engine::current();
    double end = engine.time() + seconds;
    Engine* e = &engine;
    return {[e, end] { return e->time() + 1e-9 >= end; }};
}

WaitCondition waitUntil(std::function<bool()> pred) { return {std::move(pred)}; }

WaitCondition waitFor(const AsyncOp& op) {
    auto state = op.state();
    return {[state] { return state->done; }};
}

WaitCondition nextFrame() {
    return {[] { return true; }};
}

RoutineId Routines::start(Routine routine, Ref<Handled> owner) {
    auto entry = std::make_unique<Entry>(Entry{nextId_++, std::move(routine), owner.wasSet(), std::move(owner)});
    RoutineId id = entry->id;
    // Like a call, a routine runs at once up to its first wait.
    auto handle = entry->routine.handle_;
    // Stored before its first run and held on the heap, the entry stays put when the routine
    // itself calls start and the vector grows.
    running_.push_back(std::move(entry));
    if (handle && !handle.done()) resumeOnce(*running_.back());
    return id;
}

// Only marks, since a routine may stop itself and a running frame must not be destroyed; it runs
// on to its next wait.
void Routines::stop(RoutineId id) {
    for (auto& e : running_)
        if (e->id == id) e->stopped = true;
}

void Routines::stopOwner(const Handled& owner) {
    for (auto& e : running_)
        if (e->bound && e->owner.tryGet() == &owner) e->stopped = true;
}

void Routines::resumeOnce(Entry& e) {
    auto handle = e.routine.handle_;
    handle.resume();
    auto& promise = handle.promise();
    if (promise.error) {
        auto error = promise.error;
        promise.error = nullptr;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& ex) {
            reportFault("routine", ex.what());
        } catch (...) {
            reportFault("routine", "unknown exception");
        }
        e.stopped = true;
    } else if (handle.done()) {
        e.stopped = true;
    }
}

void Routines::tick() {
    // Routines started during the loop land past this count; start has already run them once, so
    // they wait for the next tick.
    const std::size_t existing = running_.size();
    for (std::size_t i = 0; i < existing && i < running_.size(); ++i) {
        Entry* e = running_[i].get();
        if (e->stopped) continue;
        if (e->bound && !e->owner) {
            e->stopped = true;
            continue;
        }
        auto handle = e->routine.handle_;
        if (!handle || handle.done()) {
            e->stopped = true;
            continue;
        }
        auto& promise = handle.promise();
        bool ready = true;
        // A wait that throws (a dead handle in its condition) is a fault and ends the routine: going on
        // would run the rest of it on a state that the wait was meant to rule out.
        if (promise.ready && !guarded("routine wait", [&] { ready = promise.ready(); })) {
            e->stopped = true;
            continue;
        }
        if (!ready) continue;
        // Cleared before the resume, because the routine stores its next condition here while it
        // runs; clearing afterwards would lose it.
        promise.ready = nullptr;
        resumeOnce(*e);
    }
    std::erase_if(running_, [](const std::unique_ptr<Entry>& e) { return e->stopped; });
}

}  // namespace platform
