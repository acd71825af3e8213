/*
 * Keeps listeners in the order they were added and runs them one by one, each guarded and checked
 * for a living owner just before its call.
 */
#include "platform/ui/events.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/ui/node.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {

void EventContext::captureTouch() {
    // Events without a touch, such as a click fired from code, have nothing to capture.
    if (touchId < 0 || !sender) return;
    UiSystem::current().captureTouch(touchId, sender);
}

ListenerId EventListeners::add(Listener fn) {
    entries_.push_back({next_, false, {}, std::move(fn)});
    // Ids only count up, even after clear, so an old id cannot remove a newer listener.
    return next_++;
}

ListenerId EventListeners::add(Ref<Handled> owner, Listener fn) {
    entries_.push_back({next_, true, std::move(owner), std::move(fn)});
    return next_++;
}

void EventListeners::remove(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void EventListeners::clear() { entries_.clear(); }

bool EventListeners::empty() const { return entries_.empty(); }

void EventListeners::call(EventContext& ctx) {
    if (entries_.empty()) return;
    // A listener may add or remove listeners, or dispose the node that holds this list: walk a copy.
    auto snapshot = entries_;
    for (auto& e : snapshot) {
        // An empty owner alone could also mean a listener added without one; the bound flag tells
        // these apart.
        if (e.bound && !e.owner) continue;
        guarded("ui event listener", [&] { e.fn(ctx); });
    }
}

}  // namespace platform::ui
