#pragma once
// QZEventDispatcher: the game-wide event bus. A message is a string id and an optional payload.
// DispatchEvent queues it for the next drain (Update, once a frame from the root component); a message
// queued during a drain waits for the following one. DispatchEventImm runs the handlers inside the call.
// Before each call the bus asks the listener whether it is still valid and forgets it when it is not, so
// listeners need not unregister. A handler that throws ends only that message's walk.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/event_data.h"
#include "framework/core/event_listener.h"
#include "platform/core/ref.h"

using IEventHander = std::function<void(const EventData&)>;

template <class T>
concept BusListener = std::derived_from<T, IEventListener> && std::derived_from<T, platform::Handled>;

class QZEventDispatcher {
public:
    /// Appends a handler for id; registering the same pair twice calls it twice.
    template <BusListener T, class F>
    requires std::invocable<F, const EventData&>
    static void RegisterEvent(const std::string& eventId, T& listener, F handler) {
        platform::Ref<T> owner(&listener);
        addNode(eventId, owner.key(), validity(owner), IEventHander(std::move(handler)));
    }
    /// The same, with the handler given the listener itself, so it holds no pointer of its own.
    template <BusListener T, class F>
    requires std::invocable<F, T&, const EventData&>
    static void RegisterEvent(const std::string& eventId, T& listener, F handler) {
        platform::Ref<T> owner(&listener);
        addNode(eventId, owner.key(), validity(owner),
                [owner, h = std::move(handler)](const EventData& data) { h(*owner, data); });
    }
    /// A handler without an owner; it stays for the rest of the run unless RemoveCommonEvent drops it.
    static void RegisterCommonEvent(const std::string& eventId, IEventHander handler);

    /// Under every id, stops the first registration of this listener.
    template <BusListener T>
    static void RemoveEvent(T& listener) {
        removeKey(platform::Ref<T>(&listener).key());
    }
    static void RemoveCommonEvent();

    /// Queued: handled at the next drain.
    static void DispatchEvent(const std::string& eventId, EventData data = {});
    /// Immediate: handled before this call returns.
    static void DispatchEventImm(const std::string& eventId, EventData data = {});
    /// Drains the messages queued before this call; called once a frame by the root component only.
    static void Update();

    /// The messages sent since the last call, oldest first, with their payloads as text (the driver's
    /// `events`). The journal keeps the latest kJournalLength only.
    struct SentMessage {
        std::string id;
        std::string payload;
    };
    static constexpr std::size_t kJournalLength = 1000;
    static std::vector<SentMessage> takeJournal();
    /// Sees every message as it is sent; one observer at a time.
    using SendObserver = std::function<void(const std::string& eventId, const EventData& data, bool immediate)>;
    static void setSendObserver(SendObserver observer);
    /// Handlers still linked under an id (stopped and invalid ones are unlinked when the id is handled).
    static std::size_t handlerCount(const std::string& eventId);
    static std::size_t queuedCount();

private:
    template <class T>
    static std::function<bool()> validity(platform::Ref<T> owner) {
        return [owner]() {
            auto* target = owner.tryGet();
            return target != nullptr && target->isListenerValid();
        };
    }
    static void addNode(const std::string& eventId, const void* key, std::function<bool()> valid, IEventHander handler);
    static void removeKey(const void* key);
};
