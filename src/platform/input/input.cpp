/*
 * Queues host events and, once a frame, offers each to the handlers from high priority to low
 * until one consumes it. dispatch updates focus and the list of held touches as it goes, and drops
 * touch events that do not fit that state before deliver sees them. Removing a handler only marks
 * it; the entry is erased at the end of dispatch, so a handler may remove itself or others while
 * it runs.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {

InputHandlerId Input::addHandler(int priority, InputHandler handler, Ref<Handled> owner) {
    Handler h{nextId_++, priority, owner.wasSet(), std::move(owner), std::move(handler)};
    // Keep handlers sorted by priority, higher first, stable for equal priorities.
    auto pos =
        std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& o) { return o.priority < priority; });
    InputHandlerId id = h.id;
    handlers_.insert(pos, std::move(h));
    return id;
}

void Input::removeHandler(InputHandlerId id) {
    for (auto& h : handlers_)
        if (h.id == id) h.removed = true;
}

void Input::deliver(const InputEvent& e) {
    // Walks a snapshot of ids, since a handler may call addHandler and shift the vector. One added
    // during an event first hears the next event.
    std::vector<InputHandlerId> order;
    order.reserve(handlers_.size());
    for (auto& h : handlers_) order.push_back(h.id);
    for (auto id : order) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const Handler& h) { return h.id == id; });
        if (it == handlers_.end() || it->removed) continue;
        if (it->bound && !it->owner) {
            it->removed = true;
            continue;
        }
        // A copy, because the stored function may move in memory if handlers_ grows during the
        // call.
        auto fn = it->fn;
        bool consumed = false;
        guarded("input", [&] { consumed = fn(e); });
        if (consumed) break;
    }
}

void Input::dispatch() {
    std::vector<InputEvent> events;
    // Events pushed by handlers land in the emptied queue and wait for the next dispatch.
    events.swap(queue_);
    for (auto& e : events) {
        if (e.kind == InputEvent::Kind::Focus) {
            focused_ = e.down;
            if (!e.down) {
                // Focus loss ends every touch: nothing may stay pressed while the game is away.
                auto active = active_;
                // Emptied before the cancels go out, so handlers already see no touch as held.
                active_.clear();
                for (auto& t : active) {
                    InputEvent cancel;
                    cancel.kind = InputEvent::Kind::Touch;
                    cancel.touch = {t.id, TouchPhase::Cancel, t.position};
                    deliver(cancel);
                }
            }
        }
        if (e.kind == InputEvent::Kind::Touch) {
            auto& t = e.touch;
            auto it = std::find_if(active_.begin(), active_.end(), [&](const TouchEvent& a) { return a.id == t.id; });
            if (t.phase == TouchPhase::Down) {
                if (it != active_.end()) continue;  // a second down for a held id is ignored
                // A touch begun without focus is never recorded, so its later moves and end are
                // dropped below as well.
                if (!focused_) continue;
                active_.push_back(t);
            } else {
                if (it == active_.end()) continue;  // moves and ends of touches that never began
                if (t.phase == TouchPhase::Move)
                    it->position = t.position;
                else
                    active_.erase(it);
            }
        }
        deliver(e);
    }
    std::erase_if(handlers_, [](const Handler& h) { return h.removed || (h.bound && !h.owner); });
}

}  // namespace platform
