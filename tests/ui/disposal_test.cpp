/*
 * Checks the end of life of tweens, transitions and nodes: when a completion runs, and that none
 * runs once its target is gone. Virtual time is moved past the point where an animation would have
 * finished, then counters, node counts and references that turn false on disposal show what is
 * left.
 */
#include <gtest/gtest.h>

#include "platform/ui/graph.h"
#include "platform/ui/transition.h"
#include "platform/ui/ui_tween.h"
#include "ui_fixture.h"

using namespace platform;
using namespace platform::ui;

TEST(UiDisposal, ATweenEndsOnItsTargetAndRunsItsCompletionOnce) {
    UiFixture f;
    auto g = f.add<Graph>({0, 0, 10, 10});
    int done = 0;
    // Starts true so that a completion that never ran would fail the last check too.
    bool tweeningInside = true;
    tweenScale(g, {2, 2}, 0.5f)->setDelay(0.25f).onComplete([&] {
        ++done;
        tweeningInside = isTweening(*g);
    });
    // Delay and duration add up: the scale starts to move at 0.25 s and arrives at 0.75 s, well
    // inside the second wait.
    f.seconds(0.25);
    EXPECT_EQ(g->scale(), glm::vec2(1, 1)) << "still waiting out its delay";
    EXPECT_TRUE(isTweening(*g));
    f.seconds(1);
    EXPECT_EQ(g->scale(), glm::vec2(2, 2));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tweeningInside) << "finished before its completion runs";
}

TEST(UiDisposal, DisposingANodeKillsItsTweensAndTransitionsWithoutTheirCompletions) {
    UiFixture f;
    auto panel = f.add<Component>({0, 0, 300, 300});
    auto child = f.add<Graph>({0, 0, 10, 10}, panel, "star");
    auto pop = panel->addTransition("pop");
    pop->addStep({"star", Transition::Property::Scale, 0, 1, glm::vec2(0, 0), {1, 1}, Ease::BackOut});
    int completions = 0;
    pop->play([&] { ++completions; });
    auto fade = tweenFade(child, 0, 1);
    fade->onComplete([&] { ++completions; });
    f.seconds(0.5);
    EXPECT_TRUE(pop->playing());
    Ref<Node> held = child;

    // Both animations last 1 s and are halfway here. The 2 s that follow would finish them, so a
    // count of 0 means they were killed and not merely unfinished.
    panel->dispose();
    f.seconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(held) << "the child went with its parent";
    EXPECT_FALSE(pop);
    EXPECT_EQ(f.ui.tweens().count(), 0u);
}

TEST(UiDisposal, ANodeDisposedInsideItsOwnClickHandlerFinishesTheEventSafely) {
    UiFixture f;
    auto panel = f.add<Component>({0, 0, 300, 300});
    auto g = f.add<Graph>({0, 0, 300, 300}, panel);
    g->setShape(Graph::Shape::Rect);
    int after = 0;
    // The handler removes the panel and, with it, the node whose click is still being delivered.
    // The node count must then drop by exactly two, the panel and its graph.
    g->onClick().add([&](EventContext&) { panel->dispose(); });
    g->onClick().add([&](EventContext&) { ++after; });
    panel->onClick().add([&](EventContext&) { ++after; });
    std::size_t before = f.ui.nodeCount();
    f.tap({10, 10});
    EXPECT_FALSE(panel);
    EXPECT_EQ(f.ui.nodeCount(), before - 2);
}

TEST(UiTransition, PlaysItsStepsInTimeAndCompletesAfterTheLastPlay) {
    UiFixture f;
    auto panel = f.add<Component>({0, 0, 300, 300});
    auto star = f.add<Graph>({0, 0, 10, 10}, panel, "star");
    auto t = panel->addTransition("blink");
    t->addStep({"star", Transition::Property::Alpha, 0, 0.5f, 1.0f * glm::vec2(1), glm::vec2(0), Ease::Linear});
    // A step of zero length with no start value sets the position outright at 0.5 s, the moment
    // the fade ends.
    t->addStep({"star", Transition::Property::Position, 0.5f, 0, std::nullopt, {50, 60}, Ease::Linear});
    int done = 0;
    t->play([&] { ++done; }, 2);
    // One play takes 0.5 s, so two take 1 s. The checks fall at 0.25 s (halfway through the first
    // fade), 0.75 s (inside the second play) and 1.75 s (past the end).
    f.seconds(0.25);
    EXPECT_NEAR(star->alpha(), 0.5f, 0.05f);
    f.seconds(0.5);
    EXPECT_EQ(done, 0) << "one more play to go";
    f.seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(star->position(), glm::vec2(50, 60));
    EXPECT_FLOAT_EQ(star->alpha(), 0);

    t->play([&] { ++done; });
    t->stop(true, false);
    EXPECT_EQ(done, 1) << "stopped without its completion";
}
