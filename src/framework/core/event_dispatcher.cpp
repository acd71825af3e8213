/*
 * Delivers named messages to registered handlers, either at once inside the sender's call or from
 * a queue drained by Update. The handlers of one event id form a linked list and are called in
 * order of registration. Removal takes two stages: removeKey marks a node as stopped, and the next
 * walk that meets it unlinks it, so handlers can be removed while a message is being delivered. A
 * send is also noted in a bounded journal, whether or not a handler exists.
 */
#include "framework/core/event_dispatcher.h"

#include <deque>
#include <map>

#include "framework/core/ring_queue.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

// stoped means the handler gets no further messages; linked means the node is still in its list. A
// stopped node stays linked until a walk meets it. prev is weak because shared pointers in both
// directions would keep neighbours alive forever.
struct EventNode {
    bool stoped = false;
    bool linked = true;
    const void* key = nullptr;
    std::function<bool()> valid;            // empty for the bus's own listener, which is always valid
    std::shared_ptr<IEventHander> handler;  // shared, so a handler that unlinks its own node may finish
    std::shared_ptr<EventNode> next;        // kept after unlinking, so a walk standing here can go on
    std::weak_ptr<EventNode> prev;
};

struct EventList {
    std::shared_ptr<EventNode> head;
    std::shared_ptr<EventNode> tail;

    void append(std::shared_ptr<EventNode> node) {
        node->prev = tail;
        if (tail)
            tail->next = node;
        else
            head = node;
        tail = std::move(node);
    }
    void unlink(const std::shared_ptr<EventNode>& node) {
        if (!node->linked) return;
        auto before = node->prev.lock();
        auto after = node->next;
        if (before)
            before->next = after;
        else
            head = after;
        if (after)
            after->prev = before;
        else
            tail = before;
        // With A, B and C in the list, unlinking B joins A to C while B's own next still points to
        // C. Clearing the two functions lets go of what they captured without waiting for the last
        // reference to the node.
        node->linked = false;
        node->valid = nullptr;
        node->handler.reset();
    }
};

using QueuedMessage = std::pair<std::string, EventData>;

struct Dispatcher {
    std::map<std::string, EventList> m_EventListeners;
    GQueue<QueuedMessage> m_Events{128, true};
    GQueue<QueuedMessage> m_EventsMid{128, true};
    QZEventDispatcher::SendObserver observer;
    std::deque<QZEventDispatcher::SentMessage> journal;
};

// The key of the bus's own listener, under which owner-less handlers are registered.
const char kCommonListener = 0;

platform::RunLocal<Dispatcher> dispatcher;

void handle(const std::string& eventId, const EventData& data) {
    auto found = dispatcher->m_EventListeners.find(eventId);
    if (found == dispatcher->m_EventListeners.end()) return;
    // The reference stays valid when a handler registers a new event id, since inserting into a
    // std::map does not move its entries.
    EventList& list = found->second;
    try {
        auto node = list.head;
        while (node) {
            if (node->stoped || (node->valid && !node->valid())) {
                node->stoped = true;
                auto next = node->next;
                list.unlink(node);
                node = std::move(next);
                continue;
            }
            auto handler = node->handler;
            (*handler)(data);
            // Read after the call, so a handler appended at the end meanwhile can still get this
            // message.
            node = node->next;
        }
    } catch (const std::exception& e) {
        platform::reportFault("event bus, handler of " + eventId, e.what());
    } catch (...) {
        platform::reportFault("event bus, handler of " + eventId, "unknown exception");
    }
}

}  // namespace

void QZEventDispatcher::addNode(const std::string& eventId, const void* key, std::function<bool()> valid,
                                IEventHander handler) {
    auto node = std::make_shared<EventNode>();
    node->key = key;
    node->valid = std::move(valid);
    node->handler = std::make_shared<IEventHander>(std::move(handler));
    dispatcher->m_EventListeners[eventId].append(std::move(node));
}

void QZEventDispatcher::RegisterCommonEvent(const std::string& eventId, IEventHander handler) {
    addNode(eventId, &kCommonListener, nullptr, std::move(handler));
}

void QZEventDispatcher::removeKey(const void* key) {
    for (auto& [id, list] : dispatcher->m_EventListeners) {
        for (auto node = list.head; node; node = node->next) {
            if (node->key == key && !node->stoped) {
                node->stoped = true;
                break;
            }
        }
    }
}

void QZEventDispatcher::RemoveCommonEvent() { removeKey(&kCommonListener); }

namespace {

void note(const std::string& eventId, const EventData& data, bool immediate) {
    auto& d = *dispatcher;
    // The text is taken at the moment of sending, so a queued message appears here before its
    // handlers run. Past kJournalLength entries the oldest is dropped.
    d.journal.push_back({eventId, data.text()});
    if (d.journal.size() > QZEventDispatcher::kJournalLength) d.journal.pop_front();
    if (d.observer) d.observer(eventId, data, immediate);
}

}  // namespace

void QZEventDispatcher::DispatchEvent(const std::string& eventId, EventData data) {
    // Noted first because the next line moves the payload away.
    note(eventId, data, false);
    dispatcher->m_Events.enqueue({eventId, std::move(data)});
}

void QZEventDispatcher::DispatchEventImm(const std::string& eventId, EventData data) {
    note(eventId, data, true);
    handle(eventId, data);
}

void QZEventDispatcher::Update() {
    auto& d = *dispatcher;
    // The swap leaves m_Events free for what handlers send during this drain. If the handler of A
    // sends B through DispatchEvent, B waits for the next Update, so two handlers answering each
    // other this way cannot hold up the frame.
    std::swap(d.m_Events, d.m_EventsMid);
    while (!d.m_EventsMid.empty()) {
        QueuedMessage message = d.m_EventsMid.dequeue();
        handle(message.first, message.second);
    }
}

void QZEventDispatcher::setSendObserver(SendObserver observer) { dispatcher->observer = std::move(observer); }

std::size_t QZEventDispatcher::handlerCount(const std::string& eventId) {
    auto found = dispatcher->m_EventListeners.find(eventId);
    if (found == dispatcher->m_EventListeners.end()) return 0;
    std::size_t n = 0;
    // Stopped nodes that no walk has unlinked yet are counted too.
    for (auto node = found->second.head; node; node = node->next) ++n;
    return n;
}

std::vector<QZEventDispatcher::SentMessage> QZEventDispatcher::takeJournal() {
    auto& journal = dispatcher->journal;
    std::vector<SentMessage> out(journal.begin(), journal.end());
    journal.clear();
    return out;
}

// During Update the messages still to be delivered sit in m_EventsMid and are not counted here.
std::size_t QZEventDispatcher::queuedCount() { return static_cast<std::size_t>(dispatcher->m_Events.size()); }
