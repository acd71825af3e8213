#pragma once
// UI events: what a listener is told, and the listener list each node keeps per kind of event.
//
// Touch begin, end and click bubble from the node that was hit up through its parents until a listener
// stops them. Move events go only to the nodes that captured the touch. Positions are screen pixels
// from the top left, the same as the host's touches.

#include <glm/glm.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/ref.h"

namespace platform::ui {

class Node;
class UiSystem;

enum class EventKind { Click, TouchBegin, TouchMove, TouchEnd, RollOver, RollOut, Changed, Submit, ClickItem, Scroll };

class EventContext {
public:
    EventKind kind = EventKind::Click;
    Ref<Node> initiator;    // the node the event started on
    Ref<Node> sender;       // the node whose listeners are running
    glm::vec2 position{0};  // screen pixels
    int touchId = -1;       // -1 for events that come from no touch
    std::any data;          // ClickItem: the cell (Ref<Node>)

    /// Stops the event from reaching the parents of the current node.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    /// Keeps this touch's moves and end coming to the sender even outside it.
    void captureTouch();

private:
    bool stopped_ = false;
};

using ListenerId = uint64_t;
using Listener = std::function<void(EventContext&)>;

/// The listeners of one kind of event on one node, called in the order they were added.
class EventListeners {
public:
    ListenerId add(Listener fn);
    /// A listener that stops being called once `owner` is destroyed.
    ListenerId add(Ref<Handled> owner, Listener fn);
    void remove(ListenerId id);
    void clear();
    bool empty() const;

    /// Calls every listener, guarded; listeners added or removed meanwhile take effect next time.
    void call(EventContext& ctx);

private:
    struct Entry {
        ListenerId id;
        bool bound;
        Ref<Handled> owner;
        Listener fn;
    };
    std::vector<Entry> entries_;
    ListenerId next_ = 1;
};

}  // namespace platform::ui
