/*
 * Runs callbacks at due times on a clock that tick advances. Each timer is one entry with a due
 * time, an interval and a remaining count, where a negative count never runs out. Cancelled and
 * ownerless entries are removed only at the end of tick.
 */
#include "platform/core/timers.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {

TimerId Timers::add(Entry e) {
    e.id = nextId_++;
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

TimerId Timers::once(double seconds, std::function<void()> fn, Ref<Handled> owner) {
    // Read before owner is moved away. An unset handle gives a timer without an owner; one already
    // dead gives a timer that never runs.
    bool bound = owner.wasSet();
    return add({0, now_ + std::max(0.0, seconds), std::max(0.0, seconds), 1, bound, std::move(owner), std::move(fn)});
}

TimerId Timers::loop(double interval, std::function<void()> fn, Ref<Handled> owner, int repeat) {
    bool bound = owner.wasSet();
    interval = std::max(0.0, interval);
    return add({0, now_ + interval, interval, repeat, bound, std::move(owner), std::move(fn)});
}

TimerId Timers::everyFrame(std::function<void()> fn, Ref<Handled> owner) {
    bool bound = owner.wasSet();
    return add({0, now_, 0, -1, bound, std::move(owner), std::move(fn)});
}

void Timers::cancel(TimerId id) {
    for (auto& e : entries_)
        if (e.id == id) e.cancelled = true;
}

void Timers::cancelOwner(const Handled& owner) {
    for (auto& e : entries_)
        if (e.bound && e.owner.tryGet() == &owner) e.cancelled = true;
}

bool Timers::exists(TimerId id) const {
    for (auto& e : entries_)
        if (e.id == id && !e.cancelled) return !(e.bound && !e.owner);
    return false;
}

std::size_t Timers::count() const {
    std::size_t n = 0;
    for (auto& e : entries_)
        if (!e.cancelled && !(e.bound && !e.owner)) ++n;
    return n;
}

void Timers::tick(double dt) {
    now_ += dt;
    // Timers added while ticking wait for the next tick; each runs at most once per tick.
    const std::size_t existing = entries_.size();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < existing; ++i)
        if (!entries_[i].cancelled && entries_[i].due <= now_ + 1e-9) due.push_back(i);
    // Timers due at the same time run in the order they were added.
    std::stable_sort(due.begin(), due.end(),
                     [&](std::size_t a, std::size_t b) { return entries_[a].due < entries_[b].due; });
    std::vector<TimerId> order;
    order.reserve(due.size());
    for (auto i : due) order.push_back(entries_[i].id);

    // Each id is looked up afresh, so a timer cancelled by an earlier callback in this tick is
    // skipped.
    for (TimerId id : order) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || it->cancelled) continue;
        if (it->bound && !it->owner) {
            it->cancelled = true;
            continue;
        }
        // Count and due time are settled before the call, so exists is already false during a
        // timer's last run.
        if (it->remaining > 0) --it->remaining;
        if (it->remaining == 0) it->cancelled = true;
        if (it->interval > 0) {
            it->due += it->interval;
            // Missed intervals are dropped: with interval 1, due 1 and now 5, due becomes 2 and
            // then 6. A small delay keeps the rhythm: at now 1.02, due becomes 2.
            if (it->due <= now_) it->due = now_ + it->interval;
        } else {
            it->due = now_;
        }
        // The callable may cancel or add timers, which can move the vector: call a copy.
        auto fn = it->fn;
        guarded("timer", fn);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || (e.bound && !e.owner); });
}

}  // namespace platform
