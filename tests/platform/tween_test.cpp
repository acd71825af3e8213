/*
 * Steps an engine by hand through tweens and sequences, then checks where the animated objects end
 * up, which callbacks ran and which handles are still alive. The tween calls take no engine, so
 * the fixture's engine has to exist before a test makes its first tween. Nothing moves until the
 * fixture's stepping helper runs, so assertions between runs see the state after a known stretch
 * of game time. The last test needs no engine, because it evaluates the easing curves directly.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/value_tweens.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

constexpr double kFrame = 1.0 / 60;

// gtest builds a new fixture for each test, so tweens and objects left running by one test don't
// reach the next.
class Tweens : public ::testing::Test {
protected:
    Tweens() : engine(services()) {}

    static HostServices services() {
        HostServices s;
        s.clock = std::make_shared<VirtualClock>(VirtualClock::parseLocal("2026-01-05T09:00:00"));
        return s;
    }
    // Steps whole frames until at least the asked time has passed, so the last one may overshoot:
    // 1.2 s in steps of 0.25 makes five steps, 1.25 s. The 1e-9 absorbs rounding in the summed t,
    // which could otherwise add a frame.
    void run(double seconds, double dt = kFrame) {
        for (double t = 0; t < seconds - 1e-9; t += dt) engine.step(dt);
    }
    Ref<GameObject> object(const char* name = "coin") { return engine.scene().create(name); }
    // Runs after the test body and before the engine member goes, so a fault raised during any
    // step fails that test. gtest evaluates the streamed message only when the check fails, so
    // front() is not reached with a count of zero.
    ~Tweens() override { EXPECT_EQ(engine.faults().count(), 0u) << engine.faults().all().front(); }

public:
    // Public because the lambdas in a test's case table reach it through a plain Tweens&, which
    // protected access would not allow from the derived test class.
    Engine engine;
};

}  // namespace

TEST_F(Tweens, SequencePlaysItsStepsOnTimeAndEachReadsItsStartWhenItBegins) {
    auto car = object("car");
    std::vector<std::pair<std::string, double>> calls;
    auto& s = tween::sequence();
    s.append(tween::moveLocalX(car, 4, 1).ease(tween::Ease::Linear));
    s.appendInterval(0.5);
    s.appendCallback([&] { calls.emplace_back("middle", engine.time()); });
    s.append(tween::moveLocalX(car, 10, 1).ease(tween::Ease::Linear));
    s.join(tween::moveLocalY(car, 2, 0.5).ease(tween::Ease::Linear));
    s.insertCallback(0.25, [&] { calls.emplace_back("early", engine.time()); });
    s.onComplete([&] { calls.emplace_back("done", engine.time()); });
    // 1 s move + 0.5 s pause + 1 s move. The joined move runs alongside the last one from 1.5 to
    // 2.0 s and the inserted callback sits at 0.25 s, so neither lengthens the line.
    EXPECT_DOUBLE_EQ(s.cycleDuration(), 2.5);

    run(0.5);
    EXPECT_NEAR(car->localPosition().x, 2, 1e-4);
    run(0.75);  // 1.25 s: the first move is over and the pause runs
    EXPECT_FLOAT_EQ(car->localPosition().x, 4);
    // Someone else moves the car during the pause: the next step starts from there.
    car->setLocalPosition({6, 0, 0});
    run(0.75);  // 2.0 s: half way through the last move, the joined move is done
    // Half way from 6 to 10. A start read when the sequence was built, or taken from the first
    // move's end at 4, would not give 8.
    EXPECT_NEAR(car->localPosition().x, 8, 1e-3);
    EXPECT_FLOAT_EQ(car->localPosition().y, 2);
    run(1);
    EXPECT_FLOAT_EQ(car->localPosition().x, 10);

    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].first, "early");
    // A callback runs on a frame, not at its exact time, so one frame of difference is allowed.
    EXPECT_NEAR(calls[0].second, 0.25, kFrame);
    EXPECT_EQ(calls[1].first, "middle");
    EXPECT_NEAR(calls[1].second, 1.5, kFrame);
    EXPECT_EQ(calls[2].first, "done");
    EXPECT_NEAR(calls[2].second, 2.5, kFrame);
    EXPECT_EQ(tween::system().count(), 0u);
}

TEST_F(Tweens, KillByTargetReachesIntoSequencesAndRunsNoCompletion) {
    auto coin = object("coin");
    auto other = object("label");
    int completions = 0;
    auto& s = tween::sequence();
    s.append(tween::scale(other, 2, 0.2));
    s.append(tween::jump(coin, {0, 0, 5}, 0.5).onComplete([&] { ++completions; }));
    s.appendCallback([&] { ++completions; });
    s.onComplete([&] { ++completions; });
    Ref<tween::Tween> held = s;

    run(0.3);
    EXPECT_TRUE(tween::isTweening(coin));
    // The label's own step ended at 0.2 s, yet it counts as tweening for as long as the sequence
    // holding that step runs.
    EXPECT_TRUE(tween::isTweening(other));
    // The coin is a target only of the nested jump, but the whole sequence dies and counts as one.
    // The label is therefore released too.
    EXPECT_EQ(tween::killTweensOf(coin), 1);
    EXPECT_FALSE(held);
    EXPECT_FALSE(tween::isTweening(coin));
    EXPECT_FALSE(tween::isTweening(other));
    const glm::vec3 stopped = coin->position();
    run(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(coin->position(), stopped);
}

TEST_F(Tweens, NoCompletionAfterAKillOrTheTargetsDeath) {
    struct Case {
        const char* name;
        std::function<void(Tweens&, Ref<GameObject>, Ref<tween::Tween>)> end;
    };
    const Case cases[] = {
        {"kill", [](Tweens&, Ref<GameObject>, Ref<tween::Tween> t) { t->kill(); }},
        {"target destroyed", [](Tweens& f, Ref<GameObject> o, Ref<tween::Tween>) { f.engine.scene().destroy(o); }},
        {"parent destroyed",
         [](Tweens& f, Ref<GameObject> o, Ref<tween::Tween>) { f.engine.scene().destroy(o->parent()); }},
    };
    // At 0.6 s the move is over and the punch, begun at 0.5 s, is under way. The further second
    // passes the 1.0 s end, where a surviving sequence would have completed.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto holder = object("holder");
        auto coin = engine.scene().create("coin", holder);
        bool completed = false;
        auto& s = tween::sequence();
        s.append(tween::move(coin, {1, 0, 0}, 0.5));
        s.append(tween::punchScale(coin, {0.5f, 0.5f, 0.5f}, 0.5));
        Ref<tween::Tween> t = s;
        s.onComplete([&] { completed = true; });
        run(0.6);
        c.end(*this, coin, t);
        run(1);
        EXPECT_FALSE(completed);
        EXPECT_FALSE(t);
    }
}

TEST_F(Tweens, FinishedBeforeItsCompletionRuns) {
    auto coin = object();
    // Both flags start at the failing value, so a completion that never runs fails the test as
    // well.
    bool sawTweening = true;
    bool sawComplete = false;
    Ref<tween::Tween> held;
    auto& t = tween::move(coin, {1, 2, 3}, 0.3).onComplete([&] {
        sawTweening = tween::isTweening(coin);
        sawComplete = !held;  // not kept: already killed, so its handle has turned false
    });
    // The callback captures the handle by reference, so it can be filled in after the tween is
    // made and is read only at completion.
    held = t;
    run(0.5);
    EXPECT_FALSE(sawTweening);
    EXPECT_TRUE(sawComplete);
}

TEST_F(Tweens, JumpAndPunchLandExactlyOnTheirTargets) {
    // Frame lengths that never add up to the duration exactly.
    for (double dt : {kFrame, 0.037, 0.25}) {
        SCOPED_TRACE(dt);
        auto coin = object();
        coin->setPosition({0.3f, 0.1f, -0.7f});
        const glm::vec3 target{1.234567f, 0.5f, 9.87654f};
        float highest = 0;
        tween::jump(coin, target, 800ms, 1.5f).onUpdate([&] { highest = std::max(highest, coin->position().y); });

        auto box = object("box");
        box->setLocalScale({1.1f, 0.9f, 1.3f});
        tween::punchScale(box, {0.5f, -0.4f, 0}, 1, 5, 1);
        // Outlasts both the 0.8 s jump and the 1 s punch, so the update callback is finished with
        // this pass's local before it goes out of scope.
        run(1.2, dt);
        // Compared exactly, not nearly: the last frame must set the end value itself, whatever
        // rounding the earlier frames gathered.
        EXPECT_EQ(coin->position(), target);
        EXPECT_EQ(box->localScale(), glm::vec3(1.1f, 0.9f, 1.3f));
        // With 0.25 s frames the jump is sampled only about three times before it lands, so its
        // top can fall between frames.
        if (dt < 0.1) {
            EXPECT_GT(highest, 1.3f);
        }
        EXPECT_EQ(tween::system().count(), 0u);
    }
}

TEST_F(Tweens, LoopsRestartOrYoyo) {
    auto a = object("a");
    auto b = object("b");
    int done = 0;
    tween::moveLocalX(a, 1, 1).ease(tween::Ease::Linear).loops(3, tween::LoopType::Restart).onComplete([&] { ++done; });
    tween::moveLocalX(b, 1, 1).ease(tween::Ease::Linear).loops(2, tween::LoopType::Yoyo).onComplete([&] { ++done; });
    run(1.5);
    EXPECT_NEAR(a->localPosition().x, 0.5, 1e-3);
    EXPECT_NEAR(b->localPosition().x, 0.5, 1e-3);  // on its way back
    run(0.6);
    EXPECT_FLOAT_EQ(b->localPosition().x, 0);
    // At 2.1 s only b has finished, at 2.0 s; a is in its third lap. Completion runs once after
    // the last loop, not once per lap.
    EXPECT_EQ(done, 1);
    run(1);
    EXPECT_FLOAT_EQ(a->localPosition().x, 1);
    EXPECT_EQ(done, 2);
}

TEST_F(Tweens, AYoyoSequencePlaysItsLineBackwards) {
    auto sign = object("sign");
    int passed = 0;
    auto& s = tween::sequence();
    s.append(tween::moveLocalX(sign, 1, 1).ease(tween::Ease::Linear));
    s.append(tween::moveLocalY(sign, 2, 1).ease(tween::Ease::Linear));
    s.insertCallback(1.5, [&] { ++passed; });
    s.loops(2, tween::LoopType::Yoyo);
    // The line is 2 s long, so 2.5 s is position 1.5 on the way back. The callback there has now
    // been passed at 1.5 s and again at about 2.5 s.
    run(2.5);  // half a second back: y half way down, x still at the end
    EXPECT_NEAR(sign->localPosition().y, 1, 1e-3);
    EXPECT_FLOAT_EQ(sign->localPosition().x, 1);
    run(1);  // 3.5 s: y back at its start, x on its way back
    EXPECT_FLOAT_EQ(sign->localPosition().y, 0);
    EXPECT_NEAR(sign->localPosition().x, 0.5, 1e-3);
    run(0.6);
    EXPECT_EQ(sign->localPosition(), glm::vec3(0));
    EXPECT_EQ(passed, 2);  // once each way
    EXPECT_FALSE(tween::isTweening(sign));
}

TEST_F(Tweens, AnEndlessSequenceOfACarComesBackToItsStartEveryLap) {
    auto car = object("car");
    car->setLocalPosition({7, 0, 0});
    auto& s = tween::sequence();
    s.append(tween::moveLocalX(car, -50, 2));
    // A zero-length move places the car at 50 at once, so it re-enters from the other side. A lap
    // is 2 + 0 + 3 + 3 = 8 s.
    s.append(tween::moveLocalX(car, 50, 0));
    s.append(tween::moveLocalX(car, 7, 3));
    s.appendInterval(3);
    s.loops(tween::kInfiniteLoops);
    run(7);  // first lap ends at 8 s: in the pause, parked at its start
    EXPECT_FLOAT_EQ(car->localPosition().x, 7);
    run(1.5);  // second lap, on its way out again
    EXPECT_LT(car->localPosition().x, 7);
    EXPECT_GT(car->localPosition().x, -50);
    EXPECT_TRUE(tween::isTweening(car));
}

TEST_F(Tweens, KeptAfterTheEndItCanRestartAndPause) {
    auto icon = object("icon");
    int done = 0;
    // Without keep() a finished tween is killed and its handle turns false, leaving nothing to
    // restart.
    auto& t = tween::scale(icon, 2, 0.5).keep().onComplete([&] { ++done; });
    Ref<tween::Tween> held = t;
    run(0.6);
    EXPECT_TRUE(held);
    EXPECT_TRUE(held->isComplete());
    EXPECT_FALSE(tween::isTweening(icon));
    EXPECT_EQ(icon->localScale(), glm::vec3(2));

    held->restart();
    // The restart writes the start value immediately, before another frame is stepped.
    EXPECT_EQ(icon->localScale(), glm::vec3(1));  // back to the start it read the first time
    run(0.2);
    held->pause();
    const glm::vec3 paused = icon->localScale();
    run(1);
    EXPECT_EQ(icon->localScale(), paused);
    EXPECT_TRUE(tween::isTweening(icon));
    // A paused tween still belongs to its target; passing true leaves paused ones out.
    EXPECT_FALSE(tween::isTweening(icon, true));
    held->play();
    run(0.4);
    EXPECT_EQ(icon->localScale(), glm::vec3(2));
    // The completion runs again for the restarted play.
    EXPECT_EQ(done, 2);
    held->kill();
    EXPECT_FALSE(held);
}

TEST_F(Tweens, RotationsTurnBeyond360OrTheShortWay) {
    auto coin = object();
    tween::rotateLocal(coin, {0, 720, 0}, 1, tween::RotateMode::Beyond360).ease(tween::Ease::Linear);
    run(0.25);  // a quarter of two turns: facing backwards
    EXPECT_NEAR(coin->forward().z, -1, 1e-3);
    run(0.8);
    EXPECT_NEAR(coin->forward().z, 1, 1e-5);

    auto rig = object("rig");
    rig->setLocalEulerAngles({0, 350, 0});
    float widest = 0;
    tween::rotateLocal(rig, {0, 10, 0}, 0.3).onUpdate([&] { widest = std::max(widest, std::abs(rig->forward().x)); });
    run(0.4);
    // The sine of 10 degrees is about 0.174. Turning the long way from 350 to 10 would pass 90
    // degrees, where this reaches 1.
    EXPECT_LT(widest, 0.18f);  // stayed within 10 degrees of straight ahead
    EXPECT_NEAR(rig->forward().x, std::sin(glm::radians(10.0f)), 1e-5);
}

TEST_F(Tweens, GenericTargetsAndShakesEndWhereTheyStarted) {
    auto node = object("node");  // any Handled thing with a getter and a setter
    float alpha = 0.25f;
    // The node only serves as the target that owns the tween; the value lives in the captured
    // local, which must outlive the run.
    tween::to(
        Ref<Handled>(node), [&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.3);
    auto shaker = object("shaker");
    shaker->setLocalPosition({1, 2, 3});
    float moved = 0;
    tween::shakePosition(shaker, glm::vec3(0.5f), 0.5).onUpdate([&] {
        moved = std::max(moved, glm::length(shaker->localPosition() - glm::vec3(1, 2, 3)));
    });
    // A node's screen position (y down) punched upwards, and its rotation shaken.
    glm::vec2 at{10, 20};
    float angle = 5;
    tween::punchValue(
        Ref<Handled>(node), [&] { return at; }, [&](glm::vec2 p) { at = p; }, glm::vec2(0, -8), 0.3);
    tween::shakeValue(
        Ref<Handled>(node), [&] { return angle; }, [&](float a) { angle = a; }, 10.0f, 0.3);
    run(0.1);
    EXPECT_TRUE(tween::isTweening(node));
    EXPECT_NE(at, glm::vec2(10, 20));
    run(0.5);
    EXPECT_EQ(alpha, 1.0f);
    // Punches and shakes must return exactly to the value they read at the start, while the plain
    // tween above stays at its target.
    EXPECT_EQ(at, glm::vec2(10, 20));
    EXPECT_EQ(angle, 5.0f);
    EXPECT_GT(moved, 0.05f);
    EXPECT_EQ(shaker->localPosition(), glm::vec3(1, 2, 3));
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number up to InOutBounce, so a curve placed after that one would not be
    // covered.
    for (int e = 0; e <= static_cast<int>(tween::Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(tween::evaluate(static_cast<tween::Ease>(e), 0), 0);
        EXPECT_EQ(tween::evaluate(static_cast<tween::Ease>(e), 1), 1);
        // Catches a curve that is pinned to 1 at the end but jumps there from somewhere else.
        EXPECT_NEAR(tween::evaluate(static_cast<tween::Ease>(e), 0.999f), 1, 0.05f);
    }
    // 1 - (1 - 0.5)² = 0.75, which tells the Out form from the In form at 0.25.
    EXPECT_NEAR(tween::evaluate(tween::Ease::OutQuad, 0.5f), 0.75f, 1e-6);
}
