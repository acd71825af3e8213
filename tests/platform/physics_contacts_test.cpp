/*
 * Records trigger and collision callbacks as lines of text and compares whole lists, so a missing,
 * doubled or misplaced event shows up. ContactScene builds trigger volumes and kinematic walkers
 * that all write to one list. A test moves, resizes, disables or destroys something, steps frames
 * and takes the list, which empties it for the next check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"
#include "support/headless_engine.h"

using namespace platform;

namespace {

/// Writes every contact it hears as "listener:event:other" into a shared log.
struct ContactLog : Component {
    // Points at the scene's list and does not own it. It must be set before the first contact,
    // because write() uses it directly.
    std::vector<std::string>* lines = nullptr;
    // Off by default: a stay comes again on each step and would bury the enters and exits.
    bool stays = false;
    void onTriggerEnter(Collider& other) override { write("enter", other); }
    void onTriggerStay(Collider& other) override {
        if (stays) write("stay", other);
    }
    void onTriggerExit(Collider& other) override { write("exit", other); }
    void onCollisionEnter(Collider& other) override { write("hit", other); }
    void onCollisionExit(Collider& other) override { write("unhit", other); }
    void write(const char* event, Collider& other) {
        lines->push_back(gameObject().name() + ":" + event + ":" + other.gameObject().name());
    }
};

struct ContactScene : HeadlessEngine {
    // One list for all listeners, so the order between objects is kept and not only the order
    // within each.
    std::vector<std::string> lines;

    Ref<GameObject> volume(const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(2.0f)) {
        auto o = engine.scene().create(name);
        o->setPosition(at);
        auto box = o->addComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = true;
        o->addComponent<ContactLog>()->lines = &lines;
        return o;
    }
    /// A walker: a kinematic body with a capsule, as agents and tweened characters are.
    Ref<GameObject> walker(const std::string& name, glm::vec3 at) {
        auto o = engine.scene().create(name);
        o->setPosition(at);
        auto capsule = o->addComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
        o->addComponent<Rigidbody>()->isKinematic = true;
        o->addComponent<ContactLog>()->lines = &lines;
        return o;
    }
    // Hands over the lines and leaves the list empty, so each check sees only what happened since
    // the one before.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

TEST(PhysicsContacts, AWalkerMovedByItsTransformEntersStaysAndLeaves) {
    ContactScene s;
    auto pad = s.volume("pad", {0, 0, 0});
    auto man = s.walker("man", {-5, 0, 0});
    s.frames(1);
    EXPECT_TRUE(s.take().empty());

    man->setPosition({0, 0, 0});
    s.frames(1);
    // One event per pair, to both sides, the side created first hearing it first.
    EXPECT_EQ(s.take(), (Lines{"pad:enter:man", "man:enter:pad"}));

    // Only the pad's log records stays, so two frames give two lines and the man's side adds none.
    pad->getComponent<ContactLog>()->stays = true;
    s.frames(2);
    EXPECT_EQ(s.take(), (Lines{"pad:stay:man", "pad:stay:man"}));

    man->setPosition({5, 0, 5});  // a teleport out
    s.frames(1);
    EXPECT_EQ(s.take(), (Lines{"pad:exit:man", "man:exit:pad"}));
    s.frames(3);
    EXPECT_TRUE(s.take().empty());
}

TEST(PhysicsContacts, AVolumeThatAppearsAroundAStandingBodyGivesEnter) {
    ContactScene s;
    auto man = s.walker("man", {0, 0, 0});
    auto pad = s.volume("pad", {0, 0, 0});
    // Switched off before the first frame, so the man stands there with no contact until the pad
    // appears around him.
    pad->setActive(false);
    s.frames(2);
    pad->setActive(true);
    s.frames(1);
    // Here the man was created before the pad, so his line comes first.
    EXPECT_EQ(s.take(), (Lines{"man:enter:pad", "pad:enter:man"}));

    // Moving the volume away (as the unlock pads hide themselves) ends the contact too.
    pad->setPosition({-1000, -10, 0});
    s.frames(1);
    EXPECT_EQ(s.take(), (Lines{"man:exit:pad", "pad:exit:man"}));
}

// Nothing moves, yet a shape changes size: its authored size, a scale above it, or the walker's own capsule.
TEST(PhysicsContacts, AShapeResizedInPlaceMeetsAndLeavesOnTheNextStep) {
    // One way of resizing. The function gets all three objects and changes the one it needs; big
    // picks the grown size or the normal one.
    struct Case {
        const char* name;
        std::function<void(GameObject& holder, GameObject& pad, GameObject& man, bool big)> resize;
    };
    const std::vector<Case> cases = {
        {"the box's size", [](GameObject&, GameObject& pad, GameObject&,
                              bool big) { pad.getComponent<BoxCollider>()->size = glm::vec3(big ? 7.0f : 2.0f); }},
        {"the scale of the volume's parent",
         [](GameObject& holder, GameObject&, GameObject&, bool big) { holder.setLocalScale(glm::vec3(big ? 4 : 1)); }},
        {"the walker's radius", [](GameObject&, GameObject&, GameObject& man,
                                   bool big) { man.getComponent<CapsuleCollider>()->radius = big ? 2.5f : 0.4f; }},
        {"a sphere's radius", [](GameObject&, GameObject& pad, GameObject&,
                                 bool big) { pad.getComponent<SphereCollider>()->radius = big ? 3.0f : 1.0f; }},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        ContactScene s;
        auto holder = s.engine.scene().create("holder");
        auto pad = s.volume("pad", {0, 0, 0});
        pad->setParent(holder);
        // Only this case swaps the box for a sphere. The text has to match the name in the table,
        // or the resize would look for a sphere collider that the pad does not have.
        if (std::string(test.name) == "a sphere's radius") {
            s.engine.scene().destroy(*pad->getComponent<BoxCollider>());
            auto sphere = pad->addComponent<SphereCollider>();
            sphere->radius = 1.0f;
            sphere->isTrigger = true;
        }
        // The man's near side is at x 2.6 and the pad ends at 1. Grown, the box reaches 3.5, the
        // scaled one 4 and the sphere 3, while the man's own radius of 2.5 brings him to 0.5, so
        // each case closes the gap.
        auto man = s.walker("man", {3, 0, 0});
        s.frames(2);
        EXPECT_TRUE(s.take().empty());
        test.resize(*holder, *pad, *man, true);
        s.frames(1);
        EXPECT_EQ(s.take().size(), 2u);  // the enter, to both sides
        s.frames(2);
        EXPECT_TRUE(s.take().empty());
        test.resize(*holder, *pad, *man, false);
        s.frames(1);
        EXPECT_EQ(s.take(), (Lines{"pad:exit:man", "man:exit:pad"}));
    }
}

/// Runs its action once, in its first update.
struct OnNextUpdate : Component {
    std::function<void()> action;
    void update() override {
        // The exchange empties action before the call, so later updates do nothing, and the local
        // fn keeps the function alive while it runs.
        if (auto fn = std::exchange(action, nullptr)) fn();
    }
};

TEST(PhysicsContacts, EndingEitherSideGivesTheOtherSideItsExit) {
    enum class End { Deactivate, DisableCollider, DestroyObject, DestroyCollider };
    struct Case {
        End end;
        bool volumeSide;
        Lines expected;
    };
    // An object that is deactivated or destroyed hears nothing more, so only the other side gets a
    // line. Ending just the collider leaves the object and its log in place, so both sides hear
    // the exit, the pad first because it was created first.
    const std::vector<Case> cases = {
        {End::Deactivate, true, {"man:exit:pad"}},
        {End::Deactivate, false, {"pad:exit:man"}},
        {End::DisableCollider, true, {"pad:exit:man", "man:exit:pad"}},
        {End::DisableCollider, false, {"pad:exit:man", "man:exit:pad"}},
        {End::DestroyObject, true, {"man:exit:pad"}},
        {End::DestroyObject, false, {"pad:exit:man"}},
        {End::DestroyCollider, true, {"pad:exit:man", "man:exit:pad"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(c.end) << " volume side " << c.volumeSide);
        ContactScene s;
        auto pad = s.volume("pad", {0, 0, 0});
        auto man = s.walker("man", {0, 0, 0});
        s.frames(1);
        ASSERT_EQ(s.take().size(), 2u);

        auto target = c.volumeSide ? pad : man;
        // Ended from a per-frame hook, as game code does.
        auto ender = s.engine.scene().create("ender")->addComponent<OnNextUpdate>();
        // Captures by reference, which holds because the action runs in the frames stepped below,
        // within this same pass of the loop.
        ender->action = [&] {
            switch (c.end) {
                case End::Deactivate:
                    target->setActive(false);
                    break;
                case End::DisableCollider:
                    target->getComponent<Collider>()->setEnabled(false);
                    break;
                case End::DestroyObject:
                    s.engine.scene().destroy(target);
                    break;
                case End::DestroyCollider:
                    s.engine.scene().destroy(*target->getComponent<Collider>());
                    break;
            }
        };
        s.frames(2);
        EXPECT_EQ(s.take(), c.expected);
        // Further frames must stay silent: the contact ends once, whatever ended it.
        s.frames(2);
        EXPECT_TRUE(s.take().empty());
    }
}

/// Destroys a collider's object after the physics phase, as an after-frame hook may.
struct LateDestroyer : Component {
    Ref<GameObject> victim;
    void lateUpdate() override {
        // The reference turns false once the object is gone, so later frames do not ask for it to
        // be destroyed again.
        if (victim) gameObject().scene().destroy(victim);
    }
};

TEST(PhysicsContacts, AColliderDestroyedAfterThePhysicsPhaseStillGivesItsExit) {
    ContactScene s;
    auto pad = s.volume("pad", {0, 0, 0});
    auto man = s.walker("man", {0, 0, 0});
    s.frames(1);
    s.take();
    s.engine.scene().create("killer")->addComponent<LateDestroyer>()->victim = man;
    // In this one frame the physics phase still finds the two touching, and only then does
    // lateUpdate destroy the man. The exit has to be in the list by the end of the same frame.
    s.frames(1);
    EXPECT_EQ(s.take(), (Lines{"pad:exit:man"}));
    s.frames(2);
    EXPECT_TRUE(s.take().empty());
}

TEST(PhysicsContacts, EventsGoOutInCreationOrderExitsFirst) {
    ContactScene s;
    // The volumes reach 1 unit from their centres, so the three do not overlap and each walker
    // touches one at a time.
    auto a = s.volume("a", {0, 0, 0});
    auto b = s.volume("b", {3, 0, 0});
    auto c = s.volume("c", {0, 0, 3});
    auto man = s.walker("man", {0, 0, 0});
    auto kid = s.walker("kid", {3, 0, 0});
    s.frames(1);
    EXPECT_EQ(s.take(), (Lines{"a:enter:man", "man:enter:a", "b:enter:kid", "kid:enter:b"}));

    // The man walks from a into c while the kid walks from b into a.
    man->setPosition({0, 0, 3});
    kid->setPosition({0.5f, 0, 0});
    s.frames(1);
    // All exits come before the enters, whichever walker caused them. Within each group the pairs
    // follow the order in which their volumes were created: a before b, then a before c.
    EXPECT_EQ(s.take(), (Lines{"a:exit:man", "man:exit:a", "b:exit:kid", "kid:exit:b", "a:enter:kid", "kid:enter:a",
                               "c:enter:man", "man:enter:c"}));
}

TEST(PhysicsContacts, StillCollidersNeverMeetAndIgnoredLayersDoNot) {
    ContactScene s;
    auto pad = s.volume("pad", {0, 0, 0});
    // Overlaps the pad from the start, but neither has a body, so the two give no event.
    auto floor = s.volume("floor", {0, 0, 0}, {10, 1, 10});
    floor->getComponent<BoxCollider>()->isTrigger = false;
    auto man = s.walker("man", {10, 0, 10});
    man->setLayer(9);
    s.engine.system<PhysicsSystem>().setLayersCollide(9, 0, false);
    s.frames(1);
    // The man now stands in both the pad and the floor, but his layer 9 does not meet layer 0, so
    // nothing is written.
    man->setPosition({0, 0, 0});
    s.frames(2);
    EXPECT_TRUE(s.take().empty());

    s.engine.system<PhysicsSystem>().setLayersCollide(9, 0, true);
    s.frames(1);
    // Nobody moved; switching the layers back on is enough for the next step to find the pair. The
    // floor is missing from the list although the man stands in it: a kinematic body and a still,
    // solid collider give no collision event.
    EXPECT_EQ(s.take(), (Lines{"pad:enter:man", "man:enter:pad"}));
}

TEST(PhysicsContacts, AContactCallbackMayDestroyWhatItTouches) {
    struct Eater : Component {
        // Destroys the other object while its contact is still being handed out, so the system
        // must check that a listener still exists before calling it.
        void onTriggerEnter(Collider& other) override { other.gameObject().scene().destroy(other.gameObject()); }
    };
    ContactScene s;
    auto pad = s.volume("pad", {0, 0, 0});
    pad->addComponent<Eater>();
    auto man = s.walker("man", {0, 0, 0});
    s.frames(1);
    // The pad hears the enter first and eats the man; the man, gone, hears nothing; the exit follows.
    EXPECT_EQ(s.take(), (Lines{"pad:enter:man", "pad:exit:man"}));
    // The test's own reference does not keep the man alive; it turns false once he is destroyed.
    EXPECT_FALSE(man);
    s.frames(2);
    EXPECT_TRUE(s.take().empty());
}

}  // namespace
