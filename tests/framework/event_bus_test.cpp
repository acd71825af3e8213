/*
 * Pins down the order in which the message bus calls its handlers and what happens when handlers
 * come, go or fail during a walk. DispatchEvent puts a message in a queue that Update drains,
 * while DispatchEventImm walks the handlers inside the call. Most tests let handlers write into
 * the fixture's `heard` log and compare it as a whole, so both a wrong order and a surplus call
 * show up. The bus is reached through static calls, and the last test checks that a new engine
 * finds it empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/event_dispatcher.h"
#include "platform/scene/scene.h"
#include "support/headless_engine.h"

namespace {

// A listener that writes what it hears into a shared log, and can be switched invalid like a disposed view.
struct Listener : platform::Handled, IEventListener {
    explicit Listener(std::vector<std::string>& log, std::string tag) : log(&log), tag(std::move(tag)) {}
    bool isListenerValid() override { return valid; }
    void listen(const std::string& id) {
        // The bus hands the listener back as `self`, so the handler captures nothing and holds no
        // pointer of its own to a listener that may be gone.
        QZEventDispatcher::RegisterEvent(id, *this, [](Listener& self, const EventData& data) {
            self.log->push_back(self.tag + ":" + data.text());
        });
    }
    std::vector<std::string>* log;
    std::string tag;
    bool valid = true;
};

struct EventBus : ::testing::Test {
    HeadlessEngine game;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(EventBus, QueuedMessagesWaitForTheDrainAndKeepTheirOrderAcrossIds) {
    Listener a(heard, "a");
    a.listen("FIRST");
    a.listen("SECOND");
    // SECOND is sent first although FIRST was registered first: the drain follows the order of
    // sending, not of registration.
    QZEventDispatcher::DispatchEvent("SECOND", 2);
    QZEventDispatcher::DispatchEvent("FIRST", 1);
    EXPECT_TRUE(heard.empty());
    QZEventDispatcher::Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"a:2", "a:1"}));
}

TEST_F(EventBus, ImmediateMessagesRunInsideTheCallAndQueuedOnesFromAHandlerWaitOneMoreDrain) {
    Listener a(heard, "a");
    a.listen("ECHO");
    QZEventDispatcher::RegisterCommonEvent("PING", [this](const EventData&) {
        heard.push_back("ping");
        QZEventDispatcher::DispatchEvent("ECHO", std::string("later"));
        // Sent after the queued ECHO but heard before it, because it runs inside this handler. The
        // queued one is left for the second Update, so handlers that keep queueing messages cannot
        // hold a single drain for ever.
        QZEventDispatcher::DispatchEventImm("ECHO", std::string("now"));
    });
    QZEventDispatcher::DispatchEvent("PING");
    QZEventDispatcher::Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"ping", "a:now"}));
    QZEventDispatcher::Update();
    EXPECT_EQ(heard.back(), "a:later");
}

TEST_F(EventBus, AnInvalidListenerIsNotCalledAndIsUnlinkedAtTheNextMessage) {
    Listener a(heard, "a"), b(heard, "b");
    a.listen("TICK");
    b.listen("TICK");
    a.valid = false;
    // Turning invalid unlinks nothing by itself: the count stays at 2 until a message walks the
    // list and asks each listener.
    EXPECT_EQ(QZEventDispatcher::handlerCount("TICK"), 2u);
    QZEventDispatcher::DispatchEventImm("TICK", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"b:1"}));
    EXPECT_EQ(QZEventDispatcher::handlerCount("TICK"), 1u);
}

TEST_F(EventBus, ADestroyedListenerIsDroppedWithoutBeingAsked) {
    auto listener = std::make_unique<Listener>(heard, "gone");
    listener->listen("TICK");
    // The listener dies while still registered, with no RemoveEvent before it. The bus has to
    // notice this without calling isListenerValid(), since the object it would ask no longer
    // exists.
    listener.reset();
    QZEventDispatcher::DispatchEventImm("TICK", 1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(QZEventDispatcher::handlerCount("TICK"), 0u);
}

TEST_F(EventBus, AListenerRemovedWhileTheBusWalksIsSkippedInThatWalk) {
    Listener b(heard, "b");
    // Registered before `b`, so the walk reaches the remover first and `b` is still ahead when it
    // is removed.
    QZEventDispatcher::RegisterCommonEvent("TICK", [&](const EventData&) {
        heard.push_back("remover");
        QZEventDispatcher::RemoveEvent(b);
    });
    b.listen("TICK");
    QZEventDispatcher::DispatchEventImm("TICK", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"remover"}));
}

TEST_F(EventBus, AListenerThatUnlinksItselfFromInsideItsHandlerFinishesSafely) {
    // The handler sends the same id again while its own node is being dropped by the inner walk.
    Listener a(heard, "a");
    QZEventDispatcher::RegisterEvent("TICK", a, [&](Listener& self, const EventData& data) {
        self.valid = false;
        heard.push_back("outer:" + data.text());
        QZEventDispatcher::DispatchEventImm("TICK", 2);
        // By now the inner walk has unlinked this handler's node, yet the line still uses the
        // captured log. The bus must therefore keep the handler alive until it returns. The outer
        // walk then goes on to `b`, which hears message 1 after message 2.
        heard.push_back("after");
    });
    Listener b(heard, "b");
    b.listen("TICK");
    QZEventDispatcher::DispatchEventImm("TICK", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"outer:1", "b:2", "after", "b:1"}));
}

TEST_F(EventBus, RegisteringTwiceCallsTwiceAndRemoveEventStopsOnlyTheFirst) {
    Listener a(heard, "a");
    a.listen("TICK");
    a.listen("TICK");
    QZEventDispatcher::DispatchEventImm("TICK", 1);
    EXPECT_EQ(heard.size(), 2u);
    QZEventDispatcher::RemoveEvent(a);
    QZEventDispatcher::RemoveEvent(a);  // marks the same first registration again
    QZEventDispatcher::DispatchEventImm("TICK", 2);
    // Two calls for the first message and one for the second. Had the repeated removal reached the
    // second registration, the count would have stayed at 2.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(EventBus, AThrowingHandlerEndsOnlyItsOwnMessagesWalk) {
    Listener after(heard, "after");
    QZEventDispatcher::RegisterCommonEvent("BOOM", [](const EventData&) { throw std::runtime_error("kaputt"); });
    after.listen("BOOM");
    after.listen("NEXT");
    QZEventDispatcher::DispatchEvent("BOOM", 1);
    QZEventDispatcher::DispatchEvent("NEXT", 2);
    QZEventDispatcher::Update();
    // `after` misses BOOM because the throw ended that walk before its turn, but NEXT, queued
    // behind it, is still delivered by the same Update.
    EXPECT_EQ(heard, (std::vector<std::string>{"after:2"}));
    auto faults = game.takeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("kaputt"), std::string::npos);
}

TEST_F(EventBus, AHandlerAddedDuringTheWalkIsCalledForTheSameMessage) {
    // A handler added during a walk joins behind the running one and is reached by that walk, so
    // one that added a copy of itself on every call would never let the walk end.
    QZEventDispatcher::RegisterCommonEvent("TICK", [this](const EventData&) {
        heard.push_back("first");
        if (heard.size() == 1)
            QZEventDispatcher::RegisterCommonEvent("TICK", [this](const EventData&) { heard.push_back("added"); });
    });
    QZEventDispatcher::DispatchEventImm("TICK");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventBus, APayloadOfAnotherTypeIsIgnored) {
    int seen = -1;
    QZEventDispatcher::RegisterCommonEvent("MONEY", [&](const EventData& data) {
        // as<int>() gives null for a payload of another type, here a string, so the handler leaves
        // `seen` at -1 and does not convert "12".
        if (auto* amount = data.as<int>()) seen = *amount;
    });
    QZEventDispatcher::DispatchEventImm("MONEY", std::string("12"));
    EXPECT_EQ(seen, -1);
    QZEventDispatcher::DispatchEventImm("MONEY", 12);
    EXPECT_EQ(seen, 12);
}

TEST_F(EventBus, MessagesNobodyHearsVanish) {
    QZEventDispatcher::DispatchEventImm("NOBODY", 1);
    QZEventDispatcher::DispatchEvent("NOBODY", 1);
    QZEventDispatcher::Update();
    EXPECT_EQ(QZEventDispatcher::queuedCount(), 0u);
}

TEST(EventBusRuns, StartEmptyInEveryRun) {
    {
        HeadlessEngine first;
        QZEventDispatcher::RegisterCommonEvent("TICK", [](const EventData&) {});
        QZEventDispatcher::DispatchEvent("TICK");
    }
    // The first engine is gone by now, having left a handler and an undrained message behind;
    // neither may show up in this run.
    HeadlessEngine second;
    EXPECT_EQ(QZEventDispatcher::handlerCount("TICK"), 0u);
    EXPECT_EQ(QZEventDispatcher::queuedCount(), 0u);
}
