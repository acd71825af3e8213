/*
 * Checks three small building blocks: a ring-buffer queue, lists that can drop items while being
 * walked, and a state machine with deferred or immediate switches. The cases concentrate on the
 * edges: wrapping and growing, empty and full queues, removal in mid-walk, and switches requested
 * from inside a switch. The list and machine tests create a headless engine first, which also
 * captures the log lines they look for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/ring_queue.h"
#include "framework/core/state_machine.h"
#include "framework/core/visiting_lists.h"
#include "support/headless_engine.h"

namespace {

// Empties the queue. The loop has to test size, because dequeue on an empty queue returns a
// default value and not an error.
std::vector<int> drain(GQueue<int>& q) {
    std::vector<int> out;
    while (q.size() > 0) out.push_back(q.dequeue());
    return out;
}

}  // namespace

TEST(RingQueue, AGrowingQueueGrowsByHalfOneElementEarlyAndKeepsTheOrder) {
    GQueue<int> q(4, true);
    for (int i = 1; i <= 3; ++i) q.enqueue(i);
    EXPECT_EQ(q.max(), 4);
    // The fourth element fills the capacity of 4, which triggers the growth at once: 4 + 4 / 2 =
    // 6.
    q.enqueue(4);
    EXPECT_EQ(q.max(), 6);
    EXPECT_EQ(drain(q), (std::vector<int>{1, 2, 3, 4}));
}

TEST(RingQueue, AWrappedQueueThatGrowsGivesItsElementsInTheOrderTheyCame) {
    GQueue<int> q(4, true);
    q.enqueue(1);
    q.enqueue(2);
    q.dequeue();
    q.dequeue();
    // The head is at slot 2, so 3 and 4 take slots 2 and 3 while 5 and 6 wrap to slots 0 and 1. A
    // growth that copied the slots as they lie would give 5, 6, 3, 4.
    for (int i = 3; i <= 7; ++i) q.enqueue(i);  // wraps past the end, then grows
    // indexOf takes a position counted from the head and returns the element there; it does not
    // search for a value.
    EXPECT_EQ(q.indexOf(0), 3);
    EXPECT_EQ(q.indexOf(4), 7);
    EXPECT_EQ(drain(q), (std::vector<int>{3, 4, 5, 6, 7}));
}

TEST(RingQueue, SmallCapacitiesGrowInsteadOfOverwriting) {
    // Half of 0 or 1 rounds down to 0, so growing by half alone would add no room.
    for (int capacity : {0, 1, 2}) {
        GQueue<std::string> q(capacity, true);
        q.enqueue("a");
        q.enqueue("b");
        q.enqueue("c");
        EXPECT_EQ(q.size(), 3) << capacity;
        EXPECT_EQ(q.dequeue(), "a") << capacity;
        EXPECT_EQ(q.dequeue(), "b") << capacity;
        EXPECT_EQ(q.dequeue(), "c") << capacity;
    }
}

TEST(RingQueue, EmptyAndOutOfRangeGiveTheDefaultAndAFixedQueueRefusesWhenFull) {
    GQueue<int> q(2);
    EXPECT_EQ(q.peek(), 0);
    EXPECT_EQ(q.dequeue(), 0);
    EXPECT_TRUE(q.enqueue(5));
    EXPECT_TRUE(q.enqueue(6));
    EXPECT_FALSE(q.enqueue(7));
    EXPECT_EQ(q.indexOf(2), 0);
    EXPECT_EQ(q.indexOf(-1), 0);
    q.clear();
    EXPECT_EQ(q.size(), 0);
    EXPECT_TRUE(q.enqueue(8));
    EXPECT_EQ(q.peek(), 8);
}

namespace {
struct Item : IAutoRemove {
    Item(std::string n, bool r) : name(std::move(n)), remove(r) {}
    bool autoRemove() const override { return remove; }
    std::string name;
    bool remove;
};
}  // namespace

TEST(VisitingLists, AWalkGoesBackToFrontAndDropsItemsThatAskToGo) {
    HeadlessEngine game;
    std::vector<std::string> visited, removed;
    ForeachContainer<std::shared_ptr<Item>> list([&](std::shared_ptr<Item> i) { visited.push_back(i->name); },
                                                 [&](std::shared_ptr<Item> i) { removed.push_back(i->name); });
    list.Add(std::make_shared<Item>("a", false));
    list.Add(std::make_shared<Item>("b", true));
    list.Add(std::make_shared<Item>("c", false));
    list.DoForeach();
    // The item that asks to go is passed to the removal callback only and is not visited.
    EXPECT_EQ(visited, (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(removed, (std::vector<std::string>{"b"}));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.items()[0]->name, "a");
    EXPECT_EQ(list.items()[1]->name, "c");

    ForeachList<int> numbers;
    numbers.assign({1, 2, 3, 4});
    // Returning true removes the element, so the even numbers go.
    numbers.onForeach = [](int& n) { return n % 2 == 0; };
    numbers.DoForeach();
    EXPECT_EQ(numbers, (std::vector<int>{1, 3}));
}

TEST(StateMachine, ADeferredSwitchHappensAtTheNextUpdateThenExecutesTheNewState) {
    HeadlessEngine game;
    std::vector<std::string> log;
    SimpleFSM fsm;
    fsm.registerState("idle", {}, {}, [&] { log.push_back("leave idle"); });
    fsm.registerState(
        "run", [&](const std::any& data) { log.push_back("enter run " + std::any_cast<std::string>(data)); },
        [&](float) { log.push_back("execute run"); });
    fsm.setNextState("idle");
    fsm.updateState(0.1f);
    log.clear();
    // The data travels as std::any, and any_cast needs the exact type: a bare literal would be
    // stored as const char* and the cast in the enter hook would throw.
    fsm.setNextState("run", std::string("fast"));
    EXPECT_EQ(fsm.getState(), "idle");
    fsm.updateState(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"leave idle", "enter run fast", "execute run"}));
    EXPECT_EQ(fsm.getLastState(), "idle");
}

TEST(StateMachine, RefusesUnknownStatesAndSwitchesAskedForWhileLeaving) {
    HeadlessEngine game;
    // With true, setNextState switches inside the call, so getState shows the new state without an
    // update.
    SimpleFSM fsm(true);
    fsm.registerState("a", {}, {}, [&] { fsm.setNextState("a"); });
    fsm.registerState("b");
    fsm.setNextState("nowhere");
    EXPECT_EQ(fsm.getState(), "None");
    EXPECT_TRUE(game.logged("FSM.setNextState[nowhere is not exist."));
    fsm.setNextState("a");
    EXPECT_EQ(fsm.getState(), "a");
    fsm.setNextState("b");
    EXPECT_EQ(fsm.getState(), "b");
    // The exit hook of a asked for another switch while the one to b was under way. The nested
    // request is refused, and the log names the state being entered, not the one asked for.
    EXPECT_TRUE(game.logged("FSM.setNextState[b is busy."));
    fsm.dispose();
    fsm.updateState(0.1f);
    EXPECT_EQ(fsm.getState(), "b");
}
