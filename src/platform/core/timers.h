#pragma once
// The timer service: once, loop and every-frame callbacks in seconds of game time. A timer may be bound
// to an owner; after the owner is destroyed it never fires again. Callbacks run guarded.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/ref.h"

namespace platform {

using TimerId = uint64_t;

class Timers {
public:
    /// Runs fn once after `seconds`.
    TimerId once(double seconds, std::function<void()> fn, Ref<Handled> owner = {});
    /// Runs fn every `interval` seconds; repeat < 0 runs until cancelled, else that many times.
    TimerId loop(double interval, std::function<void()> fn, Ref<Handled> owner = {}, int repeat = -1);
    /// Runs fn every frame.
    TimerId everyFrame(std::function<void()> fn, Ref<Handled> owner = {});
    void cancel(TimerId id);
    /// Cancels every timer bound to this owner.
    void cancelOwner(const Handled& owner);
    bool exists(TimerId id) const;
    std::size_t count() const;

    /// Advances game time and runs what is due, in order of due time then creation.
    void tick(double dt);
    double now() const { return now_; }

private:
    struct Entry {
        TimerId id;
        double due;
        double interval;  // 0 for every frame
        int remaining;    // < 0 forever
        bool bound;
        Ref<Handled> owner;
        std::function<void()> fn;
        bool cancelled = false;
    };
    TimerId add(Entry e);

    std::vector<Entry> entries_;
    TimerId nextId_ = 1;
    double now_ = 0;
};

}  // namespace platform
