/*
 * Covers the engine's core through small headless runs: object handles, scene hooks and searches,
 * transforms, timers and routines, copying and templates, records, random numbers, clocks and
 * input. A test typically builds its own Engine, changes the scene, calls step() and looks at what
 * the hooks, handles or fault list show. Two lifetimes matter throughout: destroy() kills handles
 * at once, while the memory stays until the end of the frame. A log that hooks write to must
 * therefore outlive the engine, whose teardown still calls them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record_impl.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace {

// A new clock for each call, with a fixed start and seed, so a test that shifts the time can't
// affect another and each run repeats.
HostServices headless() {
    HostServices s;
    s.clock = std::make_shared<VirtualClock>(VirtualClock::parseLocal("2026-01-05T09:00:00"));
    s.seed = 7;
    return s;
}

// Writes its hook calls to a log shared by several components, so their relative order can be
// compared. The log must be set before the next step or destroy, as the hooks other than onEnable
// use it unchecked.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    // The creation hook and the first enable run inside addComponent, before fields are set.
    void start() override { log->push_back(tag + ":start"); }
    // On an active object this first runs inside addComponent, while log is still null. That call
    // goes unrecorded, which is why the expected logs have no enable entry for 1 and 3.
    void onEnable() override {
        if (log) log->push_back(tag + ":enable");
    }
    void onDisable() override { log->push_back(tag + ":disable"); }
    void onDestroy() override { log->push_back(tag + ":destroy"); }
};

struct SelfDestroyer : Component {
    int updates = 0;
    void update() override {
        ++updates;
        gameObject().scene().destroy(gameObject());
        // Still safe to touch our own memory until the end of the frame.
        ++updates;
    }
};

struct Thrower : Component {
    void update() override { throw std::runtime_error("boom"); }
};

}  // namespace

TEST(Handles, TellNeverSetFromDestroyedAndNeverRevive) {
    Engine engine{headless()};
    Ref<GameObject> never;
    EXPECT_FALSE(never);
    EXPECT_FALSE(never.wasSet());

    auto obj = engine.scene().create("a");
    // Handles don't own the object: destroying it through one makes the other false as well.
    Ref<GameObject> copy = obj;
    EXPECT_TRUE(copy);
    engine.scene().destroy(obj);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(copy.wasSet());
    EXPECT_TRUE(copy.isDestroyed());
    EXPECT_THROW(copy->name(), DeadHandle);

    // The step ends the frame and frees the object, so the next create may reuse its memory.
    engine.step(1.0 / 60);
    // A new object, possibly at the same address, is not the old one.
    auto other = engine.scene().create("b");
    EXPECT_FALSE(copy);
    EXPECT_FALSE(copy == other);
}

TEST(Handles, ComponentDestroyedInItsOwnHookFinishesAndFaultsAreCounted) {
    Engine engine{headless()};
    auto obj = engine.scene().create("self");
    auto c = obj->addComponent<SelfDestroyer>();
    auto bad = engine.scene().create("bad")->addComponent<Thrower>();
    SelfDestroyer* raw = c.get();
    engine.step(1.0 / 60);  // start
    engine.step(1.0 / 60);  // update: destroys itself
    EXPECT_FALSE(c);
    EXPECT_FALSE(obj);
    (void)raw;
    // Two frames, one fault each: a throwing update neither stops the frame nor removes the
    // component.
    EXPECT_EQ(engine.faults().count(), 2u);  // the thrower, twice; the frame went on
    EXPECT_NE(engine.faults().all()[0].find("boom"), std::string::npos);
}

TEST(Scene, FirstFrameHooksRunOnceInAddOrderAndOnlyWhileActive) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still runs hooks
    Engine engine{headless()};
    auto a = engine.scene().create("a");
    auto b = engine.scene().create("b");
    // Switched off before its component is added, so that component gets neither an enable nor a
    // start until the object is activated.
    b->setActive(false);
    auto c1 = a->addComponent<Recorder>();
    c1->log = &log;
    c1->tag = "1";
    auto c2 = b->addComponent<Recorder>();
    c2->log = &log;
    c2->tag = "2";
    auto c3 = a->addComponent<Recorder>();
    c3->log = &log;
    c3->tag = "3";
    engine.step(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"1:start", "3:start"}));
    engine.step(0.016);
    b->setActive(true);
    engine.step(0.016);
    // Component 2 has its log by the time b is activated, so this enable is recorded, and it comes
    // before the start.
    EXPECT_EQ(log, (std::vector<std::string>{"1:start", "3:start", "2:enable", "2:start"}));
    engine.scene().destroy(a);
    // No step is needed: the destroy hooks run inside destroy() itself.
    EXPECT_EQ(log.back(), "3:destroy");
}

TEST(Scene, SearchesFindInactiveObjectsAndSubclasses) {
    Engine engine{headless()};
    auto root = engine.scene().create("Root");
    auto mid = engine.scene().create("mid", root);
    auto leaf = engine.scene().create("leaf", mid);
    // Switching off the middle object makes the leaf inactive too, though the leaf's own switch is
    // untouched.
    mid->setActive(false);
    struct Base : Component {};
    struct Derived : Base {};
    leaf->addComponent<Derived>();
    // Scene searches take a full path or a bare name; the object's own find below takes a path
    // relative to itself.
    EXPECT_EQ(engine.scene().find("Root/mid/leaf"), leaf);
    EXPECT_EQ(engine.scene().find("leaf"), leaf);
    EXPECT_EQ(root->find("mid/leaf"), leaf);
    // The flag includes inactive objects. Asking for Base must also find the Derived component.
    EXPECT_TRUE(root->getComponentInChildren<Base>(true));
    EXPECT_FALSE(root->getComponentInChildren<Base>(false));
    EXPECT_EQ(engine.scene().findAll<Base>(true).size(), 1u);
}

// A search keeps each type's list between calls: components made, destroyed and freed in between, whether
// or not that type was searched for meanwhile, must still give the live ones in creation order.
TEST(Scene, SearchesFollowComponentsMadeAndDestroyedBetweenThem) {
    Engine engine{headless()};
    Scene& scene = engine.scene();
    struct Tagged : Component {
        std::string tag;
    };
    struct Other : Component {};
    auto make = [&](const std::string& tag) {
        auto o = scene.create(tag);
        o->addComponent<Tagged>()->tag = tag;
        o->addComponent<Other>();
        return o;
    };
    // Joins the tags in the order found, so one string checks both which components are found and
    // their order. Inactive objects are left out by default.
    auto tags = [&] {
        std::string out;
        for (auto& t : scene.findAll<Tagged>()) out += t->tag;
        return out;
    };
    auto a = make("a"), b = make("b");
    EXPECT_EQ(tags(), "ab");
    auto c = make("c");
    scene.destroy(b);
    EXPECT_EQ(tags(), "ac");  // destroyed now, freed at the end of the frame
    engine.step(0.016);
    EXPECT_EQ(tags(), "ac");
    make("d");
    // The live ones are a, c and d. This search brings the list for Other up to date but leaves
    // the one for Tagged alone.
    EXPECT_EQ(scene.findAll<Other>().size(), 3u);
    // Tagged is not searched for while e is made and c destroyed and freed: its list is behind.
    make("e");
    scene.destroy(c);
    engine.step(0.016);
    EXPECT_EQ(tags(), "ade");
    EXPECT_EQ(scene.findAll<Other>().size(), 3u);
    a->setActive(false);
    EXPECT_EQ(tags(), "de");
    // With a switched off, d is the earliest active one; counting inactive objects, a comes first
    // again.
    EXPECT_EQ(scene.findFirst<Tagged>()->tag, "d");
    EXPECT_EQ(scene.findFirst<Tagged>(true)->tag, "a");
}

TEST(Scene, YawThirtyTurnsForwardTowardsX) {
    Engine engine{headless()};
    auto o = engine.scene().create("o");
    o->setLocalEulerAngles({0, 30, 0});
    // A yaw of 30 degrees gives (sin 30, 0, cos 30), which is about (0.5, 0, 0.866).
    auto f = o->forward();
    EXPECT_NEAR(f.x, 0.5f, 1e-5);
    EXPECT_NEAR(f.z, 0.866f, 1e-3);
    EXPECT_NEAR(o->yaw(), 30.0f, 1e-3);
    auto parent = engine.scene().create("p");
    parent->setPosition({10, 0, 0});
    parent->setLocalScale({0, 0, 0});
    auto child = engine.scene().create("c");
    child->setPosition({3, 4, 5});
    // Keeping the world placement takes the inverse of the parent's, and a scale of zero has none.
    child->setParent(parent, true);  // a zero scale must not poison the child with NaN
    EXPECT_FALSE(std::isnan(child->localPosition().x));
}

// Physics and navigation see a move by a change of the transform version, and world placements are kept
// between writes: a move of a grandparent, or a change of parent to a chain that has had as many writes as
// the old one, must show in both.
TEST(Scene, WorldPlacementFollowsEveryWriteAndChangeOfParentAbove) {
    Engine engine{headless()};
    auto& scene = engine.scene();
    auto a = scene.create("a"), g = scene.create("g");
    auto b = scene.create("b", g);
    auto x = scene.create("x", a);
    x->setLocalPosition({0, 1, 0});
    for (int i = 1; i <= 3; ++i) a->setLocalPosition({float(i), 0, 0});
    b->setLocalPosition({0, 0, 5});
    b->setLocalPosition({0, 0, 10});
    // The last write to a left it at (3, 0, 0), and x adds its local (0, 1, 0).
    EXPECT_EQ(x->position(), glm::vec3(3, 1, 0));
    uint64_t underA = x->transformVersion();

    // False keeps the local position instead of the world one, so x jumps to b's (0, 0, 10) plus
    // its own (0, 1, 0).
    x->setParent(b, false);
    EXPECT_NE(x->transformVersion(), underA);
    EXPECT_EQ(x->position(), glm::vec3(0, 1, 10));
    uint64_t underB = x->transformVersion();
    EXPECT_EQ(x->transformVersion(), underB);  // nothing written since

    // A quarter turn of the grandparent carries +z to +x, so (0, 1, 10) becomes (10, 1, 0),
    // although neither b nor x was written.
    g->setLocalEulerAngles({0, 90, 0});
    EXPECT_NE(x->transformVersion(), underB);
    glm::vec3 turned = x->position();
    EXPECT_NEAR(turned.x, 10, 1e-4);
    EXPECT_NEAR(turned.z, 0, 1e-4);
    // The same placement multiplied out by hand, to compare with the kept one. Plain translations
    // are enough for b and x because they have no rotation or scale; column 3 holds the position.
    glm::mat4 direct = g->localToWorld() * glm::translate(glm::mat4(1), b->localPosition()) *
                       glm::translate(glm::mat4(1), x->localPosition());
    EXPECT_NEAR(glm::length(glm::vec3(x->localToWorld()[3] - direct[3])), 0, 1e-4);
}

TEST(Timers, BoundTimersAndRoutinesStopWhenTheirOwnerDies) {
    Engine engine{headless()};
    auto owner = engine.scene().create("owner");
    int fired = 0, resumed = 0;
    engine.timers().loop(
        0.1, [&] { ++fired; }, Ref<Handled>(owner));
    // The counter is a parameter rather than a capture, because a coroutine keeps its parameters
    // in its own frame, while captures stay in the lambda object.
    auto routine = [](int& counter) -> Routine {
        co_await waitSeconds(0.2);
        ++counter;
        co_await waitSeconds(0.2);
        ++counter;
    };
    engine.routines().start(routine(resumed), Ref<Handled>(owner));
    for (int i = 0; i < 15; ++i) engine.step(0.02);  // 0.3 s
    // In 0.3 s the timer fires at 0.1, 0.2 and 0.3, and the routine passes its first wait at 0.2.
    // Its second wait would end at 0.4, after the owner is gone.
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(resumed, 1);
    engine.scene().destroy(owner);
    for (int i = 0; i < 30; ++i) engine.step(0.02);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(resumed, 1);
    // The timer must be removed, not just kept from firing.
    EXPECT_EQ(engine.timers().count(), 0u);
}

TEST(Timers, ARoutineWhoseWaitThrowsEndsWithAFault) {
    Engine engine{headless()};
    auto stove = engine.scene().create("stove");
    int resumed = 0;
    auto routine = [](Ref<GameObject> target, int& counter) -> Routine {
        // The condition holds its own copy of the handle; once the stove is destroyed, using it
        // throws DeadHandle.
        auto active = [target] { return target->activeSelf(); };
        co_await waitUntil(active);
        ++counter;
    };
    engine.routines().start(routine(stove, resumed));  // bound to nothing: the wait itself meets the dead handle
    engine.scene().destroy(stove);
    engine.step(0.02);
    // A second step shows that the failed routine isn't tried again: there is still one fault.
    engine.step(0.02);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(engine.routines().count(), 0u);
    EXPECT_EQ(engine.faults().take().size(), 1u);
}

// A component with authored fields, one of them a reference inside its own branch.
struct Holder : Component {
    int count = 3;
    std::string label;
    Ref<GameObject> target;
    int runtimeOnly = 0;  // not authored: never copied
    COMPONENT(Holder)
};
// This list decides what copies and templates carry over. A field left out keeps its default in a
// copy, as runtimeOnly does with 0 instead of 42.
COMPONENT_FIELDS(Holder, count, label, target)

TEST(Scene, CopyRemapsInnerReferencesAndSkipsRunTimeState) {
    Engine engine{headless()};
    auto src = engine.scene().create("src");
    auto hand = engine.scene().create("hand", src);
    auto outside = engine.scene().create("outside");
    auto h = src->addComponent<Holder>();
    h->count = 9;
    h->label = "x";
    h->target = hand;
    h->runtimeOnly = 42;
    auto h2 = engine.scene().create("carrier", src)->addComponent<Holder>();
    h2->target = outside;

    auto copy = engine.scene().instantiate(*src);
    auto ch = copy->getComponent<Holder>();
    EXPECT_EQ(ch->count, 9);
    EXPECT_EQ(ch->label, "x");
    EXPECT_EQ(ch->runtimeOnly, 0);
    // The reference pointed inside the copied branch, so it must lead to the copy's own hand and
    // not to the original.
    EXPECT_EQ(ch->target, copy->find("hand"));
    EXPECT_FALSE(ch->target == hand);
    EXPECT_EQ(copy->find("carrier")->getComponent<Holder>()->target, outside);  // outside refs stay
}

TEST(Scene, TemplateFieldsAndPathsResolve) {
    Engine engine{headless()};
    ObjectTemplate t;
    t.name = "pad";
    ObjectTemplate child;
    child.name = "ghost";
    t.children.push_back(child);
    // A reference is written as a path from the new object, so it can only be resolved once the
    // child exists.
    t.components.push_back({"Holder", std::make_shared<Json>(Json{{"count", 5}, {"target", "ghost"}})});
    auto made = engine.scene().instantiate(t);
    auto h = made->getComponent<Holder>();
    EXPECT_EQ(h->count, 5);
    EXPECT_EQ(h->target, made->find("ghost"));
}

struct Row {
    std::string id;
    int32_t n = 0;
    int64_t when = 0;
    float f = 0;
    std::optional<std::string> note;
    std::vector<int> list;
    OrderedMap<std::string, int> byName;
    RECORD(Row)
};
// Fields are written in this order, which the round trip below depends on.
RECORD_FIELDS(Row, id, n, when, f, note, list, byName)

TEST(Records, RoundTripKeepsOrderNullAndEmptyInAnyLocale) {
    // Laid out just as the writer does it, without spaces and with unsorted map keys, so the
    // output can be compared character by character. The 18-digit number is above 2^53 and would
    // lose digits if it passed through a double.
    const char* text = R"({"id":"8101","n":-3,"when":638712345678901234,"f":0.5,"note":null,"list":[3,1,2],)"
                       R"("byName":{"z":1,"a":2,"m":3}})";
    for (const char* loc : {"C", "de_DE.UTF-8"}) {
        // The German locale writes a decimal comma, which must not leak into reading or writing
        // 0.5. If it isn't installed, setlocale changes nothing and the round just repeats the
        // first.
        std::setlocale(LC_ALL, loc);
        Row r;
        ReadContext ctx;
        ASSERT_TRUE(record::fromText(r, text, ctx));
        EXPECT_TRUE(ctx.ok());
        EXPECT_EQ(r.when, 638712345678901234LL);
        EXPECT_FLOAT_EQ(r.f, 0.5f);
        EXPECT_FALSE(r.note.has_value());
        EXPECT_EQ(record::toText(r), text);
        // An empty string must stay distinct from null, which stands for no value.
        r.note = "";
        EXPECT_NE(record::toText(r).find(R"("note":"")"), std::string::npos);
    }
    // The locale belongs to the whole process, so it is put back for later tests.
    std::setlocale(LC_ALL, "C");
}

TEST(Records, WrongTypeIsReportedAndKeepsTheDefault) {
    Row r;
    r.n = 7;
    ReadContext ctx;
    ctx.where = "item_db.csv:4";
    // Text for a number and a number for text are both refused without conversion. The call still
    // returns true and reads the remaining fields, so callers have to look at the context for
    // problems.
    ASSERT_TRUE(record::fromText(r, R"({"n":"12","id":5,"when":3000000000})", ctx));
    EXPECT_EQ(r.n, 7);
    EXPECT_EQ(r.id, "");
    EXPECT_EQ(r.when, 3000000000LL);
    ASSERT_EQ(ctx.problems.size(), 2u);
    EXPECT_EQ(ctx.problems[0].rfind("item_db.csv:4: ", 0), 0u);
    Row big;
    ReadContext ctx2;
    // 3000000000 is above 2147483647, so it is refused and n keeps its default instead of wrapping
    // to a negative number.
    record::fromText(big, R"({"n":3000000000})", ctx2);  // ints are 32-bit
    EXPECT_EQ(big.n, 0);
    EXPECT_FALSE(ctx2.ok());
    Json v;
    EXPECT_TRUE(record::getField(Row::recordInfo(), &r, "when", v));
    EXPECT_EQ(v.get<int64_t>(), 3000000000LL);
}

TEST(Engine, StaticsBelongToOneRun) {
    // One static object whose value belongs to the running engine. The inner block ends the first
    // engine before the second is built, and the 5 must not carry over.
    static RunLocal<int> counter;
    {
        Engine engine{headless()};
        *counter += 5;
        EXPECT_EQ(*counter, 5);
    }
    Engine again{headless()};
    EXPECT_EQ(*counter, 0);
}

TEST(Random, BoundsAndDeterminism) {
    Random a(11), b(11);
    for (int i = 0; i < 1000; ++i) {
        int k = a.range(3, 6);
        EXPECT_GE(k, 3);
        EXPECT_LT(k, 6);
        EXPECT_EQ(k, b.range(3, 6));
        float f = a.value01();
        // The draw is thrown away, but b has to take it to stay in step with a for the next
        // comparison.
        b.value01();
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
    // An empty or reversed range gives the lower bound.
    EXPECT_EQ(a.range(4, 4), 4);
    EXPECT_EQ(a.range(4, 2), 4);
    // The inclusive bound does come out, up to the top of the int range.
    bool sawTop = false;
    for (int i = 0; i < 200; ++i) {
        int k = a.rangeInclusive(1, 3);
        EXPECT_TRUE(k >= 1 && k <= 3);
        sawTop = sawTop || k == 3;
        // Forming the upper bound plus one in an int would overflow here.
        int top = a.rangeInclusive(INT_MAX - 1, INT_MAX);
        EXPECT_GE(top, INT_MAX - 1);
    }
    EXPECT_TRUE(sawTop);
    EXPECT_EQ(a.rangeInclusive(5, 5), 5);
}

TEST(Clock, ParsesOnlyAWholeLocalTime) {
    // One day is 86400000 ms and the extra second adds 1000. The text is counted as it stands,
    // with no time zone applied; a date alone means midnight.
    EXPECT_EQ(VirtualClock::parseLocal("1970-01-02T00:00:01"), 86401000);
    EXPECT_EQ(VirtualClock::parseLocal("1970-01-02"), 86400000);
    // These lack the seconds, carry a zone, have a space for the T, name a thirteenth month or are
    // no date at all.
    for (const char* bad : {"2026-01-05T09:00", "2026-01-05T09:00:00Z", "2026-01-05 09:00:00", "2026-13-05", "soon"})
        EXPECT_THROW(VirtualClock::parseLocal(bad), std::invalid_argument) << bad;
}

TEST(Clock, TheRunClockStartsAtTheWallClockAndOnlyMovesWithTime) {
    Engine engine{headless()};
    const RunClock& run = engine.runClock();
    EXPECT_EQ(run.localMs(), engine.clock().localWallMs());
    int64_t start = run.localMs();
    engine.clock().shiftWall(-3600000);
    engine.step(0.5);
    engine.clock().shiftWall(7200000);
    // The wall clock was moved back one hour and then forward two, yet the run clock shows just
    // the half second stepped.
    EXPECT_EQ(run.localMs(), start + 500);
    EXPECT_EQ(run.msSinceYearOne(), start + 500 + Clock::kUnixEpochFromYearOneMs);
}

TEST(Input, FocusLossEndsEveryTouch) {
    Engine engine{headless()};
    std::vector<TouchPhase> seen;
    engine.input().addHandler(0, [&](const InputEvent& e) {
        if (e.kind == InputEvent::Kind::Touch) seen.push_back(e.touch.phase);
        return false;
    });
    engine.input().touch(0, TouchPhase::Down, {10, 10});
    engine.step(0.016);
    engine.input().focus(false);
    engine.input().touch(0, TouchPhase::Up, {10, 10});  // the end of a touch already ended is dropped
    engine.step(0.016);
    // The Cancel takes the place of the Up, so a handler sees one end for the one Down.
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Down, TouchPhase::Cancel}));
    EXPECT_TRUE(engine.input().activeTouches().empty());
}
