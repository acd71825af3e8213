// Which components the frame calls, and in what order, while objects turn active and inactive, components
// are enabled and disabled, moved, destroyed and created between frames and inside the frame's own hooks.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace {

HostServices headless() {
    HostServices s;
    s.clock = std::make_shared<VirtualClock>(VirtualClock::parseLocal("2026-01-05T09:00:00"));
    s.seed = 7;
    return s;
}

using Calls = std::vector<std::string>;

/// Logs its first frame, update and after-frame hook; `onStart` and `onUpdate` run inside them.
struct Probe : Component {
    Calls* log = nullptr;
    std::string tag;
    bool startedHere = false;
    std::function<void()> onStart, onUpdate;
    void start() override {
        startedHere = true;
        log->push_back(tag + ":s");
        if (onStart) onStart();
    }
    void update() override {
        log->push_back(tag + ":u");
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override { log->push_back(tag + ":l"); }
};

struct Quiet : Component {};  // no hooks of its own

Ref<Probe> probe(Ref<GameObject> on, Calls& log, std::string tag) {
    auto p = on->addComponent<Probe>();
    p->log = &log;
    p->tag = std::move(tag);
    return p;
}

}  // namespace

// Random changes between frames: each frame must start, update and late-update exactly the components that
// are active and enabled then, first frames in the order they were added, the rest in creation order.
TEST(SceneFrame, CallsExactlyTheActiveComponentsInOrderWhateverChangesBetweenFrames) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Calls log;
        Engine engine{headless()};
        auto& scene = engine.scene();
        std::mt19937 random(seed);
        auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
        std::vector<Ref<GameObject>> objects;
        std::vector<Ref<Probe>> probes;  // creation order
        int made = 0;
        auto makeObject = [&] {
            Ref<GameObject> parent =
                objects.empty() || pick(3) == 0 ? Ref<GameObject>() : objects[pick(objects.size())];
            auto o = scene.create("o" + std::to_string(made), parent);
            if (pick(2) == 0) o->addComponent<Quiet>();
            probes.push_back(probe(o, log, std::to_string(made++)));
            if (pick(3) == 0) probes.push_back(probe(o, log, std::to_string(made++)));
            if (pick(2) == 0) o->setActive(false);
            objects.push_back(o);
        };
        for (int i = 0; i < 30; ++i) makeObject();

        for (int frame = 0; frame < 200; ++frame) {
            for (int change = 0, n = static_cast<int>(pick(4)); change < n; ++change) {
                std::erase_if(objects, [](auto& o) { return !o; });
                std::erase_if(probes, [](auto& p) { return !p; });
                switch (pick(6)) {
                    case 0:
                    case 1:
                        if (auto& o = objects[pick(objects.size())]) o->setActive(!o->activeSelf());
                        break;
                    case 2:
                        if (auto& p = probes[pick(probes.size())]) p->setEnabled(!p->enabled());
                        break;
                    case 3:
                        objects[pick(objects.size())]->setParent(pick(4) == 0 ? Ref<GameObject>()
                                                                              : objects[pick(objects.size())]);
                        break;
                    case 4:
                        if (objects.size() > 10) scene.destroy(objects[pick(objects.size())]);
                        break;
                    case 5:
                        makeObject();
                        break;
                }
            }
            std::erase_if(probes, [](auto& p) { return !p; });
            Calls expected, updates, lates;
            for (auto& p : probes) {
                if (!p->isActiveAndEnabled()) continue;
                if (!p->startedHere) expected.push_back(p->tag + ":s");
                updates.push_back(p->tag + ":u");
                lates.push_back(p->tag + ":l");
            }
            expected.insert(expected.end(), updates.begin(), updates.end());
            expected.insert(expected.end(), lates.begin(), lates.end());
            log.clear();
            engine.step(1.0 / 60);
            ASSERT_EQ(log, expected) << "frame " << frame;
        }
        EXPECT_EQ(engine.faults().count(), 0u);
    }
}

// Changes made inside the frame's hooks: what turns active behind the running component is reached in the
// same pass, what turns active before it waits a frame, what turns inactive before its turn is skipped, and
// what is created waits for its first frame.
TEST(SceneFrame, ChangesInsideAHookReachTheRestOfThePassOnly) {
    struct Case {
        const char* name;
        std::function<void(Probe& a, Probe& b, Probe& c, Scene&, Calls&)> arrange;
        std::vector<Calls> frames;  // the log of each frame after the first
    };
    const std::vector<Case> cases = {
        {"a wakes c, behind it",
         [](Probe& a, Probe&, Probe& c, Scene&, Calls&) {
             c.gameObject().setActive(false);
             a.onUpdate = [&c] { c.gameObject().setActive(true); };
         },
         {{"a:u", "b:u", "c:u", "a:l", "b:l", "c:l"}}},
        {"c wakes a, before it",
         [](Probe& a, Probe&, Probe& c, Scene&, Calls&) {
             a.gameObject().setActive(false);
             c.onUpdate = [&a] { a.gameObject().setActive(true); };
         },
         {{"b:u", "c:u", "a:l", "b:l", "c:l"}, {"a:u", "b:u", "c:u", "a:l", "b:l", "c:l"}}},
        {"a puts b to sleep before its turn",
         [](Probe& a, Probe& b, Probe&, Scene&, Calls&) { a.onUpdate = [&b] { b.setEnabled(false); }; },
         {{"a:u", "c:u", "a:l", "c:l"}}},
        {"a makes d, which starts next frame",
         [](Probe& a, Probe&, Probe&, Scene& scene, Calls& log) {
             a.onUpdate = [&scene, &log, made = false]() mutable {
                 if (!made) probe(scene.create("d"), log, "d");
                 made = true;
             };
         },
         {{"a:u", "b:u", "c:u", "a:l", "b:l", "c:l"}, {"d:s", "a:u", "b:u", "c:u", "d:u", "a:l", "b:l", "c:l", "d:l"}}},
        {"b destroys c and a in its update",
         [](Probe& a, Probe& b, Probe& c, Scene& scene, Calls&) {
             b.onUpdate = [&scene, first = a.object(), last = c.object()] {
                 scene.destroy(last);
                 scene.destroy(first);
             };
         },
         {{"a:u", "b:u", "b:l"}, {"b:u", "b:l"}}},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        Calls log;
        Engine engine{headless()};
        auto& scene = engine.scene();
        auto a = probe(scene.create("a"), log, "a");
        auto b = probe(scene.create("b"), log, "b");
        auto c = probe(scene.create("c"), log, "c");
        engine.step(1.0 / 60);  // everyone starts
        test.arrange(*a, *b, *c, scene, log);
        for (auto& expected : test.frames) {
            log.clear();
            engine.step(1.0 / 60);
            EXPECT_EQ(log, expected);
        }
        EXPECT_EQ(engine.faults().count(), 0u);
    }
}

// A first-frame hook that wakes components waiting for theirs: those queued after it start in the same pass,
// those queued before it on the next frame; a pooled object's component starts once however often it wakes.
TEST(SceneFrame, FirstFramesFollowTheQueueAndRunOncePerComponent) {
    Calls log;
    Engine engine{headless()};
    auto& scene = engine.scene();
    auto x = probe(scene.create("x"), log, "x");
    auto y = probe(scene.create("y"), log, "y");
    auto z = probe(scene.create("z"), log, "z");
    x->gameObject().setActive(false);
    z->gameObject().setActive(false);
    y->onStart = [&] {
        z->gameObject().setActive(true);
        x->gameObject().setActive(true);
    };
    engine.step(1.0 / 60);
    EXPECT_EQ(log, (Calls{"y:s", "z:s", "y:u", "z:u", "y:l", "z:l"}));
    log.clear();
    engine.step(1.0 / 60);
    EXPECT_EQ(log, (Calls{"x:s", "x:u", "y:u", "z:u", "x:l", "y:l", "z:l"}));

    for (int i = 0; i < 3; ++i) {
        z->gameObject().setActive(false);
        engine.step(1.0 / 60);
        z->gameObject().setActive(true);
    }
    log.clear();
    engine.step(1.0 / 60);
    EXPECT_EQ(log, (Calls{"x:u", "y:u", "z:u", "x:l", "y:l", "z:l"}));
}
