#pragma once
// GQueue: a first-in first-out ring buffer that can grow by half when it fills. The event bus keeps its
// queued messages in one, the pool manager its kept objects.

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

template <class T>
class GQueue {
public:
    static constexpr int MAX_ARRAY_SIZE = 2147483639;

    GQueue() : GQueue(128, true) {}
    explicit GQueue(int max) : GQueue(max, false) {}
    GQueue(int max, bool autoGrow) : autoGrow_(autoGrow), queue_(static_cast<std::size_t>(std::max(max, 0))) {}

    int size() const { return count_; }
    int max() const { return static_cast<int>(queue_.size()); }
    bool empty() const { return count_ == 0; }

    /// Appends at the tail; false only when the queue is full and does not grow.
    bool enqueue(T obj) {
        if (autoGrow_) {
            // Grows one element early, so a growing queue is never full; a capacity below 2 grows too.
            while (count_ >= max() - 1) grow();
        } else if (count_ >= max()) {
            return false;
        }
        queue_[static_cast<std::size_t>(tail_)] = std::move(obj);
        ++count_;
        tail_ = (tail_ + 1) % max();
        return true;
    }

    /// The oldest element, or the default value when empty.
    T peek() const { return count_ == 0 ? T{} : queue_[static_cast<std::size_t>(head_)]; }

    /// Removes and gives the oldest element, or the default value when empty.
    T dequeue() {
        if (count_ == 0) return T{};
        T out = std::exchange(queue_[static_cast<std::size_t>(head_)], T{});
        head_ = (head_ + 1) % max();
        --count_;
        return out;
    }

    /// The element idx places after the oldest, or the default value outside 0..size()-1.
    T indexOf(int idx) const {
        if (idx < 0 || idx >= count_) return T{};
        return queue_[static_cast<std::size_t>((head_ + idx) % max())];
    }

    void clear() {
        head_ = tail_ = count_ = 0;
        for (auto& slot : queue_) slot = T{};
    }

private:
    void grow() {
        int64_t wanted = static_cast<int64_t>(max()) + max() / 2;
        wanted = std::max<int64_t>(wanted, static_cast<int64_t>(max()) + 1);
        if (static_cast<int64_t>(max()) >= MAX_ARRAY_SIZE) throw std::bad_alloc();
        int capacity = static_cast<int>(std::min<int64_t>(wanted, MAX_ARRAY_SIZE));
        std::vector<T> grown(static_cast<std::size_t>(capacity));
        for (int i = 0; i < count_; ++i)
            grown[static_cast<std::size_t>(i)] = std::move(queue_[static_cast<std::size_t>((head_ + i) % max())]);
        queue_ = std::move(grown);
        head_ = 0;
        tail_ = count_ == capacity ? 0 : count_;
    }

    bool autoGrow_;
    int tail_ = 0;
    int head_ = 0;
    int count_ = 0;
    std::vector<T> queue_;
};
